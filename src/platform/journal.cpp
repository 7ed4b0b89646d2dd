#include "platform/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <set>

#include "platform/files.h"

namespace mv {

namespace fs = std::filesystem;

namespace {

// A journal is ".mv-change-<process>-<count>" in the program's folder; a file its change keeps aside is
// ".mv-change-<process>-<count>-<entry>" in that file's own folder. The leading "." keeps both out of the
// project list. The journal's lines: its head, then one a file ("1 " where a file stood there, "0 " where
// none did, then the file's path from the journal's folder), then its end mark. A journal without its end
// mark was cut short before its change touched anything.
constexpr std::string_view kPrefix = ".mv-change-";
constexpr std::string_view kHead = "morvane change 1";
constexpr std::string_view kEnd = "end";

bool digits(std::string_view s) {
    return !s.empty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a change's name tells: its process, and for a file kept aside the journal's name and its entry.
struct ChangeName {
    long long pid = 0;
    std::string journal;  // the journal's own name
    long long entry = 0;  // 0 for the journal itself
};

bool parseName(std::string_view name, ChangeName& n) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = name.substr(kPrefix.size());
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t dash = rest.find('-', at);
        parts.push_back(rest.substr(at, dash == std::string_view::npos ? std::string_view::npos : dash - at));
        if (dash == std::string_view::npos) break;
        at = dash + 1;
    }
    if (parts.size() < 2 || parts.size() > 3 || !std::all_of(parts.begin(), parts.end(), digits)) return false;
    n = ChangeName();
    n.pid = std::stoll(std::string(parts[0]));
    n.journal = std::string(kPrefix) + std::string(parts[0]) + "-" + std::string(parts[1]);
    if (parts.size() == 3) n.entry = std::stoll(std::string(parts[2]));
    return parts.size() == 2 || n.entry > 0;
}

path folderOf(const path& file) { return file.has_parent_path() ? file.parent_path() : path("."); }

std::string relativeName(const path& file, const path& journalFolder) {
    path name = file.lexically_relative(journalFolder);
    if (name.empty() || *name.begin() == "..") name = fs::absolute(file);
    const std::u8string s = name.generic_u8string();
    return std::string(s.begin(), s.end());
}

path fromRelative(const std::string& name, const path& journalFolder) {
    const path p = fs::u8path(name);
    return p.is_absolute() ? p : journalFolder / p;
}

struct Journal {
    bool whole = false;
    std::vector<std::pair<bool, path>> files;  // stood, file
};

bool readJournal(const path& file, const path& journalFolder, Journal& j) {
    std::string bytes;
    if (!ReadFile(file, bytes)) return false;
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
        const size_t lf = bytes.find('\n', at);
        if (lf == std::string::npos) {
            lines.push_back(bytes.substr(at));
            lines.back() += '\r';  // no line end: never the end mark
            break;
        }
        lines.push_back(bytes.substr(at, lf - at));
        at = lf + 1;
    }
    j = Journal();
    if (lines.empty() || lines.front() != kHead) return true;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l == kEnd) {
            j.whole = i + 1 == lines.size();
            return true;
        }
        if (l.size() < 3 || (l[0] != '0' && l[0] != '1') || l[1] != ' ') return true;
        j.files.emplace_back(l[0] == '1', fromRelative(l.substr(2), journalFolder));
    }
    return true;
}

// Undoes a change from its journal: each file kept aside takes its place again, each file made where none
// stood goes. A file neither kept nor made was not touched.
bool undoFiles(const path& journalName, const std::vector<std::pair<bool, path>>& files, FilesNotPutBack& left) {
    std::set<path> folders;
    for (size_t i = files.size(); i-- > 0;) {
        const auto& [stood, file] = files[i];
        const path kept = folderOf(file) / (journalName.string() + "-" + std::to_string(i + 1));
        struct stat st {};
        int err = 0;
        if (::lstat(kept.c_str(), &st) == 0) {
            // Where the file in its place is still the one kept (a link to it, the write not come through),
            // a rename would do nothing at all: the link goes instead.
            struct stat now {};
            const bool same = ::lstat(file.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
            if ((same ? ::unlink(kept.c_str()) : ::rename(kept.c_str(), file.c_str())) != 0) err = errno;
        } else if (!stood && ::lstat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            if (::unlink(file.c_str()) != 0) err = errno;
        }
        if (err != 0) {
            left.files.insert(left.files.begin(), file);
            left.reason = SystemReason(err);
        }
        folders.insert(folderOf(file));
        left.named.insert(left.named.begin(), file);
    }
    for (const path& f : folders) FlushFolder(f);
    return left.files.empty();
}

}  // namespace

