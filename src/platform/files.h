// Files of the program's folder: whole-or-nothing writes, cp932 line files,
// the project list and safe project titles. Paths carry UTF-8 names.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

using std::filesystem::path;

// Writes into a new temporary file in the target's folder, flushes it to disk and
// renames it over the target, which keeps its permission bits. A read-only target
// is not replaced. On failure the target is untouched, the temporary file is
// removed and `error` says why.
bool WriteFileAtomic(const path& file, std::string_view bytes, std::string& error);

// WriteFileAtomic, where `keep` runs once the new bytes stand whole under their temporary name, just before
// they take the file's place: a non-zero errno it returns fails the write, the file untouched.
bool WriteFileAtomicKeeping(const path& file, std::string_view bytes, const std::function<int()>& keep, std::string& error);

// Renames without ever taking the place of a file that stands under the new name: 0 or the errno.
int RenameNoReplace(const path& from, const path& to);

// Whether another process, still running, has this number: what it left half done it may still finish
// or undo itself. This process's own number and one that is no process's are not.
bool AnotherProcessRuns(long long pid);

// Writes every byte into the open file and flushes it to the disk: 0 or the errno.
int WriteAndFlush(int fd, std::string_view bytes);
// Flushes a folder's entries (a file made, renamed or removed in it) to the disk; where the folder cannot
// be opened, nothing more can be done, and nothing is said.
void FlushFolder(const path& folder);

// The system's reason for a failed write, removal or rename, in the words the user reads: the program's
// own for the causes it knows, the system's text for the rest.
std::string SystemReason(int err);

// A write past the process's file-size limit fails with its reason (EFBIG) instead of ending the
// program by its signal. Called once at the start of the program.
void FailWritesPastTheSizeLimit();

// False (and `error` the reason) when `file` or its folder is read-only: no write
// permission bit at all (which holds for every user, the superuser too), or none
// that lets this user write it. A missing file counts as replaceable unless its
// folder is read-only, or, where that folder is missing too, the nearest folder
// above it; a folder in the file's place counts as replaceable, as writing into a
// folder fails on its own.
bool CanReplace(const path& file, std::string& error);
// What RemoveFile asks before it removes anything: false (and `error` the reason)
// for a folder in the file's place or a file CanReplace refuses. A file that is not
// there needs no removing.
bool CanRemove(const path& file, std::string& error);

// The temporary files of WriteFileAtomic, and the files earlier versions kept aside, carry a name of their
// own, so that those an interrupted write left behind can be told from everything else; one kept aside
// names the file it was.
bool IsOwnTemporaryName(std::string_view name);
// Tidies in `folder` the temporary files that no running write owns: those of processes that have ended,
// and those that carry this process's own number (at the start of the program it has written nothing
// yet). A file kept aside whose own place stands empty goes back into it; the rest goes only where what
// it holds stands elsewhere too (a write's new bytes, which the old file outlives; another link to it; a
// file of the folder with the same bytes). What may be the only copy of something stays.
void RemoveLeftoverTemporaries(const path& folder);

// A copy of a data file as it was read, kept beside it for good once the program writes over or removes
// it: "<file>.kept-<YYYYMMDD-HHMMSS>[-<n>]" in the file's folder, in local time. It never carries the
// extension the program reads, and the "." keeps it out of the project list.
std::string KeptCopyName(std::string_view fileName, std::time_t when, int n = 1);
bool IsKeptCopyOf(std::string_view name, std::string_view fileName);
// The kept copies of `file` in its folder.
std::vector<path> KeptCopiesOf(const path& file);
// Keeps `bytes`, what `file` held as read, under a kept copy's name, unless a kept copy of it already
// holds them: a link to `link` (where not empty) or to `file`, the first that still holds exactly those
// bytes (which costs no room), otherwise the bytes written whole. Never replaces a file.
bool KeepCopyAsRead(const path& file, std::string_view bytes, const path& link, std::string& error);

