#include "fuzz/project_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "checks/isolated/Form16.h"
#include "checks/isolated/vars_d1.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_beam/vars_b3.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_contact/vars_b1.h"
#include "checks/mat_slab/Form4.h"
#include "checks/mat_slab/vars_b2.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "checks/strip/vars_n.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "shared/app.h"
#include "shared/slot_rows.h"
#include "shell/Form19.h"

namespace mv::fuzz {

namespace fs = std::filesystem;

namespace {

const std::string kFormatReport = "ファイルの形式が正しくありません。\n";
const std::string kMissingReport = "ファイルが見つかりません。\n";
const std::string kWriteFailure = "ファイルに書き込めません。";

std::string show(const std::vector<Value>& row) {
    std::string s = EncodeLine(row);
    return s.size() > 300 ? s.substr(0, 300) + "…" : s;
}

// A line of a file as bytes, its control bytes and those beyond ASCII shown as \xNN.
std::string showBytes(std::string_view bytes) {
    std::string s;
    for (unsigned char c : bytes.substr(0, 300)) {
        if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        }
    }
    return bytes.size() > 300 ? s + "…" : s;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// What a window would store now, beside what it stored: the fields that differ.
std::string rowDifference(const std::vector<Value>& a, const std::vector<Value>& b) {
    std::ostringstream out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? EncodeLine({a[i]}) : "(none)";
        const std::string y = i < b.size() ? EncodeLine({b[i]}) : "(none)";
        if (x != y) out << "field " << i + 1 << " " << x << " shows " << y << "; ";
    }
    return out.str();
}

// MORVANE_FUZZ_TRACE=1: each message shown and each element chosen and stored is printed, to follow a run.
bool Tracing() {
    static const bool on = std::getenv("MORVANE_FUZZ_TRACE") != nullptr;
    return on;
}

}  // namespace

const std::vector<CheckWindow>& Checks() {
    static const std::vector<CheckWindow> checks = [] {
        const struct {
            int mark;
            const char *tag, *form, *chooser;
            bool clicked;
            int slots, fields, markField;
        } t[] = {{0, "b1", "Form3", "Form2.opt_b1", true, 6, 53, 2},          {1, "b2", "Form4", "Form2.opt_b2", true, 6, 58, 1},
                 {2, "b3", "Form8", "Form2.opt_b3", true, 6, 67, 1},          {3, "n1", "Form10", "Form2.opt_n1_Click", false, 4, 20, 6},
                 {4, "n2", "Form11", "Form2.opt_n2_Click", false, 6, 22, 1}, {6, "d1", "Form16", "Form2.opt_d1_Click", false, 6, 57, 2}};
        std::vector<CheckWindow> out;
        for (size_t i = 0; i < std::size(t); ++i)
            out.push_back({t[i].mark, t[i].tag, t[i].form, t[i].chooser, t[i].clicked,
                           "DataFile/" + kTitle + kDataSuffixes[i], t[i].slots, t[i].fields, t[i].markField});
        return out;
    }();
    return checks;
}

