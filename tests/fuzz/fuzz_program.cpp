// The whole program on a fuzzed project: the index and the data files of every check, reopened
// through the project screen; in every check a copy of a saved element saved and deleted again, every
// slot selected, shown, printed and saved; the print-all run; the project saved and reopened; and every
// element the walk stored chosen again.
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/line_mutator.h"
#include "fuzz/project_run.h"

using namespace mv;
using namespace mv::fuzz;

// Lines of one file at a time: the index or a data file, the NULs between them kept.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return MutateLines(data, size, maxSize, seed, FileLayout::FilesAfterNul);
}

// The input is the index, then after a NUL byte each the data files of b1, b2, b3, n1, n2 and d1 in
// turn; a data file that is empty or left out is not written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> files;
    size_t at = input.find('\0');
    files[kIndexName] = input.substr(0, at);
    for (const CheckWindow& c : Checks()) {
        if (at == std::string::npos) break;
        const size_t next = input.find('\0', at + 1);
        const std::string bytes = input.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (!bytes.empty()) files[c.dataName] = bytes;
        at = next;
    }
    ProjectRun run(files);
    run.open();
    run.walkChecks();
    if (!run.saveIndex()) return 0;
    run.inspectFiles();
    ProjectState before = run.state();
    run.open();
    run.requireOwnFilesUnreported();
    ProjectState after = run.state();
    // What the program wrote reads back as it was; a data file no write changed is placed again against the
    // index the run wrote.
    ProjectState written = before, writtenAfter = after;
    for (const CheckWindow& c : Checks())
        if (run.asGiven(c)) written = written.withoutCheck(c.form, c.tag), writtenAfter = writtenAfter.withoutCheck(c.form, c.tag);
    Require(writtenAfter == written, Oracle::ReadBack, "the saved project reads back otherwise: " + written.difference(writtenAfter));
    for (const CheckWindow& c : Checks())
        if (run.asGiven(c)) before = before.withoutRowsNamingNoElement(c.tag, c.markField), after = after.withoutRowsNamingNoElement(c.tag, c.markField);
    Require(after == before, Oracle::PlacedAgainAlike, "a data file no write changed is placed otherwise against the saved index: " + before.difference(after));
    run.inspectWindows("the saved project was reopened");
    run.recheckSaved();
    run.inspectFiles();
    return 0;
}
