// What the fuzz targets hold the program to beyond "no crash", and how a broken promise is told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv::fuzz {

enum class Oracle {
    Crash,           // a plain property of a reader, codec or number routine
    SaveAfterRead,   // a file that was read can be saved (no write error in a writable folder)
    ReadBack,        // what was saved reads back as the same project
    ReportOnce,      // a damaged file is reported once per file per opening of the project
    UnreportedLoss,  // what a reader drops or changes, it reports
    ByteOrderMark,   // a UTF-8 byte-order mark in front of a file changes nothing of what is read
    Runaway,         // no "inf", "nan" or runaway number reaches a window, a sheet or a file
};

const char* OracleName(Oracle o);

// Oracles whose faults are known and being mended: while an oracle is listed here its findings are
// printed (the first few of a run) and counted, but do not stop the run. Strike an entry when its mend
// has landed, so the fuzz tests hold the program to it from then on. MORVANE_FUZZ_STRICT=1 in the
// environment enforces every oracle, listed or not, to reproduce and minimise their findings;
// MORVANE_FUZZ_STRICT=report-once,runaway-number (names as OracleName gives them) enforces those.
inline constexpr Oracle kOraclesAwaitingTheirMend[] = {
    Oracle::SaveAfterRead,
    Oracle::ReportOnce,
    Oracle::UnreportedLoss,
    Oracle::ByteOrderMark,
    Oracle::Runaway,
};

// A finding: the run stops with a report (libFuzzer keeps the input) unless the oracle awaits its mend.
void Finding(Oracle o, const std::string& what);
// Asserts a plain property.
inline void Require(bool ok, Oracle o, const std::string& what) {
    if (!ok) Finding(o, what);
}

// The numbers and texts an input brought in, which a window, a sheet or a file may show back as they
// came: digit runs that stand in texts (captions, quoted fields) and the values of the numbers.
class Echoes {
public:
    // A file of the project; data files separate quoted texts from numbers, an index is all text.
    void addIndex(std::string_view bytes);
    void addDataFile(std::string_view bytes);
    void addText(std::string_view text);

    bool digitsInText(std::string_view digits) const;
    bool value(double v) const;
    bool mentions(std::string_view lowerWord) const;  // "inf" or "nan" anywhere in the input

private:
    void addNumbers(std::string_view text);
    std::vector<std::string> digitRuns_;
    std::vector<double> values_;
    std::string lower_;
};

// Where a text was met: a text box and a file also show back the input's numbers by value.
enum class Place { Caption, Box, Sheet, File };

// "" when the text is sound, else what is wrong with it: "inf" or "nan" as a word, or a number with
// more than 12 digits before its point, that the input did not bring in.
std::string BadNumber(std::string_view text, const Echoes& echoes, Place place);

// Every maximal run of a plain decimal number in a text: [+-]digits[.digits][E[+-]digits].
std::vector<std::string_view> NumberTokens(std::string_view text);

}  // namespace mv::fuzz
