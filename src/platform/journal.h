// One change of several files (a save: a data file, then the index; a project delete: every file of the
// project) stands whole or not at all, as a database commits: before it touches any file it writes a
// journal naming each file it will replace, make or remove and whether that file stood; every file it
// replaces or removes stays kept aside, under a name that carries the journal's, until the journal's
// removal commits the change. A change cut short by a crash, a kill or a failing disk is undone from its
// journal when the program next starts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

using std::filesystem::path;

// Files a change could not put back in their places, with the system's reason: its journal stays, and no
// other change of the files it names goes through until they stand again.
struct FilesNotPutBack {
    std::vector<path> files;  // not put back
    std::vector<path> named;  // every file its journal names
    std::string reason;
};

class FileChange {
public:
    // The journal is written in `journalFolder` (the program's folder).
    explicit FileChange(path journalFolder);
    // A change neither committed nor undone is undone, as the next start would.
    ~FileChange();
    FileChange(const FileChange&) = delete;
    FileChange& operator=(const FileChange&) = delete;

    // Writes the journal naming `files` and flushes it (the file, then its folder); nothing is touched
    // before. First the changes of this program left undone are undone again (AgainUndone): where one
    // that names any of `files` still stands, `blocked` says which files it could not put back and why,
    // and the answer is false with `error` empty. False with the system's reason where the journal
    // cannot be written.
    bool Begin(const std::vector<path>& files, std::string& error, FilesNotPutBack& blocked);
    // A whole-or-nothing write of a file the journal names; what stood there is kept aside first.
    bool Write(const path& file, std::string_view bytes, std::string& error);
    // Removes a file the journal names, keeping it aside; one that is not there counts as removed.
    bool Remove(const path& file, std::string& error);
    // Whether the change has written or removed the file.
    bool Touched(const path& file) const;
    // The commit: the journal's removal, flushed; then the files kept aside go (one that will not go is
    // harmless: the next start removes it). False with the reason where the journal cannot be removed:
    // the change is then still to be undone.
    bool Commit(std::string& error);
    // Every file the change replaced or removed goes back into its place by a rename (no room needed on
    // the disk), the files it made go, and then its journal. Where a file cannot be put back, the journal
    // stays, `left` names each file with the reason, and the answer is false.
    bool Undo(FilesNotPutBack& left);

private:
    struct Entry {
        path file;
        bool stood = false;   // a file stood there when the change began
        bool kept = false;    // it is kept aside under keptName()
        bool touched = false;
    };
    Entry* entry(const path& file);
    path keptName(size_t i) const;
    int keepAside(Entry& e, size_t i);

    path journalFolder_;
    path journal_;  // empty before Begin and after the commit or the undo
    std::vector<Entry> entries_;
};

// The changes whose journal still stands in `journalFolder` and whose process has ended (or is this one)
// are undone; a journal cut short while it was written (the change touched nothing) goes; the files kept
// aside in `folders` by changes whose journal is gone go. A running instance's changes are left alone.
// What could not be put back, change by change.
std::vector<FilesNotPutBack> RecoverChanges(const path& journalFolder, const std::vector<path>& folders);

// A journal's name, or that of a file a change keeps aside.
bool IsChangeFileName(std::string_view name);

}  // namespace mv
