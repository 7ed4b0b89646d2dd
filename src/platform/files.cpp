#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <iterator>
#include <system_error>

#include "platform/cp932.h"
#include "platform/text.h"

namespace mv {

namespace fs = std::filesystem;

namespace {

// The reason a user reads under "ファイルに書き込めません。", "ファイルを削除できません。" or "ファイルを元に
//戻せません。": in the program's language for the causes a user can act on, the system's own words for
// the rest.
std::string reason(int err) {
    switch (err) {
    // The system refuses where the write bits would let this user write: the file is not read-only.
    case EACCES: return "アクセスが許可されていません。";
    // A flag that keeps the file (immutable) or a folder that keeps other users' files refuses whatever
    // the write bits say: the file is not read-only.
    case EPERM: return "操作が許可されていません。";
    case EROFS: return "読み取り専用の場所です。";
    case EISDIR: return "同じ名前のフォルダがあります。";
    case ENOSPC:
    case EDQUOT: return "ディスクの空き容量が足りません。";
    case EFBIG: return "ファイルが大きすぎます。";
    case ENOENT: return "フォルダが見つかりません。";
    case ENOTDIR: return "フォルダの場所に同じ名前のファイルがあります。";
    case ENAMETOOLONG: return "ファイル名が長すぎます。";
    case EILSEQ: return "ファイルに書けない文字が含まれています。";
    case EIO: return "装置の入出力エラーです。";
    case EBUSY:
    case ETXTBSY: return "ファイルが使用中です。";
    case EXDEV: return "別の装置へは移動できません。";
    case EEXIST: return "同じ名前のファイルがあります。";
    case ENOTEMPTY: return "フォルダが空ではありません。";
    case EMLINK: return "リンクの数が多すぎます。";
    case ELOOP: return "シンボリックリンクの参照が多すぎます。";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます。";
    case ENOMEM: return "メモリが足りません。";
    case ENOTSUP: return "この操作には対応していません。";
    case EINVAL: return "引数が正しくありません。";
    default: return std::generic_category().message(err);
    }
}

// Only the write bits, or a read-only file system, make a file read-only.
constexpr const char* kReadOnly = "書き込みが許可されていません（読み取り専用）。";

// Why a file that stands could not be read.
std::string readReason(int err) {
    switch (err) {
    case EACCES:
    case EPERM: return "読み取りが許可されていません。";
    case EIO: return "装置の入出力エラーです。";
    default: return std::generic_category().message(err);
    }
}

// Temporary files are named ".mv-write-<process>-<count>-new": a write's new bytes, which never hold the
// only copy of anything. Earlier versions kept a file aside as "...-of-<name>" (the file <name> of the same
// folder; "-of" alone where the name would not fit), which may, and goes back into its place where that
// stands empty, and before them the first part alone, for both kinds. The files a change keeps aside now
// carry its journal's name (journal.h). The leading "." keeps them out of the project list.
constexpr std::string_view kTemporaryPrefix = ".mv-write-";
constexpr std::string_view kNewBytes = "-new";
constexpr std::string_view kKeptOf = "-of";

bool allDigits(std::string_view s) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The superuser may write anything, so the bits themselves decide for everyone: none at all refuses. A
// user the bits leave out is refused too.
bool readOnly(const path& p, const struct stat& st, int access) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, p.c_str(), access, AT_EACCESS) != 0 && errno == EACCES;
}

// The folder a file is written, made or removed in; where it is not there yet, the nearest folder above
// it, in which it would be made. False when the place holds no folder at all: the write fails on its own.
bool folderOf(const path& file, path& folder, struct stat& st) {
    folder = file.has_parent_path() ? file.parent_path() : path(".");
    for (;;) {
        if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
        if (errno != ENOENT) return false;
        const path above = folder.has_parent_path() ? folder.parent_path() : path(".");
        if (above == folder) return false;
        folder = above;
    }
}

}  // namespace

