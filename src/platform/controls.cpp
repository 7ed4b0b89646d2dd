/*
 * Carries the behaviour of windows and controls. A setter stores the new state and reports it
 * through changed() to the observer that App holds; where the change counts as an event, it then
 * fires the form's handler, found by a string such as the control's name plus "_Click". State is
 * stored before the handler runs, so a handler reads the new value. Controls enter themselves in
 * their form's list on construction, and that list serves tab order, option groups, lookup by name
 * and the snapshot that captureState takes and restoreState puts back without running handlers.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/surface.h"
#include "shared/app.h"

namespace mv {

// Bit 24 keeps a dark RGB colour apart from a palette index: Rgb(0, 0, 5) is 0x1000005, not 5. The
// parts are not masked, so each must be 0..255; a g of 256 would spill into the red byte.
int Rgb(int r, int g, int b) { return 0x1000000 | (r << 16) | (g << 8) | b; }
bool IsPalette(int colour) { return colour >= 0 && colour < 16; }

unsigned PaletteRgb(int colour) {
    // 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue,
    // 10 light green, 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white
    static const unsigned rgb[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                     0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    if (IsPalette(colour)) return rgb[colour];
    // Masking drops the marker bit: 0x1FF8000 gives 0xFF8000. The default face, -1, comes out as
    // 0xFFFFFF, so a caller that must tell it from white has to test for it first.
    return static_cast<unsigned>(colour) & 0xFFFFFF;
}

namespace {
// Byte offset of the n-th character of a UTF-8 text (its length when n is past the end).
size_t offsetOf(const std::string& s, int n) {
    // Each step passes one leading byte and then its continuation bytes (10xxxxxx), so the offset
    // never falls inside a character. In "aあb", n = 2 gives 4: one byte for "a", three for "あ".
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
int chars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// ---- Control ----

Control::Control(Form* form, ControlKind kind, std::string name, int left, int top, int width, int height, std::string container)
    : Left(left), Top(top), Width(width), Height(height), form_(form), kind_(kind), name_(std::move(name)), container_(std::move(container)) {
    // The font is copied once, so a later change to the form's font does not reach controls
    // already made.
    FontName = form->FontName;
    FontSize = form->FontSize;
    // The form keeps a bare pointer and does not own the control. The derived part is not built
    // yet at this point, so addControl may store the pointer but must not call virtual methods
    // through it.
    form->addControl(this);
}

void Control::changed() { form_->app().ui().controlChanged(*this); }

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // visible_ is already false here, so whatever runs on the focus change finds this control
    // unreachable.
    if (!v && hasFocus()) form_->app().setFocus(nullptr);
    changed();
}
void Control::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    changed();
}
void Control::setForeColor(int c) {
    if (foreColor_ == c) return;
    foreColor_ = c;
    changed();
}
void Control::setBackColor(int c) {
    if (backColor_ == c) return;
    backColor_ = c;
    changed();
}
void Control::setCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    changed();
}

bool Control::reachable() const { return visible_ && enabled_ && form_->Visible(); }

void Control::SetFocus() { form_->app().setFocus(this); }
bool Control::hasFocus() const { return form_->app().focused() == this; }

static std::string colourText(int c) {
    // A palette colour is given as its index, so 13 and Rgb(255, 0, 255) stay distinct ("13" and
    // "#FF00FF") although both draw alike.
    if (IsPalette(c)) return std::to_string(c);
    char buf[16];
    snprintf(buf, sizeof buf, "#%06X", PaletteRgb(c));
    return buf;
}

std::string Control::property(const std::string& p) const {
    if (p == "Text" || p == "Caption") return caption_;
    if (p == "Enabled") return enabled_ ? "true" : "false";
    if (p == "Visible") return visible_ ? "true" : "false";
    if (p == "ForeColor") return colourText(foreColor_);
    if (p == "BackColor") return colourText(backColor_);
    if (p == "Left") return std::to_string(Left);
    if (p == "Top") return std::to_string(Top);
    if (p == "Width") return std::to_string(Width);
    if (p == "Height") return std::to_string(Height);
    if (p == "BorderStyle") return std::to_string(BorderStyle);
    if (p == "FontSize") {
        char buf[32];
        snprintf(buf, sizeof buf, "%g", FontSize);
        return buf;
    }
    if (p == "FontName") return FontName;
    return "<no property " + p + ">";
}

// The entries hold bare control pointers, so a snapshot must not outlive the form's controls.
Form::ShownState Form::captureState() const {
    ShownState st;
    for (Control* c : controls_)
        st.entries.push_back({c, c->Caption(), c->ForeColor(), c->BackColor(), c->heldValue(), c->Visible(), c->Enabled()});
    for (const Own& o : own_) st.own.push_back(o.take());
    return st;
}

void Form::restoreState(const ShownState& st) {
    for (const ShownState::Entry& e : st.entries) {
        // A text box goes through setText so that its caret and selection are cut to fit the
        // restored text; they are not themselves in the snapshot.
        if (auto* box = dynamic_cast<TextBox*>(e.control)) {
            if (box->Text() != e.caption) box->setText(e.caption);
        } else {
            e.control->setCaption(e.caption);
        }
        e.control->setForeColor(e.fore);
        e.control->setBackColor(e.back);
        e.control->setVisible(e.visible);
        e.control->setEnabled(e.enabled);
        // restoreHeldValue sets the choice directly. The ordinary setters could run a Click or
        // Change handler, and selecting an option would clear the others of its group.
        if (e.control->heldValue() != e.held) e.control->restoreHeldValue(e.held);
    }
    // Values are paired by position, so the order of the keepWithShownState calls matters; one
    // registered after the capture is left alone.
    for (size_t i = 0; i < own_.size() && i < st.own.size(); ++i) own_[i].putBack(st.own[i].get());
}

// ---- TextBox ----

void TextBox::setText(const std::string& t) {
    caption_ = t;
    int n = chars(caption_);
    // The start is cut first because the length's limit depends on it: start 4 and length 3 on a
    // new text of five characters become 4 and 1.
    selStart_ = std::min(selStart_, n);
    selLength_ = std::min(selLength_, n - selStart_);
    changed();
}

void TextBox::setSelStart(int s) {
    int n = chars(caption_);
    selStart_ = std::clamp(s, 0, n);
    // Moving the start drops the selection, so code selecting a range sets SelStart before
    // SelLength.
    selLength_ = 0;
    changed();
}

void TextBox::setSelLength(int len) {
    int n = chars(caption_);
    selLength_ = std::clamp(len, 0, n - selStart_);
    changed();
}

void TextBox::selectAll() {
    selStart_ = 0;
    selLength_ = chars(caption_);
    changed();
}

void TextBox::typeChar(const std::string& ch) {
    // Both parts are cut from the old text before it is replaced. With "abcd", start 1 and length
    // 2, typing "x" leaves "axd" and the caret at 2.
    std::string before = caption_.substr(0, offsetOf(caption_, selStart_));
    std::string after = caption_.substr(offsetOf(caption_, selStart_ + selLength_));
    caption_ = before + ch + after;
    selStart_ += chars(ch);
    selLength_ = 0;
    changed();
}

void TextBox::backspace() {
    if (selLength_ > 0) {
        // Typing an empty text over the selection deletes it.
        typeChar("");
        return;
    }
    if (selStart_ == 0) return;
    caption_ = caption_.substr(0, offsetOf(caption_, selStart_ - 1)) + caption_.substr(offsetOf(caption_, selStart_));
    --selStart_;
    changed();
}

std::string TextBox::property(const std::string& p) const {
    if (p == "SelStart") return std::to_string(selStart_);
    if (p == "SelLength") return std::to_string(selLength_);
    return Control::property(p);
}

// ---- OptionButton ----

void OptionButton::setValue(bool v) {
    assign(v);
    // Click runs once the whole group is settled, and also when the option was already selected.
    if (v) form_->fire(name_ + "_Click");
}

void OptionButton::assign(bool v) {
    if (!v) {
        if (value_) {
            value_ = false;
            changed();
        }
        return;
    }
    for (Control* c : form_->controls()) {
        // A group is the option buttons of one form with the same container name; those without a
        // container form one group together. The kind test is what makes the static_cast below
        // valid.
        if (c != this && c->kind() == ControlKind::OptionButton && c->container() == container_) {
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed();
            }
        }
    }
    value_ = true;
    changed();
}

std::string OptionButton::property(const std::string& p) const {
    if (p == "Value") return value_ ? "true" : "false";
    return Control::property(p);
}

// ---- CheckBox ----

void CheckBox::setValue(int v) {
    // Setting the same value runs no Click, unlike a combo box, where choosing the same entry
    // again does.
    if (value_ == v) return;
    value_ = v;
    changed();
    form_->fire(name_ + "_Click");
}

void CheckBox::assign(int v) {
    if (value_ == v) return;
    value_ = v;
    changed();
}

std::string CheckBox::property(const std::string& p) const {
    if (p == "Value") return std::to_string(value_);
    return Control::property(p);
}

// ---- ComboBox ----

void ComboBox::AddItem(const std::string& item) {
    items_.push_back(item);
    changed();
}
void ComboBox::Clear() {
    items_.clear();
    index_ = -1;
    caption_.clear();
    changed();
}
void ComboBox::setListIndex(int i) {
    // An index out of range clears the choice and runs no Click, whereas ListBox::setListIndex
    // ignores it and keeps the current one.
    if (i < -1 || i >= ListCount()) i = -1;
    index_ = i;
    caption_ = i >= 0 ? items_[i] : std::string();
    changed();
    if (i >= 0) form_->fire(name_ + "_Click");
}
void ComboBox::setText(const std::string& t) {
    // The first of equal entries is chosen; a text not in the list leaves index -1 and an empty
    // caption.
    auto it = std::find(items_.begin(), items_.end(), t);
    index_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    caption_ = index_ >= 0 ? t : std::string();
    changed();
}
std::string ComboBox::property(const std::string& p) const {
    if (p == "ListIndex") return std::to_string(index_);
    if (p == "ListCount") return std::to_string(ListCount());
    return Control::property(p);
}

// ---- ListBox ----

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The old index could point at a different name in the new list, so the choice is dropped;
    // Refresh therefore drops it too.
    index_ = -1;
    changed();
}
void ListBox::setListIndex(int i) {
    if (i < 0 || i >= ListCount()) return;
    index_ = i;
    changed();
    form_->fire(name_ + "_Click");
}
void ListBox::Refresh() {
    if (source) setItems(source());
}
std::string ListBox::property(const std::string& p) const {
    if (p == "ListIndex") return std::to_string(index_);
    if (p == "ListCount") return std::to_string(ListCount());
    if (p == "FileName") return FileName();
    if (p == "List") {
        std::string all;
        for (size_t i = 0; i < items_.size(); ++i) all += (i ? "|" : "") + items_[i];
        return all;
    }
    return Control::property(p);
}

// ---- ScrollBar ----

void ScrollBar::setValue(int v) {
    // std::clamp needs its bounds in order, and a bar may run backwards: with Min 100 and Max 0,
    // 120 becomes 100. Since the comparison follows the clamp, pushing past an end already reached
    // runs no Change.
    v = std::clamp(v, std::min(Min, Max), std::max(Min, Max));
    if (v == value_) return;
    value_ = v;
    changed();
    form_->fire(name_ + "_Change");
}
std::string ScrollBar::property(const std::string& p) const {
    if (p == "Value") return std::to_string(value_);
    if (p == "Min") return std::to_string(Min);
    if (p == "Max") return std::to_string(Max);
    if (p == "LargeChange") return std::to_string(LargeChange);
    if (p == "SmallChange") return std::to_string(SmallChange);
    return Control::property(p);
}

// ---- PictureBox ----

PictureBox::PictureBox(Form* f, std::string name, int l, int t, int w, int h)
    : Control(f, ControlKind::PictureBox, std::move(name), l, t, w, h), surface_(std::make_unique<PictureSurface>()) {
    surface_->changedHook = [this] { form_->app().ui().pictureChanged(*this); };
}
// Defined here, where PictureSurface is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
PictureBox::~PictureBox() = default;

// ---- Form ----

Form::Form(App& app, std::string name, int width, int height, std::string caption)
    : Caption(std::move(caption)), Width(width), Height(height), app_(&app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::addControl(Control* c) { controls_.push_back(c); }

void Form::setTabOrder(const std::vector<Control*>& order) {
    auto at = controls_.end();
    for (Control* c : order) {
        auto it = std::find(controls_.begin(), controls_.end(), c);
        if (it != controls_.end() && (at == controls_.end() || it < at)) at = it;
    }
    if (at == controls_.end()) return;
    // No listed control stands before this place, so the index still holds once they are taken
    // out. With A B C D E and the order D, B, first is 1, rest is A C E, and the result is A D B C
    // E.
    const auto first = at - controls_.begin();
    std::vector<Control*> rest;
    for (Control* c : controls_)
        if (std::find(order.begin(), order.end(), c) == order.end()) rest.push_back(c);
    std::vector<Control*> listed;
    // Controls of another form and repeats are skipped, so no control enters the list twice.
    for (Control* c : order)
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end() &&
            std::find(listed.begin(), listed.end(), c) == listed.end())
            listed.push_back(c);
    rest.insert(rest.begin() + first, listed.begin(), listed.end());
    controls_ = std::move(rest);
}

Control* Form::find(const std::string& n) const {
    for (Control* c : controls_)
        if (c->name() == n) return c;
    return nullptr;
}

void Form::on(const std::string& h, std::function<void()> fn) { handlers_[h] = std::move(fn); }
void Form::onKey(const std::string& h, std::function<void(int&)> fn) { keyHandlers_[h] = std::move(fn); }
void Form::onKeyDown(const std::string& h, std::function<void(int&, int)> fn) { keyDownHandlers_[h] = std::move(fn); }

void Form::fire(const std::string& h) {
    if (app_->ended()) return;
    auto it = handlers_.find(h);
    if (it != handlers_.end()) {
        auto fn = it->second;  // the handler may discard this window
        fn();
    }
}
// The key is passed by reference, so a change the handler makes to it reaches the caller.
void Form::fireKey(const std::string& h, int& key) {
    if (app_->ended()) return;
    auto it = keyHandlers_.find(h);
    if (it != keyHandlers_.end()) {
        auto fn = it->second;
        fn(key);
    }
}
void Form::fireKeyDown(const std::string& h, int& keyCode, int shift) {
    if (app_->ended()) return;
    auto it = keyDownHandlers_.find(h);
    if (it != keyDownHandlers_.end()) {
        auto fn = it->second;
        fn(keyCode, shift);
    }
}
bool Form::hasHandler(const std::string& h) const {
    return handlers_.count(h) || keyHandlers_.count(h) || keyDownHandlers_.count(h);
}
// Unlike fire, this also runs after the application has ended, and it tells the caller whether a
// handler was found.
bool Form::call(const std::string& h) {
    auto it = handlers_.find(h);
    if (it == handlers_.end()) return false;
    auto fn = it->second;
    fn();
    return true;
}

void Form::Show(int modal) {
    bool wasVisible = visible_;
    visible_ = true;
    // The observer hears of the window only when it goes from hidden to shown, and before it is
    // activated; showing a visible window just activates it again.
    if (!wasVisible) app_->ui().formShown(*this);
    app_->activate(*this);
    if (modal) {
        modal_ = true;
        app_->platform().RunModal(*this);
    }
}

void Form::Hide() {
    // Cleared ahead of the early return, so the modal state ends even for a window already hidden.
    modal_ = false;
    if (!visible_) return;
    visible_ = false;
    app_->formHidden(*this);
    app_->ui().formHidden(*this);
}

void Form::Move(int left, int top) {
    Left = left;
    Top = top;
    app_->ui().formMoved(*this);
}

}  // namespace mv