// False when the file cannot be opened or read (bytes then empty); `error`, where given, then says why
// in the words the user reads (empty for a file that is not there or is no regular file; the reason where
// the system will not tell whether it is there, FileHidden).
bool ReadFile(const path& file, std::string& bytes, std::string* error = nullptr);

// Lines ended by CR LF or a lone LF; a last line without an end counts when it is
// not empty. A CR elsewhere stays part of its line.
std::vector<std::string> SplitCrLfLines(std::string_view bytes);
// Every line followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Converts every line to cp932 and writes them with CR LF, atomically. A line that
// cp932 cannot hold, or that holds CR or LF, writes nothing: the error is the
// system's reason for an unconvertible character.
bool WriteCp932LinesAtomic(const path& file, const std::vector<std::string>& utf8Lines, std::string& error);
// The bytes WriteCp932LinesAtomic writes, without writing them.
bool EncodeCp932Lines(const std::vector<std::string>& utf8Lines, std::string& bytes, std::string& error);
// One line of such a file, in cp932 without its line end; false for a line that cp932 cannot hold or
// that holds CR or LF.
bool EncodeCp932Line(std::string_view utf8Line, std::string& bytes);

// The lines of a cp932 file, each ended by CR LF, as UTF-8. False when the bytes
// are not such a file; what they hold is then read as far as it goes and cleaned,
// so that every line returned can be written back by WriteCp932LinesAtomic:
// - a byte that is not cp932 reads as "？", as does a character cp932 cannot hold;
// - a lone CR or LF ends its line, as CR LF does, inside a text between double
//   quotes too (LineDamage::lineEnds tells which, for a reader that joins the
//   pieces of a row); a file without a single CR LF is taken to end its lines
//   with LF, or with CR when it holds no LF;
// - a NUL byte is dropped;
// - a UTF-8 byte-order mark at the start is dropped, and what follows is read as
//   UTF-8 when it is that;
// - a last line without its CR LF counts as a line.
// What DecodeCp932Lines can tell of the damage, where the caller asks.
struct LineDamage {
    // The lines themselves are in doubt: a line ended otherwise than the file's lines
    // are, or a last line cut short.
    bool linesBroken = false;
    // Line by line: not read as it was written (a byte replaced or dropped, cut short).
    std::vector<bool> damaged;
    // Line by line: its bytes as they stood between its line ends, a NUL kept, so that a line in doubt
    // can be written back as it was read. A file read as UTF-8 gives the line as read, in cp932, a NUL
    // kept there too, and a character cp932 cannot hold as its own bytes behind a 0xFF (which keeps the
    // line damaged when it is read again).
    std::vector<std::string> raw;
    // Line by line: the CR or LF that ended it alone, or 0 where CR LF or the end of the file did. A row
    // broken in two by such a byte is told by its pieces, and written back with the byte between them.
    std::vector<char> lineEnds;
};
bool DecodeCp932Lines(std::string_view bytes, std::vector<std::string>& utf8Lines, LineDamage* damage = nullptr);
// False when the file cannot be read (no lines) or DecodeCp932Lines finds it damaged.
bool ReadCp932Lines(const path& file, std::vector<std::string>& utf8Lines);

// Names of the regular files in `folder` without an extension (no "." in the
// name), never `exclude`, ascending without regard to ASCII case. Names that
// are not valid UTF-8 are left out.
std::vector<std::string> ListProjectFiles(const path& folder, const path& exclude);

// A title that can name a project file: not empty once blanks (also "　") are
// removed, no \ / : * ? " < > | . and no control character, and cp932 can hold it.
bool IsSafeTitle(std::string_view title);

bool FileExists(const path& file);  // a regular file
// True where the system will not tell whether the file stands, as a folder on its way this user may not
// search; `reason` then says why, in the words the user reads.
bool FileHidden(const path& file, std::string* reason = nullptr);
// False (and `reason` why) for a folder that stands but this user may not search or read, so that what
// it holds can be neither found nor listed.
bool FolderOpen(const path& folder, std::string& reason);
// Removes a file; a file that is not there counts as removed. A file CanRemove
// refuses stays.
bool RemoveFile(const path& file, std::string& error);
}  // namespace mv