std::string ShortName(const std::string& name) { return name.substr(name.find('/') + 1); }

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
    : program_({}, FuzzTempBase()), tidy_(program_.folder().string()), given_(files) {
    for (const auto& [name, bytes] : files) {
        program_.write(name, bytes);
        // "？" as cp932 or UTF-8 holds it.
        givenQuestionMark_ = givenQuestionMark_ || bytes.find("\x81\x48") != std::string::npos ||
                             bytes.find("\xEF\xBC\x9F") != std::string::npos;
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
    if (Tracing()) std::fprintf(stderr, "message after %s: %s\n", action_.c_str(), text.c_str());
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
    const bool clicked = a.userClick(c);
    // A slot's click reads its check's data file, a save and a delete write it.
    if (clicked && (ref.find(".opt_h") != std::string::npos || endsWith(ref, ".cmd_H") || endsWith(ref, ".cmd_E"))) {
        requireNoTickOverNothing(action_);
        requireNoCaptionFromAPiece(action_);
        requirePlacementKept(action_);
    }
    return clicked;
}

int ProjectRun::formatReports(const std::string& fileName) const {
    int n = 0;
    for (const std::string& m : messages_)
        if (m == kFormatReport + fileName || m == kMissingReport + fileName) ++n;
    return n;
}

void ProjectRun::checkReports(const std::string& when) {
    std::vector<std::string> names{kTitle};
    for (const CheckWindow& c : Checks()) names.push_back(ShortName(c.dataName));
    for (const std::string& name : names) {
        const int n = formatReports(name);
        if (n > 1) Finding(Oracle::ReportOnce, name + " reported damaged " + std::to_string(n) + " times in one opening, " + when);
    }
}

void ProjectRun::open() {
    noteOpening();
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
    requireNoTickOverNothing("the project opened");
    requireNoCaptionFromAPiece("the project opened");
    requirePlacementKept("the project opened");
    if (++openings_ > 1) requireOpenLastRowsReported();
}

ProjectState ProjectRun::state() {
    App& a = program_.app();
    ProjectState s;
    Form& column = program_.form("Form2");
    for (int i = 0; i < 8; ++i) s.marks[static_cast<size_t>(i)] = static_cast<CheckBox*>(column.find(kCheckMarks[i]))->Value();
    for (const CheckWindow& w : Checks()) {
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
    for (const CheckWindow& w : Checks()) {
        if (s.marks[static_cast<size_t>(w.mark)] != 1) continue;
        const RecordTable& t = table(w);
        auto& rows = s.rows[w.tag];
        for (int k = 1; k <= t.slots(); ++k) {
            rows.push_back(t.row(k));
            s.carried[w.tag].push_back(t.asRead(k) != nullptr);
        }
    }
    return s;
}

ProjectState ProjectState::withoutCheck(const std::string& form, const std::string& tag) const {
    ProjectState s = *this;
    s.slots.erase(form);
    s.rows.erase(tag);
    s.carried.erase(tag);
    return s;
}

ProjectState ProjectState::withoutRowsNamingNoElement(const std::string& tag, int markField) const {
    ProjectState s = *this;
    const auto carriedRows = s.carried.find(tag);
    const auto rowsOf = s.rows.find(tag);
    if (carriedRows == s.carried.end() || rowsOf == s.rows.end()) return s;
    for (size_t k = 0; k < carriedRows->second.size() && k < rowsOf->second.size(); ++k)
        if (carriedRows->second[k] || RowField(rowsOf->second[k], markField).toText().empty()) rowsOf->second[k].clear();
    return s;
}

bool ProjectRun::asGiven(const CheckWindow& c) {
    const auto given = given_.find(c.dataName);
    std::string bytes;
    return given != given_.end() && ReadFile(program_.file(c.dataName), bytes) && bytes == given->second;
}

const RecordTable& ProjectRun::table(const CheckWindow& c) {
    App& a = program_.app();
    if (c.tag == "b1") return a.state.vars<Vars_b1>().RecordTable_b1;
    if (c.tag == "b2") return a.state.vars<Vars_b2>().RecordTable_b2;
    if (c.tag == "b3") return a.state.vars<Vars_b3>().RecordTable_b3;
    if (c.tag == "n1") return a.state.vars<Vars_n1>().RecordTable_n1;
    if (c.tag == "n2") return a.state.vars<Vars_n2>().RecordTable_n2;
    return a.state.vars<Vars_d1>().RecordTable_d1;
}

bool ProjectRun::saveIndex() {
    action_ = "the save of the project index";
    bool ok = false;
    App& a = program_.app();
    const std::vector<DataFileBefore> before = dataFilesBefore();
    const FilesBefore files = filesBefore();
    a.event([&] { ok = a.form19().FileSave(); });
    requireCarriedAsRead(before, nullptr, 0, action_);
    requireContentKept(before, nullptr, 0, action_);
    requireWriteKept(files, before, nullptr, 0, action_);
    requireNoTickOverNothing(action_);
    requireNoCaptionFromAPiece(action_);
    requirePlacementKept(action_);
    return ok;
}

bool ProjectRun::choose(const CheckWindow& c) {
    bool ok = false;
    if (c.clicked) {
        ok = click(c.chooser);
    } else {
        action_ = "a call of " + c.chooser;
        App& a = program_.app();
        if (a.ended()) return false;
        Form* column = a.loaded("Form2");
        if (!column || !column->Visible()) return false;
        const std::string handler = c.chooser.substr(c.chooser.find('.') + 1);
        a.event([&] { ok = column->call(handler); });
    }
    // Choosing a check reads its data file, and shows the element of its first saved slot.
    if (ok) {
        requireNoTickOverNothing(action_);
        requireNoCaptionFromAPiece(action_);
        requirePlacementKept(action_);
        noteShownInputs(c);
        requireNothingJudged(c, action_);
    }
    return ok;
}

SlotPanel& ProjectRun::panel(const CheckWindow& c) {
    App& a = program_.app();
    if (c.form == "Form3") return a.form3().slots;
    if (c.form == "Form4") return a.form4().slots;
    if (c.form == "Form8") return a.form8().slots;
    if (c.form == "Form10") return a.form10().slots;
    if (c.form == "Form11") return a.form11().slots;
    return a.form16().slots;
}

void ProjectRun::saveSelected(const CheckWindow& c) {
    SlotPanel& p = panel(c);
    const int chosen = p.selected();
    const bool captioned = chosen >= 1 && !p.opt_h(chosen).Caption().empty();
    click(c.form + ".cmd_C");
    // Where 変更 took, the save goes into the chosen slot and may replace what it held; otherwise it
    // stores a copy in a free slot, and replaces nothing.
    const bool changed = chosen >= 1 && p.selected() == chosen && p.chk_h(chosen).Value() == 0;
    size_t before = messages_.size();
    const bool damaged = chosen >= 1 && table(c).asRead(chosen) != nullptr;
    const std::string action = std::string(changed ? "変更 and " : "") + "保存 on " + c.form + ".opt_h" + std::to_string(chosen);
    bool clicked = clickSave(c, changed ? chosen : 0, action);
    // An element read damaged is judged nowhere, so its save asks for its check first: the user who mends
    // it runs the commands the message names, in turn, and saves again.
    if (clicked && damaged && changed && messages_.size() == before + 1) {
        const auto& stages = p.resultStages;
        size_t named = 0;
        while (named < stages.size() && stages[named].message != messages_[before]) ++named;
        for (size_t i = 0; i < stages.size() && named < stages.size() && i <= named; ++i) {
            if (stages[i].reveal) program_.app().event([&] { stages[i].reveal(); });
            if (stages[i].command) program_.app().userClick(*stages[i].command);
        }
        before = messages_.size();
        if (named < stages.size()) clicked = clickSave(c, chosen, action + ", its check run");
    }
    if (!clicked || messages_.size() != before) return;
    const int k = p.selected();
    if (k >= 1 && p.chk_h(k).Value() == 1) {
        saved_[c.tag][k] = p.storeRow();
        savedFrom_[c.tag][k] = captioned ? "" : " (it was saved from a slot without a caption)";
        if (Tracing()) std::fprintf(stderr, "stored %s element %d: %s\n", c.tag.c_str(), k, EncodeLine(saved_[c.tag][k]).c_str());
    }
}

int ProjectRun::saveCopy(const CheckWindow& c) {
    SlotPanel& p = panel(c);
    int from = 0;
    for (int k = 1; k <= c.slots && !from; ++k)
        if (p.chk_h(k).Value() == 1 && !p.opt_h(k).Caption().empty()) from = k;
    const std::string slot = c.form + ".opt_h" + std::to_string(from);
    if (!from || !click(slot) || p.chk_h(from).Value() != 1) return 0;
    inspectWindows(action_);
    const size_t before = messages_.size();
    const bool clicked = clickSave(c, 0, "保存 of a copy of " + slot);
    inspectWindows("保存 of a copy of " + slot);
    if (!clicked || messages_.size() != before) return 0;
    const int k = p.selected();
    if (k < 1 || k == from || p.chk_h(k).Value() != 1) return 0;
    saved_[c.tag][k] = p.storeRow();
    savedFrom_[c.tag][k] = " (a copy of the one in slot " + std::to_string(from) + ")";
    if (Tracing()) std::fprintf(stderr, "stored %s element %d as a copy of %d\n", c.tag.c_str(), k, from);
    return k;
}

void ProjectRun::deleteSlot(const CheckWindow& c, int k) {
    const std::string slot = c.form + ".opt_h" + std::to_string(k);
    if (!click(slot)) return;
    inspectWindows(action_);
    SlotPanel& p = panel(c);
    const int deleted = p.selected() == k ? k : 0;
    const RowsBefore rows = rowsBefore(c, deleted);
    const std::vector<DataFileBefore> files = dataFilesBefore();
    const FilesBefore all = filesBefore();
    if (p.selected() >= 1) release(c, p.selected());
    click(c.form + ".cmd_E");
    requireRowsKept(c, rows, "削除 on " + slot);
    requireCarriedAsRead(files, &c, deleted, "削除 on " + slot);
    requireContentKept(files, &c, deleted, "削除 on " + slot);
    requireWriteKept(all, files, &c, deleted, "削除 on " + slot);
    inspectWindows("削除 on " + slot);
    if (p.opt_h(k).Caption().empty()) {
        saved_[c.tag].erase(k);
        savedFrom_[c.tag].erase(k);
    }
    checkReports("after 削除 on " + slot);
}

std::vector<ElementRow> ElementRowsReadWhole(const CheckWindow& c, std::string_view bytes,
                                             const std::function<bool(const std::vector<Value>&)>& malformed) {
    std::vector<std::string> lines;
    LineDamage damage;
    DecodeCp932Lines(bytes, lines, &damage);
    // The line behind a byte-order mark is not taken as whole: what it was written as cannot be told.
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    std::vector<ElementRow> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<Value> row;
        if (damage.damaged[i] || (marked && i == 0)) continue;
        if (!DecodeLine(lines[i], c.fields, row) || (malformed && malformed(row))) continue;
        const Value& mark = row[static_cast<size_t>(c.markField - 1)];
        if (mark.kind != Value::Kind::Text || mark.text.find_first_not_of(" \t") == std::string::npos) continue;
        out.push_back({row, mark.text, static_cast<int>(i + 1)});
    }
    return out;
}

bool ProjectRun::clickSave(const CheckWindow& c, int replacedSlot, const std::string& action) {
    const RowsBefore rows = rowsBefore(c, replacedSlot);
    const std::vector<DataFileBefore> files = dataFilesBefore();
    const FilesBefore all = filesBefore();
    if (replacedSlot >= 1) release(c, replacedSlot);
    const bool clicked = click(c.form + ".cmd_H");
    requireRowsKept(c, rows, action);
    requireCarriedAsRead(files, &c, replacedSlot, action);
    requireContentKept(files, &c, replacedSlot, action);
    requireWriteKept(all, files, &c, replacedSlot, action);
    return clicked;
}

std::vector<FileLine> FileLines(std::string_view bytes) {
    std::vector<std::string> texts;
    LineDamage damage;
    DecodeCp932Lines(bytes, texts, &damage);
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    // The reader's line ends: CR LF, and a lone CR or LF, inside a quoted text too.
    std::vector<std::string> raw, ends;
    std::string line;
    bool inLine = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (crlf || c == '\r' || c == '\n') {
            ends.push_back(crlf ? "\r\n" : std::string(1, c));
            if (crlf) ++i;
            raw.push_back(std::move(line));
            line.clear();
            inLine = false;
            continue;
        }
        inLine = true;
        line += c;
    }
    if (inLine) {
        raw.push_back(std::move(line));
        ends.emplace_back();
    }
    Require(raw.size() == texts.size() && damage.damaged.size() == texts.size(), Oracle::Property,
            "the oracles part a file into " + std::to_string(raw.size()) + " lines, the reader into " + std::to_string(texts.size()));
    std::vector<FileLine> out;
    for (size_t i = 0; i < raw.size() && i < texts.size(); ++i)
        out.push_back({std::move(raw[i]), std::move(texts[i]), damage.damaged[i], std::move(ends[i])});
    return out;
}

bool ReadsWhole(const CheckWindow& c, const FileLine& line, const std::function<bool(const std::vector<Value>&)>& malformed,
                std::vector<Value>* values) {
    std::vector<Value> row;
    const bool decoded = DecodeLine(line.text, c.fields, row);
    // A row whose mark is an empty text is a deleted element's, whatever else it holds; a number or a flag
    // where the mark belongs, in a row that holds anything, names no element.
    const Value::Kind mark = RowField(row, c.markField).kind;
    const bool deleted = mark == Value::Kind::Text && RowField(row, c.markField).text.empty();
    const bool unmarked = (mark == Value::Kind::Number || mark == Value::Kind::Bool) && HoldsAnything(line);
    const bool whole = decoded && !line.damaged && !unmarked && (deleted || !(malformed && malformed(row)));
    if (values) *values = std::move(row);
    return whole;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The fields of a line as the data file's reader parts them: at each comma, where a field that starts
// with a quote runs to the next quote whatever stands between.
std::vector<std::string_view> Fields(std::string_view t) {
    std::vector<std::string_view> out;
    const size_t n = t.size();
    for (size_t i = 0;;) {
        size_t start = i;
        while (i < n && isBlank(t[i])) ++i;
        if (i < n && t[i] == '"') {
            const size_t close = t.find('"', i + 1);
            i = close == std::string_view::npos ? n : close + 1;
        }
        const size_t comma = t.find(',', i);
        i = comma == std::string_view::npos ? n : comma;
        out.push_back(t.substr(start, i - start));
        if (i >= n) return out;
        ++i;
    }
}

// A field with the bytes no cp932 text holds left out: control bytes (NUL among them), 0x80, 0xA0, 0xFD to
// 0xFF, and a lead byte without its trail byte.
std::string WithoutStrayBytes(std::string_view f) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        const auto b = static_cast<unsigned char>(f[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (lead && i + 1 < f.size()) {
            const auto t = static_cast<unsigned char>(f[i + 1]);
            if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC)) {
                out += f.substr(i, 2);
                ++i;
                continue;
            }
        }
        if ((b < 0x20 && b != '\t') || b == 0x7F || (b >= 0x80 && !(b >= 0xA1 && b <= 0xDF))) continue;
        out += static_cast<char>(b);
    }
    return out;
}

