// The C library's fortified open would stand in the way of the one defined here.
#undef _FORTIFY_SOURCE
#include "failing_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace mv::test {
namespace {

// Guards both the fault list and the count. It is not recursive, so nothing done while it is held
// may open, write, rename or remove a file: that call would come back into failing() and lock it
// again.
std::mutex guard;
std::vector<Fault>& faults() {
    static std::vector<Fault> all;
    return all;
}

struct Counting {
    bool on = false;
    AtCall what = AtCall::Count;
    int at = 0;
    int calls = 0;
    std::map<std::string, int> each;
};
Counting counting;

// Whether this call is one to fail; it counts against its fault, and against the count.
bool failing(const char* call, const char* from, int& error, bool alsoUnlink = false) {
    std::lock_guard<std::mutex> lock(guard);
    if (counting.on) {
        // Raised before the faults are looked at, so a call that a fault fails is counted too, and
        // the first call is number 1.
        const int n = ++counting.calls;
        ++counting.each[call];
        // _exit runs no destructors or exit handlers, so the disk stays as the calls before this
        // one left it.
        if (counting.what == AtCall::EndProcess && n == counting.at) ::_exit(kEndedAtCall);
        // With at = 3, calls 3 and 4 fail and call 5 goes on to the faults. These two return early
        // and use up no fault's times.
        if (counting.what == AtCall::FailTwo && (n == counting.at || n == counting.at + 1)) {
            error = EIO;
            return true;
        }
    }
    for (Fault& f : faults()) {
        // A spent fault stays in the list and is passed over; -1 never reaches 0, because only
        // positive times are lowered.
        if ((f.call != call && !(alsoUnlink && f.call == "unlink")) || f.times == 0) continue;
        // write and fsync have no path to give, so a fault that asks for any fromHas or fromEnds
        // cannot match them.
        const std::string path = from ? from : "";
        if (path.find(f.fromHas) == std::string::npos) continue;
        // The size is compared first because the unsigned subtraction would wrap for a path
        // shorter than the ending.
        if (path.size() < f.fromEnds.size() || path.compare(path.size() - f.fromEnds.size(), f.fromEnds.size(), f.fromEnds) != 0) continue;
        // The first matching fault in the order set answers the call, and only its times goes
        // down.
        if (f.times > 0) --f.times;
        error = f.error;
        return true;
    }
    return false;
}

// RTLD_NEXT looks past this binary's own definition; calling the function by name here would
// recurse without end.
template <class F> F real(const char* name) { return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name)); }

int openCounted(const char* name, const char* file, int flags, mode_t mode) {
    int error = 0;
    // Opens without O_CREAT, such as plain reads, are neither counted nor failed. Both names count
    // as "open".
    if ((flags & O_CREAT) && failing("open", file, error)) {
        errno = error;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    static const Open next = real<Open>("open");
    static const Open next64 = real<Open>("open64");
    return (std::strcmp(name, "open64") == 0 ? next64 : next)(file, flags, mode);
}

}  // namespace

void FailCalls(const Fault& fault) {
    std::lock_guard<std::mutex> lock(guard);
    faults().push_back(fault);
}

void FailNoMore() {
    std::lock_guard<std::mutex> lock(guard);
    faults().clear();
}

void CountCalls(AtCall what, int at) {
    std::lock_guard<std::mutex> lock(guard);
    // Replacing the whole state restarts the numbering and empties the tallies; faults already set
    // stay in force.
    counting = Counting{true, what, at, 0, {}};
}

int CountNoMore(std::string* each) {
    std::lock_guard<std::mutex> lock(guard);
    const int n = counting.calls;
    if (each) {
        each->clear();
        // The map keeps its keys sorted, so the text runs by name and not by time: "fsync 1, open
        // 2, rename 1".
        for (const auto& [call, times] : counting.each) *each += (each->empty() ? "" : ", ") + call + " " + std::to_string(times);
    }
    counting = Counting{};
    return n;
}

}  // namespace mv::test

extern "C" {

int open(const char* file, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    return mv::test::openCounted("open", file, flags, mode);
}

int open64(const char* file, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    return mv::test::openCounted("open64", file, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    int error = 0;
    // The standard streams are the test's own output, no file of the program's.
    if (fd > 2 && mv::test::failing("write", nullptr, error)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, bytes, count);
}

int fsync(int fd) {
    int error = 0;
    if (mv::test::failing("fsync", nullptr, error)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<int (*)(int)>("fsync");
    return next(fd);
}

// noexcept agrees with the C library's own declaration, which this definition must match.
int rename(const char* from, const char* to) noexcept {
    int error = 0;
    if (mv::test::failing("rename", from, error)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept {
    int error = 0;
    // Counted as "rename", so one fault covers both calls. Only the source path is matched, as
    // given, without fromDir.
    if (mv::test::failing("rename", from, error)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return next(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) noexcept {
    int error = 0;
    if (mv::test::failing("link", from, error)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<int (*)(const char*, const char*)>("link");
    return next(from, to);
}

int unlink(const char* file) noexcept {
    int error = 0;
    if (mv::test::failing("unlink", file, error)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<int (*)(const char*)>("unlink");
    return next(file);
}

// The C library's remove, which std::filesystem::remove calls, unlinks inside itself: it is a call of its
// own here, failing as unlink does.
int remove(const char* file) noexcept {
    int error = 0;
    // The last argument lets an "unlink" fault catch this call, though the tally lists it as
    // "remove". With Fault{"unlink", "", "/f", 1, EBUSY}, removing ".../f" fails once, times drops
    // to 0, and the next try passes through.
    if (mv::test::failing("remove", file, error, true)) {
        errno = error;
        return -1;
    }
    static const auto next = mv::test::real<int (*)(const char*)>("remove");
    return next(file);
}

}  // extern "C"