int RenameNoReplace(const path& from, const path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system that cannot be asked so: a temporary name nobody else uses is free when it is not there.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string SystemReason(int err) { return reason(err); }

bool AnotherProcessRuns(long long pid) {
    if (pid == ::getpid() || pid <= 0 || pid > 0x7FFFFFFF) return false;
    return !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

int WriteAndFlush(int fd, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(w);
    }
    return ::fsync(fd) != 0 ? errno : 0;
}

void FlushFolder(const path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool CanReplace(const path& file, std::string& error) {
    // Writing, making or removing a file changes its folder: a read-only folder keeps its files as they
    // are, and makes none.
    path folder;
    struct stat st {};
    if (folderOf(file, folder, st) && readOnly(folder, st, W_OK | X_OK)) {
        error = kReadOnly;
        return false;
    }
    if (::stat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return true;
    // A user who may not write the file must not replace it by renaming over it either.
    if (readOnly(file, st, W_OK)) {
        error = kReadOnly;
        return false;
    }
    return true;
}

bool CanRemove(const path& file, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        error = reason(EISDIR);
        return false;
    }
    return CanReplace(file, error);
}

namespace {

// What a temporary name tells: the process that made it, and what it holds.
struct TemporaryName {
    long long pid = 0;
    enum class Holds { Unknown, NewBytes, KeptFile } holds = Holds::Unknown;
    std::string of;  // the name of the file kept aside, where it fitted
};

bool parseTemporaryName(std::string_view name, TemporaryName& t) {
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return false;
    name.remove_prefix(kTemporaryPrefix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || !allDigits(name.substr(0, dash))) return false;
    const std::string_view pid = name.substr(0, dash);
    name.remove_prefix(dash + 1);
    const size_t end = std::min(name.find('-'), name.size());
    if (!allDigits(name.substr(0, end))) return false;
    const std::string_view rest = name.substr(end);
    t = TemporaryName();
    t.pid = std::stoll(std::string(pid));
    if (rest.empty()) return true;  // an earlier version's: either kind
    if (rest == kNewBytes) {
        t.holds = TemporaryName::Holds::NewBytes;
        return true;
    }
    if (rest.substr(0, kKeptOf.size()) != kKeptOf) return false;
    t.holds = TemporaryName::Holds::KeptFile;
    if (rest.size() == kKeptOf.size()) return true;
    if (rest[kKeptOf.size()] != '-' || rest.size() == kKeptOf.size() + 1) return false;
    t.of = std::string(rest.substr(kKeptOf.size() + 1));
    return t.of != "." && t.of != ".." && t.of.find('/') == std::string::npos;
}

bool sameBytes(const path& a, const path& b) {
    std::string x, y;
    return ReadFile(a, x) && ReadFile(b, y) && x == y;
}

// Whether what a temporary file holds stands under another name too: another link to it, or a file of
// the folder (no temporary one) that holds the same bytes.
bool standsElsewhere(const path& temp, const struct stat& st) {
    if (st.st_nlink > 1) return true;
    std::error_code ec;
    for (fs::directory_iterator it(temp.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        TemporaryName other;
        std::error_code e2;
        if (parseTemporaryName(it->path().filename().string(), other) || !fs::is_regular_file(it->symlink_status(e2))) continue;
        if (sameBytes(temp, it->path())) return true;
    }
    return false;
}

}  // namespace

bool IsOwnTemporaryName(std::string_view name) {
    TemporaryName t;
    return parseTemporaryName(name, t);
}

void RemoveLeftoverTemporaries(const path& folder) {
    std::error_code ec;
    std::vector<path> leftovers;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code e2;
        if (IsOwnTemporaryName(name) && fs::is_regular_file(it->symlink_status(e2))) leftovers.push_back(it->path());
    }
    // Files kept aside go back first, so that what they hold counts as standing when the others are asked.
    std::sort(leftovers.begin(), leftovers.end());
    for (int pass = 0; pass < 2; ++pass) {
        for (const path& p : leftovers) {
            TemporaryName t;
            parseTemporaryName(p.filename().string(), t);
            if (AnotherProcessRuns(t.pid)) continue;
            struct stat st {};
            if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            if (pass == 0) {
                // A file kept aside whose own place stands empty goes back into it: it may be its only copy.
                if (!t.of.empty()) {
                    const path place = folder / t.of;
                    struct stat there {};
                    if (::lstat(place.c_str(), &there) != 0 && errno == ENOENT) RenameNoReplace(p, place);
                }
                continue;
            }
            // A write's new bytes never were the only copy of anything; what else a leftover holds goes only
            // where it stands under another name too.
            if (t.holds == TemporaryName::Holds::NewBytes || standsElsewhere(p, st)) ::unlink(p.c_str());
        }
    }
}

namespace {

// A temporary name in `dir` for a write's new bytes that no file of this process has taken yet.
path temporaryName(const path& dir) {
    static std::atomic<unsigned> counter{0};
    return dir / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + std::string(kNewBytes));
}

}  // namespace

bool WriteFileAtomicKeeping(const path& file, std::string_view bytes, const std::function<int()>& keep, std::string& error) {
    if (!CanReplace(file, error)) return false;
    const path dir = file.has_parent_path() ? file.parent_path() : path(".");
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryName(dir);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = reason(errno);
        return false;
    }
    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        error = reason(err);
        return false;
    };
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
    if (const int err = WriteAndFlush(fd, bytes)) return fail(err);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (keep)
        if (const int err = keep()) return fail(err);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail(errno);
    // Make the rename itself durable; a failure here no longer loses data.
    FlushFolder(dir);
    error.clear();
    return true;
}