// Whether a field holds nothing: blanks and quotes, a number 0 or #FALSE#, once the bytes no cp932 text
// holds are left out (a stray byte or quote alone is no content).
bool EmptyField(std::string_view raw) {
    std::string kept;
    for (char ch : WithoutStrayBytes(raw))
        if (ch != '"' && !isBlank(ch)) kept += ch;
    const std::string_view f = kept;
    if (f.empty()) return true;
    if (f.size() == 7) {
        std::string upper(f);
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (upper == "#FALSE#") return true;
    }
    const std::vector<std::string_view> numbers = NumberTokens(f);
    return numbers.size() == 1 && numbers[0] == f && Val(f) == 0;
}

// Whether a row as the program holds it has anything beyond empty values.
bool RowHoldsAnything(const std::vector<Value>& row) {
    for (const Value& v : row) {
        switch (v.kind) {
        case Value::Kind::Empty: break;
        case Value::Kind::Text:
            if (v.text.find_first_not_of(" \t") != std::string::npos) return true;
            break;
        case Value::Kind::Number:
            if (v.number != 0) return true;
            break;
        case Value::Kind::Bool:
            if (v.flag) return true;
            break;
        }
    }
    return false;
}

// Whether TEXT states verdict V as VerdictIn finds them.
bool States(std::string_view text, std::string_view v) {
    const bool standsAlone = v == "O.K" || v == "OK" || v == "NG";
    for (size_t at = text.find(v); at != std::string_view::npos; at = text.find(v, at + 1)) {
        if (!standsAlone) return true;
        const bool before = at > 0 && isAsciiLetterOrDigit(text[at - 1]);
        const bool after = at + v.size() < text.size() && isAsciiLetterOrDigit(text[at + v.size()]);
        if (!before && !after) return true;
    }
    return false;
}

const char* const kVerdicts[] = {"∴O.K", "∴NG", "とする", "O.K", "OK", "NG"};

// The captions of each check's windows that show what its calculations derive: every label that the
// window leaves empty until a check command has run, but for the headings that repeat the § and the mark.
const std::vector<std::pair<std::string, std::vector<std::string>>>& ResultLabels(const std::string& tag) {
    static const std::map<std::string, std::vector<std::pair<std::string, std::vector<std::string>>>> labels = {
        {"b1", {{"Form3", {"lbl1", "lbl3", "lbl5", "lbl7", "lbl8", "lbl10", "lbl21", "lbl23", "lbl25", "lbl27", "lbl28", "lbl30"}}}},
        {"b2", {{"Form4", {"lbl_r1", "lbl_r2", "lbl_r3", "lbl_r4"}}}},
        {"b3",
         {{"Form6", {"lbl_lMA1", "lbl_lMB1", "lbl_lM01", "lbl_lQA1", "lbl_lQB1", "lbl_tMA1", "lbl_tMB1", "lbl_tM01", "lbl_tQA1", "lbl_tQB1"}},
          {"Form7", {"lbl_r11", "lbl_r12", "lbl_r13", "lbl_Qfaj11", "lbl_Qfaj13", "lbl_fsBj11", "lbl_fsBj13", "lbl_Sr1"}}}},
        {"n1", {{"Form10", {"lbl1", "lbl3", "lbl5", "lbl7", "lbl8", "lbl10"}}}},
        {"n2", {{"Form11", {"lbl_r1"}}}},
        {"d1",
         {{"Form16", {"lbl3", "lbl5", "lbl7", "lbl9", "lbl10", "lbl13", "lbl15", "lbl17", "lbl19", "lbl20", "lbl_NNx", "lbl21", "lbl_NNy", "lbl22"}}}},
    };
    return labels.at(tag);
}

// The windows that show a check's element.
std::vector<std::string> ElementWindows(const CheckWindow& c) {
    if (c.tag == "b1") return {"Form3", "Form20"};
    if (c.tag == "b3") return {"Form8", "Form5", "Form6", "Form7"};
    return {c.form};
}

// Whether the sheets of check TAG state verdict V: the contact pressures "∴O.K" or "∴NG" after the
// pressure, the strip slab its spacing "… とする", the beam and the isolated footing "O.K" or "NG" in a
// cell of their own; the mat slab none.
bool SheetsState(const std::string& tag, std::string_view v) {
    if (tag == "b1" || tag == "n1") return v == "∴O.K" || v == "∴NG";
    if (tag == "n2") return v == "とする";
    if (tag == "b3" || tag == "d1") return v == "O.K" || v == "OK" || v == "NG";
    return false;
}

}  // namespace

std::string VerdictIn(std::string_view text) {
    for (const char* v : kVerdicts)
        if (States(text, v)) return v;
    return "";
}

bool HoldsAnything(const FileLine& line) {
    for (std::string_view f : Fields(line.bytes))
        if (!EmptyField(f)) return true;
    return false;
}

// The lines of a data file with each row split by lone line ends joined, as the program reads them: the
// program's own parting of lines into rows (RowSpans), so that the oracles and the reader never disagree
// on which line belongs to which row; the joined rows keep their breaks. PIECES, where given, takes the
// lines (0-based) of each row joined from two or more.
std::vector<FileLine> JoinedRows(const CheckWindow& c, const std::vector<FileLine>& was,
                                 std::vector<std::vector<size_t>>* pieces = nullptr) {
    std::vector<std::string> texts;
    std::vector<bool> loneEnd;
    for (const FileLine& l : was) {
        texts.push_back(l.text);
        loneEnd.push_back(l.end == "\r" || l.end == "\n");
    }
    std::vector<FileLine> joined;
    for (const RowSpan& span : RowSpans(texts, loneEnd, c.fields)) {
        const size_t i = span.first, last = span.last;
        FileLine line = was[i];
        if (last > i) {
            std::string bytesOf = was[i].bytes, textOf = was[i].text;
            std::vector<size_t> lines{i};
            for (size_t k = i + 1; k <= last; ++k) {
                bytesOf += was[k - 1].end + was[k].bytes;
                textOf += was[k].text;
                lines.push_back(k);
            }
            line = FileLine{bytesOf, textOf, true, was[last].end};
            if (pieces) pieces->push_back(std::move(lines));
        }
        joined.push_back(std::move(line));
    }
    return joined;
}

// The program ends each slot's row with CR LF; a row carried as read keeps a lone line end that split it,
// so the rows written stand slot by slot between CR LFs, not between the reader's lines.
std::vector<std::string> RowsWritten(const std::string& bytes) {
    std::vector<std::string> rows;
    for (size_t from = 0; from < bytes.size();) {
        const size_t end = bytes.find("\r\n", from);
        rows.push_back(bytes.substr(from, end == std::string::npos ? std::string::npos : end - from));
        from = end == std::string::npos ? bytes.size() : end + 2;
    }
    return rows;
}

std::vector<std::string> CarriedForms(const FileLine& line) {
    std::vector<std::string> forms{line.bytes};
    std::string withoutLineEnds;
    for (char c : line.bytes)
        if (c != '\r' && c != '\n') withoutLineEnds += c;
    forms.push_back(withoutLineEnds);
    // A NUL counts as damage of its own, which the text the reader made (without the NUL) no longer shows.
    std::string encoded;
    if (line.bytes.find('\0') == std::string::npos && Utf8ToCp932(line.text, encoded)) forms.push_back(encoded);
    // A line of a UTF-8 file holding a character cp932 cannot hold: that character behind a 0xFF, the rest
    // in cp932 (a NUL where it stood).
    if (IsValidUtf8(line.bytes) && !Cp932CanHold(line.bytes)) {
        std::string carried;
        bool whole = true;
        for (char32_t ch : ToU32(line.bytes)) {
            std::string one, bytes;
            AppendUtf8(one, ch);
            if (ch == 0)
                carried += '\0';
            else if (Cp932CanHold(one) && Utf8ToCp932(one, bytes))
                carried += bytes;
            else if (Cp932CanHold(one))
                whole = false;
            else
                carried += "\xFF" + one;
        }
        if (whole) forms.push_back(carried);
    }
    return forms;
}

std::function<bool(const std::vector<Value>&)> ProjectRun::malformedTest(const CheckWindow& c) {
    if (!program_.app().loaded(c.form)) return {};
    return panel(c).rowMalformed;
}

std::vector<ProjectRun::DataFileBefore> ProjectRun::dataFilesBefore() {
    std::vector<DataFileBefore> out;
    for (const CheckWindow& c : Checks()) {
        DataFileBefore b;
        b.present = ReadFile(program_.file(c.dataName), b.bytes);
        b.panel = program_.app().loaded(c.form) != nullptr;
        if (b.panel) {
            SlotPanel& p = panel(c);
            for (int k = 1; k <= c.slots; ++k) {
                b.captions.push_back(p.opt_h(k).Caption());
                b.held.push_back(table(c).row(k));
                const std::string* line = table(c).asRead(k);
                b.asRead.push_back(line ? std::optional<std::string>(*line) : std::nullopt);
            }
        }
        out.push_back(std::move(b));
    }
    return out;
}

