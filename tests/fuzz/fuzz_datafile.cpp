// A check's data file: a fuzzed contact-pressure or slab data file under a sound index, read as the
// project opens, its first slab shown and saved again, then the project reopened.
#include <cstdint>
#include <string>

#include "fuzz/project_run.h"
#include "platform/files.h"
#include "platform/text.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

// Both mat checks marked, each with six captioned, saved slots.
std::string soundIndex() {
    std::string s = " 1 \r\n 1 \r\n";
    for (int i = 0; i < 6; ++i) s += " 0 \r\n";
    for (int block = 0; block < 2; ++block) {
        for (int k = 1; k <= 6; ++k) s += "S" + std::to_string(k) + "\r\n";
        for (int k = 1; k <= 6; ++k) s += " 1 \r\n";
    }
    return s;
}

}  // namespace

// The first byte chooses the check (even: contact pressure, odd: slab); the rest is its data file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool slab = data[0] & 1;
    const std::string name = slab ? kB2Name : kB1Name;
    const std::string shortName = name.substr(name.find('/') + 1);
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    ProjectRun run({{kIndexName, soundIndex()}, {name, input}});

    run.open();
    const ProjectState opened = run.state();
    const int reports = run.formatReports(shortName);
    Require(reports <= 1, Oracle::ReportOnce, shortName + " reported " + std::to_string(reports) + " times on opening");
    std::vector<std::string> lines;
    DecodeCp932Lines(input, lines);
    if (reports == 0)
        Require(lines.size() <= 6, Oracle::UnreportedLoss, shortName + " has " + std::to_string(lines.size()) + " lines, read without a report");

    // The check opens on its first saved slab; 変更 and 保存 store it again.
    const std::string form = slab ? "Form4" : "Form3";
    if (run.click(slab ? "Form2.opt_b2" : "Form2.opt_b1")) {
        run.inspectWindows("the check opened");
        run.click(form + ".cmd_C");
        run.click(form + ".cmd_H");
        run.inspectWindows("the slab was saved");
    }
    Require(run.formatReports(shortName) <= 1, Oracle::ReportOnce, shortName + " reported again while the project was open");

    if (!run.saveIndex()) return 0;
    std::string saved;
    ReadFile(run.program().file(name), saved);
    const bool rewritten = saved != input;
    const ProjectState before = run.state();
    run.open();
    if (rewritten) Require(run.formatReports(shortName) == 0, Oracle::ReadBack, "the saved " + shortName + " is reported damaged");
    const ProjectState after = run.state();
    Require(after == before, Oracle::ReadBack, "the saved project reads back otherwise: " + before.difference(after));
    run.inspectFiles();

    // The same file behind a byte-order mark opens as the same project, unless the mark makes it a
    // UTF-8 file (it is one, and not all ASCII).
    const std::string bom = "\xEF\xBB\xBF";
    if (input.compare(0, bom.size(), bom) != 0 && (!IsValidUtf8(input) || ascii(input))) {
        ProjectRun marked({{kIndexName, soundIndex()}, {name, bom + input}});
        marked.open();
        const ProjectState withMark = marked.state();
        Require(withMark == opened, Oracle::ByteOrderMark, "a byte-order mark changes the project: " + opened.difference(withMark));
    }
    return 0;
}
