#include "fuzz/project_run.h"

#include <filesystem>
#include <sstream>

#include "checks/mat_contact/vars_b1.h"
#include "checks/mat_slab/vars_b2.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "shared/app.h"
#include "shell/Form19.h"

namespace mv::fuzz {

namespace fs = std::filesystem;

namespace {

const std::string kFormatReport = "ファイルの形式が正しくありません。\n";
const std::string kWriteFailure = "ファイルに書き込めません。";

// The windows holding the slot blocks of the index, in the order of the column's marks they follow.
struct SlotWindow {
    int mark;
    const char* form;
};
constexpr SlotWindow kSlotWindows[] = {{0, "Form3"}, {1, "Form4"}, {2, "Form8"}, {3, "Form10"}, {4, "Form11"}, {6, "Form16"}};

std::string show(const std::vector<Value>& row) {
    std::string s = EncodeLine(row);
    return s.size() > 300 ? s.substr(0, 300) + "…" : s;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

std::string FuzzTempBase() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "";
}

std::string ProjectState::difference(const ProjectState& o) const {
    std::ostringstream out;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i] != o.marks[i]) out << "mark " << kCheckMarks[i] << ": " << marks[i] << " then " << o.marks[i] << "; ";
    for (const auto& [form, s] : slots) {
        auto it = o.slots.find(form);
        if (it == o.slots.end()) {
            out << form << "'s slots are gone; ";
            continue;
        }
        for (size_t k = 0; k < s.size() && k < it->second.size(); ++k)
            if (s[k] != it->second[k])
                out << form << " slot " << k + 1 << ": \"" << s[k].first << "\"," << s[k].second << " then \""
                    << it->second[k].first << "\"," << it->second[k].second << "; ";
    }
    for (const auto& [form, _] : o.slots)
        if (!slots.count(form)) out << form << "'s slots appear; ";
    for (const auto& [check, r] : rows) {
        auto it = o.rows.find(check);
        if (it == o.rows.end()) continue;
        for (size_t k = 0; k < r.size() && k < it->second.size(); ++k)
            if (r[k] != it->second[k]) out << check << " row " << k + 1 << ": " << show(r[k]) << " then " << show(it->second[k]) << "; ";
    }
    return out.str();
}

ProjectRun::ProjectRun(const std::map<std::string, std::string>& files)
    : program_({}, FuzzTempBase()), tidy_(program_.folder().string()) {
    for (const auto& [name, bytes] : files) {
        program_.write(name, bytes);
        // What the file says, as written and as the reader cleans it (a line break dropped inside a
        // line joins what stood on either side).
        echoes_.add(bytes);
        std::vector<std::string> lines;
        DecodeCp932Lines(bytes, lines);
        for (const std::string& line : lines) echoes_.add(line);
    }
    HeadlessPlatform& p = program_.platform();
    p.onMessage = [this](const std::string& text, int style, const std::string&) { return onMessage(text, style); };
    p.onPrintDialog = [](std::string&) { return PrintDialogResult::Ok; };
    p.onModal = [this](Form& f) { onModal(f); };
}

int ProjectRun::onMessage(const std::string& text, int style) {
    messages_.push_back(text);
    if (startsWith(text, kWriteFailure)) {
        writeFailed_ = true;
        Finding(Oracle::SaveAfterRead, "\"" + text + "\" after " + action_);
    }
    switch (style & 7) {
    case 1: return kCancel;  // OK / Cancel
    case 4: return kNo;      // Yes / No
    default: return kOk;
    }
}

void ProjectRun::onModal(Form& f) {
    App& a = program_.app();
    if (f.name() == "Form26") {
        for (const char* box : {"chk_b1", "chk_b2", "chk_b3"})
            if (Control* c = f.find(box); c && c->reachable()) a.userClick(*c);
        if (Control* run = f.find("cmd1")) a.userClick(*run);
        if (a.loaded("Form26") == &f && f.Visible())
            if (Control* cancel = f.find("cmd2")) a.userClick(*cancel);
    } else {
        a.userCloseWindow(f);
    }
    if (a.loaded(f.name()) == &f && f.Visible()) a.event([&] { a.Unload(f.name()); });
}

bool ProjectRun::click(const std::string& ref) {
    action_ = "a click on " + ref;
    App& a = program_.app();
    if (a.ended()) return false;
    Control& c = program_.control(ref);
    return a.userClick(c);
}

int ProjectRun::formatReports(const std::string& fileName) const {
    int n = 0;
    for (const std::string& m : messages_)
        if (m == kFormatReport + fileName) ++n;
    return n;
}

void ProjectRun::checkReports(const std::string& when) {
    for (const std::string& name : {kTitle, kTitle + "_Beta_b1.text", kTitle + "_Beta_b2.text"}) {
        const int n = formatReports(name);
        if (n > 1) Finding(Oracle::ReportOnce, name + " reported damaged " + std::to_string(n) + " times in one opening, " + when);
    }
}

