/*
 * Takes in each broken promise and decides whether the run ends, and judges whether a number in a
 * text is one the input can account for. Finding either aborts the process or, for an oracle that
 * awaits its mend, counts the finding, prints its kind once and returns, so callers must be able
 * to go on after it. Echoes has to be fed the input's files before BadNumber is asked, since
 * NumberTokens splits both sides and the two are compared. Counts, printed kinds and the folders
 * to remove live in function statics without a lock, shared by the whole process.
 */
#include "fuzz/oracles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/numbers.h"

namespace mv::fuzz {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Folds ASCII letters only, whatever the locale. A second byte of a cp932 character may lie in A
// to Z and is folded too, which does no harm to a comparison as long as both sides pass through
// here.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "0012" gives "12", and a run of zeros alone gives an empty string.
std::string withoutLeadingZeros(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

// MORVANE_FUZZ_STRICT: "1" enforces every oracle, else a comma-separated list of oracle names does.
bool enforcedByTheEnvironment(Oracle o) {
    // Read once, at the first finding; a later change of the environment has no effect.
    static const std::string v = [] {
        const char* e = std::getenv("MORVANE_FUZZ_STRICT");
        return std::string(e ? e : "");
    }();
    if (v == "1") return true;
    const std::string name = OracleName(o);
    // With "report-once,runaway-number" the first piece is 0 to 11, the next starts at 12 and ends
    // at 26, and from = 27 ends the loop. Pieces are not trimmed, so a blank after a comma keeps a
    // name from matching.
    for (size_t from = 0; from <= v.size();) {
        size_t comma = v.find(',', from);
        if (comma == std::string::npos) comma = v.size();
        if (v.compare(from, comma - from, name) == 0 && comma - from == name.size()) return true;
        from = comma + 1;
    }
    return false;
}

bool awaitsItsMend(Oracle o) {
    // The environment goes before the list, so a listed oracle can still be made to stop the run.
    if (enforcedByTheEnvironment(o)) return false;
    return std::find(kOraclesAwaitingTheirMend.begin(), kOraclesAwaitingTheirMend.end(), o) != kOraclesAwaitingTheirMend.end();
}

// How often each awaiting oracle was met in this run, told at the end of it. Nothing of it is allocated
// while the run goes on: memory an input leaves allocated makes libFuzzer run it again to look for a leak.
constexpr size_t kOracleCount = static_cast<size_t>(Oracle::PlacedAgainAlike) + 1;
std::array<long, kOracleCount>& awaitingCounts() {
    static std::array<long, kOracleCount> counts{};
    // The initialiser of this static registers the handler exactly once. The handler runs at a
    // normal exit only: after std::abort no tally is printed.
    static const bool told = std::atexit([] {
        for (size_t o = 0; o < kOracleCount; ++o)
            if (awaitingCounts()[o] > 0)
                std::fprintf(stderr, "oracle awaiting its mend: %s met %ld times\n", OracleName(static_cast<Oracle>(o)),
                             awaitingCounts()[o]);
    }) == 0;
    (void)told;
    return counts;
}

std::vector<std::string>& foldersToRemove() {
    static std::vector<std::string> folders;
    return folders;
}

}  // namespace

RemovedAtFinding::RemovedAtFinding(std::string folder) : folder_(std::move(folder)) { foldersToRemove().push_back(folder_); }

// Only takes the folder off the list; nothing on disk is touched. Entries are matched by path, so
// two objects alive at once must not name the same folder, or the first to go unlists both.
RemovedAtFinding::~RemovedAtFinding() {
    auto& all = foldersToRemove();
    all.erase(std::remove(all.begin(), all.end(), folder_), all.end());
}

// These names are also what MORVANE_FUZZ_STRICT is matched against, and they go into the hash of a
// finding's kind. A new oracle needs its case here, or it falls through to "?" and cannot be
// enforced by name.
const char* OracleName(Oracle o) {
    switch (o) {
    case Oracle::Property: return "property";
    case Oracle::SaveAfterRead: return "save-after-read";
    case Oracle::ReadBack: return "read-back";
    case Oracle::ReportOnce: return "report-once";
    case Oracle::UnreportedLoss: return "unreported-loss";
    case Oracle::ByteOrderMark: return "byte-order-mark";
    case Oracle::Runaway: return "runaway-number";
    case Oracle::OwnCheck: return "own-check";
    case Oracle::RowsKept: return "rows-kept";
    case Oracle::OwnFileReported: return "own-file-reported";
    case Oracle::CarriedAsRead: return "carried-as-read";
    case Oracle::TickedOverNothing: return "ticked-over-nothing";
    case Oracle::JudgedDamaged: return "judged-damaged";
    case Oracle::ContentKept: return "content-kept";
    case Oracle::SplitRowPiece: return "split-row-piece";
    case Oracle::DamagedMarkCaption: return "damaged-mark-caption";
    case Oracle::CopiesStanding: return "copies-standing";
    case Oracle::GivenCaptionKept: return "given-caption-kept";
    case Oracle::OtherFilesUntouched: return "other-files-untouched";
    case Oracle::NoQuestionMark: return "no-question-mark";
    case Oracle::OpenLastRow: return "open-last-row";
    case Oracle::PlacedAgainAlike: return "placed-again-alike";
    }
    return "?";
}

void Finding(Oracle o, const std::string& what) {
    std::string line;  // one line of the log, however many lines the message shown had
    for (char c : what) line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    // MORVANE_FUZZ_STOP_AT=TEXT stops at a finding whose message holds TEXT, awaited or not: one kind
    // of finding reproduced while the others of its oracle still await their mend.
    static const char* stopAt = std::getenv("MORVANE_FUZZ_STOP_AT");
    // The text to stop at is sought in the escaped line, so a line break in it has to be given as
    // a backslash and n.
    if (!awaitsItsMend(o) || (stopAt && line.find(stopAt) != std::string::npos)) {
        std::fprintf(stderr, "\nFINDING [%s]: %s\n", OracleName(o), line.c_str());
        // std::abort runs no destructors, so the folders of the run under way have to go here. The
        // error_code overload keeps a failed removal from throwing before the abort.
        for (const std::string& folder : foldersToRemove()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
        std::abort();
    }
    ++awaitingCounts()[static_cast<size_t>(o)];
    // Each kind of finding once: the same message but for its numbers, and for the rows and texts it names
    // after its first ": ", is the same fault. Kinds are kept as hashes, in place.
    static std::array<uint64_t, 100> kinds;
    static size_t kindCount = 0;
    uint64_t kind = 1469598103934665603ull;  // FNV-1a
    auto add = [&kind](char c) { kind = (kind ^ static_cast<unsigned char>(c)) * 1099511628211ull; };
    for (const char* c = OracleName(o); *c; ++c) add(*c);
    // "slot 3 of b1: x" and "slot 12 of b2: y" both hash as "slot  of b" and make one kind. A
    // message without ": " is hashed whole.
    for (char c : std::string_view(line).substr(0, line.find(": ")))
        if (!isDigit(c)) add(c);
    // Once the array is full, a new kind is no longer printed, though it is still counted above.
    if (kindCount < kinds.size() && std::find(kinds.begin(), kinds.begin() + kindCount, kind) == kinds.begin() + kindCount) {
        kinds[kindCount++] = kind;
        std::fprintf(stderr, "finding awaiting its mend [%s]: %s\n", OracleName(o), line.c_str());
    }
}

// The tokens are views into the text passed in, which must outlive them.
std::vector<std::string_view> NumberTokens(std::string_view t, std::string_view exponentLetters) {
    std::vector<std::string_view> out;
    size_t i = 0;
    const size_t n = t.size();
    while (i < n) {
        const bool startsDigits = isDigit(t[i]) || (t[i] == '.' && i + 1 < n && isDigit(t[i + 1]));
        // A digit or point right behind a number already taken starts no new one: "1.2.3" gives
        // "1.2" alone.
        if (!startsDigits || (i > 0 && (isDigit(t[i - 1]) || t[i - 1] == '.'))) {
            ++i;
            continue;
        }
        size_t start = i;
        // The sign is taken whatever stands before it, so "3-4" gives "3" and "-4".
        if (start > 0 && (t[start - 1] == '-' || t[start - 1] == '+')) --start;
        while (i < n && isDigit(t[i])) ++i;
        if (i < n && t[i] == '.') {
            ++i;
            while (i < n && isDigit(t[i])) ++i;
        }
        if (i < n && exponentLetters.find(t[i]) != std::string_view::npos) {
            // Looks ahead with j and moves i only when a digit follows, so "5em" gives "5" and
            // "1E+" gives "1".
            size_t j = i + 1;
            if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
            if (j < n && isDigit(t[j])) {
                while (j < n && isDigit(t[j])) ++j;
                i = j;
            }
        }
        out.push_back(t.substr(start, i - start));
    }
    return out;
}

void Echoes::add(std::string_view bytes) {
    lower_ += lowered(bytes);
    // The line feed keeps a word from matching across the end of one file and the start of the
    // next.
    lower_ += '\n';
    for (std::string_view tok : NumberTokens(bytes, "EeDd")) values_.push_back(Val(tok));
    for (size_t i = 0; i < bytes.size();) {
        if (!isDigit(bytes[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < bytes.size() && isDigit(bytes[j])) ++j;
        // Whole and fractional digits are separate runs: "007.50" adds "7" and "50".
        digitRuns_.push_back(withoutLeadingZeros(bytes.substr(i, j - i)));
        i = j;
    }
}

bool Echoes::digits(std::string_view run) const {
    // Part of a run is enough: "1234567890123" is found within "91234567890123".
    return std::any_of(digitRuns_.begin(), digitRuns_.end(),
                       [&](const std::string& r) { return r.find(run) != std::string::npos; });
}

bool Echoes::token(std::string_view t) const { return lower_.find(lowered(t)) != std::string::npos; }

bool Echoes::value(double v) const {
    return std::any_of(values_.begin(), values_.end(), [&](double w) {
        // The tolerance is relative: around 1E+12 a difference of up to about 1000 still counts as
        // the same value.
        return v == w || std::fabs(v - w) <= 1e-9 * std::max(std::fabs(v), std::fabs(w));
    });
}

std::string BadNumber(std::string_view text, const Echoes& echoes) {
    // Most texts hold neither letter of "inf" or "nan", nor an exponent, nor a long run of digits: done
    // at a glance.
    bool letters = false;
    size_t run = 0, longest = 0;
    for (char c : text) {
        run = isDigit(c) ? run + 1 : 0;
        longest = std::max(longest, run);
        letters = letters || c == 'n' || c == 'N' || c == 'e' || c == 'E';
    }
    // Twelve digits reach at most 999999999999, just below the 1E+12 limit, so without an exponent
    // nothing here can be too large.
    if (!letters && longest <= 12) return "";
    const std::string low = lowered(text);
    for (const char* word : {"inf", "nan"}) {
        if (echoes.mentions(word)) continue;
        for (size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1)) {
            const bool before = at > 0 && isLetter(low[at - 1]);
            const bool after = at + 3 < low.size() && isLetter(low[at + 3]);
            // A letter in front clears either word. A letter behind clears only "nan", so
            // "infinity" is caught while "nano" is not.
            if (!before && (!after || word[0] == 'i')) return std::string("\"") + word + "\" in \"" + std::string(text) + "\"";
        }
    }
    for (std::string_view tok : NumberTokens(text)) {
        const double v = Val(tok);
        if (std::fabs(v) < 1e12) continue;
        std::string_view mantissa = tok;
        if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) mantissa.remove_prefix(1);
        size_t intLen = 0;
        while (intLen < mantissa.size() && isDigit(mantissa[intLen])) ++intLen;
        const std::string digits = withoutLeadingZeros(mantissa.substr(0, intLen));
        const bool plain = intLen == mantissa.size() || mantissa[intLen] == '.';
        if (plain && echoes.digits(digits)) continue;
        if (echoes.token(tok)) continue;
        // The spelling must be exactly what NumberToText gives for the value; a rounded form of an
        // input number does not pass here.
        if (NumberToText(v) == tok && echoes.value(v)) continue;
        const std::string size = plain ? std::to_string(digits.size()) + " digits before its point" : "the size of " + std::string(tok);
        return "a number of " + size + " in \"" + std::string(text) + "\"";
    }
    return "";
}

}  // namespace mv::fuzz