void ProjectRun::requireCarriedAsRead(const std::vector<DataFileBefore>& before, const CheckWindow* changed, int replacedSlot,
                                      const std::string& action) {
    for (size_t i = 0; i < Checks().size(); ++i) {
        const CheckWindow& c = Checks()[i];
        const DataFileBefore& b = before[i];
        std::string bytes;
        const bool present = ReadFile(program_.file(c.dataName), bytes);
        if (present == b.present && bytes == b.bytes) continue;  // not written
        const auto malformed = malformedTest(c);
        const std::vector<FileLine> was = FileLines(b.bytes);
        const std::vector<FileLine> now = FileLines(bytes);
        const std::string name = ShortName(c.dataName);

        // Every line written that does not read whole is one read from the file (as it stood before, or
        // as the run began), carried as it was.
        std::set<std::string> readLines;
        auto addForms = [&](const std::vector<FileLine>& lines) {
            for (const FileLine& l : lines)
                for (std::string& form : CarriedForms(l)) readLines.insert(std::move(form));
        };
        addForms(was);
        if (auto given = given_.find(c.dataName); given != given_.end()) addForms(FileLines(given->second));
        std::string invented;
        for (size_t k = 0; k < now.size(); ++k)
            if (!ReadsWhole(c, now[k], malformed) && !readLines.count(now[k].bytes))
                invented += "; line " + std::to_string(k + 1) + ": " + showBytes(now[k].bytes);
        Require(invented.empty(), Oracle::CarriedAsRead,
                action + " wrote into " + name + " a line that does not read whole and is no line it was read from" + invented);

        // Every row read damaged that a captioned slot holds, and that the action left in it, is written
        // back in that slot byte for byte as it was read.
        if (!b.panel || !program_.app().loaded(c.form)) continue;
        std::vector<std::vector<Value>> wholeRows;
        std::vector<std::pair<std::vector<Value>, const FileLine*>> damagedRows;
        // A row split by lone line ends is carried joined, its breaks kept.
        const std::vector<FileLine> wasRows = JoinedRows(c, was);
        for (const FileLine& l : wasRows) {
            std::vector<Value> values;
            // One whose mark does not read, or does not count, is carried under the caption of the slot it
            // stands in: it is matched below with that caption in its mark field too.
            if (ReadsWhole(c, l, malformed, &values))
                wholeRows.push_back(std::move(values));
            else
                damagedRows.emplace_back(std::move(values), &l);
        }
        if (damagedRows.empty()) continue;
        const std::vector<std::string> nowRows = RowsWritten(bytes);
        std::string lost;
        for (int k = 1; k <= c.slots; ++k) {
            const std::vector<Value>& held = b.held[static_cast<size_t>(k - 1)];
            if ((changed == &c && k == replacedSlot) || b.captions[static_cast<size_t>(k - 1)].empty() || table(c).row(k) != held)
                continue;
            // A row that a line read whole also decodes into may be that line's.
            if (std::find(wholeRows.begin(), wholeRows.end(), held) != wholeRows.end()) continue;
            std::vector<std::string> forms;
            const FileLine* read = nullptr;
            for (const auto& [values, line] : damagedRows) {
                std::vector<Value> under = values;
                if (under.size() >= static_cast<size_t>(c.markField))
                    under[static_cast<size_t>(c.markField - 1)] = Value::Text(b.captions[static_cast<size_t>(k - 1)]);
                if (values == held || under == held) {
                    if (!read) read = line;
                    for (std::string& form : CarriedForms(*line)) forms.push_back(std::move(form));
                }
            }
            if (!read) continue;
            const size_t at = static_cast<size_t>(k - 1);
            if (at < nowRows.size() && std::find(forms.begin(), forms.end(), nowRows[at]) != forms.end()) continue;
            lost += "; slot " + std::to_string(k) + " (\"" + b.captions[at] + "\"), read as " + showBytes(read->bytes) + ", " +
                    (at < nowRows.size() ? "written as " + showBytes(nowRows[at]) : std::string(present ? "no line written" : "the file removed"));
        }
        Require(lost.empty(), Oracle::CarriedAsRead, action + " did not write back as read the rows of " + name + " read damaged" + lost);
    }
}

void ProjectRun::requireNoTickOverNothing(const std::string& after) {
    App& a = program_.app();
    for (const CheckWindow& c : Checks()) {
        if (!a.loaded(c.form)) continue;
        SlotPanel& p = panel(c);
        for (int k = 1; k <= c.slots; ++k) {
            if (p.chk_h(k).Value() != 1) continue;
            const std::string slot = c.form + " slot " + std::to_string(k);
            const std::string caption = p.opt_h(k).Caption();
            if (caption.empty()) {
                Finding(Oracle::TickedOverNothing, slot + " stands ticked without a caption after " + after);
                return;
            }
            if (table(c).at(c.markField, k).toText().empty()) {
                Finding(Oracle::TickedOverNothing, slot + " stands ticked under \"" + caption + "\" over a row that holds no element after " + after);
                return;
            }
        }
    }
}

void ProjectRun::requireOwnFilesUnreported() {
    Require(formatReports(kTitle) == 0, Oracle::OwnFileReported, "the index the program wrote is reported at the next opening");
    for (const CheckWindow& c : Checks()) {
        const std::string name = ShortName(c.dataName);
        if (formatReports(name) == 0) continue;
        std::string bytes;
        if (!ReadFile(program_.file(c.dataName), bytes)) {
            Finding(Oracle::OwnFileReported, name + " is reported at the next opening: the index the program wrote marks its slots saved, and it is missing");
            continue;
        }
        const auto malformed = malformedTest(c);
        const std::vector<FileLine> now = FileLines(bytes);
        const auto given = given_.find(c.dataName);
        if (given != given_.end() && given->second == bytes) {
            // As the run gave it (no write of its check touched it): its own damage is reported again, and so
            // is a file whose rows do not stand where the index gives them, at every opening until a write in
            // its check. A file that reads clean and whole, each row under the caption the index gives its slot,
            // is not.
            std::vector<std::string> texts;
            bool whole = DecodeCp932Lines(bytes, texts) && now.size() == static_cast<size_t>(c.slots);
            const auto captions = indexGives_.captions.find(c.tag);
            whole = whole && captions != indexGives_.captions.end() && captions->second.size() == now.size();
            for (size_t k = 0; whole && k < now.size(); ++k) {
                std::vector<Value> values;
                whole = ReadsWhole(c, now[k], malformed, &values) && captions->second[k] &&
                        RowField(values, c.markField).toText() == *captions->second[k];
            }
            Require(!whole, Oracle::OwnFileReported,
                    name + " reads clean and whole as the run gave it, each row under the caption the index gives its slot, but is reported at the opening after the index was saved");
            continue;
        }
        std::set<std::string> readLines;
        if (given != given_.end())
            for (const FileLine& l : FileLines(given->second))
                for (std::string& form : CarriedForms(l)) readLines.insert(std::move(form));
        bool carries = false;
        std::string invented;
        for (size_t k = 0; k < now.size(); ++k) {
            if (ReadsWhole(c, now[k], malformed)) continue;
            if (readLines.count(now[k].bytes))
                carries = true;
            else
                invented += "; line " + std::to_string(k + 1) + ": " + showBytes(now[k].bytes);
        }
        Require(invented.empty(), Oracle::CarriedAsRead,
                name + " as the program wrote it holds a line that does not read whole and is no line of the file the run began with" + invented);
        Require(carries, Oracle::OwnFileReported, name + " as the program wrote it is reported at the next opening, but carries no row read damaged");
    }
}

ProjectRun::RowsBefore ProjectRun::rowsBefore(const CheckWindow& c, int replacedSlot) {
    SlotPanel& p = panel(c);
    RowsBefore b;
    std::string bytes;
    if (ReadFile(program_.file(c.dataName), bytes)) b.rows = ElementRowsReadWhole(c, bytes, p.rowMalformed);
    for (int k = 1; k <= c.slots; ++k) {
        b.captions.push_back(p.opt_h(k).Caption());
        b.held.push_back(table(c).row(k));
    }
    b.replaces = replacedSlot >= 1;
    if (b.replaces) b.replaced = table(c).row(replacedSlot);
    b.room = c.slots - (b.replaces ? 1 : 0);
    return b;
}