bool IsChangeFileName(std::string_view name) {
    ChangeName n;
    return parseName(name, n);
}

std::vector<FilesNotPutBack> RecoverChanges(const path& journalFolder, const std::vector<path>& folders) {
    std::vector<FilesNotPutBack> left;
    std::vector<path> journals;
    std::error_code ec;
    for (fs::directory_iterator it(journalFolder, ec), end; !ec && it != end; it.increment(ec)) {
        ChangeName n;
        std::error_code e2;
        if (parseName(it->path().filename().string(), n) && n.entry == 0 && fs::is_regular_file(it->symlink_status(e2)) && !AnotherProcessRuns(n.pid))
            journals.push_back(it->path());
    }
    std::sort(journals.begin(), journals.end());
    for (const path& j : journals) {
        Journal journal;
        if (!readJournal(j, journalFolder, journal)) {
            FilesNotPutBack cannot;
            cannot.reason = SystemReason(EIO);
            left.push_back(cannot);
            continue;
        }
        FilesNotPutBack l;
        // A journal cut short: its change had touched nothing yet.
        if (journal.whole && !undoFiles(j.filename(), journal.files, l)) {
            left.push_back(std::move(l));
            continue;
        }
        ::unlink(j.c_str());
        FlushFolder(journalFolder);
    }
    // What changes whose journal is gone kept aside belongs to no file any more.
    for (const path& folder : folders) {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            ChangeName n;
            std::error_code e2;
            if (!parseName(it->path().filename().string(), n) || n.entry == 0 || !fs::is_regular_file(it->symlink_status(e2))) continue;
            struct stat st {};
            if (::lstat((journalFolder / n.journal).c_str(), &st) != 0 && errno == ENOENT) ::unlink(it->path().c_str());
        }
    }
    return left;
}

FileChange::FileChange(path journalFolder) : journalFolder_(std::move(journalFolder)) {}

FileChange::~FileChange() {
    if (journal_.empty()) return;
    FilesNotPutBack left;
    Undo(left);
}

FileChange::Entry* FileChange::entry(const path& file) {
    for (Entry& e : entries_)
        if (e.file == file) return &e;
    return nullptr;
}

path FileChange::keptName(size_t i) const { return folderOf(entries_[i].file) / (journal_.filename().string() + "-" + std::to_string(i + 1)); }