void ProjectRun::open() {
    messages_.clear();
    if (!program_.started()) {
        program_.start();
    } else if (!click("Form2.cmd1")) {
        Finding(Oracle::Property, "the column's ＜ 起動画面 cannot be clicked");
    }
    App& a = program_.app();
    click("Form19.opt2");
    action_ = "picking " + kTitle + " in the project list";
    auto& list = static_cast<ListBox&>(program_.control("Form19.File1"));
    int index = -1;
    for (size_t i = 0; i < list.items().size(); ++i)
        if (list.items()[i] == kTitle) index = static_cast<int>(i);
    Require(index >= 0, Oracle::Property, "the project is not listed");
    a.userPick(list, index);
    click("Form19.cmd1");
    Require(a.loaded("Form2") && a.loaded("Form2")->Visible(), Oracle::Property, "the project did not open");
    inspectWindows("the project opened");
}

ProjectState ProjectRun::state() {
    App& a = program_.app();
    ProjectState s;
    Form& column = program_.form("Form2");
    for (int i = 0; i < 8; ++i) s.marks[static_cast<size_t>(i)] = static_cast<CheckBox*>(column.find(kCheckMarks[i]))->Value();
    for (const SlotWindow& w : kSlotWindows) {
        if (s.marks[static_cast<size_t>(w.mark)] != 1) continue;
        auto& slots = s.slots[w.form];
        Form* f = a.loaded(w.form);
        for (int k = 1; f; ++k) {
            auto* caption = f->find("opt_h" + std::to_string(k));
            auto* flag = static_cast<CheckBox*>(f->find("chk_h" + std::to_string(k)));
            if (!caption || !flag) break;
            slots.emplace_back(caption->Caption(), flag->Value());
        }
    }
    auto table = [&](const char* check, const RecordTable& t) {
        auto& rows = s.rows[check];
        for (int k = 1; k <= t.slots(); ++k) rows.push_back(t.row(k));
    };
    if (s.marks[0] == 1) table("b1", a.state.vars<Vars_b1>().RecordTable_b1);
    if (s.marks[1] == 1) table("b2", a.state.vars<Vars_b2>().RecordTable_b2);
    return s;
}

bool ProjectRun::saveIndex() {
    action_ = "the save of the project index";
    bool ok = false;
    App& a = program_.app();
    a.event([&] { ok = a.form19().FileSave(); });
    return ok;
}

void ProjectRun::walkMatChecks() {
    struct Check {
        const char* option;
        std::string form;
    };
    for (const Check& c : {Check{"Form2.opt_b1", "Form3"}, Check{"Form2.opt_b2", "Form4"}}) {
        if (!click(c.option)) continue;
        inspectWindows(action_);
        for (int k = 1; k <= 6; ++k) {
            const std::string slot = c.form + ".opt_h" + std::to_string(k);
            if (!click(slot)) continue;
            inspectWindows(action_);
            if (click(c.form + ".cmd_I")) {
                inspectWindows(action_);
                if (const RecordingSurface* page = program_.previewPage()) inspectSurface(*page, "the preview of " + slot);
                if (Form* preview = program_.app().loaded("Form24")) program_.app().userCloseWindow(*preview);
            }
            program_.forgetLastJob();
            if (click(c.form + ".cmd_P1") && program_.lastJob()) inspectSurface(*program_.lastJob(), "the shown page of " + slot);
            click(c.form + ".cmd_C");
            click(c.form + ".cmd_H");
            inspectWindows(action_ + " on " + slot);
            checkReports("after " + action_ + " on " + slot);
        }
        program_.forgetLastJob();
        if (click(c.form + ".cmd_P") && program_.lastJob()) inspectSurface(*program_.lastJob(), "the print-all from " + c.form);
    }
    checkReports("walking the mat checks");
}

void ProjectRun::inspectWindows(const std::string& after) {
    for (Form* f : program_.app().loadedForms()) {
        auto check = [&](const std::string& text, const std::string& where) {
            if (std::string bad = BadNumber(text, echoes_); !bad.empty())
                Finding(Oracle::Runaway, bad + " on " + f->name() + where + " after " + after);
        };
        check(f->Caption, "'s caption");
        for (Control* c : f->controls()) {
            check(c->Caption(), "." + c->name());
            if (c->kind() == ControlKind::ComboBox)
                for (const std::string& item : static_cast<ComboBox*>(c)->items()) check(item, "." + c->name());
            if (c->kind() == ControlKind::ListBox)
                for (const std::string& item : static_cast<ListBox*>(c)->items()) check(item, "." + c->name());
        }
    }
}

void ProjectRun::inspectSurface(const RecordingSurface& s, const std::string& what) {
    for (const auto& page : s.pages)
        for (const DrawOp& op : page)
            if (op.kind == DrawOp::Text)
                if (std::string bad = BadNumber(op.text, echoes_); !bad.empty()) Finding(Oracle::Runaway, bad + " on " + what);
}

void ProjectRun::inspectFiles() {
    for (const std::string& name : {kIndexName, kB1Name, kB2Name}) {
        std::vector<std::string> lines;
        ReadCp932Lines(program_.file(name), lines);
        for (const std::string& line : lines)
            if (std::string bad = BadNumber(line, echoes_); !bad.empty()) Finding(Oracle::Runaway, bad + " in the file " + name);
    }
}

}  // namespace mv::fuzz
