#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/cp932.h"
#include "platform/text.h"

namespace mv {

namespace fs = std::filesystem;

namespace {

std::string reason(int err) { return std::generic_category().message(err); }

}  // namespace

bool WriteFileAtomic(const path& file, std::string_view bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    const path dir = file.has_parent_path() ? file.parent_path() : path(".");
    path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A short name of its own, so any target name that fits also has a temporary file;
        // the leading "." keeps it out of the project list.
        temp = dir / (".mv-write-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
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
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<size_t>(w);
    }
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail(errno);
    // Make the rename itself durable; a failure here no longer loses data.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    error.clear();
    return true;
}

bool ReadFile(const path& file, std::string& bytes) {
    bytes.clear();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        bytes.clear();
        return false;
    }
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

bool WriteCp932LinesAtomic(const path& file, const std::vector<std::string>& utf8Lines, std::string& error) {
    std::string bytes;
    for (const std::string& line : utf8Lines) {
        std::string encoded;
        if (line.find_first_of("\r\n") != std::string::npos || !Utf8ToCp932(line, encoded)) {
            error = "cannot encode";
            return false;
        }
        bytes += encoded;
        bytes += "\r\n";
    }
    return WriteFileAtomic(file, bytes, error);
}

bool ReadCp932Lines(const path& file, std::vector<std::string>& utf8Lines) {
    utf8Lines.clear();
    std::string bytes;
    if (!ReadFile(file, bytes)) return false;
    bool clean = true;
    // cp932 trail bytes are never CR or LF, so the lines can be split before decoding.
    for (const std::string& raw : SplitCrLfLines(bytes)) {
        std::string line;
        if (!Cp932ToUtf8(raw, line)) {
            clean = false;
            // The decoder marks a bad byte with U+FFFD, which cp932 cannot hold: left in, it would
            // make every later write of the file fail.
            static const std::string kBad = "\xEF\xBF\xBD", kShown = "？";
            for (size_t at = line.find(kBad); at != std::string::npos; at = line.find(kBad, at + kShown.size()))
                line.replace(at, kBad.size(), kShown);
        }
        utf8Lines.push_back(std::move(line));
    }
    return clean;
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

bool RemoveFile(const path& file, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(file, ec))) {
        error = "not a file";
        return false;
    }
    ec.clear();
    fs::remove(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    error.clear();
    return true;
}

}  // namespace mv
