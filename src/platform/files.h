// Files of the program's folder: whole-or-nothing writes, cp932 line files,
// the project list and safe project titles. Paths carry UTF-8 names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

using std::filesystem::path;

// Writes into a new temporary file in the target's folder, flushes it to disk and
// renames it over the target. On failure the target is untouched, the temporary
// file is removed and `error` says why.
bool WriteFileAtomic(const path& file, std::string_view bytes, std::string& error);

// False when the file cannot be opened or read (bytes then empty).
bool ReadFile(const path& file, std::string& bytes);

// Lines ended by CR LF or a lone LF; a last line without an end counts when it is
// not empty. A CR elsewhere stays part of its line.
std::vector<std::string> SplitCrLfLines(std::string_view bytes);
// Every line followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Converts every line to cp932 and writes them with CR LF, atomically. A line that
// cp932 cannot hold, or that holds CR or LF, writes nothing: error "cannot encode".
bool WriteCp932LinesAtomic(const path& file, const std::vector<std::string>& utf8Lines, std::string& error);

// False when the file cannot be read, or holds bytes that are not cp932; in the
// second case every line is still returned, each bad byte as "？", so that what
// was read can be written back whole once the damage has been reported.
bool ReadCp932Lines(const path& file, std::vector<std::string>& utf8Lines);

// Names of the regular files in `folder` without an extension (no "." in the
// name), never `exclude`, ascending without regard to ASCII case. Names that
// are not valid UTF-8 are left out.
std::vector<std::string> ListProjectFiles(const path& folder, const path& exclude);

// A title that can name a project file: not empty once blanks (also "　") are
// removed, no \ / : * ? " < > | . and no control character, and cp932 can hold it.
bool IsSafeTitle(std::string_view title);

bool FileExists(const path& file);  // a regular file
// Removes a file; a file that is not there counts as removed.
bool RemoveFile(const path& file, std::string& error);

}  // namespace mv
