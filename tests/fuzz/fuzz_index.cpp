// The project index: a fuzzed index reopened through the project screen, saved, and reopened again.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/line_mutator.h"
#include "fuzz/project_run.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/numbers.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

std::string trimmed(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t') t += c;
    return t;
}

// The lines of an index as the reader sees them.
std::vector<std::string> decodedLines(const std::string& bytes) {
    std::vector<std::string> out;
    DecodeCp932Lines(bytes, out);
    return out;
}

// A saved index keeps every line that was read without a report: a caption as it stands, a flag as
// the same truth written " 1 " or " 0 ".
std::string lossBetween(const std::vector<std::string>& read, const std::vector<std::string>& saved) {
    if (read.size() != saved.size())
        return std::to_string(read.size()) + " lines read, " + std::to_string(saved.size()) + " saved";
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i] == saved[i]) continue;
        const std::string t = trimmed(read[i]);
        const bool flag = (saved[i] == " 1 " || saved[i] == " 0 ") && (t == "0" || t == "1" || t == "-1");
        if (flag && (Val(t) != 0) == (saved[i] == " 1 ")) continue;
        return "line " + std::to_string(i + 1) + " \"" + read[i] + "\" saved as \"" + saved[i] + "\"";
    }
    return "";
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return MutateLines(data, size, maxSize, seed, FileLayout::OneFile);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ProjectRun run({{kIndexName, input}});
    run.open();
    const int reports = run.formatReports(kTitle);
    Require(reports <= 1, Oracle::ReportOnce, "the index reported " + std::to_string(reports) + " times on opening");
    const ProjectState read = run.state();

    if (!run.saveIndex()) return 0;  // the write failure is a finding of its own
    std::string saved;
    ReadFile(run.program().file(kIndexName), saved);
    // A slot the index marks saved whose data file is missing is reported by that file's name, and its
    // caption goes with it.
    int missing = 0;
    for (const CheckWindow& c : Checks()) missing += run.formatReports(ShortName(c.dataName));
    if (reports == 0 && missing == 0) {
        const std::string loss = lossBetween(decodedLines(input), decodedLines(saved));
        Require(loss.empty(), Oracle::UnreportedLoss, "the index was read without a report, but " + loss);
    }
    Require(run.state() == read, Oracle::ReadBack, "saving the index changed the project: " + read.difference(run.state()));

    run.open();
    Require(run.formatReports(kTitle) == 0, Oracle::ReadBack, "the saved index is reported damaged");
    const ProjectState back = run.state();
    Require(back == read, Oracle::ReadBack, "the saved index reads back otherwise: " + read.difference(back));
    run.inspectWindows("the saved index was reopened");

    run.saveIndex();
    std::string again;
    ReadFile(run.program().file(kIndexName), again);
    Require(again == saved, Oracle::ReadBack, "saving the reopened index writes other bytes");
    run.inspectFiles();

    // The same index behind a byte-order mark opens as the same project, unless the mark makes it
    // a UTF-8 file (it is one, and not all ASCII).
    const std::string bom = "\xEF\xBB\xBF";
    if (input.compare(0, bom.size(), bom) != 0 && (!IsValidUtf8(input) || ascii(input))) {
        ProjectRun marked({{kIndexName, bom + input}});
        marked.open();
        const ProjectState withMark = marked.state();
        Require(withMark == read, Oracle::ByteOrderMark, "a byte-order mark changes the project: " + read.difference(withMark));
    }
    return 0;
}