void ProjectRun::requireRowsKept(const CheckWindow& c, const RowsBefore& b, const std::string& action) {
    if (b.rows.empty()) return;
    std::string bytes;
    const bool present = ReadFile(program_.file(c.dataName), bytes);  // a file removed holds no row
    std::vector<std::string> lines;
    DecodeCp932Lines(bytes, lines);
    std::vector<std::vector<Value>> after;
    for (const std::string& line : lines) {
        std::vector<Value> row;
        if (DecodeLine(line, c.fields, row)) after.push_back(std::move(row));
    }
    // Identical rows are copies of one element (saved again unchanged) where as many slots carry its
    // mark, and each copy is kept; beyond that a row repeats a line doubled by the damage, and one of
    // them is enough.
    struct Element {
        const ElementRow* first;
        int rows = 0;
        int needed = 0;
    };
    std::vector<Element> elements;
    for (const ElementRow& r : b.rows) {
        auto it = std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.first->values == r.values; });
        if (it == elements.end()) it = elements.insert(elements.end(), Element{&r});
        ++it->rows;
    }
    // A caption counts for an element unless its slot holds another row of the same mark (read whole or
    // not): a row that repeats one placed elsewhere is a doubled line, and one of them is enough.
    auto holdsAnother = [&](size_t k, const std::vector<Value>& values) {
        const std::vector<Value>& held = b.held[k];
        const size_t field = static_cast<size_t>(c.markField - 1);
        return held != values && field < held.size() && held[field].toText() == values[field].toText();
    };
    int needed = 0;
    for (Element& e : elements) {
        int captions = 0;
        for (size_t k = 0; k < b.captions.size(); ++k)
            if (b.captions[k] == e.first->mark && !holdsAnother(k, e.first->values)) ++captions;
        e.needed = std::min(e.rows, std::max(1, captions));
        if (b.replaces && e.first->values == b.replaced) --e.needed;
        needed += std::max(0, e.needed);
    }
    // More elements than the slots can hold: which ones the file keeps cannot be told.
    if (needed > b.room) return;
    std::string lost;
    for (const Element& e : elements) {
        if (e.needed <= 0) continue;
        const int kept = static_cast<int>(std::count(after.begin(), after.end(), e.first->values));
        if (kept >= e.needed) continue;
        lost += "; line " + std::to_string(e.first->line) + ", element \"" + e.first->mark + "\"";
        if (e.needed > 1) lost += " (" + std::to_string(e.needed) + " copies, " + std::to_string(kept) + " kept)";
        lost += ": " + show(e.first->values);
    }
    Require(lost.empty(), Oracle::RowsKept,
            action + " wrote over or dropped what " + ShortName(c.dataName) + " held whole" +
                (present ? "" : " (the file is gone)") + lost);
}

void ProjectRun::preview(const CheckWindow& c, const std::string& what) {
    if (!click(c.form + ".cmd_I")) return;
    inspectWindows(action_);
    requireNothingJudged(c, action_);
    if (const RecordingSurface* page = program_.previewPage()) {
        inspectSurface(*page, "the preview of " + what);
        requireNoVerdictOnSheet(c, *page, "the preview of " + what);
    }
    if (Form* shown = program_.app().loaded("Form24")) program_.app().userCloseWindow(*shown);
}

void ProjectRun::walkChecks() {
    for (const CheckWindow& c : Checks()) {
        if (!choose(c)) continue;
        inspectWindows(action_);
        // While the slots stand as read: a copy of a saved element goes into a free slot, and is
        // deleted again.
        if (const int copy = saveCopy(c)) deleteSlot(c, copy);
        for (int k = 1; k <= c.slots; ++k) {
            const std::string slot = c.form + ".opt_h" + std::to_string(k);
            if (!click(slot)) continue;
            if (Tracing()) std::fprintf(stderr, "chosen %s element %d shows: %s\n", c.tag.c_str(), k, EncodeLine(panel(c).storeRow()).c_str());
            inspectWindows(action_);
            noteShownInputs(c);
            requireNothingJudged(c, action_);
            preview(c, slot);
            program_.forgetLastJob();
            if (click(c.form + ".cmd_P1") && program_.lastJob()) {
                inspectSurface(*program_.lastJob(), "the shown page of " + slot);
                requireNoVerdictOnSheet(c, *program_.lastJob(), "the shown page of " + slot);
            }
            saveSelected(c);
            inspectWindows(action_ + " on " + slot);
            checkReports("after " + action_ + " on " + slot);
        }
        program_.forgetLastJob();
        if (requireNoVerdictInPrintAll(c) && program_.lastJob()) inspectSurface(*program_.lastJob(), "the print-all from " + c.form);
        checkReports("after the print-all from " + c.form);
    }
}

void ProjectRun::recheckSaved() {
    for (const CheckWindow& c : Checks()) {
        auto it = saved_.find(c.tag);
        if (it == saved_.end() || !choose(c)) continue;
        for (const auto& [k, stored] : it->second) {
            const std::string slot = c.form + ".opt_h" + std::to_string(k);
            size_t before = messages_.size();
            if (!click(slot)) continue;
            if (Tracing()) std::fprintf(stderr, "choosing again %s element %d\n", c.tag.c_str(), k);
            const std::string what = c.tag + " element " + std::to_string(k) + savedFrom_[c.tag][k] + " that the program stored, chosen again";
            if (messages_.size() != before) {
                Finding(Oracle::OwnCheck, what + " after the project was reopened, is refused: \"" + messages_[before] + "\"");
                continue;
            }
            SlotPanel& p = panel(c);
            const std::vector<Value> shown = p.storeRow();
            if (const std::string d = rowDifference(stored, shown); !d.empty()) {
                Finding(Oracle::OwnCheck, what + " after the project was reopened, shows otherwise: " + d);
                continue;
            }
            click(c.form + ".cmd_C");
            const bool changed = p.selected() == k && p.chk_h(k).Value() == 0;
            before = messages_.size();
            clickSave(c, changed ? k : 0, std::string(changed ? "変更 and " : "") + "保存 on " + slot + " again");
            // A stored 0 comes back as an empty box where the window shows 0 so, and the check asks for an
            // empty box to be filled in: the user types the 0 again. Any other refusal is a finding.
            const Control* focus = program_.app().focused();
            const bool emptyBoxAsked = messages_.size() != before && focus && focus->kind() == ControlKind::TextBox &&
                                       static_cast<const TextBox*>(focus)->Text().empty() && endsWith(messages_[before], "を入力してください。");
            if (messages_.size() != before && !emptyBoxAsked)
                Finding(Oracle::OwnCheck, what + ", is refused by its own save: \"" + messages_[before] + "\"");
            else if (const std::string d = rowDifference(stored, p.storeRow()); !d.empty())
                Finding(Oracle::OwnCheck, what + ", is saved again otherwise: " + d);
            inspectWindows("saving " + slot + " again");
        }
    }
    checkReports("choosing the stored elements again");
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
    std::vector<std::string> names{kIndexName};
    for (const CheckWindow& c : Checks()) names.push_back(c.dataName);
    for (const std::string& name : names) {
        std::vector<std::string> lines;
        ReadCp932Lines(program_.file(name), lines);
        for (const std::string& line : lines)
            if (std::string bad = BadNumber(line, echoes_); !bad.empty()) Finding(Oracle::Runaway, bad + " in the file " + name);
    }
}

void ProjectRun::noteShownInputs(const CheckWindow& c) {
    App& a = program_.app();
    if (!a.loaded(c.form)) return;
    const int k = panel(c).selected();
    if (k < 1) return;
    std::string texts = panel(c).opt_h(k).Caption();
    for (const std::string& name : ElementWindows(c)) {
        Form* f = a.loaded(name);
        if (!f) continue;
        for (Control* control : f->controls()) {
            if (control->kind() == ControlKind::TextBox) texts += "\n" + static_cast<TextBox*>(control)->Text();
            if (control->kind() == ControlKind::ComboBox) texts += "\n" + static_cast<ComboBox*>(control)->Text();
        }
    }
    shownInputs_[c.tag][k] = texts;
}

bool ProjectRun::echoedVerdict(const CheckWindow& c, int k, const std::string& verdict) {
    const RecordTable& t = table(c);
    if (States(t.at(c.markField, k).toText(), verdict) || States(t.at(1, k).toText(), verdict)) return true;
    const auto tag = shownInputs_.find(c.tag);
    if (tag == shownInputs_.end()) return false;
    const auto slot = tag->second.find(k);
    return slot != tag->second.end() && States(slot->second, verdict);
}

void ProjectRun::requireNothingJudged(const CheckWindow& c, const std::string& after) {
    App& a = program_.app();
    if (!a.loaded(c.form)) return;
    const int k = panel(c).selected();
    const std::string* line = table(c).asRead(k);
    if (!line) return;
    std::string shown;
    for (const auto& [name, labels] : ResultLabels(c.tag)) {
        Form* f = a.loaded(name);
        if (!f) continue;
        for (const std::string& label : labels)
            if (const Control* l = f->find(label); l && !l->Caption().empty()) shown += "; " + name + "." + label + " \"" + l->Caption() + "\"";
    }
    Require(shown.empty(), Oracle::JudgedDamaged,
            c.form + ", its slot chosen holding a row read damaged, shows results after " + after + ": slot " + std::to_string(k) +
                " (\"" + panel(c).opt_h(k).Caption() + "\") read as " + showBytes(*line) + shown);
}

void ProjectRun::requireNoVerdictOnSheet(const CheckWindow& c, const RecordingSurface& s, const std::string& what) {
    if (!program_.app().loaded(c.form)) return;
    const int k = panel(c).selected();
    const std::string* line = table(c).asRead(k);
    if (!line) return;
    std::string stated;
    for (const auto& page : s.pages)
        for (const DrawOp& op : page) {
            if (op.kind != DrawOp::Text) continue;
            for (const std::string& item : op.items.empty() ? std::vector<std::string>{op.text} : op.items)
                if (const std::string v = VerdictIn(item); !v.empty() && !echoedVerdict(c, k, v)) stated += "; \"" + op.text + "\"";
        }
    Require(stated.empty(), Oracle::JudgedDamaged,
            what + ", a slot holding a row read damaged, states a verdict: " + c.form + " slot " + std::to_string(k) + " read as " +
                showBytes(*line) + stated);
}