bool WriteFileAtomic(const path& file, std::string_view bytes, std::string& error) { return WriteFileAtomicKeeping(file, bytes, {}, error); }

bool ReadFile(const path& file, std::string& bytes, std::string* error) {
    bytes.clear();
    if (error) error->clear();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        if (error) FileHidden(file, error);
        return false;
    }
    auto fail = [&](int err) {
        bytes.clear();
        if (error) *error = readReason(err);
        return false;
    };
    // Not blocking: what stands in the file's place may have become something else than a file since.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return fail(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        return S_ISREG(st.st_mode) ? fail(err) : false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

std::vector<std::string> SplitCrLfLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));  // not empty: start < size
            break;
        }
        size_t end = lf;
        if (end > start && bytes[end - 1] == '\r') --end;
        lines.emplace_back(bytes.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

bool EncodeCp932Line(std::string_view utf8Line, std::string& bytes) {
    return utf8Line.find_first_of("\r\n") == std::string_view::npos && Utf8ToCp932(utf8Line, bytes);
}

bool EncodeCp932Lines(const std::vector<std::string>& utf8Lines, std::string& bytes, std::string& error) {
    bytes.clear();
    for (const std::string& line : utf8Lines) {
        std::string encoded;
        if (!EncodeCp932Line(line, encoded)) {
            error = reason(EILSEQ);
            return false;
        }
        bytes += encoded;
        bytes += "\r\n";
    }
    return true;
}

bool WriteCp932LinesAtomic(const path& file, const std::vector<std::string>& utf8Lines, std::string& error) {
    std::string bytes;
    return EncodeCp932Lines(utf8Lines, bytes, error) && WriteFileAtomic(file, bytes, error);
}

namespace {

// Every character cp932 cannot hold becomes "？".
std::string holdable(const std::string& line) {
    std::string out;
    for (char32_t c : ToU32(line)) {
        std::string one;
        AppendUtf8(one, c);
        out += Cp932CanHold(one) ? one : "？";
    }
    return Cp932CanHold(out) ? out : std::string();
}

// A UTF-8 text as a cp932 line carries it: a character cp932 cannot hold goes as its own bytes behind a 0xFF,
// which no cp932 text holds. Read again, the line stays damaged until the user mends it, and the character
// is still there to be seen; written as "？" it would read as a sound text that nobody wrote.
std::string carriedInCp932(const std::string& utf8) {
    std::string out;
    for (char32_t c : ToU32(utf8)) {
        std::string one, encoded;
        AppendUtf8(one, c);
        if (Cp932CanHold(one) && Utf8ToCp932(one, encoded))
            out += encoded;
        else
            out += "\xFF" + one;
    }
    return out;
}

}  // namespace

bool DecodeCp932Lines(std::string_view bytes, std::vector<std::string>& utf8Lines, LineDamage* damage) {
    utf8Lines.clear();
    if (damage) *damage = LineDamage();
    bool clean = true;
    bool lineClean = true;  // of the line being read
    bool utf8 = false;
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        clean = false;
        bytes.remove_prefix(kByteOrderMark.size());
        utf8 = IsValidUtf8(bytes);
    }
    // Written by another system that ends its lines with LF alone, or with CR alone: its lines are still
    // lines. Without a single CR LF, LF ends the lines where there is one, else CR.
    const bool crlf = bytes.find("\r\n") != std::string_view::npos;
    const bool lf = !crlf && bytes.find('\n') != std::string_view::npos;
    const char usualEnd = lf ? '\n' : '\r';  // of a file without CR LF
    std::string asRead;  // the bytes of the line being read, nothing dropped
    auto finish = [&](std::string& raw, char lineEnd) {
        std::string line;
        if (utf8) {
            line = std::move(raw);
        } else if (!Cp932ToUtf8(raw, line)) {
            lineClean = false;
            // The decoder marks a bad byte with U+FFFD, which cp932 cannot hold: holdable() shows it as "？".
        }
        if (!Cp932CanHold(line)) {
            lineClean = false;
            line = holdable(line);
        }
        if (damage) {
            // Read as UTF-8, the line goes back in cp932 as read: a NUL stays where it stood, between the
            // characters around it, so that a row carried as read keeps its damage.
            std::string bytesOfLine;
            if (utf8) {
                for (size_t from = 0;;) {
                    const size_t nul = asRead.find('\0', from);
                    const std::string piece = asRead.substr(from, nul == std::string::npos ? std::string::npos : nul - from);
                    bytesOfLine += carriedInCp932(piece);
                    if (nul == std::string::npos) break;
                    bytesOfLine += '\0';
                    from = nul + 1;
                }
            }
            damage->raw.push_back(utf8 ? std::move(bytesOfLine) : std::move(asRead));
            damage->lineEnds.push_back(lineEnd);
        }
        asRead.clear();
        utf8Lines.push_back(std::move(line));
        if (damage) damage->damaged.push_back(!lineClean);
        clean = clean && lineClean;
        lineClean = true;
        raw.clear();
    };
    std::string raw;
    bool inLine = false;  // bytes read since the last line end
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
            finish(raw, 0);
            inLine = false;
            continue;
        }
        if (c == '\r' || c == '\n') {
            clean = false;  // only CR LF ends the lines of these files
            // A lone LF or CR left by another tool ends its line, inside a text too: a quote left open
            // must not take the lines after it into it. Whether two lines are the pieces of one row is
            // for the reader of the rows to tell (it knows what a whole row is). cp932 trail bytes are
            // never CR or LF.
            if (damage && (crlf || c != usualEnd)) damage->linesBroken = true;
            finish(raw, c);
            inLine = false;
            continue;
        }
        inLine = true;
        asRead += c;
        // A NUL byte holds no character any file of these can keep.
        if (c == '\0') {
            lineClean = false;
            continue;
        }
        raw += c;
    }
    if (inLine) {
        // The last line lacks its end: the file was cut short.
        clean = lineClean = false;
        if (damage) damage->linesBroken = true;
        finish(raw, 0);
    }
    return clean;
}

