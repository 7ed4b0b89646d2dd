// The control layer: plain C++ windows and controls with the behaviour the windows rely on.
// A front end (Qt, or nothing in tests) observes them; all behaviour lives here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class App;
class Form;
class PictureSurface;

// Colours: 0..15 are the sixteen-colour palette; anything above is 0x1RRGGBB (RGB marked by bit 24).
int Rgb(int r, int g, int b);
bool IsPalette(int colour);
unsigned PaletteRgb(int colour);  // 0xRRGGBB of a palette index or an RGB colour
constexpr int kBlack = 0;
constexpr int kLightMagenta = 13;
constexpr int kWhite = 15;

enum class ControlKind { TextBox, Label, CommandButton, OptionButton, CheckBox, ComboBox, ListBox, Frame, Line, Shape, PictureBox, ScrollBar, Menu };

class Control {
public:
    Control(Form* form, ControlKind kind, std::string name, int left, int top, int width, int height, std::string container = "");
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    const std::string& container() const { return container_; }  // the frame an option button groups in

    int Left, Top, Width, Height;
    void setBounds(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    int ForeColor() const { return foreColor_; }
    void setForeColor(int c);
    int BackColor() const { return backColor_; }
    void setBackColor(int c);
    const std::string& Caption() const { return caption_; }  // also a text box's Text
    void setCaption(const std::string& c);

    std::string FontName = "ＭＳ ゴシック";
    double FontSize = 9;
    bool FontBold = false;
    int Alignment = 0;    // 0 left, 1 right, 2 centre
    int BorderStyle = 0;  // 0 none, 1 single
    int BorderWidth = 1;  // lines and shapes
    bool TabStop = true;  // false: reached by the mouse or from code, never by Tab

    // Visible, enabled and on a shown window: a user can reach it.
    bool reachable() const;
    void SetFocus();
    bool hasFocus() const;

    // Generic property access for tests and the front end ("Enabled", "ForeColor", ...).
    virtual std::string property(const std::string& prop) const;

    void changed();  // tells the front end that something about this control changed

    // The choice a control holds beyond its caption (an option's or check box's value, a list's
    // index, a scroll bar's position), taken and put back without running a handler.
    virtual int heldValue() const { return 0; }
    virtual void restoreHeldValue(int /*v*/) {}

protected:
    Form* form_;
    ControlKind kind_;
    std::string name_;
    std::string container_;
    bool visible_ = true;
    bool enabled_ = true;
    int foreColor_ = kBlack;
    int backColor_ = -1;  // -1: the platform's default face
    std::string caption_;
};

class TextBox : public Control {
public:
    TextBox(Form* f, std::string name, int l, int t, int w, int h) : Control(f, ControlKind::TextBox, std::move(name), l, t, w, h) { BorderStyle = 1; }
    const std::string& Text() const { return caption_; }
    void setText(const std::string& t);  // from code: no handler runs
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void setSelStart(int s);
    void setSelLength(int n);
    void selectAll();
    // A user's typing at the caret: replaces the selection.
    void typeChar(const std::string& utf8Char);
    void backspace();
    std::string property(const std::string& prop) const override;
    int imeMode = 0;  // 0 none, 1 off, 2 hiragana, 3 full-width alphanumeric

private:
    int selStart_ = 0, selLength_ = 0;
};

class Label : public Control {
public:
    Label(Form* f, std::string name, int l, int t, int w, int h, std::string caption = "")
        : Control(f, ControlKind::Label, std::move(name), l, t, w, h) { caption_ = std::move(caption); }
};

class CommandButton : public Control {
public:
    CommandButton(Form* f, std::string name, int l, int t, int w, int h, std::string caption)
        : Control(f, ControlKind::CommandButton, std::move(name), l, t, w, h) { caption_ = std::move(caption); }
};

class OptionButton : public Control {
public:
    OptionButton(Form* f, std::string name, int l, int t, int w, int h, std::string caption, std::string container = "")
        : Control(f, ControlKind::OptionButton, std::move(name), l, t, w, h, std::move(container)) { caption_ = std::move(caption); }
    bool Value() const { return value_; }
    // true selects it, clears the others of its group and runs its Click; false only clears it.
    void setValue(bool v);
    // The same without the Click: the choice a window is designed with, before any handler runs.
    void assign(bool v);
    std::string property(const std::string& prop) const override;