bool ProjectRun::requireNoVerdictInPrintAll(const CheckWindow& c) {
    // The mat checks print together; every other check alone.
    std::vector<const CheckWindow*> printed;
    const bool mat = c.tag == "b1" || c.tag == "b2" || c.tag == "b3";
    for (const CheckWindow& d : Checks())
        if (mat ? (d.tag == "b1" || d.tag == "b2" || d.tag == "b3") : &d == &c) printed.push_back(&d);
    App& a = program_.app();
    auto currentSlot = [&a](const std::string& tag) {
        if (tag == "b1") return a.state.vars<Vars_b1>().CurrentSlot_b1;
        if (tag == "b2") return a.state.vars<Vars_b2>().CurrentSlot_b2;
        if (tag == "b3") return a.state.vars<Vars_b3>().CurrentSlot_b3;
        if (tag == "n1") return a.state.vars<Vars_n1>().CurrentSlot_n1;
        if (tag == "n2") return a.state.vars<Vars_n2>().CurrentSlot_n2;
        return a.state.vars<Vars_d1>().CurrentSlot_d1;
    };
    std::string stated;
    program_.onJobText = [&](const std::vector<std::string>& items) {
        for (const std::string& item : items) {
            const std::string v = VerdictIn(item);
            if (v.empty()) continue;
            // The mat checks print in one run while each keeps its own current slot: a stored input of the
            // sheet being drawn, echoed as read, is no verdict of the slot another check last stood on.
            bool echoed = false;
            for (const CheckWindow* d : printed)
                echoed = echoed || (table(*d).asRead(currentSlot(d->tag)) && echoedVerdict(*d, currentSlot(d->tag), v));
            if (echoed) continue;
            for (const CheckWindow* d : printed) {
                if (!SheetsState(d->tag, v)) continue;
                const int k = currentSlot(d->tag);
                const std::string* line = table(*d).asRead(k);
                if (line && !echoedVerdict(*d, k, v))
                    stated += (stated.empty() ? ": \"" : "; \"") + item + "\" drawn with " + d->form + " slot " + std::to_string(k) +
                              ", read damaged as " + showBytes(*line);
            }
        }
    };
    const bool clicked = click(c.form + ".cmd_P");
    program_.onJobText = nullptr;
    Require(stated.empty(), Oracle::JudgedDamaged, "the print-all from " + c.form + " states verdicts of elements read damaged" + stated);
    return clicked;
}

const ProjectRun::Pieces& ProjectRun::givenPieces(const CheckWindow& c) {
    if (const auto it = givenPieces_.find(c.tag); it != givenPieces_.end()) return it->second;
    Pieces p;
    const auto given = given_.find(c.dataName);
    const std::string bytes = given != given_.end() ? given->second : std::string();
    // Most files hold no lone line end, and so no split row.
    bool lone = false;
    for (size_t i = 0; i < bytes.size() && !lone; ++i)
        lone = (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'));
    if (lone) {
        const std::vector<FileLine> lines = FileLines(bytes);
        // The pieces of each row the program joins, as it joins them.
        std::vector<std::vector<size_t>> joinedFrom;
        const std::vector<FileLine> joined = JoinedRows(c, lines, &joinedFrom);
        std::set<size_t> inPairs;
        for (const std::vector<size_t>& piecesOfRow : joinedFrom) inPairs.insert(piecesOfRow.begin(), piecesOfRow.end());
        for (size_t i : inPairs) {
            for (std::string& form : CarriedForms(lines[i])) p.forms.insert(std::move(form));
            std::vector<Value> row;
            DecodeLine(lines[i].text, c.fields, row);
            if (!row[static_cast<size_t>(c.markField - 1)].toText().empty()) p.rows.push_back(std::move(row));
        }
        // A row joined may decode as one of its pieces does (a piece cut one field short, a last piece that
        // holds a comma alone): a slot holding it holds the row, not the piece.
        for (const FileLine& row : joined) {
            std::vector<Value> values;
            DecodeLine(row.text, c.fields, values);
            p.rows.erase(std::remove(p.rows.begin(), p.rows.end(), values), p.rows.end());
        }
        // A line of its own that reads as a piece does (its twin stands elsewhere, split from a tail it
        // does not join) is no piece: what a slot holds of it cannot be told from the piece.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (inPairs.count(i)) continue;
            for (const std::string& form : CarriedForms(lines[i])) p.forms.erase(form);
            std::vector<Value> row;
            DecodeLine(lines[i].text, c.fields, row);
            p.rows.erase(std::remove(p.rows.begin(), p.rows.end(), row), p.rows.end());
        }
    }
    return givenPieces_.emplace(c.tag, std::move(p)).first->second;
}

void ProjectRun::requireNoCaptionFromAPiece(const std::string& after) {
    App& a = program_.app();
    for (const CheckWindow& c : Checks()) {
        if (!a.loaded(c.form)) continue;
        // The pieces of the file as the run gave it: every line the program writes that does not read
        // whole is one it read (carried-as-read), and it writes every line end but those inside them as
        // CR LF, so no write makes pieces of its own.
        const Pieces& pieces = givenPieces(c);
        if (pieces.forms.empty()) continue;
        SlotPanel& p = panel(c);
        std::string shown;
        for (int k = 1; k <= c.slots; ++k) {
            const std::string caption = p.opt_h(k).Caption();
            if (caption.empty()) continue;
            const std::string* line = table(c).asRead(k);
            if (!(line && pieces.forms.count(*line)) &&
                std::find(pieces.rows.begin(), pieces.rows.end(), table(c).row(k)) == pieces.rows.end())
                continue;
            shown += (shown.empty() ? ": slot " : "; slot ") + std::to_string(k) + " (\"" + caption + "\")" +
                     (line ? " holds " + showBytes(*line) : std::string());
        }
        Require(shown.empty(), Oracle::SplitRowPiece,
                c.form + " shows a piece of a row split by a lone line end under a caption after " + after + shown);
    }
}

void ProjectRun::requireContentKept(const std::vector<DataFileBefore>& before, const CheckWindow* changed, int replacedSlot,
                                    const std::string& action) {
    for (size_t i = 0; i < Checks().size(); ++i) {
        const CheckWindow& c = Checks()[i];
        const DataFileBefore& b = before[i];
        std::string bytes;
        const bool present = ReadFile(program_.file(c.dataName), bytes);
        if (present == b.present && bytes == b.bytes) continue;  // not written
        const auto malformed = malformedTest(c);
        // A row split by lone line ends is one row, as the program reads it.
        const std::vector<FileLine> was = JoinedRows(c, FileLines(b.bytes));
        const std::vector<FileLine> now = FileLines(bytes);
        std::set<std::string> nowBytes;
        for (std::string& row : RowsWritten(bytes)) nowBytes.insert(std::move(row));
        std::vector<std::vector<Value>> nowWhole;
        for (const FileLine& l : now) {
            nowBytes.insert(l.bytes);
            std::vector<Value> values;
            if (ReadsWhole(c, l, malformed, &values)) nowWhole.push_back(std::move(values));
        }
        // The lines that hold anything, by the row they read as: a row read more than once is one row, of
        // which the program keeps one.
        struct Row {
            std::vector<Value> values;
            std::vector<size_t> lines;
            std::vector<bool> whole;
            bool element = false;  // read whole with a mark: rows-kept holds it
        };
        std::vector<Row> rows;
        for (size_t l = 0; l < was.size(); ++l) {
            if (!HoldsAnything(was[l])) continue;
            std::vector<Value> values;
            const bool whole = ReadsWhole(c, was[l], malformed, &values);
            // A row read whole whose mark is an empty text is a deleted element's: it holds nothing.
            std::vector<Value> decoded;
            const Value& mark = RowField(values, c.markField);
            if (!was[l].damaged && DecodeLine(was[l].text, c.fields, decoded) && mark.kind == Value::Kind::Text && mark.text.empty())
                continue;
            auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.values == values; });
            if (it == rows.end()) it = rows.insert(rows.end(), Row{values, {}, {}, false});
            it->lines.push_back(l);
            it->whole.push_back(whole);
            it->element = it->element || (whole && !values[static_cast<size_t>(c.markField - 1)].toText().empty());
        }
        // What each slot holds as read: its line, and where that line holds a break, the pieces on either
        // side of it.
        std::vector<std::set<std::string>> heldAsRead(static_cast<size_t>(c.slots));
        for (size_t k = 0; b.panel && k < heldAsRead.size(); ++k) {
            const std::optional<std::string>& asRead = b.asRead[k];
            if (!asRead) continue;
            heldAsRead[k].insert(*asRead);
            if (asRead->find_first_of("\r\n") != std::string::npos)
                for (const FileLine& piece : FileLines(*asRead)) heldAsRead[k].insert(piece.bytes);
        }
        // The slot that holds line L before the write: the row read damaged from it, or read whole as it.
        auto slotOf = [&](size_t l, bool whole, const std::vector<Value>& values) {
            if (!b.panel) return 0;
            const std::vector<std::string> forms = CarriedForms(was[l]);
            for (int k = 1; k <= c.slots; ++k) {
                const std::set<std::string>& asRead = heldAsRead[static_cast<size_t>(k - 1)];
                if (!asRead.empty()) {
                    for (const std::string& form : forms)
                        if (asRead.count(form)) return k;
                } else if (whole && b.held[static_cast<size_t>(k - 1)] == values) {
                    return k;
                }
            }
            return 0;
        };
        // What the copies kept of the file as read hold: a row read damaged that the write left out stands
        // there, byte for byte.
        std::vector<std::string> keptCopies;
        for (const std::filesystem::path& copy : KeptCopiesOf(program_.file(c.dataName))) {
            std::string held;
            if (ReadFile(copy, held)) keptCopies.push_back(std::move(held));
        }
        auto inAKeptCopy = [&](const std::string& rowBytes) {
            for (const std::string& copy : keptCopies)
                if (copy.find(rowBytes) != std::string::npos) return true;
            return false;
        };
        // Every slot holds a row of its own: a damaged row left out had no room.
        bool full = b.panel;
        for (int k = 1; k <= c.slots && full; ++k)
            full = b.asRead[static_cast<size_t>(k - 1)] || RowHoldsAnything(b.held[static_cast<size_t>(k - 1)]);
        std::string lost;
        for (const Row& r : rows) {
            if (r.element) continue;
            int slot = 0;
            bool targeted = false;
            for (size_t j = 0; j < r.lines.size(); ++j) {
                const int k = slotOf(r.lines[j], r.whole[j], r.values);
                if (k && !slot) slot = k;
                // A row no slot holds keeps the slot where it stands.
                const int at = k ? k : static_cast<int>(r.lines[j]) + 1;
                targeted = targeted || (changed == &c && replacedSlot >= 1 && at == replacedSlot);
            }
            if (targeted || (!slot && full)) continue;
            bool kept = false;
            for (size_t j = 0; j < r.lines.size() && !kept; ++j) {
                if (r.whole[j]) kept = std::find(nowWhole.begin(), nowWhole.end(), r.values) != nowWhole.end();
                for (const std::string& form : CarriedForms(was[r.lines[j]])) kept = kept || nowBytes.count(form) != 0;
            }
            // A row that read whole stays in the file; one read damaged may stand in a kept copy of the file
            // as read instead.
            if (!kept && std::find(r.whole.begin(), r.whole.end(), true) == r.whole.end()) {
                kept = true;
                for (size_t j : r.lines) kept = kept && inAKeptCopy(was[j].bytes);
            }
            if (kept) continue;
            lost += (lost.empty() ? ": line " : "; line ") + std::to_string(r.lines.front() + 1) +
                    (slot ? " (slot " + std::to_string(slot) + ")" : std::string(" (in no slot)")) + " " + showBytes(was[r.lines.front()].bytes);
        }
        Require(lost.empty(), Oracle::ContentKept,
                action + " dropped from " + ShortName(c.dataName) + " a row that held something" + (present ? "" : " (the file is gone)") + lost);
    }
}

