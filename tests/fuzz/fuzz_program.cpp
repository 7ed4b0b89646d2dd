// The whole program on a fuzzed project: the index and the two mat checks' data files, reopened
// through the project screen; every slot of both checks selected, shown, printed and saved; the
// print-all run; the project saved and reopened.
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/project_run.h"

using namespace mv;
using namespace mv::fuzz;

// The input is the index, then (after a NUL byte) the contact-pressure data file, then (after another)
// the slab data file; a data file that is empty or left out is not written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> files;
    const size_t first = input.find('\0');
    files[kIndexName] = input.substr(0, first);
    if (first != std::string::npos) {
        const size_t second = input.find('\0', first + 1);
        const std::string b1 = input.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if (!b1.empty()) files[kB1Name] = b1;
        if (second != std::string::npos && second + 1 < input.size()) files[kB2Name] = input.substr(second + 1);
    }
    ProjectRun run(files);
    run.open();
    run.walkMatChecks();
    if (!run.saveIndex()) return 0;
    run.inspectFiles();
    const ProjectState before = run.state();
    run.open();
    const ProjectState after = run.state();
    Require(after == before, Oracle::ReadBack, "the saved project reads back otherwise: " + before.difference(after));
    run.inspectWindows("the saved project was reopened");
    return 0;
}
