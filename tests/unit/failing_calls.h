// Calls of the system that a test makes fail, as a preloaded library would: the test binary's own open,
// write, fsync, rename, renameat2, link, unlink and remove stand in front of the C library's (remove is
// also what std::filesystem::remove reaches) and pass every call through to it, but those that a fault
// set here names, or the one a count set here reaches.
#pragma once

#include <string>

namespace mv::test {

struct Fault {
    std::string call;      // "rename" (rename and renameat2), "link" or "unlink" (unlink and remove)
    std::string fromHas;   // a call whose first path holds this (any, where empty)
    std::string fromEnds;  // and ends with this
    int times = 1;         // how many such calls fail; -1 for all of them
    int error = 5;         // the errno they fail with (EIO)
};

// Sets the faults from now on; FailNoMore ends them all. A scope's faults end with it.
void FailCalls(const Fault& fault);
void FailNoMore();
struct FailingCalls {
    explicit FailingCalls(const Fault& fault) { FailCalls(fault); }
    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;
    ~FailingCalls() { FailNoMore(); }
};

// From now on every file call is counted: an open that may create a file, a write to a file (not to the
// standard streams), fsync, rename, renameat2, link, unlink and remove. At call `at` (from 1), where
// asked, the process ends before the call takes effect (its exit status kEndedAtCall), or that call and
// the next fail with EIO.
enum class AtCall { Count, EndProcess, FailTwo };
constexpr int kEndedAtCall = 86;
void CountCalls(AtCall what = AtCall::Count, int at = 0);
// The calls counted since, and the count ended; `each`, where given, has them call by call ("open 2, …").
int CountNoMore(std::string* each = nullptr);

}  // namespace mv::test