namespace {

std::string withoutBlanks(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t') t += c;
    return t;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsFlag(std::string_view line) {
    const std::string t = withoutBlanks(line);
    return t == "0" || t == "1" || t == "-1";
}

// The rows of a data file that read whole and carry a mark, in the order they stand: a row joined from
// pieces, the line behind a byte-order mark and a last line lacking its line end are none.
std::vector<std::vector<Value>> WholeElementRows(const CheckWindow& c, const std::string& bytes,
                                                 const std::function<bool(const std::vector<Value>&)>& malformed) {
    std::vector<std::vector<Value>> out;
    const std::vector<FileLine> rows = JoinedRows(c, FileLines(bytes));
    const bool marked = bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<Value> values;
        if ((i == 0 && marked) || rows[i].end.empty() || !ReadsWhole(c, rows[i], malformed, &values)) continue;
        const Value& mark = RowField(values, c.markField);
        if (mark.kind == Value::Kind::Text && !withoutBlanks(mark.text).empty()) out.push_back(std::move(values));
    }
    return out;
}

// The rows of a data file as the program parts them: the lines, a row broken by lone line ends one.
size_t RowCount(const CheckWindow& c, const std::string& bytes) { return JoinedRows(c, FileLines(bytes)).size(); }

// A file's last line that lacks its line end after a number, in a row that carries a mark: it may have been
// cut inside that number, so it stays damaged.
bool OpenAfterANumber(const CheckWindow& c, const FileLine& line) {
    if (!line.end.empty() || line.bytes.empty()) return false;
    const std::string last = withoutBlanks(Fields(line.bytes).back());
    if (last.empty() || last.front() == '"' || !((last.back() >= '0' && last.back() <= '9') || last.back() == '.')) return false;
    std::vector<Value> row;
    if (!DecodeLine(line.text, c.fields, row)) return false;
    const Value& mark = RowField(row, c.markField);
    return mark.kind == Value::Kind::Text && !withoutBlanks(mark.text).empty() && HoldsAnything(line);
}

// A file's last line that lacks its line end and, ended, reads whole with an empty mark: whatever else it
// holds, it names no element, as a row read whole with an empty mark names none.
bool OpenWithoutAMark(const CheckWindow& c, const std::string& bytes, const std::string& line,
                      const std::function<bool(const std::vector<Value>&)>& malformed) {
    const std::vector<FileLine> lines = FileLines(bytes);
    if (lines.empty() || !lines.back().end.empty() || lines.back().bytes != line) return false;
    const std::vector<FileLine> ended = FileLines(line + "\r\n");
    std::vector<Value> values;
    return ended.size() == 1 && ReadsWhole(c, ended.front(), malformed, &values) && withoutBlanks(RowField(values, c.markField).toText()).empty();
}

// The last line of a data file where it is such a row and the slots hold every row of the file.
std::optional<FileLine> OpenLastRow(const CheckWindow& c, const std::string& bytes) {
    const std::vector<FileLine> lines = FileLines(bytes);
    if (lines.empty() || !OpenAfterANumber(c, lines.back()) || RowCount(c, bytes) > static_cast<size_t>(c.slots)) return std::nullopt;
    return lines.back();
}

}  // namespace

void ProjectRun::noteOpening() {
    indexGives_ = {};
    std::string index;
    if (ReadFile(program_.file(kIndexName), index)) {
        std::vector<std::string> texts;
        LineDamage damage;
        const bool clean = DecodeCp932Lines(index, texts, &damage);
        auto reads = [&](size_t i) { return i < texts.size() && i < damage.damaged.size() && !damage.damaged[i]; };
        for (size_t i = 0; i < texts.size(); ++i)
            if (reads(i)) indexGives_.lines.insert(texts[i]);
        // A flag line: 0, or 1 or -1 for saved, with blanks around it.
        auto flag = [&](size_t i) {
            if (!reads(i)) return -1;
            const std::string t = withoutBlanks(texts[i]);
            return t == "0" ? 0 : t == "1" || t == "-1" ? 1 : -1;
        };
        bool whole = clean && !damage.linesBroken && index.compare(0, kByteOrderMark.size(), kByteOrderMark) != 0;
        std::array<int, 8> marks{};
        bool marksRead = true;
        for (size_t i = 0; i < marks.size(); ++i) {
            marks[i] = flag(i);
            marksRead = marksRead && marks[i] >= 0;
        }
        // Where a mark of the column does not read, which blocks follow cannot be told: the index gives no slot
        // a caption.
        size_t at = marks.size();
        for (const CheckWindow& c : Checks()) {
            if (!marksRead || marks[static_cast<size_t>(c.mark)] != 1) continue;
            auto& captions = indexGives_.captions[c.tag];
            auto& ticks = indexGives_.ticks[c.tag];
            const size_t n = static_cast<size_t>(c.slots);
            for (size_t k = 0; k < n; ++k) {
                captions.push_back(reads(at + k) ? std::optional<std::string>(texts[at + k]) : std::nullopt);
                ticks.push_back(flag(at + n + k));
                whole = whole && ticks.back() >= 0;
            }
            at += 2 * n;
        }
        indexGives_.whole = whole && marksRead && at == texts.size();
    }
    openedWith_.clear();
    copies_.clear();
    released_.clear();
    for (const CheckWindow& c : Checks()) {
        std::string bytes;
        if (ReadFile(program_.file(c.dataName), bytes)) openedWith_[c.dataName] = std::move(bytes);
    }
}

std::vector<ProjectRun::Copies>& ProjectRun::copiesOf(const CheckWindow& c) {
    if (const auto it = copies_.find(c.tag); it != copies_.end()) return it->second;
    std::vector<Copies> out;
    const auto opened = openedWith_.find(c.dataName);
    const auto captions = indexGives_.captions.find(c.tag);
    // Where the index is damaged, or does not list the check, the data file says which slots hold elements,
    // and every copy read whole keeps a slot; where it reads whole, a copy beyond the captions it gives is a
    // line doubled, and one of them is enough.
    const bool fromDataFile = !indexGives_.whole || formatReports(kTitle) > 0 || captions == indexGives_.captions.end();
    std::vector<std::vector<Value>> rows;
    if (opened != openedWith_.end()) rows = WholeElementRows(c, opened->second, malformedTest(c));
    // More elements than slots: which of them stand cannot be told.
    if (rows.size() <= static_cast<size_t>(c.slots)) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (std::find(rows.begin(), rows.begin() + static_cast<long>(i), rows[i]) != rows.begin() + static_cast<long>(i)) continue;
            const int n = static_cast<int>(std::count(rows.begin(), rows.end(), rows[i]));
            const std::string mark = RowField(rows[i], c.markField).text;
            int given = 0;
            if (captions != indexGives_.captions.end())
                for (const auto& caption : captions->second) given += caption && *caption == mark ? 1 : 0;
            // Each caption takes the first row read whole that carries its mark: copies beyond the captions the
            // index gives, after other rows of that mark, may go.
            int firstTaken = 0, taken = 0;
            for (const auto& row : rows)
                if (RowField(row, c.markField).text == mark && taken < std::max(1, given)) {
                    ++taken;
                    firstTaken += row == rows[i] ? 1 : 0;
                }
            const int needed = fromDataFile ? n : std::max(1, firstTaken);
            if (needed >= 2) out.push_back({rows[i], needed});
        }
    }
    return copies_.emplace(c.tag, std::move(out)).first->second;
}

