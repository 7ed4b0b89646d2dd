// Calls of the system that a test makes fail, as a preloaded library would: the test binary's own rename,
// renameat2, link and unlink stand in front of the C library's and pass every call through to it, but
// those that a fault set here names.
#pragma once

#include <string>

namespace mv::test {

struct Fault {
    std::string call;      // "rename" (rename and renameat2), "link" or "unlink"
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

}  // namespace mv::test