    int heldValue() const override { return value_ ? 1 : 0; }
    void restoreHeldValue(int v) override {
        value_ = v != 0;
        changed();
    }

private:
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form* f, std::string name, int l, int t, int w, int h, std::string caption = "")
        : Control(f, ControlKind::CheckBox, std::move(name), l, t, w, h) { caption_ = std::move(caption); }
    int Value() const { return value_; }
    void setValue(int v);  // a change runs its Click
    void assign(int v);    // a value read from a file: no Click
    std::string property(const std::string& prop) const override;
    bool userLocked = false;  // a mark that only shows state: a user's click does nothing

    int heldValue() const override { return value_; }
    void restoreHeldValue(int v) override {
        value_ = v;
        changed();
    }

private:
    int value_ = 0;
};

// Drop-down list (the user picks an entry, never types free text).
class ComboBox : public Control {
public:
    ComboBox(Form* f, std::string name, int l, int t, int w, int h) : Control(f, ControlKind::ComboBox, std::move(name), l, t, w, h) {}
    void AddItem(const std::string& item);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& items() const { return items_; }
    int ListIndex() const { return index_; }
    void setListIndex(int i);  // runs Click, also when set to the same entry; -1 runs nothing
    const std::string& Text() const { return caption_; }
    void setText(const std::string& t);  // "" clears the choice; an item's text chooses it without Click
    std::string property(const std::string& prop) const override;

    int heldValue() const override { return index_; }
    void restoreHeldValue(int v) override {
        index_ = v;
        changed();
    }

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

// A list of names; the project screen's file list fills it from a folder.
class ListBox : public Control {
public:
    ListBox(Form* f, std::string name, int l, int t, int w, int h) : Control(f, ControlKind::ListBox, std::move(name), l, t, w, h) {}
    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& items() const { return items_; }
    int ListCount() const { return static_cast<int>(items_.size()); }
    int ListIndex() const { return index_; }
    void setListIndex(int i);  // a user's pick (mouse or keys): runs Click when the entry is valid
    std::string FileName() const { return index_ >= 0 && index_ < ListCount() ? items_[index_] : std::string(); }
    std::string property(const std::string& prop) const override;
    std::function<std::vector<std::string>()> source;  // what Refresh reads
    void Refresh();

    int heldValue() const override { return index_; }
    void restoreHeldValue(int v) override {
        index_ = v;
        changed();
    }

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

class Frame : public Control {
public:
    Frame(Form* f, std::string name, int l, int t, int w, int h, std::string caption = "")
        : Control(f, ControlKind::Frame, std::move(name), l, t, w, h) { caption_ = std::move(caption); }
};

// A straight line: (Left, Top) to (X2, Y2) held in Left/Top/Width/Height as X1, Y1, X2, Y2.
class LineControl : public Control {
public:
    LineControl(Form* f, std::string name, int x1, int y1, int x2, int y2, int width = 1)
        : Control(f, ControlKind::Line, std::move(name), x1, y1, x2, y2) { BorderWidth = width; }
    int X1() const { return Left; }
    int Y1() const { return Top; }
    int X2() const { return Width; }
    int Y2() const { return Height; }
};

class Shape : public Control {
public:
    Shape(Form* f, std::string name, int l, int t, int w, int h, int width = 1)
        : Control(f, ControlKind::Shape, std::move(name), l, t, w, h) { BorderWidth = width; }
};

class ScrollBar : public Control {
public:
    ScrollBar(Form* f, std::string name, int l, int t, int w, int h, bool vertical)
        : Control(f, ControlKind::ScrollBar, std::move(name), l, t, w, h), vertical(vertical) {}
    const bool vertical;
    int Min = 0, Max = 32767, SmallChange = 1, LargeChange = 1;
    int Value() const { return value_; }
    void setValue(int v);  // clamped to Min..Max; a change runs its Change
    std::string property(const std::string& prop) const override;