void ProjectRun::release(const CheckWindow& c, int k) {
    if (!program_.app().loaded(c.form) || k < 1 || k > c.slots) return;
    for (Copies& copies : copiesOf(c))
        if (!released_[c.tag].count(k) && table(c).row(k) == copies.values) --copies.needed;
    released_[c.tag].insert(k);
}

void ProjectRun::requirePlacementKept(const std::string& after) {
    App& a = program_.app();
    for (const CheckWindow& c : Checks()) {
        if (!a.loaded(c.form)) continue;
        SlotPanel& p = panel(c);
        const RecordTable& t = table(c);
        const auto captions = indexGives_.captions.find(c.tag);
        const std::set<int>& released = released_[c.tag];
        std::string fromMark, cleared;
        for (int k = 1; k <= c.slots; ++k) {
            const size_t at = static_cast<size_t>(k - 1);
            const std::string caption = p.opt_h(k).Caption();
            const std::string* line = t.asRead(k);
            const std::optional<std::string> given = captions != indexGives_.captions.end() ? captions->second[at] : std::nullopt;
            // In an index whose lines are in doubt, a flag where a caption belongs is a line shifted, no caption.
            if (!given || withoutBlanks(*given).empty() || (!indexGives_.whole && IsFlag(*given))) continue;
            const std::string slot = "slot " + std::to_string(k) + " (the index gives \"" + *given + "\")";
            if (line && !caption.empty() && caption != *given && !indexGives_.lines.count(caption))
                fromMark += "; " + slot + " shows \"" + caption + "\" over " + showBytes(*line);
            if (released.count(k)) continue;
            // A row carried as read is one the program found holding something, but for a last row whole but
            // for its line end whose mark is empty.
            const auto opened = openedWith_.find(c.dataName);
            const bool markless = line && opened != openedWith_.end() && OpenWithoutAMark(c, opened->second, *line, malformedTest(c));
            const bool holds = (line && !markless) || MarkOf(t.row(k), c.markField) == *given;
            const bool ticked = indexGives_.ticks.at(c.tag)[at] != 1 || p.chk_h(k).Value() == 1;
            if (holds && (caption.empty() || !ticked))
                cleared += "; " + slot + (caption.empty() ? " shows no caption" : " stands unticked under \"" + caption + "\"") +
                           " over " + (line ? showBytes(*line) : show(t.row(k)));
        }
        Require(fromMark.empty(), Oracle::DamagedMarkCaption,
                c.form + " shows a caption no line of the index gives over a row read damaged after " + after + fromMark);
        Require(cleared.empty(), Oracle::GivenCaptionKept,
                c.form + " drops a caption the index gives over a row that holds something after " + after + cleared);
        std::string hidden;
        for (const Copies& copies : copiesOf(c)) {
            int standing = 0;
            for (int k = 1; k <= c.slots; ++k) standing += !p.opt_h(k).Caption().empty() && t.row(k) == copies.values ? 1 : 0;
            if (standing < copies.needed)
                hidden += "; " + std::to_string(copies.needed) + " copies of \"" + RowField(copies.values, c.markField).text + "\", " +
                          std::to_string(standing) + " under a caption: " + show(copies.values);
        }
        Require(hidden.empty(), Oracle::CopiesStanding, c.form + " hides copies read whole after " + after + hidden);
    }
}

ProjectRun::FilesBefore ProjectRun::filesBefore() {
    FilesBefore b;
    std::vector<std::string> names{kIndexName};
    for (const CheckWindow& c : Checks()) names.push_back(c.dataName);
    for (const std::string& name : names) {
        std::string bytes;
        b.bytes[name] = ReadFile(program_.file(name), bytes) ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
    }
    for (const CheckWindow& c : Checks()) b.keptCopies[c.dataName] = KeptCopiesOf(program_.file(c.dataName)).size();
    return b;
}

void ProjectRun::requireWriteKept(const FilesBefore& before, const std::vector<DataFileBefore>& rows, const CheckWindow* changed,
                                  int replacedSlot, const std::string& action) {
    std::map<std::string, std::optional<std::string>> now;
    for (const auto& [name, _] : before.bytes) {
        std::string bytes;
        now[name] = ReadFile(program_.file(name), bytes) ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
    }
    // A save or delete in one check writes that check's data file and the index, nothing else.
    if (changed) {
        std::string touched;
        for (const CheckWindow& c : Checks()) {
            if (&c == changed) continue;
            const std::string name = ShortName(c.dataName);
            if (now[c.dataName] != before.bytes.at(c.dataName))
                touched += "; " + name + (now[c.dataName] ? before.bytes.at(c.dataName) ? " rewritten" : " written" : " removed");
            if (KeptCopiesOf(program_.file(c.dataName)).size() != before.keptCopies.at(c.dataName)) touched += "; a copy of " + name + " kept";
        }
        Require(touched.empty(), Oracle::OtherFilesUntouched, action + " changed the files of other checks" + touched);
    }
    // A "？" in a file the program wrote is one a file of the project held.
    if (!givenQuestionMark_) {
        std::string written;
        for (const auto& [name, bytes] : now) {
            if (!bytes || bytes == before.bytes.at(name)) continue;
            const std::vector<FileLine> lines = FileLines(*bytes);
            for (size_t i = 0; i < lines.size(); ++i)
                if (!lines[i].damaged && lines[i].text.find("？") != std::string::npos)
                    written += "; " + ShortName(name) + " line " + std::to_string(i + 1) + ": " + showBytes(lines[i].bytes);
        }
        Require(written.empty(), Oracle::NoQuestionMark, action + " wrote \"？\" that no file of the project held" + written);
    }
    for (size_t i = 0; i < Checks().size(); ++i) {
        const CheckWindow& c = Checks()[i];
        const std::optional<std::string>& was = before.bytes.at(c.dataName);
        const std::optional<std::string>& is = now[c.dataName];
        if (is == was || !program_.app().loaded(c.form)) continue;
        const std::string name = ShortName(c.dataName);
        // Every copy that must stand is still a line of the file.
        std::string lost;
        const std::vector<std::vector<Value>> whole = is ? WholeElementRows(c, *is, malformedTest(c)) : std::vector<std::vector<Value>>{};
        for (const Copies& copies : copiesOf(c)) {
            const int kept = static_cast<int>(std::count(whole.begin(), whole.end(), copies.values));
            if (kept < copies.needed)
                lost += "; " + std::to_string(copies.needed) + " copies of \"" + RowField(copies.values, c.markField).text + "\", " +
                        std::to_string(kept) + " written: " + show(copies.values);
        }
        Require(lost.empty(), Oracle::CopiesStanding, action + " left out of " + name + " copies read whole" + lost);
        // A last row lacking its line end after a number keeps it lacking, but where the user saved into its
        // slot or a row that holds anything now follows it.
        if (!was || !is) continue;
        const std::optional<FileLine> open = OpenLastRow(c, *was);
        if (!open) continue;
        const DataFileBefore& b = rows[i];
        std::vector<Value> values;
        DecodeLine(open->text, c.fields, values);
        bool targeted = false;
        for (int k = 1; k <= c.slots && b.panel; ++k) {
            const size_t at = static_cast<size_t>(k - 1);
            const bool holds = (b.asRead[at] && *b.asRead[at] == open->bytes) || b.held[at] == values;
            targeted = targeted || (holds && changed == &c && k == replacedSlot);
        }
        if (targeted) continue;
        const std::vector<FileLine> lines = FileLines(*is);
        for (size_t j = 0; j < lines.size(); ++j) {
            if (lines[j].bytes != open->bytes || lines[j].end.empty()) continue;
            bool followed = false;
            for (size_t l = j + 1; l < lines.size(); ++l) followed = followed || HoldsAnything(lines[l]);
            Require(followed, Oracle::OpenLastRow,
                    action + " ended in " + name + " the last row that lacked its line end after a number, with nothing after it: line " +
                        std::to_string(j + 1) + " " + showBytes(lines[j].bytes));
        }
    }
}

void ProjectRun::requireOpenLastRowsReported() {
    for (const CheckWindow& c : Checks()) {
        const auto opened = openedWith_.find(c.dataName);
        if (opened == openedWith_.end()) continue;
        const std::optional<FileLine> open = OpenLastRow(c, opened->second);
        if (open && formatReports(ShortName(c.dataName)) == 0)
            Finding(Oracle::OpenLastRow, ShortName(c.dataName) + " ends in a row lacking its line end after a number, and is not reported at the opening: " +
                                             showBytes(open->bytes));
    }
}

}  // namespace mv::fuzz
