// Menus: the menu bar shows the menus of the active child window when it has any, else the main
// window's; each command runs as a user action.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"
#include "shared/app.h"

namespace mv {

// A visible child window takes the menu bar only if it has at least one menu control. Otherwise
// the bar goes to MDIForm1, and with no app there is no owner.
Form* QtFrontEnd::menuOwner() const {
    if (!app_) return nullptr;
    Form* a = app_->activeForm();
    if (a && a->mdiChild && a->Visible())
        for (Control* c : a->controls())
            if (c->kind() == ControlKind::Menu) return a;
    return app_->loaded("MDIForm1");
}

// Rebuilds only when the owner changes; a new caption or state of a single item goes through
// updateAction.
void QtFrontEnd::syncMenus() {
    Form* owner = menuOwner();
    if (owner != menuOwner_) rebuildMenus(owner);
}

void QtFrontEnd::rebuildMenus(Form* owner) {
    QMenuBar* bar = main_->menuBar();
    // Deletion is deferred, so the old actions outlive this call: cut off here, they can no longer
    // run a command for the former owner's items.
    for (auto& [item, a] : actions_) QObject::disconnect(a, nullptr, this, nullptr);
    actions_.clear();
    bar->clear();
    // A menu command may be running the change: the old menus go once it has returned.
    for (auto& o : menuObjects_)
        if (o) o->deleteLater();
    menuObjects_.clear();
    menuOwner_ = owner;
    if (!owner) return;

    // The items lie flat among the window's controls, each naming its parent; their order there
    // becomes the menu order.
    auto children = [owner](const std::string& parent) {
        std::vector<MenuItem*> out;
        for (Control* c : owner->controls())
            if (c->kind() == ControlKind::Menu && static_cast<MenuItem*>(c)->parentMenu() == parent) out.push_back(static_cast<MenuItem*>(c));
        return out;
    };
    std::function<void(QWidget*, MenuItem&)> add = [&](QWidget* where, MenuItem& m) {
        QAction* a = nullptr;
        auto subItems = children(m.name());
        if (m.Caption() == "-") {
            a = new QAction(bar);
            a->setSeparator(true);
            where->addAction(a);
            menuObjects_.emplace_back(a);
        } else if (!subItems.empty()) {
            auto* menu = new QMenu(qs(m.Caption()), where);
            menuObjects_.emplace_back(menu);
            if (auto* mb = qobject_cast<QMenuBar*>(where))
                mb->addMenu(menu);
            else
                static_cast<QMenu*>(where)->addMenu(menu);
            // A submenu is stored by its own action, so disabling or hiding its item in
            // updateAction acts on the whole submenu.
            a = menu->menuAction();
            for (MenuItem* s : subItems) add(menu, *s);
        } else {
            a = new QAction(qs(m.Caption()), bar);
            menuObjects_.emplace_back(a);
            MenuItem* item = &m;
            // With this as the receiver, the disconnect at the next rebuild finds the connection.
            connect(a, &QAction::triggered, this, [this, item] { act([this, item] { app_->userMenu(*item); }); });
            where->addAction(a);
        }
        a->setObjectName(qs(m.name()));
        actions_[&m] = a;
        updateAction(m);
    };
    for (MenuItem* m : children("")) add(bar, *m);
}

// Items of a window whose menus are not in the bar have no action and are passed over. Nothing is
// lost: a rebuild calls this for each action it creates, reading the item's current state.
void QtFrontEnd::updateAction(MenuItem& m) {
    auto it = actions_.find(&m);
    if (it == actions_.end()) return;
    QAction* a = it->second;
    if (!a->isSeparator() && a->text() != qs(m.Caption())) a->setText(qs(m.Caption()));
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
}

}  // namespace mv
