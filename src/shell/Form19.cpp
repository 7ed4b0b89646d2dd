#include "shell/Form19.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>

#include "checks/beam_calc/Form5.h"
#include "checks/isolated/Form16.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_slab/Form4.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/fields.h"
#include "shared/slot_panel.h"
#include "shell/Form2.h"
#include "shell/MDIForm1.h"

namespace mv {

namespace {

// The checks that keep a slot block in the index file, in file order.
struct CheckBlock {
    int mark;   // index into the column's marks
    int kind;   // FoundationKind of the check
    int lines;  // the block's lines: a caption and a saved flag a slot
    std::function<void(App&, LineFile&)> open;
    std::function<void(App&, std::vector<std::string>&)> save;
    std::function<SlotPanel&(App&)> panel;
};

const std::vector<CheckBlock>& checkBlocks() {
    static const std::vector<CheckBlock> blocks = {
        {0, 1, 12, [](App& a, LineFile& f) { a.form3().Opn_Beta_b1(f); }, [](App& a, std::vector<std::string>& l) { a.form3().Sav_Beta_b1(l); },
         [](App& a) -> SlotPanel& { return a.form3().slots; }},
        {1, 1, 12, [](App& a, LineFile& f) { a.form4().Opn_Beta_b2(f); }, [](App& a, std::vector<std::string>& l) { a.form4().Sav_Beta_b2(l); },
         [](App& a) -> SlotPanel& { return a.form4().slots; }},
        {2, 1, 12, [](App& a, LineFile& f) { a.form8().Opn_Beta_b3(f); }, [](App& a, std::vector<std::string>& l) { a.form8().Sav_Beta_b3(l); },
         [](App& a) -> SlotPanel& { return a.form8().slots; }},
        {3, 2, 8, [](App& a, LineFile& f) { a.form10().Opn_Nuno_n1(f); }, [](App& a, std::vector<std::string>& l) { a.form10().Sav_Nuno_n1(l); },
         [](App& a) -> SlotPanel& { return a.form10().slots; }},
        {4, 2, 12, [](App& a, LineFile& f) { a.form11().Opn_Nuno_n2(f); }, [](App& a, std::vector<std::string>& l) { a.form11().Sav_Nuno_n2(l); },
         [](App& a) -> SlotPanel& { return a.form11().slots; }},
        {6, 3, 12, [](App& a, LineFile& f) { a.form16().Opn_Dokuritu_d1(f); }, [](App& a, std::vector<std::string>& l) { a.form16().Sav_Dokuritu_d1(l); },
         [](App& a) -> SlotPanel& { return a.form16().slots; }},
    };
    return blocks;
}

// Whether a check (by its mark on the column) keeps a block in the index: n3 and d2 keep none.
bool keepsBlock(int mark) {
    return std::any_of(checkBlocks().begin(), checkBlocks().end(), [mark](const CheckBlock& b) { return b.mark == mark; });
}

// A flag line: 0 or 1 (or -1, also true) with blanks around it. Anything else marks the file damaged
// and reads as kDamagedFlag; a line past the end reads as 0.
constexpr int kDamagedFlag = 2;
int readFlag(App& app, LineFile& file) {
    std::string line;
    bool had = file.LineInput(app, line);
    std::string t;
    for (char c : line)
        if (c != ' ' && c != '\t') t += c;
    if (!had) return 0;
    if (t != "0" && t != "1" && t != "-1") {
        file.markDamaged();
        return kDamagedFlag;
    }
    return Val(t) != 0 ? 1 : 0;
}

// Whether the blocks of checks with a damaged flag stand in the file, decided from the number of lines
// it holds: the one choice of present and absent blocks that adds up to it. The flags are settled to 0
// or 1 in place. Where no choice, or more than one, adds up, nothing can be told: the answer is the
// first block (in file order) whose place in the file is unknown, and it and every block after it are
// not read; otherwise the number of blocks.
size_t settleDamagedFlags(int (&flags)[8], size_t lineCount) {
    const auto& blocks = checkBlocks();
    std::vector<size_t> damaged;
    size_t known = 8;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (flags[blocks[i].mark] == 1) known += static_cast<size_t>(blocks[i].lines);
        if (flags[blocks[i].mark] == kDamagedFlag) damaged.push_back(i);
    }
    // A damaged mark is 0 unless the count shows its block (the checks that keep no block, n3 and d2,
    // cannot be told at all).
    for (int& f : flags)
        if (f == kDamagedFlag) f = 0;
    if (damaged.empty()) return blocks.size();
    int matches = 0;
    unsigned found = 0;
    for (unsigned present = 0; present < (1u << damaged.size()); ++present) {
        size_t total = known;
        for (size_t j = 0; j < damaged.size(); ++j)
            if (present & (1u << j)) total += static_cast<size_t>(blocks[damaged[j]].lines);
        if (total == lineCount) {
            ++matches;
            found = present;
        }
    }
    if (matches != 1) return damaged.front();
    for (size_t j = 0; j < damaged.size(); ++j) flags[blocks[damaged[j]].mark] = (found & (1u << j)) ? 1 : 0;
    return blocks.size();
}

std::filesystem::path under(const std::filesystem::path& folder, const std::string& name) { return folder / std::filesystem::u8path(name); }

bool sameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// The title names the project's index file in the program's folder: besides holding only what a file
// name can, it must not be the name of the program itself or of the data folder, which the index file
// would overwrite or collide with. Compared without regard to case, as file systems that ignore case
// would. And the longest name made from it, the isolated footing's data file, must fit a file name.
const char* Form19::TitleFault(const std::string& title) const {
    static const char* const kBadCharacters = "件名に使えない文字が含まれています。";
    if (!IsSafeTitle(title)) return kBadCharacters;
    if (sameFileName(title, "DataFile")) return kBadCharacters;
    const std::u8string name = app().programFile.filename().u8string();
    const std::string program(name.begin(), name.end());
    if (!program.empty() && sameFileName(title, program)) return kBadCharacters;
    for (const char* suffix : kDataSuffixes)
        if (title.size() + std::string_view(suffix).size() > kLongestFileName) return "件名が長すぎます。";
    return nullptr;
}

Form19::Form19(App& app) : Form(app, "Form19", 10920, 7350, "") {
    Label1.FontSize = 24;
    Label1.Alignment = 2;
    txt_Kenmei.FontSize = 9.75;
    txt_Kenmei.imeMode = 2;
    lbl3.setVisible(false);
    lbl2.setVisible(false);
    lbl1.setVisible(false);
    File1.setEnabled(false);
    Dir1.setVisible(false);
    Drive1.setVisible(false);
    File1.source = [this] { return ListProjectFiles(this->app().programFolder, this->app().programFile); };

    on("opt1_Click", [this] { opt1_Click(); });
    on("opt2_Click", [this] { opt2_Click(); });
    on("opt3_Click", [this] { opt3_Click(); });
    on("cmd1_Click", [this] { cmd1_Click(); });
    on("cmd2_Click", [this] { cmd2_Click(); });
    on("File1_Click", [this] { File1_Click(); });
    on("Dir1_Change", [] {});
    on("Drive1_Change", [] {});
    FieldBehaviour(txt_Kenmei, {nullptr, [this] { MoveTo(cmd1); }});
}

void Form19::Form_Load() {
    app().currentFolder = app().programFolder;
    File1.Refresh();
}

void Form19::Form_Activate() {
    app().currentFolder = app().programFolder;
    app().mdiForm1().Men_S.setEnabled(false);
}

// Nothing of the project the windows hold may reach the next one: its rows, its column and design
// windows, and its horizontal-load dialog go.
void Form19::discardProject() {
    App& a = app();
    a.state.resetProjectData();
    a.Unload("Form20");
    a.Unload("Form2");
    for (const char* n : kDesignWindows) a.Unload(n);
    windowsTitle_.clear();
    indexJustRead_ = false;
}

// ---- modes ----

void Form19::opt1_Click() {
    discardProject();
    app().Unload("Form22");
    app().Unload("Form24");
    File1.setEnabled(false);
    txt_Kenmei.setText("");
    txt_Kenmei.setEnabled(true);
    txt_Kenmei.BorderStyle = 1;
    txt_Kenmei.changed();
    txt_Kenmei.SetFocus();
    lbl3.setVisible(true);
    lbl2.setVisible(false);
    lbl1.setVisible(false);
    cmd1.setEnabled(true);
}

void Form19::opt2_Click() {
    File1.setEnabled(true);
    File1.Refresh();
    txt_Kenmei.setText("");
    txt_Kenmei.setEnabled(false);
    txt_Kenmei.BorderStyle = 0;
    txt_Kenmei.changed();
    lbl3.setVisible(false);
    lbl2.setVisible(true);
    lbl1.setVisible(false);
    cmd1.setEnabled(true);
}

void Form19::opt3_Click() {
    File1.setEnabled(true);
    File1.Refresh();
    txt_Kenmei.setText("");
    txt_Kenmei.BorderStyle = 0;
    txt_Kenmei.changed();
    lbl3.setVisible(false);
    lbl2.setVisible(false);
    lbl1.setVisible(true);
    cmd1.setEnabled(false);
}

// ---- 計　算 ----

void Form19::cmd1_Click() {
    App& a = app();
    const std::string title = txt_Kenmei.Text();
    if (title.empty()) {
        ErrorBox(a, "件名を入力又は選択してください。");
        if (opt2.Value())
            File1.SetFocus();
        else
            FocusForCorrection(txt_Kenmei);
        return;
    }
    // The title names files: only a title that can name a project file in the program's folder is taken.
    if (const char* fault = TitleFault(title)) {
        ErrorBox(a, fault);
        FocusForCorrection(txt_Kenmei);
        return;
    }
    // The pick read the project as it stood then; another instance may have saved since. The opening
    // reads what stands on disk now, and only later changes count as made elsewhere.
    if (indexJustRead_ && title == windowsTitle_ && KnownFilesChanged(a)) {
        discardProject();
        a.state.ProjectIndexPath = under(a.programFolder, title).string();
        readIndex(title);
        if (windowsTitle_ != title) return;  // gone since the pick: said so
    }
    // The pick could not read the index and opened nothing: 計　算 reads it again as it stands now, and
    // opens the project only where it can be read.
    if (opt2.Value() && title != windowsTitle_ && title == unreadIndex_) {
        discardProject();
        a.state.ProjectIndexPath = under(a.programFolder, title).string();
        readIndex(title);
        if (windowsTitle_ != title) return;
    }
    // Another title than the one whose slots the windows hold opens a project of its own; the same
    // title after "＜ 起動画面" keeps everything.
    if (title != windowsTitle_) {
        // A stored project is opened through its index: started afresh under its title, its first save
        // would rewrite the index without the blocks of its other checks.
        if (FileExists(under(a.programFolder, title))) {
            ErrorBox(a, "同じ件名の計算データがあります。「既計算建物の再計算」で選択してください。");
            FocusForCorrection(txt_Kenmei);
            return;
        }
        discardProject();
        // A new project: what its first save may write over is what stands under its title now (no
        // index; a data file only where one was left behind), and nothing another instance writes later.
        KnowFile(a, under(a.programFolder, title));
        for (const char* suffix : kDataSuffixes) KnowFile(a, under(a.dataFolder(), title + suffix));
    }

    HideDesignWindows(a);
    Hide();
    Form2& col = a.form2();
    col.Move(0, 0);
    col.Show();
    a.state.ProjectTitle = title;
    std::error_code ec;
    std::filesystem::create_directories(a.dataFolder(), ec);
    a.currentFolder = a.dataFolder();
    windowsTitle_ = title;

    auto place = [](Form& f, int top) {
        f.Move(1815, top);
        f.Show();
    };
    // Slots the index marks as saved whose data file is gone hold nothing: said once, and emptied before
    // any loader or choice reads them.
    if (indexJustRead_)
        for (const CheckBlock& b : checkBlocks())
            if (col.mark(b.mark).Value() == 1) b.panel(a).ReadAsEmptyWhenMissing();
    indexJustRead_ = false;

    if (col.opt_b1.Value())
        place(a.form3(), 0);
    else if (col.opt_b2.Value())
        place(a.form4(), 0);
    else if (col.opt_b3.Value()) {
        place(a.form5(), 0);
        place(a.form8(), 6000);
    }
    if (col.chk_b1.Value() == 1) col.Beta_b1();
    if (col.chk_b2.Value() == 1) col.Beta_b2();
    if (col.chk_b3.Value() == 1) col.Beta_b3();

    if (col.opt_n1.Value())
        place(a.form10(), 0);
    else if (col.opt_n2.Value())
        place(a.form11(), 0);
    if (col.chk_n1.Value() == 1) col.Nuno_n1();
    if (col.chk_n2.Value() == 1) col.Nuno_n2();

    if (col.opt_d1.Value()) place(a.form16(), 0);
    if (col.chk_d1.Value() == 1) col.Dokuritu_d1();

    MDIForm1& m = a.mdiForm1();
    m.Men_F.setEnabled(true);
    m.Men_S.setEnabled(true);
}

void Form19::cmd2_Click() {
    if (ConfirmBox(app(), "終了してもよろしいですか？", 260, "確認") == kNo) return;
    app().End();
}

// ---- the project list ----

void Form19::File1_Click() {
    App& a = app();
    const std::string name = File1.FileName();
    if (name.empty()) return;
    discardProject();
    txt_Kenmei.setEnabled(true);
    txt_Kenmei.setText(name);
    a.state.ProjectIndexPath = under(a.programFolder, name).string();
    if (opt2.Value())
        readIndex(name);
    else if (opt3.Value())
        deleteProject(name);
}

void Form19::readIndex(const std::string& name) {
    App& a = app();
    const auto path = under(a.programFolder, name);
    std::vector<std::string> lines;
    unreadIndex_.clear();
    if (!FileExists(path)) {
        // Gone since the list was read: the list shows the folder as it is now.
        ErrorBox(a, "ファイルが見つかりません。\n" + name);
        File1.Refresh();
        return;
    }
    // What a save of this opening may write over: the index as read, the data files as they are now.
    LineDamage damage;
    const bool clean = ReadKnownLines(a, path, lines, &damage);
    // An index that stands but cannot be read says nothing of the project: the opening stops here, and
    // no save of it is possible.
    if (const SharedState::KnownFile* unread = KnownUnreadable(a, path)) {
        ShowReadError(a, name, unread->reason);
        unreadIndex_ = name;
        return;
    }
    for (const char* suffix : kDataSuffixes) KnowFile(a, under(a.dataFolder(), name + suffix));
    const size_t lineCount = lines.size();
    LineFile file(std::move(lines), std::move(damage.damaged));

    Form2& col = a.form2();
    int flags[8];
    for (int& f : flags) f = readFlag(a, file);
    // A check that keeps no block has no count to settle its flag: a line that is no flag there means
    // the lines around it are in doubt.
    bool flagOfNoBlock = false;
    for (int i = 0; i < 8; ++i)
        if (flags[i] == kDamagedFlag && !keepsBlock(i)) flagOfNoBlock = true;
    const size_t readable = settleDamagedFlags(flags, lineCount);
    for (int i = 0; i < 8; ++i) col.mark(i).assign(flags[i]);
    for (OptionButton* o : col.options()) o->setValue(false);
    const int damagedFlags = file.damagedLines();
    for (size_t i = 0; i < readable; ++i) {
        const CheckBlock& b = checkBlocks()[i];
        if (col.mark(b.mark).Value() != 1) continue;
        a.state.FoundationKind = b.kind;
        b.open(a, file);
    }
    // A saved-slot flag that is no flag: the block stands where its captions and flags do not.
    const bool slotFlagDamaged = file.damagedLines() > damagedFlags;
    // Where a line of the index was lost, doubled, cut, broken or holds a byte no text holds, its blocks may
    // stand a line off, and a caption or flag read from them may belong to another slot: the data files, each row carrying its
    // element's mark, say which slots hold elements. A data file holding elements of a check the index
    // does not list (the index was not written after them) says so too.
    const bool doubtful = !clean || damage.linesBroken || readable < checkBlocks().size() || file.readPastEnd() || !file.atEnd() ||
                          flagOfNoBlock || slotFlagDamaged;
    bool unlisted = false;
    // The checks that keep no block have no data file either: nothing says they hold anything.
    if (doubtful) {
        a.state.FoundationKind = 0;
        for (int i = 0; i < 8; ++i)
            if (!keepsBlock(i)) col.mark(i).assign(0);
    }
    for (size_t i = 0; i < checkBlocks().size(); ++i) {
        const CheckBlock& b = checkBlocks()[i];
        const bool listed = col.mark(b.mark).Value() == 1;
        if (!doubtful && listed) continue;
        if (!listed && !FileExists(under(a.dataFolder(), name + kDataSuffixes[i]))) continue;
        const bool holds = b.panel(a).TakeSlotsFromDataFile(name);
        if (!doubtful && holds) unlisted = true;
        col.mark(b.mark).assign(holds ? 1 : 0);
        if (holds) a.state.FoundationKind = b.kind;
    }
    col.Hide();
    HideDesignWindows(a);
    windowsTitle_ = name;
    indexJustRead_ = true;
    if (!clean || file.shortRead() || !file.atEnd() || unlisted) {
        a.state.DamagedIndexes.insert(path.string());
        ShowFormatError(a, name);
    }
}

void Form19::deleteProject(const std::string& title) {
    App& a = app();
    a.state.ProjectTitle = title;
    a.platform().Beep();
    if (ConfirmBox(a, "削除しますか？", 4, "Teskolu") != kYes) return;

    auto refuse = [&a](const std::string& shown, const std::string& err) {
        ErrorBox(a, "ファイルを削除できません。\n" + shown + "\n" + err);
    };
    // A file of the project that cannot go keeps the whole project: nothing is removed. The write bits
    // are asked first, for every user alike.
    std::vector<std::filesystem::path> files;
    std::vector<std::string> names;
    std::string err;
    // Where the data folder cannot be searched, nothing tells which data files the project has: the index
    // alone would go, and its data files stay behind unlisted.
    if (!FolderOpen(a.dataFolder(), err)) {
        refuse("DataFile", err);
        return;
    }
    // A change of the project's files that could not be undone is undone first; where it still cannot
    // be, the project stays as it is.
    std::vector<std::filesystem::path> projectFiles = {under(a.programFolder, title)};
    for (const char* suffix : kDataSuffixes) projectFiles.push_back(under(a.dataFolder(), title + suffix));
    if (!EarlierChangesUndone(a, projectFiles)) return;
    for (const char* suffix : kDataSuffixes) {
        const std::string n = title + suffix;
        const auto p = under(a.dataFolder(), n);
        // The copies kept of a data file read damaged go with the project, and only with it.
        std::vector<std::filesystem::path> own = KeptCopiesOf(p);
        if (FileExists(p)) own.insert(own.begin(), p);
        for (const auto& file : own) {
            const std::string shown = file.filename().string();
            if (!CanRemove(file, err)) {
                refuse(shown, err);
                return;
            }
            files.push_back(file);
            names.push_back(shown);
        }
    }
    if (!CanRemove(under(a.programFolder, title), err)) {
        refuse(title, err);
        return;
    }
    // The copies kept of an index read damaged go with it. While the index stays, the project stays listed,
    // so the data files go first.
    for (const auto& file : KeptCopiesOf(under(a.programFolder, title))) {
        if (!CanRemove(file, err)) {
            refuse(file.filename().string(), err);
            return;
        }
        files.push_back(file);
        names.push_back(file.filename().string());
    }
    files.push_back(under(a.programFolder, title));
    names.push_back(title);
    // What the bits do not tell (a flag that keeps a file, a folder that keeps other users' files) shows
    // only when a file goes. The delete is one change: every file goes, or every one stands again.
    FileChange change(a.programFolder);
    FilesNotPutBack blocked;
    if (!change.Begin(files, err, blocked)) {
        if (err.empty())
            ShowPutBackError(a, blocked);
        else
            refuse(title, err);
        return;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (!change.Remove(files[i], err)) {
            refuse(names[i], err);
            FilesNotPutBack left;
            if (!change.Undo(left)) ShowPutBackError(a, left);
            return;
        }
    }
    if (!change.Commit(err)) {
        refuse(title, err);
        FilesNotPutBack left;
        if (!change.Undo(left)) ShowPutBackError(a, left);
        return;
    }
    txt_Kenmei.setText("");
    File1.Refresh();
}

// ---- the index file ----

bool Form19::FileSave() {
    App& a = app();
    const std::string& title = a.state.ProjectTitle;
    const auto path = under(a.programFolder, title);
    a.state.ProjectIndexPath = path.string();
    if (const char* fault = TitleFault(title)) {
        ShowWriteError(a, title, fault);
        return false;
    }
    Form2& col = a.form2();
    std::vector<std::string> lines;
    for (int i = 0; i < 8; ++i) lines.push_back(col.mark(i).Value() ? " 1 " : " 0 ");
    for (const CheckBlock& b : checkBlocks())
        if (col.mark(b.mark).Value() == 1) b.save(a, lines);
    if (!FileAsKnown(a, path, title)) return false;
    std::string err, bytes;
    // An index read damaged is kept as read before its first replacement, beside it.
    if (a.state.DamagedIndexes.count(path.string()) && !a.state.WrittenFiles.count(path.string())) {
        const auto known = a.state.KnownFiles.find(path.string());
        if (known != a.state.KnownFiles.end() && known->second.present && known->second.readable &&
            !KeepCopyAsRead(path, known->second.bytes, {}, err)) {
            ShowWriteError(a, title, err);
            return false;
        }
    }
    // Within a save or delete, the index is written by its change.
    if (!EncodeCp932Lines(lines, bytes, err) || !(a.fileChange ? a.fileChange->Write(path, bytes, err) : WriteFileAtomic(path, bytes, err))) {
        ShowWriteError(a, title, err);
        return false;
    }
    a.state.WrittenFiles.insert(path.string());
    KnowFile(a, path);
    File1.Refresh();
    return true;
}

}  // namespace mv
