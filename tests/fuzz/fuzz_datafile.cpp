// A check's data file: a fuzzed data file of any check under a sound index, read as the project opens,
// its first element shown, its sheet previewed and the element saved again, then the project reopened
// and that element chosen again. The file is damaged line by line too (line_mutator.h).
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/line_mutator.h"
#include "fuzz/project_run.h"
#include "platform/datafile.h"
#include "platform/files.h"
#include "shared/slot_panel.h"
#include "platform/text.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

// The one check marked, every slot of it captioned and saved.
std::string soundIndex(const CheckWindow& c) {
    std::string s;
    for (int i = 0; i < 8; ++i) s += i == c.mark ? " 1 \r\n" : " 0 \r\n";
    for (int k = 1; k <= c.slots; ++k) s += "S" + std::to_string(k) + "\r\n";
    for (int k = 1; k <= c.slots; ++k) s += " 1 \r\n";
    return s;
}

}  // namespace

// Lines of the data file, its first byte (the check) left as it is.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return MutateLines(data, size, maxSize, seed, FileLayout::FileAfterByte);
}

// The first byte chooses the check (modulo 6: b1, b2, b3, n1, n2, d1); the rest is its data file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const CheckWindow& check = Checks()[data[0] % Checks().size()];
    const std::string& name = check.dataName;
    const std::string shortName = ShortName(name);
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string index = soundIndex(check);
    ProjectRun run({{kIndexName, index}, {name, input}});

    run.open();
    const ProjectState opened = run.state();
    const int reports = run.formatReports(shortName);
    Require(reports <= 1, Oracle::ReportOnce, shortName + " reported " + std::to_string(reports) + " times on opening");
    std::vector<std::string> lines;
    DecodeCp932Lines(input, lines);
    if (reports == 0)
        Require(lines.size() <= static_cast<size_t>(check.slots), Oracle::UnreportedLoss,
                shortName + " has " + std::to_string(lines.size()) + " lines, read without a report");

    // The check opens on its first saved element; 表示 shows it, 変更 and 保存 store it again.
    if (run.choose(check)) {
        run.inspectWindows("the check opened");
        run.preview(check, "the first element");
        run.saveSelected(check);
        run.inspectWindows("the element was saved");
    }
    Require(run.formatReports(shortName) <= 1, Oracle::ReportOnce, shortName + " reported again while the project was open");

    if (!run.saveIndex()) return 0;
    std::string saved;
    ReadFile(run.program().file(name), saved);
    const bool rewritten = saved != input;
    ProjectState before = run.state();
    run.open();
    // A row kept as the input held it keeps its damage (a bar name of no list, or the line as it was
    // read), reported at every opening until the user mends it; that is the one report a saved file may
    // bring. Every other line the program wrote reads whole, and the element it stored is clean.
    if (rewritten && run.formatReports(shortName) != 0) {
        std::set<std::string> carried;
        for (const FileLine& l : FileLines(input))
            for (std::string& form : CarriedForms(l)) carried.insert(std::move(form));
        const std::vector<FileLine> savedLines = FileLines(saved);
        SlotPanel& panel = run.panel(check);
        bool explained = false;
        for (size_t k = 0; k < savedLines.size(); ++k) {
            std::vector<Value> row;
            const bool decodes = !savedLines[k].damaged && DecodeLine(savedLines[k].text, check.fields, row);
            const bool whole = ReadsWhole(check, savedLines[k], panel.rowMalformed);
            const std::string slot = shortName + " line " + std::to_string(k + 1);
            Require(decodes || carried.count(savedLines[k].bytes), Oracle::ReadBack, "the saved " + slot + " does not read whole");
            Require(whole || !run.stored(check.tag, static_cast<int>(k) + 1), Oracle::ReadBack,
                    "the element the program stored as " + slot + " does not read whole");
            explained = explained || !whole;
        }
        Require(explained, Oracle::ReadBack, "the saved " + shortName + " is reported damaged");
    }
    run.requireOwnFilesUnreported();
    ProjectState after = run.state();
    // What the program wrote reads back as it was; a data file no write changed is placed again against the
    // index the run wrote.
    const bool untouched = run.asGiven(check);
    if (!untouched) Require(after == before, Oracle::ReadBack, "the saved project reads back otherwise: " + before.difference(after));
    if (untouched) {
        const ProjectState written = before.withoutCheck(check.form, check.tag), writtenAfter = after.withoutCheck(check.form, check.tag);
        Require(writtenAfter == written, Oracle::ReadBack, "the saved project reads back otherwise: " + written.difference(writtenAfter));
        before = before.withoutRowsNamingNoElement(check.tag, check.markField), after = after.withoutRowsNamingNoElement(check.tag, check.markField);
        Require(after == before, Oracle::PlacedAgainAlike, "a data file no write changed is placed otherwise against the saved index: " + before.difference(after));
    }
    run.inspectFiles();
    run.recheckSaved();

    // The same file behind a byte-order mark opens as the same project, unless the mark makes it a
    // UTF-8 file (it is one, and not all ASCII).
    const std::string bom = "\xEF\xBB\xBF";
    if (input.compare(0, bom.size(), bom) != 0 && (!IsValidUtf8(input) || ascii(input))) {
        ProjectRun marked({{kIndexName, index}, {name, bom + input}});
        marked.open();
        const ProjectState withMark = marked.state();
        Require(withMark == opened, Oracle::ByteOrderMark, "a byte-order mark changes the project: " + opened.difference(withMark));
    }
    return 0;
}
