#include "failing_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace mv::test {
namespace {

std::mutex guard;
std::vector<Fault>& faults() {
    static std::vector<Fault> all;
    return all;
}

// Whether this call is one to fail; it counts against its fault.
bool failing(const char* call, const char* from, int& error) {
    std::lock_guard<std::mutex> lock(guard);
    for (Fault& f : faults()) {
        if (f.call != call || f.times == 0) continue;
        const std::string path = from ? from : "";
        if (path.find(f.fromHas) == std::string::npos) continue;
        if (path.size() < f.fromEnds.size() || path.compare(path.size() - f.fromEnds.size(), f.fromEnds.size(), f.fromEnds) != 0) continue;
        if (f.times > 0) --f.times;
        error = f.error;
        return true;
    }
    return false;
}

template <class F> F real(const char* name) { return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name)); }

}  // namespace

void FailCalls(const Fault& fault) {
    std::lock_guard<std::mutex> lock(guard);
    faults().push_back(fault);
}

void FailNoMore() {
    std::lock_guard<std::mutex> lock(guard);
    faults().clear();
}

}  // namespace mv::test

extern "C" {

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

}  // extern "C"
