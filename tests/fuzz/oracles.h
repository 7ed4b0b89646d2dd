// What the fuzz targets hold the program to beyond "no crash", and how a broken promise is told.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mv::fuzz {

enum class Oracle {
    Property,        // a plain property of a reader, codec or number routine
    SaveAfterRead,   // a file that was read can be saved (no write error in a writable folder)
    ReadBack,        // what was saved reads back as the same project
    ReportOnce,      // a damaged file is reported once per file per opening of the project
    UnreportedLoss,  // what a reader drops or changes, it reports
    ByteOrderMark,   // a UTF-8 byte-order mark in front of a cp932 file changes nothing of what is read
    Runaway,         // no "inf", "nan" or runaway number reaches a window, a sheet or a file
    OwnCheck,        // an element the program stored passes its own check: chosen again it is accepted
                     // and shows what was stored, and saved again it is stored unchanged
    RowsKept,        // an element row that a data file held whole is still in it after a save or a delete,
                     // but for the row of the slot the user changed and saved, or deleted
    OwnFileReported,    // a file the program wrote is reported at the next opening only where it still carries
                        // a row that was read damaged; an index it wrote never is
    CarriedAsRead,      // a row read damaged is written back byte for byte as it was read, in the slot that
                        // holds it, until the user saves into that slot or deletes it; every line the program
                        // writes that does not read whole is such a row
    TickedOverNothing,  // no slot stands ticked without a caption, or over a row that holds no element
    JudgedDamaged,      // an element whose row was read damaged is judged nowhere: chosen, its window shows no
                        // result caption, and no sheet drawn of it (preview, shown page, print-all) states a
                        // verdict of it ("∴O.K", "∴NG", "O.K", "OK", "NG", "… とする")
    ContentKept,        // a row that holds anything beyond empty fields, read whole or damaged, is still in its
                        // file after every save and delete that did not go into its slot; only a repeat of a
                        // row placed, a damaged row left out where the slots run short, or a damaged row
                        // whose bytes as read stand in a kept copy of the file, may go
    SplitRowPiece,      // no slot shows a piece of a row split by a lone CR or LF (two pieces that each read
                        // short of a row, and joined read as one) as an element under a caption
    DamagedMarkCaption,  // a slot holding a row read damaged never takes that row's mark as its caption where
                         // a readable line of the index gives the slot a caption and no line gives that mark
    CopiesStanding,      // copies of one element read whole (two rows alike) each keep a slot under a caption
                         // after every action, and a line in the file after every write
    GivenCaptionKept,    // a caption a readable line of the index gives a slot whose row holds anything stays
                         // there, ticked, until the user saves into that slot or deletes it
    OtherFilesUntouched,  // a save or delete in one check changes no other check's data file, nor its kept copies
    NoQuestionMark,       // no write puts a "？" in a file where no file of the project held one: a byte no
                          // cp932 text holds is never written as "？"
    OpenLastRow,          // a last row lacking its line end after a number is written back so, and reported at
                          // every opening, until the user saves into its slot or a row follows it
    PlacedAgainAlike,     // a data file no write changed, placed again against the index a write left, gives
                          // the same captions, ticks and rows read whole as before
                          // (the last: oracles.cpp counts the oracles to it)
};

const char* OracleName(Oracle o);

// Oracles whose faults are known and being mended: while an oracle is listed here its findings are
// printed (each kind once a run: the message with its digits left out) and counted, but do not stop the run; list one only until its mend
// lands, so the fuzz tests hold the program to it from then on. MORVANE_FUZZ_STRICT=1 in the
// environment enforces every oracle, listed or not, to reproduce and minimise their findings;
// MORVANE_FUZZ_STRICT=report-once,runaway-number (names as OracleName gives them) enforces those.
inline constexpr std::array<Oracle, 1> kOraclesAwaitingTheirMend{Oracle::PlacedAgainAlike};

// A finding: the run stops with a report (libFuzzer keeps the input) unless the oracle awaits its mend.
void Finding(Oracle o, const std::string& what);
// A folder that a finding removes before it stops the run, while this object lives: the program
// folder of a run under way, which the run's own end would have removed.
class RemovedAtFinding {
public:
    explicit RemovedAtFinding(std::string folder);
    ~RemovedAtFinding();
    RemovedAtFinding(const RemovedAtFinding&) = delete;
    RemovedAtFinding& operator=(const RemovedAtFinding&) = delete;

private:
    std::string folder_;
};

// Asserts a plain property.
inline void Require(bool ok, Oracle o, const std::string& what) {
    if (!ok) Finding(o, what);
}

// What an input brought in, which a window, a sheet or a file may show back as it came: its runs of
// digits and its words as written, and the values of its numbers.
class Echoes {
public:
    void add(std::string_view bytes);  // a file of the project as written

    bool digits(std::string_view run) const;          // a run of digits (no leading zeros) within one of the input's
    bool token(std::string_view token) const;          // as written, letters in any case
    bool value(double v) const;                        // the value of one of the input's numbers
    bool mentions(std::string_view lowerWord) const { return token(lowerWord); }

private:
    std::vector<std::string> digitRuns_;
    std::vector<double> values_;
    std::string lower_;
};

// "" when the text is sound, else what is wrong with it: "inf" or "nan" as a word, or a number of 1E+12
// or more in magnitude (more than 12 digits before its point), that the input did not bring in. A
// number the input brought in may come back as it was written, or as the program writes a stored
// number (NumberToText); a pattern's rounding of it (Format) is the program's own and counts.
std::string BadNumber(std::string_view text, const Echoes& echoes);

inline bool ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Every maximal run of a decimal number in a text: [+-]digits[.digits][E[+-]digits], where E is one of
// exponentLetters (the lenient reader also takes D; the program writes only E).
std::vector<std::string_view> NumberTokens(std::string_view text, std::string_view exponentLetters = "Ee");

}  // namespace mv::fuzz