bool ReadCp932Lines(const path& file, std::vector<std::string>& utf8Lines) {
    utf8Lines.clear();
    std::string bytes;
    if (!ReadFile(file, bytes)) return false;
    return DecodeCp932Lines(bytes, utf8Lines);
}

std::vector<std::string> ListProjectFiles(const path& folder, const path& exclude) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code e2;
        if (!entry.is_regular_file(e2)) continue;
        std::string name = entry.path().filename().string();
        if (name.find('.') != std::string::npos || !IsValidUtf8(name)) continue;
        if (!exclude.empty() && fs::equivalent(entry.path(), exclude, e2)) continue;
        names.push_back(std::move(name));
    }
    auto folded = [](const std::string& s) {
        std::string f = s;
        for (char& c : f)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return f;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const std::string fa = folded(a), fb = folded(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

bool IsSafeTitle(std::string_view title) {
    if (!IsValidUtf8(title)) return false;
    bool visible = false;
    for (char32_t c : ToU32(title)) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
        if (c < 0x80 && std::string_view("\\/:*?\"<>|.").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
        if (c != U' ' && c != U'\u3000') visible = true;
    }
    return visible && Cp932CanHold(title);
}

bool FileExists(const path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool FileHidden(const path& file, std::string* why) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 || errno != EACCES) return false;
    if (why) *why = readReason(EACCES);
    return true;
}

bool FolderOpen(const path& folder, std::string& why) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno != EACCES) return true;
    } else if (!S_ISDIR(st.st_mode) || ::faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) == 0 || errno != EACCES) {
        return true;
    }
    why = reason(EACCES);
    return false;
}

void FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool RemoveFile(const path& file, std::string& error) {
    if (!CanRemove(file, error)) return false;
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) {
        error = reason(ec.value());
        return false;
    }
    error.clear();
    return true;
}

std::string KeptCopyName(std::string_view fileName, std::time_t when, int n) {
    std::tm local {};
    ::localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string(fileName) + ".kept-" + stamp;
    if (n > 1) name += "-" + std::to_string(n);
    return name;
}

bool IsKeptCopyOf(std::string_view name, std::string_view fileName) {
    const std::string head = std::string(fileName) + ".kept-";
    if (name.size() <= head.size() || name.substr(0, head.size()) != head) return false;
    // The stamp, and the number where one second held several copies.
    const std::string_view rest = name.substr(head.size());
    if (rest.size() < 15 || !allDigits(rest.substr(0, 8)) || rest[8] != '-' || !allDigits(rest.substr(9, 6))) return false;
    return rest.size() == 15 || (rest[15] == '-' && allDigits(rest.substr(16)));
}

std::vector<path> KeptCopiesOf(const path& file) {
    std::vector<path> copies;
    const path dir = file.has_parent_path() ? file.parent_path() : path(".");
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (IsKeptCopyOf(it->path().filename().string(), name) && fs::is_regular_file(it->symlink_status(e2)))
            copies.push_back(it->path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

bool KeepCopyAsRead(const path& file, std::string_view bytes, const path& link, std::string& error) {
    error.clear();
    auto holds = [&](const path& p) {
        std::string held;
        return ReadFile(p, held) && held == bytes;
    };
    for (const path& copy : KeptCopiesOf(file))
        if (holds(copy)) return true;
    const path dir = file.has_parent_path() ? file.parent_path() : path(".");
    const std::string name = file.filename().string();
    // A link costs no room, where a file still holds exactly the bytes as read; otherwise they are written.
    const path from = !link.empty() && holds(link) ? link : holds(file) ? file : path();
    const bool linkable = !from.empty();
    const std::time_t now = std::time(nullptr);
    int err = EEXIST;
    for (int n = 1; n <= 100 && err == EEXIST; ++n) {
        const path copy = dir / KeptCopyName(name, now, n);
        if (linkable && ::link(from.c_str(), copy.c_str()) == 0) {
            err = 0;
        } else {
            err = linkable ? errno : 0;
            if (err != 0 && err != EPERM && err != EMLINK && err != ENOTSUP && err != EOPNOTSUPP && err != ENOSYS) continue;
            // No link to be had: the bytes as read are written whole under the copy's name, never over a file.
            const path temp = temporaryName(dir);
            std::string why;
            if (!WriteFileAtomic(temp, bytes, why)) {
                error = why;
                return false;
            }
            err = RenameNoReplace(temp, copy);
            if (err != 0) ::unlink(temp.c_str());
        }
    }
    if (err != 0) error = reason(err);
    return err == 0;
}

}  // namespace mv
