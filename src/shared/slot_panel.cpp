#include "shared/slot_panel.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/cp932.h"
#include "platform/datafile.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"
#include "shared/slot_rows.h"

namespace mv {

bool LineFile::LineInput(App&, std::string& line) {
    if (pos_ >= lines_.size()) {
        pastEnd_ = true;
        line.clear();
        return false;
    }
    line = lines_[pos_++];
    return true;
}

std::vector<LineFile::Line> LineFile::Rest() {
    std::vector<Line> rest;
    for (; pos_ < lines_.size(); ++pos_) {
        Line line{lines_[pos_], pos_ < damaged_.size() && damaged_[pos_], {}, pos_ < lineEnds_.size() ? lineEnds_[pos_] : '\0'};
        if (pos_ < asRead_.size())
            line.asRead = asRead_[pos_];
        else if (!EncodeCp932Line(line.text, line.asRead))
            line.asRead.clear();
        rest.push_back(std::move(line));
    }
    return rest;
}

void ShowWriteError(App& app, const std::string& fileName, const std::string& reason) {
    std::string msg = "ファイルに書き込めません。\n" + fileName;
    if (!reason.empty()) msg += "\n" + reason;
    ErrorBox(app, msg);
}

void ShowPutBackError(App& app, const std::vector<std::string>& fileNames, const std::string& reason) {
    std::string msg = "ファイルを元に戻せません。";
    for (const std::string& name : fileNames) msg += "\n" + name;
    if (!reason.empty()) msg += "\n" + reason;
    ErrorBox(app, msg);
}

void ShowPutBackError(App& app, const FilesNotPutBack& left) {
    std::vector<std::string> names;
    for (const std::filesystem::path& f : left.files) {
        const std::u8string n = f.filename().u8string();
        names.emplace_back(n.begin(), n.end());
    }
    ShowPutBackError(app, names, left.reason);
}

bool EarlierChangesUndone(App& app, const std::vector<std::filesystem::path>& files) {
    for (const FilesNotPutBack& left : RecoverChanges(app.programFolder, {app.programFolder, app.dataFolder()}))
        for (const std::filesystem::path& f : files)
            if (std::find(left.named.begin(), left.named.end(), f) != left.named.end()) {
                ShowPutBackError(app, left);
                return false;
            }
    return true;
}

namespace {

// A file of the open project is reported once per opening, whatever is wrong with it.
void ReportOnce(App& app, const std::string& message, const std::string& fileName, const std::string& reason = {}) {
    if (!app.state.ReportedFiles.insert(fileName).second) return;
    ErrorBox(app, message + "\n" + fileName + (reason.empty() ? "" : "\n" + reason));
}

constexpr const char* kCannotRead = "ファイルを読み込めません。";

}  // namespace

void ShowFormatError(App& app, const std::string& fileName) { ReportOnce(app, "ファイルの形式が正しくありません。", fileName); }

void ShowMissingError(App& app, const std::string& fileName) { ReportOnce(app, "ファイルが見つかりません。", fileName); }

void ShowReadError(App& app, const std::string& fileName, const std::string& reason) { ReportOnce(app, kCannotRead, fileName, reason); }

namespace {

SharedState::KnownFile onDisk(const std::filesystem::path& file) {
    SharedState::KnownFile k;
    k.present = FileExists(file);
    if (k.present)
        k.readable = ReadFile(file, k.bytes, &k.reason);
    else
        k.present = FileHidden(file, &k.reason);  // it may stand: this user cannot look
    return k;
}

}  // namespace

void KnowFile(App& app, const std::filesystem::path& file) { app.state.KnownFiles[file.string()] = onDisk(file); }

bool KnownFilesChanged(App& app) {
    for (const auto& [file, known] : app.state.KnownFiles)
        if (!(onDisk(std::filesystem::path(file)) == known)) return true;
    return false;
}

bool ReadKnownLines(App& app, const std::filesystem::path& file, std::vector<std::string>& lines, LineDamage* damage) {
    std::string bytes, reason;
    const bool read = ReadFile(file, bytes, &reason);
    // Known as the bytes read, not as a second look at the disk might find them; a file that stands but
    // could not be read is known as such, never as empty or absent.
    if (read)
        app.state.KnownFiles[file.string()] = SharedState::KnownFile{true, true, bytes, {}};
    else
        app.state.KnownFiles[file.string()] = SharedState::KnownFile{FileExists(file) || FileHidden(file), false, {}, reason};
    return DecodeCp932Lines(bytes, lines, damage) && read;
}

const SharedState::KnownFile* KnownUnreadable(App& app, const std::filesystem::path& file) {
    const auto it = app.state.KnownFiles.find(file.string());
    return it != app.state.KnownFiles.end() && it->second.present && !it->second.readable ? &it->second : nullptr;
}

// A folder put in the place of a file this instance read or wrote is a change like any other: the file
// it knew is gone.
bool FileAsKnown(App& app, const std::filesystem::path& file, const std::string& fileName) {
    const auto it = app.state.KnownFiles.find(file.string());
    if (it == app.state.KnownFiles.end() || onDisk(file) == it->second) return true;
    ErrorBox(app, "ファイルが他で変更されています。件名を開き直してください。\n" + fileName);
    return false;
}

bool ChangedElsewhere(App& app, const std::filesystem::path& file, const std::string& fileName) {
    const auto it = app.state.KnownFiles.find(file.string());
    if (it == app.state.KnownFiles.end()) return false;
    const SharedState::KnownFile now = onDisk(file);
    if (now == it->second) return false;
    auto [found, first] = app.state.ChangedElsewhere.try_emplace(file.string(), SharedState::ChangedFile{fileName, now});
    if (first || !(found->second.found == now)) {
        found->second.found = now;
        ErrorBox(app, "ファイルが他で変更されています。件名を開き直してください。\n" + fileName);
    }
    return true;
}

SlotPanel::SlotPanel(Form& form, RecordTable& table, int& currentSlot, SlotPanelSetup setup)
    : cmd_H(&form, "cmd_H", 0, 0, 0, 0, setup.saveCaption),
      cmd_I(&form, "cmd_I", 0, 0, 0, 0, "表示"),
      cmd_C(&form, "cmd_C", 0, 0, 0, 0, "変更"),
      cmd_E(&form, "cmd_E", 0, 0, 0, 0, "削除"),
      cmd_P(&form, "cmd_P", 0, 0, 0, 0, setup.printCaption),
      cmd_P1(&form, "cmd_P1", 0, 0, 0, 0, "表示頁印刷"),
      form_(form),
      table_(table),
      current_(currentSlot),
      setup_(std::move(setup)) {
    for (int k = 1; k <= setup_.slots; ++k) {
        opts_.push_back(std::make_unique<OptionButton>(&form, "opt_h" + std::to_string(k), 0, 0, 0, 0, "", "SlotPanel"));
        chks_.push_back(std::make_unique<CheckBox>(&form, "chk_h" + std::to_string(k), 0, 0, 0, 0));
        // The box tells whether the slot holds a saved element; only a save, a change or a delete sets it.
        chks_.back()->userLocked = true;
        form.on("opt_h" + std::to_string(k) + "_Click", [this, k] { Select(k); });
    }
    form.on("cmd_H_Click", [this] { Save(); });
    form.on("cmd_C_Click", [this] { Change(); });
    form.on("cmd_E_Click", [this] { Delete(); });
}

App& SlotPanel::app() const { return form_.app(); }

int SlotPanel::selected() const {
    for (int k = 1; k <= setup_.slots; ++k)
        if (opts_[k - 1]->Value()) return k;
    return 0;
}

std::string SlotPanel::dataFileName() const { return app().state.ProjectTitle + setup_.suffix; }

CheckBox& SlotPanel::mark() const { return static_cast<CheckBox&>(*app().formByName("Form2").find(setup_.markName)); }

void SlotPanel::Hyouji_2() { mark().setValue(1); }

bool SlotPanel::Hyouji_1() {
    // The file goes only when no slot holds an element any more, saved or changed, nor anything else.
    const std::vector<Value> cleared = clearedRow();
    for (int k = 1; k <= setup_.slots; ++k)
        if (!opt_h(k).Caption().empty() || !holdsNothing(k, cleared)) return true;
    app().currentFolder = app().dataFolder();
    const auto path = app().inCurrent(dataFileName());
    std::string err;
    // A file that will not go fails the delete as a write that fails does: the index would say the
    // check holds nothing while its file stands.
    if (!change_ || !change_->Remove(path, err)) {
        ShowWriteError(app(), dataFileName(), err);
        return false;
    }
    mark().setValue(0);
    KnowFile(app(), path);
    app().state.PlacedFiles.erase(path.string());
    return true;
}

std::optional<std::string> SlotPanel::bytesToKeep() const {
    const std::string path = (app().dataFolder() / std::filesystem::u8path(dataFileName())).string();
    const SharedState& s = app().state;
    const auto placed = s.PlacedFiles.find(path);
    if (placed == s.PlacedFiles.end() || !placed->second.damaged || s.WrittenFiles.count(path)) return std::nullopt;
    const auto known = s.KnownFiles.find(path);
    if (known == s.KnownFiles.end() || !known->second.present || !known->second.readable) return std::nullopt;
    return known->second.bytes;
}

std::vector<std::filesystem::path> SlotPanel::changedFiles() const {
    std::vector<std::filesystem::path> files = {app().dataFolder() / std::filesystem::u8path(dataFileName())};
    if (!app().state.ProjectTitle.empty()) files.push_back(app().programFolder / std::filesystem::u8path(app().state.ProjectTitle));
    return files;
}

bool SlotPanel::beginChange() {
    const auto path = app().dataFolder() / std::filesystem::u8path(dataFileName());
    std::string err;
    // What a file read damaged held is kept before anything touches it, from the bytes as read.
    if (const std::optional<std::string> asRead = bytesToKeep(); asRead && !KeepCopyAsRead(path, *asRead, {}, err)) {
        ShowWriteError(app(), dataFileName(), err);
        return false;
    }
    change_.emplace(app().programFolder);
    FilesNotPutBack blocked;
    if (!change_->Begin(changedFiles(), err, blocked)) {
        change_.reset();
        if (err.empty())
            ShowPutBackError(app(), blocked);
        else
            ShowWriteError(app(), dataFileName(), err);
        return false;
    }
    app().fileChange = &*change_;
    return true;
}

bool SlotPanel::settle() {
    std::vector<std::string> touched;
    for (const auto& file : changedFiles())
        if (change_ && change_->Touched(file)) touched.push_back(file.string());
    std::string err;
    if (change_ && !change_->Commit(err)) {
        ShowWriteError(app(), dataFileName(), err);
        return false;
    }
    app().state.WrittenFiles.insert(touched.begin(), touched.end());
    change_.reset();
    app().fileChange = nullptr;
    return true;
}

void SlotPanel::MarkUnsaved() {
    // A refused save leaves the slot as it stood: the box its message focuses for correction may clear
    // the window's results as it gets the focus, but the element stored in the slot chosen is still there.
    if (checkingSave_) return;
    cmd_I.setEnabled(false);
    cmd_P.setEnabled(false);
    cmd_P1.setEnabled(false);
    for (int k = 1; k <= setup_.slots; ++k) {
        if (opt_h(k).Value() && !opt_h(k).Caption().empty()) {
            chk_h(k).setValue(0);
            return;
        }
    }
}

void SlotPanel::enableAll(bool on) {
    for (CommandButton* b : {&cmd_H, &cmd_I, &cmd_C, &cmd_E, &cmd_P, &cmd_P1}) b->setEnabled(on);
}

void SlotPanel::placeCommands(const std::array<Place, 6>& commands) {
    CommandButton* const buttons[6] = {&cmd_H, &cmd_I, &cmd_C, &cmd_E, &cmd_P, &cmd_P1};
    const int faces[6] = {Rgb(192, 255, 192), Rgb(128, 255, 255), Rgb(255, 255, 128),
                          Rgb(255, 192, 192), Rgb(192, 192, 255), Rgb(192, 192, 255)};
    for (int i = 0; i < 6; ++i) {
        const Place& p = commands[i];
        buttons[i]->setBounds(p.left, p.top, p.width, p.height);
        buttons[i]->setBackColor(faces[i]);
    }
}

void SlotPanel::placeSlot(int k, Place mark, Place option) {
    chk_h(k).setBounds(mark.left, mark.top, mark.width, mark.height);
    opt_h(k).setBounds(option.left, option.top, option.width, option.height);
}

bool SlotPanel::Kakunou(bool fromWindow) {
    const int n = setup_.slots;
    if (current_ > n || current_ < 1) return true;
    std::vector<Value> old = table_.row(current_);
    std::optional<std::string> oldAsRead;
    if (const std::string* line = table_.asRead(current_)) oldAsRead = *line;
    if (!fromWindow)
        table_.setRow(current_, {});
    else if (storeRow)
        table_.setRow(current_, storeRow());
    std::string err;
    if (!writeTable(err)) {
        table_.setRow(current_, old);
        if (oldAsRead) table_.keepAsRead(current_, *oldAsRead);
        ShowWriteError(app(), dataFileName(), err);
        return false;
    }
    current_ = n + 1;
    return true;
}

bool SlotPanel::writeTable(std::string& err) {
    std::string bytes;
    bool carried = false;
    // The file as this instance last read or wrote it.
    const auto known = app().state.KnownFiles.find((app().dataFolder() / std::filesystem::u8path(dataFileName())).string());
    auto nothingAfter = [this](int k) {
        if (k == setup_.slots) return true;
        const std::vector<Value> cleared = clearedRow();
        for (int j = k + 1; j <= setup_.slots; ++j)
            if (!opt_h(j).Caption().empty() || !holdsNothing(j, cleared)) return false;
        return true;
    };
    for (int k = 1; k <= setup_.slots; ++k) {
        // A row that came through damaged goes back as it was read, until the user saves into its slot.
        if (const std::string* line = table_.asRead(k)) {
            bytes += *line;
            carried = true;
            // The file's last line without its line end may have been cut: while it stays last (the slots after
            // it hold nothing, and the file ends with it), it stays so, in doubt as it was read, rather than read
            // whole once ended.
            const bool endedTheFile = known != app().state.KnownFiles.end() && !line->empty() && known->second.bytes.size() >= line->size() &&
                                      known->second.bytes.compare(known->second.bytes.size() - line->size(), line->size(), *line) == 0;
            if (endedTheFile && nothingAfter(k)) break;
            bytes += "\r\n";
            continue;
        }
        auto row = table_.row(k);
        std::string encoded;
        for (const Value& v : row)
            if (v.kind == Value::Kind::Text && !StorableText(v.text)) {
                err = std::generic_category().message(EILSEQ);
                return false;
            }
        if (!EncodeCp932Line(EncodeLine(row), encoded)) {
            err = std::generic_category().message(EILSEQ);
            return false;
        }
        bytes += encoded;
        bytes += "\r\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(app().dataFolder(), ec);
    app().currentFolder = app().dataFolder();
    const auto path = app().inCurrent(dataFileName());
    if (!(change_ ? change_->Write(path, bytes, err) : WriteFileAtomic(path, bytes, err))) return false;
    // The file holds the table as it stands, row for row; a row carried as read keeps it damaged.
    KnowFile(app(), path);
    app().state.PlacedFiles[path.string()] = {carried};
    return true;
}

bool SlotPanel::holdsElement(int k) const { return HoldsElement(table_, k, setup_.markField); }

bool SlotPanel::Vouches(int k) {
    if (k < 1 || k > setup_.slots) return false;
    // A row that did not come through whole holds values nobody wrote: a guess at them is no element.
    if (table_.asRead(k)) return false;
    if (!refusesStoredValues) return true;
    bool refused = false;
    PutBackAfter(app(), [&] {
        current_ = k;
        if (Hiraku) Hiraku();
        refused = refusesStoredValues();
    });
    return !refused;
}
std::vector<Value> SlotPanel::clearedRow() {
    std::vector<Value> row;
    if (!storeRow) return row;
    PutBackAfter(app(), [&] {
        if (Syoukyo) Syoukyo();
        if (Hensuu) Hensuu();
        row = storeRow();
    });
    return row;
}

bool SlotPanel::holdsNothing(int k, const std::vector<Value>& cleared) const {
    if (holdsElement(k) || table_.asRead(k)) return false;
    // A row whose mark is an empty text is a deleted element's, whatever the cleared windows kept in it.
    const Value& mark = table_.at(setup_.markField, k);
    if (mark.kind == Value::Kind::Text && mark.text.empty()) return true;
    // An emptied box is stored as nothing, 0 or false; a deleted element's row as the cleared windows
    // stored it, as deletes once wrote it. Anything else is something a slot holds.
    for (int f = 1; f <= table_.fields(); ++f) {
        const Value& v = table_.at(f, k);
        const bool empty = v.isEmpty() || (v.kind == Value::Kind::Number && v.number == 0) ||
                           (v.kind == Value::Kind::Bool && !v.flag) ||
                           (v.kind == Value::Kind::Text && v.text.find_first_not_of(" \t") == std::string::npos);
        if (!empty && !(v == RowField(cleared, f))) return false;
    }
    return true;
}

std::vector<bool> SlotPanel::JudgedSlots() {
    std::vector<bool> judged(static_cast<size_t>(setup_.slots) + 1, false);
    for (int k = 1; k <= setup_.slots; ++k) judged[static_cast<size_t>(k)] = holdsElement(k) && Vouches(k);
    return judged;
}

std::string SlotPanel::markOf(const std::vector<Value>& row) const { return RowField(row, setup_.markField).toText(); }

LineFile SlotPanel::dataLines(const std::filesystem::path& file, bool& clean) const {
    std::vector<std::string> lines;
    LineDamage damage;
    clean = ReadKnownLines(app(), file, lines, &damage);
    return LineFile(std::move(lines), std::move(damage.damaged), std::move(damage.raw), std::move(damage.lineEnds));
}

std::vector<ReadRow> SlotPanel::readRows(LineFile& file) const {
    const std::vector<ReadRow> rows = ReadRows(file.Rest(), RowShape{table_.fields(), setup_.markField, rowMalformed});
    for (const ReadRow& r : rows)
        if (!r.whole) file.markDamaged();
    return rows;
}

bool SlotPanel::PlaceRows(const std::vector<ReadRow>& rows, std::vector<std::string> captions, bool indexWhole) {
    std::vector<int> ticks;
    for (int k = 1; k <= setup_.slots; ++k) ticks.push_back(indexWhole ? chk_h(k).Value() : 1);
    const Placement placed = mv::PlaceRows(rows, std::move(captions), std::move(ticks), setup_.markField, indexWhole);
    for (int k = 1; k <= setup_.slots; ++k) {
        opt_h(k).setCaption(placed.captions[static_cast<size_t>(k - 1)]);
        chk_h(k).assign(placed.ticks[static_cast<size_t>(k - 1)]);
        table_.setRow(k, placed.record(k, setup_.markField));
        if (const ReadRow* row = placed.row(k); row && row->carried()) table_.keepAsRead(k, row->asRead);
    }
    return placed.inPlace;
}

// Every read of a data file against the captions the index gave comes here: the rows placed, and a file
// whose rows do not stand in their slots marked damaged.
void SlotPanel::Yomitori(LineFile& file) {
    std::vector<std::string> captions;
    for (int k = 1; k <= setup_.slots; ++k) captions.push_back(opt_h(k).Caption());
    if (!PlaceRows(readRows(file), std::move(captions), true)) file.markDamaged();
    current_ = setup_.slots + 1;
}

bool SlotPanel::TakeSlotsFromDataFile(const std::string& title) {
    const int n = setup_.slots;
    auto clear = [&] {
        for (int k = 1; k <= n; ++k) {
            opt_h(k).setCaption("");
            chk_h(k).assign(0);
        }
    };
    const auto path = app().dataFolder() / std::filesystem::u8path(title + setup_.suffix);
    if (!FileExists(path) && !FileHidden(path)) {
        clear();
        return false;
    }
    bool clean = false;
    LineFile file = dataLines(path, clean);
    // A file that cannot be read says nothing of the slots: they keep what the index gave them.
    if (const SharedState::KnownFile* unread = KnownUnreadable(app(), path)) {
        ShowReadError(app(), title + setup_.suffix, unread->reason);
        for (int k = 1; k <= n; ++k)
            if (!opt_h(k).Caption().empty()) return true;
        return false;
    }
    // The index's own lines for the slots, where they read and this opening read the check's block: against
    // them a damaged row's mark counts.
    std::vector<std::string> captions(static_cast<size_t>(n));
    for (int k = 1; k <= n && indexGave_; ++k)
        if (indexGave_->captionReads[static_cast<size_t>(k - 1)]) captions[static_cast<size_t>(k - 1)] = indexGave_->captions[static_cast<size_t>(k - 1)];
    clear();
    const std::vector<ReadRow> rows = readRows(file);
    PlaceRows(rows, std::move(captions), false);
    // Only the file's own bytes say it is damaged (a row not whole, a row more or fewer than the slots), never
    // that its rows stand otherwise than a damaged index gives them.
    app().state.PlacedFiles[path.string()] = {!clean || file.shortRead() || rows.size() != static_cast<size_t>(n)};
    for (int k = 1; k <= n; ++k)
        if (!opt_h(k).Caption().empty()) return true;
    return false;
}

bool SlotPanel::ReadDataFile() {
    App& a = app();
    const auto path = a.inCurrent(dataFileName());
    if (puttingBack_) {
        current_ = setup_.slots + 1;
        return true;
    }
    // Another instance has saved or deleted since this one read the file: its rows would come under
    // this instance's captions, so the slots keep what they held and the user is told.
    if (ChangedElsewhere(a, path, dataFileName())) {
        current_ = setup_.slots + 1;
        return true;
    }
    if (!FileExists(path) && !FileHidden(path)) {
        KnowFile(a, path);
        a.state.PlacedFiles.erase(path.string());
        return false;
    }
    // Unchanged since its rows were placed: they stay in the slots where the window shows them, so that
    // a save writes back what was shown.
    const auto placed = a.state.PlacedFiles.find(path.string());
    if (placed != a.state.PlacedFiles.end()) {
        current_ = setup_.slots + 1;
        if (placed->second.damaged) ShowFormatError(a, dataFileName());
        return true;
    }
    bool clean = false;
    LineFile file = dataLines(path, clean);
    current_ = setup_.slots + 1;
    // A file that stands but cannot be read is neither damaged nor empty: its slots keep their captions
    // and marks, no row is placed, and nothing of the check is written while it stays so.
    if (const SharedState::KnownFile* unread = KnownUnreadable(a, path)) {
        ShowReadError(a, dataFileName(), unread->reason);
        return true;
    }
    Yomitori(file);
    const bool damaged = !clean || file.shortRead();
    a.state.PlacedFiles[path.string()] = {damaged};
    if (damaged) ShowFormatError(a, dataFileName());
    return true;
}

// The index marks slots of this check as saved, but their file is gone (or a folder stands in its
// place): nothing of them can be shown or recalculated, so they read as empty, and the user is told once.
// A file this user cannot look for (its folder may not be searched) is not missing: it cannot be read.
void SlotPanel::ReadAsEmptyWhenMissing() {
    bool marked = false;
    for (int k = 1; k <= setup_.slots; ++k)
        if (chk_h(k).Value() == 1) marked = true;
    const auto path = app().dataFolder() / std::filesystem::u8path(dataFileName());
    if (FileExists(path) || FileHidden(path)) return;
    // A check whose file is gone holds nothing: its mark on the column goes, so that no save writes it back
    // and no sheet offers it.
    mark().assign(0);
    if (!marked) return;
    ShowMissingError(app(), dataFileName());
    for (int k = 1; k <= setup_.slots; ++k) {
        chk_h(k).assign(0);
        opt_h(k).setCaption("");
        table_.setRow(k, {});
    }
    cmd_I.setEnabled(false);
    cmd_P.setEnabled(false);
    cmd_P1.setEnabled(false);
}

void SlotPanel::Opn(LineFile& file) {
    IndexBlock block;
    for (int k = 1; k <= setup_.slots; ++k) {
        std::string line;
        const bool had = file.LineInput(app(), line);
        opt_h(k).setCaption(line);
        block.captions.push_back(line);
        block.captionReads.push_back(had && file.lastReads());
    }
    for (int k = 1; k <= setup_.slots; ++k) {
        std::string line;
        bool had = file.LineInput(app(), line);
        std::string t;
        for (char c : line)
            if (c != ' ' && c != '\t') t += c;
        if (had && t != "0" && t != "1" && t != "-1") file.markDamaged();
        chk_h(k).assign(had && Val(t) != 0 ? 1 : 0);
        block.flags.push_back(chk_h(k).Value());
    }
    indexGave_ = std::move(block);
}

void SlotPanel::Sav(std::vector<std::string>& out) const {
    // While the data file cannot be read, nothing this instance shows of the slots comes from it: the
    // index keeps the block as it gave it.
    const bool asGiven = indexGave_ && dataFileUnread();
    for (int k = 1; k <= setup_.slots; ++k) out.push_back(asGiven ? indexGave_->captions[k - 1] : opts_[k - 1]->Caption());
    for (int k = 1; k <= setup_.slots; ++k)
        out.push_back((asGiven ? indexGave_->flags[k - 1] : chks_[k - 1]->Value()) ? " 1 " : " 0 ");
}

bool SlotPanel::dataFileUnread() const {
    return KnownUnreadable(app(), app().dataFolder() / std::filesystem::u8path(dataFileName())) != nullptr;
}

// A read-only data file or index stays as it is: the save or delete that would replace or remove it is
// refused before anything changes.
bool SlotPanel::filesReplaceable() const {
    std::string err;
    const auto data = app().dataFolder() / std::filesystem::u8path(dataFileName());
    const std::string& title = app().state.ProjectTitle;
    const auto index = app().programFolder / std::filesystem::u8path(title);
    // A change that could not be undone is undone first: its files then stand as this instance knew them.
    if (!EarlierChangesUndone(app(), changedFiles())) return false;
    // What cannot be read is never written over, whatever its write bits say: that it cannot be read is
    // what stops the save. (One that could not be read when this instance met it and can be now has
    // changed since: it is refused below.)
    for (const auto& [file, name] : {std::pair{data, dataFileName()}, std::pair{index, title}}) {
        if (name.empty()) continue;
        const SharedState::KnownFile now = onDisk(file);
        if (now.present && !now.readable) {
            ErrorBox(app(), std::string(kCannotRead) + "\n" + name + "\n" + now.reason);
            return false;
        }
    }
    if (!CanReplace(data, err)) {
        ShowWriteError(app(), dataFileName(), err);
        return false;
    }
    if (!title.empty() && !CanReplace(index, err)) {
        ShowWriteError(app(), title, err);
        return false;
    }
    // A read found the project changed by another instance: nothing is written until it is opened again.
    const auto& changed = app().state.ChangedElsewhere;
    if (!changed.empty()) {
        auto it = changed.find((app().dataFolder() / std::filesystem::u8path(dataFileName())).string());
        if (it == changed.end() && !title.empty()) it = changed.find((app().programFolder / std::filesystem::u8path(title)).string());
        if (it == changed.end()) it = changed.begin();
        ErrorBox(app(), "ファイルが他で変更されています。件名を開き直してください。\n" + it->second.name);
        return false;
    }
    // Another instance with the project open may have saved since: its elements would be written over.
    if (!FileAsKnown(app(), app().dataFolder() / std::filesystem::u8path(dataFileName()), dataFileName())) return false;
    if (!title.empty() && !FileAsKnown(app(), app().programFolder / std::filesystem::u8path(title), title)) return false;
    return true;
}

SlotPanel::Undo SlotPanel::remember(int k) const {
    Undo u;
    u.slot = k;
    u.caption = opts_[k - 1]->Caption();
    u.flag = chks_[k - 1]->Value();
    u.row = table_.row(k);
    u.mark = mark().Value();
    const auto path = app().dataFolder() / std::filesystem::u8path(dataFileName());
    if (const auto placed = app().state.PlacedFiles.find(path.string()); placed != app().state.PlacedFiles.end())
        u.placed = placed->second;
    if (const std::string* line = table_.asRead(k)) u.asRead = *line;
    for (const auto& file : changedFiles()) {
        const auto known = app().state.KnownFiles.find(file.string());
        u.known[file.string()] = known == app().state.KnownFiles.end() ? std::nullopt : std::optional(known->second);
    }
    return u;
}

// The write that failed has been reported. The change is undone: each file it replaced or removed takes
// its place again by a rename, which needs no room on the disk and cannot meet the limit the write met,
// and the files stand as this instance knew them. Where even that fails, the user is told which files
// stand otherwise; the table keeps the element, and the next change undoes it again first.
void SlotPanel::restore(const Undo& u) {
    chk_h(u.slot).assign(u.flag);
    opt_h(u.slot).setCaption(u.caption);
    table_.setRow(u.slot, u.row);
    if (u.asRead) table_.keepAsRead(u.slot, *u.asRead);
    mark().assign(u.mark);
    const auto path = app().dataFolder() / std::filesystem::u8path(dataFileName());
    const bool written = change_ && change_->Touched(path);
    FilesNotPutBack left;
    const bool putBack = !change_ || change_->Undo(left);
    change_.reset();
    app().fileChange = nullptr;
    for (const auto& [file, known] : u.known) {
        if (known)
            app().state.KnownFiles[file] = *known;
        else
            app().state.KnownFiles.erase(file);
    }
    if (!putBack) ShowPutBackError(app(), left);
    if (!written) return;
    // The rows stand again as they were placed from the file put back.
    if (!u.placed)
        app().state.PlacedFiles.erase(path.string());
    else
        app().state.PlacedFiles[path.string()] = *u.placed;
}

bool SlotPanel::ResultsBelongToInputs(size_t stages) {
    if (resultStages.empty() || !storeRow) return true;
    const std::vector<Value> shown = storeRow();
    ProgramSnapshot before(app());
    const ResultStage* stale = nullptr;
    for (size_t i = 0; i < resultStages.size() && i < stages && !stale; ++i) {
        const ResultStage& stage = resultStages[i];
        if (!stage.recompute()) {
            stale = &stage;
            break;
        }
        const std::vector<Value> again = storeRow();
        for (int f : stage.fields)
            if (!(RowField(shown, f) == RowField(again, f))) stale = &stage;
    }
    if (!stale) return true;
    before.putBack();
    ErrorBox(app(), stale->message);
    if (stale->reveal) stale->reveal();
    if (stale->command) FocusForCorrection(*stale->command);
    return false;
}

void SlotPanel::Save() {
    if (saveChecks) {
        checkingSave_ = true;
        const bool passed = saveChecks();
        checkingSave_ = false;
        if (!passed) return;
    }
    if (!ResultsBelongToInputs()) return;
    if (refreshTables) refreshTables();
    const int n = setup_.slots;
    int target = 0;
    bool moved = false;
    for (int k = 1; k <= n && !target; ++k)
        if (opt_h(k).Value() && chk_h(k).Value() == 0) target = k;
    // Otherwise a slot that holds nothing: an element left changed (its caption kept, unticked) in a
    // slot not chosen is not given up to another, nor is a row carried as read whose mark does not read.
    if (!target) {
        const std::vector<Value> cleared = clearedRow();
        for (int k = 1; k <= n && !target; ++k)
            if (chk_h(k).Value() == 0 && opt_h(k).Caption().empty() && holdsNothing(k, cleared)) target = k;
        moved = target != 0;
    }
    if (!target) {
        ErrorBox(app(), "保存できる空きがありません。");
        return;
    }
    if (!filesReplaceable()) return;
    const Undo undo = remember(target);
    if (!beginChange()) return;
    // The slot chosen before the save, with its mark and the window's slot: a save that fails puts them back.
    const int chosen = selected();
    const int chosenFlag = chosen ? chk_h(chosen).Value() : 0;
    const int currentBefore = current_;
    chk_h(target).setValue(1);
    opt_h(target).setCaption(elementMark ? elementMark() : std::string());
    current_ = target;
    if (!Kakunou()) {
        restore(undo);
        current_ = currentBefore;
        return;
    }
    if (moved) opt_h(target).setValue(true);
    mark().setValue(1);
    if (!app().FileSave() || !settle()) {
        restore(undo);
        // A copy went into a slot of its own, which its select chose: the slot chosen before is chosen
        // again, and its element shows again under its caption and tick.
        if (moved && chosen) {
            chooseAgain(chosen, chosenFlag);
        } else if (moved) {
            opt_h(target).assign(false);
        }
        current_ = currentBefore;
        return;
    }
    if (afterStore) afterStore();
    for (CommandButton* b : {&cmd_I, &cmd_C, &cmd_E, &cmd_P, &cmd_P1}) b->setEnabled(true);
}

void SlotPanel::chooseAgain(int k, int flag) {
    puttingBack_ = true;
    if (opt_h(k).Value())
        form_.fire("opt_h" + std::to_string(k) + "_Click");  // the window's own select
    else
        opt_h(k).setValue(true);
    puttingBack_ = false;
    chk_h(k).assign(flag);
}

void SlotPanel::Change() {
    int k = selected();
    if (k) chk_h(k).setValue(0);
    cmd_I.setEnabled(false);
}

void SlotPanel::Delete() {
    int k = selected();
    // A slot without a caption may still hold a row carried as read, or one without a mark: it goes too.
    if (!k || (opt_h(k).Caption().empty() && holdsNothing(k, clearedRow()))) {
        ErrorBox(app(), "計算データがありません。");
        return;
    }
    if (!filesReplaceable()) return;
    const Undo undo = remember(k);
    if (!beginChange()) return;
    chk_h(k).setValue(0);
    opt_h(k).setCaption("");
    if (Syoukyo) Syoukyo();
    if (Hensuu) Hensuu();
    // The slot's row becomes an empty row: the cleared windows keep some of what was restored (a grade,
    // the bars, from a damaged row shifted or of no list), which would stand in the slot as something it
    // holds.
    current_ = k;
    if (Kakunou(false) && Hyouji_1() && app().FileSave() && settle()) return;
    // The element stays: its slot, row and file as they were, and the window shows it again.
    restore(undo);
    chooseAgain(k, undo.flag);
}

void SlotPanel::Select(int k) {
    if (k < 1 || k > setup_.slots) return;
    if (!ReadDataFile()) return;
    current_ = k;
    if (Hiraku) Hiraku();
    // A caption over a row that holds nothing has nothing to show: its slot is not ticked.
    bool captioned = !opt_h(k).Caption().empty() && holdsElement(k);
    if (!captioned) chk_h(k).assign(0);
    // An element the program cannot vouch for, or a row carried as read whose mark does not read, shows its
    // boxes as they read and nothing derived from them.
    const bool judged = captioned ? Vouches(k) : !table_.asRead(k);
    if (!judged && clearDerived) clearDerived();
    if (judged && recalcWhen == Recalc::BeforeTickAlways) {
        if (recalcOnSelect) recalcOnSelect();
    }
    if (captioned) {
        chk_h(k).setValue(1);
        cmd_I.setEnabled(true);
        cmd_P.setEnabled(true);
        cmd_P1.setEnabled(true);
    }
    if (judged && recalcWhen == Recalc::AfterTickWhenTicked && chk_h(k).Value() == 1) {
        if (recalcOnSelect) recalcOnSelect();
    }
    Hyouji_2();
}

void SlotPanel::FirstSavedSlotStep(bool focus) {
    for (int k = 1; k <= setup_.slots; ++k) {
        if (chk_h(k).Value() == 1) {
            opt_h(k).setValue(true);
            if (focus) opt_h(k).SetFocus();
            enableAll(true);
            return;
        }
    }
    opt_h(1).setValue(true);
    // Slot 1 held an element changed but not saved again: its select brought the saved one back, ticked,
    // so the commands serve it as they serve any saved element.
    enableAll(chk_h(1).Value() == 1);
}

}  // namespace mv