bool FileChange::Begin(const std::vector<path>& files, std::string& error, FilesNotPutBack& blocked) {
    error.clear();
    blocked = FilesNotPutBack();
    std::set<path> folders = {journalFolder_};
    for (const path& f : files) folders.insert(folderOf(f));
    // Before it touches anything, what earlier changes left undone is undone again; one that still cannot
    // be keeps its files from this change.
    for (FilesNotPutBack& l : RecoverChanges(journalFolder_, std::vector<path>(folders.begin(), folders.end()))) {
        for (const path& f : files)
            if (std::find(l.named.begin(), l.named.end(), f) != l.named.end()) {
                blocked = std::move(l);
                return false;
            }
    }
    static std::atomic<unsigned> counter{0};
    std::string text = std::string(kHead) + "\n";
    entries_.clear();
    for (const path& f : files) {
        Entry e;
        e.file = f;
        struct stat st {};
        e.stood = ::lstat(f.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
        const std::string name = relativeName(f, journalFolder_);
        if (name.find('\n') != std::string::npos) {
            error = SystemReason(EINVAL);
            return false;
        }
        text += std::string(e.stood ? "1 " : "0 ") + name + "\n";
        entries_.push_back(std::move(e));
    }
    text += std::string(kEnd) + "\n";
    int fd = -1;
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && fd < 0 && err == EEXIST; ++attempt) {
        journal_ = journalFolder_ / (std::string(kPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A name whose files kept aside some earlier change left behind is not taken.
        bool free = true;
        for (size_t i = 0; i < entries_.size() && free; ++i) {
            struct stat st {};
            free = ::lstat(keptName(i).c_str(), &st) != 0;
        }
        if (!free) continue;
        fd = ::open(journal_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        err = fd < 0 ? errno : 0;
    }
    if (fd < 0) {
        journal_.clear();
        error = SystemReason(err);
        return false;
    }
    err = WriteAndFlush(fd, text);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(journal_.c_str());
        journal_.clear();
        error = SystemReason(err);
        return false;
    }
    FlushFolder(journalFolder_);
    return true;
}

// Keeps the file that stands under the entry's own name aside: a hard link, so that no moment passes
// without the file in its place; where the file system has no links, it is renamed aside. 0 or the
// system's reason.
int FileChange::keepAside(Entry& e, size_t i) {
    const path kept = keptName(i);
    const path dir = folderOf(e.file);
    // A folder that keeps each user's files from the others lets no other user rename this one, over or
    // away, though a link to it could be made and then not taken away again: refused before anything.
    struct stat folder {}, st {};
    if (::geteuid() != 0 && ::stat(dir.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && ::stat(e.file.c_str(), &st) == 0 &&
        st.st_uid != ::geteuid() && folder.st_uid != ::geteuid())
        return EPERM;
    if (::link(e.file.c_str(), kept.c_str()) == 0) {
        e.kept = true;
        return 0;
    }
    int err = errno;
    if (err == EPERM || err == EMLINK || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS) {
        err = RenameNoReplace(e.file, kept);
        if (err == 0) e.kept = true;
    }
    return err;
}

bool FileChange::Write(const path& file, std::string_view bytes, std::string& error) {
    Entry* e = entry(file);
    if (journal_.empty() || !e) {
        error = SystemReason(EINVAL);
        return false;
    }
    const size_t i = static_cast<size_t>(e - entries_.data());
    const bool ok = WriteFileAtomicKeeping(
        file, bytes,
        [&]() -> int {
            // Only the first change of the file keeps what it replaces: that is what stood before them all.
            if (!e->stood || e->kept) return 0;
            return keepAside(*e, i);
        },
        error);
    // Written or not, a file kept aside is put back by the undo.
    if (ok) e->touched = true;
    return ok;
}

bool FileChange::Remove(const path& file, std::string& error) {
    Entry* e = entry(file);
    if (journal_.empty() || !e) {
        error = SystemReason(EINVAL);
        return false;
    }
    if (!CanRemove(file, error)) return false;
    error.clear();
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT) return true;
    const size_t i = static_cast<size_t>(e - entries_.data());
    int err = 0;
    if (e->stood && !e->kept) {
        err = RenameNoReplace(file, keptName(i));
        if (err == 0) e->kept = true;
    } else if (::unlink(file.c_str()) != 0) {
        err = errno;
    }
    if (err != 0) {
        error = SystemReason(err);
        return false;
    }
    e->touched = true;
    return true;
}

bool FileChange::Touched(const path& file) const {
    for (const Entry& e : entries_)
        if (e.file == file) return e.touched;
    return false;
}

bool FileChange::Commit(std::string& error) {
    error.clear();
    if (journal_.empty()) return true;
    if (::unlink(journal_.c_str()) != 0) {
        error = SystemReason(errno);
        return false;
    }
    FlushFolder(journalFolder_);
    // What the change replaced or removed belongs to no file any more.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kept) ::unlink(keptName(i).c_str());
    journal_.clear();
    entries_.clear();
    return true;
}

bool FileChange::Undo(FilesNotPutBack& left) {
    left = FilesNotPutBack();
    if (journal_.empty()) return true;
    std::vector<std::pair<bool, path>> files;
    for (const Entry& e : entries_) files.emplace_back(e.stood, e.file);
    if (!undoFiles(journal_.filename(), files, left)) {
        // The journal stays: the next change, or the next start, tries again.
        journal_.clear();
        entries_.clear();
        return false;
    }
    ::unlink(journal_.c_str());
    FlushFolder(journalFolder_);
    journal_.clear();
    entries_.clear();
    return true;
}

}  // namespace mv