    int heldValue() const override { return value_; }
    void restoreHeldValue(int v) override {
        value_ = v;
        changed();
    }

private:
    int value_ = 0;
};

class PictureBox : public Control {
public:
    PictureBox(Form* f, std::string name, int l, int t, int w, int h);
    ~PictureBox() override;
    PictureSurface& surface() { return *surface_; }

private:
    std::unique_ptr<PictureSurface> surface_;
};

class MenuItem : public Control {
public:
    MenuItem(Form* f, std::string name, std::string caption, std::string parent = "")
        : Control(f, ControlKind::Menu, std::move(name), 0, 0, 0, 0, std::move(parent)) { caption_ = std::move(caption); }
    const std::string& parentMenu() const { return container_; }
};

// A window. Subclasses declare their controls as members and register their handlers by the names
// the events carry ("cmd1_Click", "txt_FE_KeyPress", "Form_Load" ...).
class Form {
public:
    Form(App& app, std::string name, int width, int height, std::string caption = "");
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    App& app() const { return *app_; }
    const std::string& name() const { return name_; }
    std::string Caption;
    int Left = 0, Top = 0, Width, Height;
    bool mdiChild = true;   // a child window inside the main window
    bool fixedDialog = false;
    std::string FontName = "ＭＳ ゴシック";
    double FontSize = 9;

    bool Visible() const { return visible_; }
    void Show(int modal = 0);
    void Hide();
    void Move(int left, int top);
    bool modal() const { return modal_; }

    // The controls in the order they were made, which is also the order the Tab key goes through them.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name) const;
    // For a window whose Tab order is not the order its controls were made in: these controls follow one
    // another in the order given, from the place of the one among them that was made first.
    void setTabOrder(const std::vector<Control*>& order);

    // Events.
    void fire(const std::string& handler);
    void fireKey(const std::string& handler, int& key);
    void fireKeyDown(const std::string& handler, int& keyCode, int shift);
    bool hasHandler(const std::string& handler) const;
    // Runs a registered handler of no arguments by name; false when there is none.
    bool call(const std::string& handler);

    void addControl(Control* c);

    // All a window shows (captions and texts, colours, what is visible and enabled, the choices), taken
    // and put back whole: a recalculation tried and withdrawn leaves the window as it was. No handler
    // runs on putting it back.
    struct ShownState {
        struct Entry {
            Control* control;
            std::string caption;
            int fore, back, held;
            bool visible, enabled;
        };
        std::vector<Entry> entries;
        std::vector<std::shared_ptr<const void>> own;  // what keepWithShownState names, in its order
    };
    ShownState captureState() const;
    void restoreState(const ShownState& state);
    // A value the window keeps besides its controls that stands for what they show (the result its own
    // calculation gave): taken and put back with them, so that a trial withdrawn leaves it too as it was.
    template <class T> void keepWithShownState(T& member) {
        own_.push_back({[&member] { return std::shared_ptr<const void>(std::make_shared<const T>(member)); },
                        [&member](const void* held) { member = *static_cast<const T*>(held); }});
    }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*mode*/) {}
    virtual void Form_Unload() {}

    // Registers a handler by the name its event carries.
    void on(const std::string& handler, std::function<void()> fn);
    void onKey(const std::string& handler, std::function<void(int&)> fn);
    void onKeyDown(const std::string& handler, std::function<void(int&, int)> fn);

private:
    friend class App;
    App* app_;
    std::string name_;
    bool visible_ = false;
    bool modal_ = false;
    std::vector<Control*> controls_;
    std::map<std::string, std::function<void()>> handlers_;
    std::map<std::string, std::function<void(int&)>> keyHandlers_;
    std::map<std::string, std::function<void(int&, int)>> keyDownHandlers_;
    struct Own {
        std::function<std::shared_ptr<const void>()> take;
        std::function<void(const void*)> putBack;
    };
    std::vector<Own> own_;
};

// What a front end is told about the windows; the default does nothing.
class UiObserver {
public:
    virtual ~UiObserver() = default;
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formMoved(Form&) {}
    virtual void formDestroyed(Form&) {}
    virtual void controlChanged(Control&) {}
    virtual void focusChanged(Control*) {}
    virtual void pictureChanged(PictureBox&) {}
};

}  // namespace mv
