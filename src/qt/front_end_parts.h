// What the parts of the Qt front end share: the action runner every user action goes through, and
// the rule of the Tab order. The parts: front_end.cpp (lifetime), binder.cpp (binding and sync),
// keys.cpp (keys and focus), menus.cpp (menus), services.cpp (platform services).
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <exception>
#include <iostream>
#include <string>

#include "qt/front_end.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// Qt's own dialogs and buttons (the print dialog, its questions, OK, キャンセル, はい, いいえ) in the
// windows' language, from Qt's Japanese translation.
void UseJapaneseInQtDialogs();

// The style shows where the focus is, on buttons, options, check boxes and lists as on text boxes.
// Qt shows it only after the keys have moved the focus in a window, and the windows' Tab and Enter go
// through the control layer, which Qt does not see as such: every window of the program is marked as
// one the keys have moved the focus in.
inline void showKeyboardFocusIn(QWidget* window) {
    window->setAttribute(Qt::WA_KeyboardFocusChange);
}

inline bool takesFocus(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        return true;
    default:
        return false;
    }
}

// Option buttons of one group share one stop of the Tab order: the selected one, or the first when
// none is selected.
inline bool isTabStop(const Control& c) {
    if (!takesFocus(c.kind()) || !c.TabStop || !c.reachable()) return false;
    if (c.kind() != ControlKind::OptionButton) return true;
    const auto& o = static_cast<const OptionButton&>(c);
    if (o.Value()) return true;
    for (Control* x : c.form().controls()) {
        if (x->kind() != ControlKind::OptionButton || x->container() != c.container() || !x->reachable()) continue;
        if (static_cast<OptionButton*>(x)->Value()) return false;
    }
    for (Control* x : c.form().controls())
        if (x->kind() == ControlKind::OptionButton && x->container() == c.container() && x->reachable()) return x == &c;
    return false;
}

// Runs one user action as an event of the program, then brings the widgets in line.
template <class F> void QtFrontEnd::act(F&& f) {
    if (!app_ || ended_ || app_->ended()) return;
    ++actDepth_;
    try {
        app_->event([&] { f(); });
    } catch (const std::exception& e) {
        std::cerr << "morvane: " << e.what() << std::endl;
        QMessageBox::critical(main_, "Morvane", QString::fromStdString(e.what()));
    }
    --actDepth_;
    if (app_ && !ended_) afterAction();
    if (actDepth_ == 0) dead_.clear();
    if (actDepth_ == 0 && focusOrphaned_) {
        focusOrphaned_ = false;
        if (app_ && !ended_ && !app_->ended()) refocusTopWindow();
    }
}

}  // namespace mv
