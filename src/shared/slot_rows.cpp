#include "shared/slot_rows.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/cp932.h"
#include "platform/numbers.h"

namespace mv {

std::string MarkOf(const std::vector<Value>& row, int markField) {
    return markField >= 1 && markField <= static_cast<int>(row.size()) ? row[static_cast<size_t>(markField - 1)].toText() : std::string();
}

namespace {

// A field of a line as read (cp932 bytes) that holds nothing.
bool EmptyField(std::string_view field) {
    // What an emptied box is stored as (nothing, "", 0, #FALSE#), once blanks, quotes and the bytes no
    // cp932 text holds are left out: a stray byte or a quote alone is nothing a row holds.
    std::string rest;
    for (size_t i = 0; i < field.size(); ++i) {
        const auto b = static_cast<unsigned char>(field[i]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (lead && i + 1 < field.size()) {
            const auto t = static_cast<unsigned char>(field[i + 1]);
            if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC)) {
                rest += field.substr(i, 2);
                ++i;
                continue;
            }
        }
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && !(b >= 0xA1 && b <= 0xDF)) || b == ' ' || b == '"') continue;
        rest += static_cast<char>(b);
    }
    if (rest.empty()) return true;
    std::string upper = rest;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper == "#FALSE#") return true;
    // A plain or exponent-form number whose value is 0, as the program writes one.
    size_t i = 0, digits = 0;
    auto isDigit = [&](size_t at) { return at < rest.size() && rest[at] >= '0' && rest[at] <= '9'; };
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    while (isDigit(i)) ++i, ++digits;
    if (i < rest.size() && rest[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < rest.size() && (rest[i] == 'E' || rest[i] == 'e')) {
        ++i;
        if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
        if (!isDigit(i)) return false;
        while (isDigit(i)) ++i;
    }
    return i == rest.size() && Val(rest) == 0;
}

bool HoldsAnything(std::string_view bytes) {
    for (std::string_view field : SplitFields(bytes))
        if (!EmptyField(field)) return true;
    return false;
}

// A field whose bytes hold one that no cp932 text holds does not read: what came of it is a guess. A NUL
// or a line end, which the reader drops, leaves the rest of the field as it reads.
bool FieldReads(std::string_view bytes, int field) {
    const std::vector<std::string_view> fields = SplitFields(bytes);
    if (field < 1 || field > static_cast<int>(fields.size())) return true;
    std::string kept, text;
    for (char c : fields[static_cast<size_t>(field - 1)])
        if (c != '\0' && c != '\r' && c != '\n') kept += c;
    return Cp932ToUtf8(kept, text) && Cp932CanHold(text);
}

// The item without the blanks around it, which the reader passes over.
std::string_view Unpadded(std::string_view item) {
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    return item;
}

// The line's last field is a text between quotes that closes, nothing after it.
bool ClosesQuotedText(std::string_view bytes) {
    const std::string_view last = Unpadded(SplitFields(bytes).back());
    return last.size() >= 2 && last.front() == '"' && last.back() == '"' && last.find('"', 1) == last.size() - 1;
}

// The bytes are the text as read, nothing dropped on the way (a line end inside a text, a NUL).
bool EncodesAs(const std::string& text, const std::string& bytes) {
    std::string encoded;
    return Utf8ToCp932(text, encoded) && encoded == bytes;
}

}  // namespace

std::vector<RowSpan> RowSpans(const std::vector<std::string>& texts, const std::vector<bool>& loneEnd, int fields) {
    auto fieldCount = [](std::string_view text) { return static_cast<int>(SplitFields(text).size()); };
    auto readsWhole = [fields](std::string_view text) {
        std::vector<Value> values;
        return DecodeLine(text, fields, values);
    };
    auto lone = [&](size_t l) { return l < loneEnd.size() && loneEnd[l]; };
    // The line stops inside a text between quotes: its last item opens a quote it does not close.
    auto endsInText = [](std::string_view text) {
        const std::string_view last = Unpadded(SplitFields(text).back());
        return !last.empty() && last.front() == '"' && last.find('"', 1) == std::string_view::npos;
    };
    // A line whose first field holds nothing at all, not even the quotes every element's row the program
    // writes gives it: after a line that reads short, the rest of a row broken before its first comma.
    auto headless = [&](std::string_view text) { return SplitFields(text).front().find_first_not_of(" \t") == std::string_view::npos; };
    // Line J and the pieces after it read whole as one row of their own.
    auto startsRow = [&](size_t j) {
        std::string text = texts[j];
        for (size_t m = j; !readsWhole(text) && lone(m) && m + 1 < texts.size() && fieldCount(text + texts[m + 1]) <= fields; ++m)
            text += texts[m + 1];
        return readsWhole(text);
    };
    std::vector<RowSpan> spans;
    for (size_t i = 0; i < texts.size(); ++i) {
        // A lone CR or LF ended this line, and the lines after it do not read whole on their own: where
        // joined they read as one row, they are that row, broken. A line that reads whole on its own is
        // never a piece, unless nothing stands in its first field and the line before, which reads short,
        // reads whole with it: a quote left open before it ends a row cut short. A line end inside a text joins what follows
        // it as far as that reads as part of one row, never a line that begins a row of its own, and a quote
        // alone, which holds nothing, joins nothing. A line that reads whole may be the first piece of a row
        // broken after its last comma or inside its last field: the one piece after it then completes it.
        // A row broken more than once starts with a piece of two fields or more, or goes on with pieces whose
        // first field is empty (a row broken just before and just after its mark): a line of one field before
        // a row broken in two that begins a field of its own is no piece of it.
        const std::string& first = texts[i];
        const int firstCount = fieldCount(first);
        const bool firstWhole = readsWhole(first);
        std::string text = first;
        size_t last = i;  // the last line of the row
        for (size_t j = i + 1; j < texts.size() && lone(j - 1); ++j) {
            const std::string& next = texts[j];
            const std::string joined = text + next;
            const int count = fieldCount(joined);
            const bool restOfRow = !firstWhole && j == i + 1 && count == fields && headless(next) && readsWhole(joined);
            if ((readsWhole(next) && !restOfRow) || (firstWhole && (j > i + 1 || next.empty()))) break;
            const bool inText = endsInText(text);
            if (inText && (startsRow(j) || text.find_first_not_of(" \t\"") == std::string::npos)) break;
            if (fieldCount(next) >= fields && !inText && !restOfRow) break;
            if (count > fields) break;
            text = joined;
            if (count == fields) {
                if (!firstWhole || readsWhole(text)) last = j;
                break;
            }
            if (inText && !firstWhole) last = j;
            if (firstCount < 2 && !inText && !headless(next)) break;
        }
        spans.push_back({i, last});
        i = last;
    }
    return spans;
}

std::vector<ReadRow> ReadRows(const std::vector<RowLine>& lines, const RowShape& shape) {
    const int fields = shape.fields;
    std::vector<std::string> texts;
    std::vector<bool> loneEnd;
    for (const RowLine& l : lines) {
        texts.push_back(l.text);
        loneEnd.push_back(l.lineEnd != '\0');
    }
    std::vector<ReadRow> rows;
    for (const RowSpan& span : RowSpans(texts, loneEnd, fields)) {
        size_t i = span.first;
        const size_t last = span.last;
        RowLine line = lines[i];
        bool broken = false;
        if (last > i) {
            std::string joinedText = line.text, asRead = line.asRead;
            bool pieceDamaged = line.damaged;
            for (size_t j = i + 1; j <= last; ++j) {
                joinedText += lines[j].text;
                asRead += lines[j - 1].lineEnd;
                asRead += lines[j].asRead;
                pieceDamaged = pieceDamaged || lines[j].damaged;
            }
            line = RowLine{std::move(joinedText), pieceDamaged, std::move(asRead), lines[last].lineEnd};
            broken = true;
            i = last;
        }
        ReadRow r;
        r.text = line.text;
        r.asRead = line.asRead;
        r.broken = broken;
        // The last line of a file that ends without its line end is in doubt, though its bytes are sound.
        std::string soundText;
        const bool cutAtEnd = !broken && line.damaged && i + 1 == lines.size() && line.asRead.find('\0') == std::string::npos &&
                              Cp932ToUtf8(line.asRead, soundText) && Cp932CanHold(soundText);
        r.whole = DecodeLine(line.text, fields, r.values) && (!line.damaged || cutAtEnd) && !broken;
        // Its last field a quoted text that closes, nothing of it can have been cut: only the file's framing
        // lacks its line end, and the row is whole. After a number, a cut cannot be told from the end.
        const bool endsClosed = cutAtEnd && r.whole && ClosesQuotedText(line.asRead) && EncodesAs(line.text, line.asRead);
        const bool markField = shape.markField >= 1 && shape.markField <= static_cast<int>(r.values.size());
        // A row read whole whose mark is an empty text is what a delete once wrote (the cleared windows,
        // with a dialog's fields and the lists' positions as they stood): it holds no element, whatever
        // else it holds, and nothing of it is damage.
        const bool deleted = r.whole && markField && r.values[static_cast<size_t>(shape.markField - 1)].kind == Value::Kind::Text &&
                             r.values[static_cast<size_t>(shape.markField - 1)].text.empty();
        if (!deleted && shape.malformed && shape.malformed(r.values)) r.whole = false;
        r.content = !deleted && HoldsAnything(r.asRead);
        // A mark is a text between quotes: a number or a flag where it belongs names no element.
        if (r.whole && r.content && markField) {
            const Value::Kind kind = r.values[static_cast<size_t>(shape.markField - 1)].kind;
            if (kind == Value::Kind::Number || kind == Value::Kind::Bool) r.whole = false;
        }
        if (r.whole && cutAtEnd && !deleted && !endsClosed) {
            r.whole = false;
            r.wholeOnceEnded = true;
        }
        if (!r.whole) {
            // In a damaged row, a number or a flag where the mark belongs (a piece of another field), or a
            // byte no text holds in or around its quotes, names no element: what came of it would put the
            // row under another's caption, or under a value. A row whole but for the line end the file
            // lacks has its mark as it will read once ended: an empty one names nothing, as in a row read whole.
            if (markField && !r.wholeOnceEnded) {
                Value& mark = r.values[static_cast<size_t>(shape.markField - 1)];
                if (mark.kind != Value::Kind::Text || !FieldReads(r.asRead, shape.markField)) {
                    r.markUnread = r.content;
                    r.markAsRead = mark.toText();
                    mark = Value();
                }
            }
        }
        // A row that names an element holds it, whatever bytes its mark is made of.
        if (!MarkOf(r.values, shape.markField).empty()) r.content = true;
        rows.push_back(std::move(r));
    }
    return rows;
}

namespace {

// Of the rows between two anchors, more than the slots between them, the lines that hold nothing give way:
// those whose going leaves the most rows that hold something in front of a slot the index captions (a
// row whose mark does not read stays under its caption, whether the empty line stands above or below it),
// and, where that ties, those from the top.
template <class Nothing, class Captioned>
std::vector<size_t> KeptInFront(const std::vector<size_t>& between, size_t slots, int fromSlot, Nothing holdsNothing,
                                 Captioned captionedAt) {
    const size_t m = between.size();
    size_t spare = 0;
    for (size_t i : between) spare += holdsNothing(i) ? 1 : 0;
    const size_t drops = std::min(spare, m - slots);
    const int none = -1000000;
    // best[j][d]: the most rows holding something under a caption among rows j.., d of them given way so far.
    std::vector<std::vector<int>> best(m + 1, std::vector<int>(drops + 1, none));
    best[m][drops] = 0;
    for (size_t j = m; j-- > 0;)
        for (size_t d = 0; d <= drops; ++d) {
            const int k = fromSlot + static_cast<int>(j - d);
            const bool inFront = j - d < slots;
            if (best[j + 1][d] != none) best[j][d] = best[j + 1][d] + (inFront && captionedAt(between[j], k) ? 1 : 0);
            if (d < drops && holdsNothing(between[j]) && best[j + 1][d + 1] != none) best[j][d] = std::max(best[j][d], best[j + 1][d + 1]);
        }
    std::vector<size_t> kept;
    for (size_t j = 0, d = 0; j < m; ++j) {
        if (d < drops && holdsNothing(between[j]) && best[j + 1][d + 1] != none && best[j + 1][d + 1] == best[j][d]) {
            ++d;
            continue;
        }
        kept.push_back(between[j]);
    }
    return kept;
}

// A row read whole names its element by its mark. A last row whole but for the line end the file lacks may
// have been cut inside its last number: it goes to a slot as a row read whole does, but its mark names its
// element only as a damaged row's does, so it neither holds the rows around it in place nor takes a caption
// the index does not give.
bool ItsMarkIsSure(const ReadRow& row) { return row.whole; }

// Of the rows between two anchors, fewer than the slots between them, the slot each stands in front of, in
// order: a line lost above a row that holds something leaves it in front of the slot the index captions for
// it, so that most of them do; where that ties, each in front of the earliest slot it can take.
template <class Captioned>
std::vector<int> SpreadInFront(const std::vector<size_t>& between, size_t slots, int fromSlot, Captioned captionedAt) {
    const size_t m = std::min(between.size(), slots);
    std::vector<int> at;
    for (size_t t = 0; t < m; ++t) at.push_back(fromSlot + static_cast<int>(t));
    if (m == slots) return at;
    // best[j][t]: the most rows holding something in front of a captioned slot among rows j.. and slots t..
    std::vector<std::vector<int>> best(m + 1, std::vector<int>(slots + 1, 0));
    for (size_t j = m; j-- > 0;)
        for (size_t t = slots - (m - j) + 1; t-- > 0;) {
            best[j][t] = (captionedAt(between[j], fromSlot + static_cast<int>(t)) ? 1 : 0) + best[j + 1][t + 1];
            if (slots - t > m - j) best[j][t] = std::max(best[j][t], best[j][t + 1]);
        }
    for (size_t j = 0, t = 0; j < m; ++t) {
        const int here = (captionedAt(between[j], fromSlot + static_cast<int>(t)) ? 1 : 0) + best[j + 1][t + 1];
        if (here == best[j][t]) at[j++] = fromSlot + static_cast<int>(t);
    }
    return at;
}

// The slot each row stands in front of (1..N), or 0 where it stands in front of none. Rows read whole
// whose mark is a caption are anchors: as many as can be, each in front of a slot of its mark's caption,
// file order and slot order kept (where the count ties, each row in front of the earliest slot it can
// take), so that one row out of its place does not unseat the others. Between two anchors, the rows left
// (damaged, unmarked, empty lines, pieces) stand in front of the slots left, in order; where they
// outnumber the slots, the lines that hold nothing give way first, from the top. So an empty line, a
// split or a piece above a row does not move that row off its slot.
std::vector<int> LineUp(const std::vector<ReadRow>& rows, const std::vector<std::string>& captions, int markField) {
    const size_t n = captions.size(), m = rows.size();
    std::vector<int> pos(m, 0);
    auto matches = [&](size_t i, size_t k) {
        return ItsMarkIsSure(rows[i]) && !captions[k].empty() && MarkOf(rows[i].values, markField) == captions[k];
    };
    // best[i][k]: the most anchors among rows i.. and slots k.., and where that ties, the least sum of the
    // anchors' rows and slots: the earliest rows, each in front of the earliest slot it can take (a line
    // doubled further down never anchors in place of the first).
    struct Best {
        int anchors = 0;
        size_t cost = 0;
        bool operator<(const Best& o) const { return anchors != o.anchors ? anchors < o.anchors : cost > o.cost; }
    };
    std::vector<std::vector<Best>> best(m + 1, std::vector<Best>(n + 1));
    auto anchored = [&](size_t i, size_t k) { return Best{1 + best[i + 1][k + 1].anchors, i + k + best[i + 1][k + 1].cost}; };
    for (size_t i = m; i-- > 0;)
        for (size_t k = n; k-- > 0;) {
            best[i][k] = std::max(best[i + 1][k], best[i][k + 1]);
            if (matches(i, k)) best[i][k] = std::max(best[i][k], anchored(i, k));
        }
    auto same = [](const Best& a, const Best& b) { return !(a < b) && !(b < a); };
    std::vector<size_t> kept;  // the anchor rows, in order
    for (size_t i = 0, k = 0; i < m && k < n;) {
        if (matches(i, k) && same(best[i][k], anchored(i, k))) {
            pos[i] = static_cast<int>(k) + 1;
            kept.push_back(i);
            ++i, ++k;
        } else if (same(best[i][k], best[i + 1][k])) {
            ++i;  // a row that anchors nothing here leaves the slot to the rows after it
        } else {
            ++k;
        }
    }
    auto holdsNothing = [&](size_t i) { return !rows[i].content && MarkOf(rows[i].values, markField).empty(); };
    size_t fromRow = 0;
    int fromSlot = 1;
    for (size_t g = 0; g <= kept.size(); ++g) {
        const size_t toRow = g < kept.size() ? kept[g] : rows.size();
        const int toSlot = g < kept.size() ? pos[kept[g]] : static_cast<int>(n) + 1;
        std::vector<size_t> between;
        for (size_t i = fromRow; i < toRow; ++i) between.push_back(i);
        const size_t slots = static_cast<size_t>(std::max(0, toSlot - fromSlot));
        auto captionedAt = [&](size_t i, int k) { return rows[i].content && !captions[static_cast<size_t>(k - 1)].empty(); };
        if (between.size() > slots) between = KeptInFront(between, slots, fromSlot, holdsNothing, captionedAt);
        const std::vector<int> at = SpreadInFront(between, slots, fromSlot, captionedAt);
        for (size_t t = 0; t < between.size() && t < slots; ++t) pos[between[t]] = at[t];
        if (g < kept.size()) {
            pos[kept[g]] = toSlot;
            fromRow = kept[g] + 1;
            fromSlot = toSlot + 1;
        }
    }
    return pos;
}


// The rules of a placement, each on its own, in the order they run. The board holds the rows, the captions
// and ticks the index gave, and which row each slot holds so far.
struct Board {
    std::vector<ReadRow> rows;
    std::vector<std::string> given;  // slot K-1: the caption the index gave it ("" for none, or a line that did not read)
    std::vector<int> givenTicks;
    int markField = 1;
    bool indexWhole = true;
    std::vector<int> standsAt;  // row: the slot (1..N) it stands in front of, or 0
    std::vector<int> at;        // slot K-1: the row it holds, or -1
    std::vector<bool> placed;   // row: it holds a slot
    std::vector<bool> emptied;  // slot K-1: its caption has no row that carries it

    int slots() const { return static_cast<int>(given.size()); }
    std::string mark(size_t i) const { return MarkOf(rows[i].values, markField); }
    const ReadRow* row(int k) const { return at[static_cast<size_t>(k - 1)] < 0 ? nullptr : &rows[static_cast<size_t>(at[static_cast<size_t>(k - 1)])]; }
    bool holdsRow(int k) const { return at[static_cast<size_t>(k - 1)] >= 0; }
    void put(int k, size_t i) {
        at[static_cast<size_t>(k - 1)] = static_cast<int>(i);
        placed[i] = true;
    }
    void unput(int k) {
        placed[static_cast<size_t>(at[static_cast<size_t>(k - 1)])] = false;
        at[static_cast<size_t>(k - 1)] = -1;
    }
    // Neither a caption that waits for its row nor a row.
    bool free(int k) const { return !holdsRow(k) && (given[static_cast<size_t>(k - 1)].empty() || emptied[static_cast<size_t>(k - 1)]); }
    int captionsOf(const std::string& mark) const {
        return mark.empty() ? 0 : static_cast<int>(std::count(given.begin(), given.end(), mark));
    }
    int wholeRowsOf(const std::string& mark) const {
        int count = 0;
        for (size_t i = 0; i < rows.size(); ++i) count += rows[i].placedWhole() && mark == this->mark(i) ? 1 : 0;
        return count;
    }
    // Holds something but names no element: a row carried as read whose mark does not read or count, or a
    // row read whole that holds something beyond an empty mark.
    bool unmarked(size_t i) const { return rows[i].content && mark(i).empty(); }
    // The same element's row, or the same line, already holds a slot: the line doubled.
    bool repeatsPlacedRow(size_t i) const {
        for (size_t j = 0; j < rows.size(); ++j)
            if (placed[j] && rows[j].values == rows[i].values) return true;
        return false;
    }
    bool repeatsPlacedLine(size_t i) const {
        for (size_t j = 0; j < rows.size(); ++j)
            if (placed[j] && rows[j].asRead == rows[i].asRead) return true;
        return false;
    }
    int firstFreeSlot() const {
        for (int k = 1; k <= slots(); ++k)
            if (free(k)) return k;
        return 0;
    }
};

// The slot a row stands in front of: where it lines up, else where its line does.
int StandsAt(const Board& b, size_t i) {
    if (b.standsAt[i]) return b.standsAt[i];
    return i < static_cast<size_t>(b.slots()) ? static_cast<int>(i) + 1 : 0;
}

// A damaged row's mark names its element only where the index gives that caption: a mark shifted, cut or
// emptied by the damage would put the row under a caption nobody gave it. Where the index reads whole:
// under its own slot's caption it counts; under a caption that no row read whole carries, it is that
// caption's element whatever its mark says; under no caption, in a file that stands slot for slot as every
// write leaves it, it stays so; elsewhere it counts where a caption of its mark is left over once the rows
// read whole have theirs. Where the index is damaged, its readable captions are all it gives: a mark that is
// none of them does not count (CaptionOf shows it as read only where the slot's own line gives no caption).
bool DamagedMarkCounts(const Board& b, size_t i) {
    const std::string mark = b.mark(i);
    if (mark.empty()) return false;
    const int at = StandsAt(b, i);
    const std::string standsUnder = at ? b.given[static_cast<size_t>(at - 1)] : std::string();
    if (!b.indexWhole) return b.captionsOf(mark) > 0;
    if (mark == standsUnder) return true;
    if (!standsUnder.empty() && b.wholeRowsOf(standsUnder) == 0) return false;
    if (standsUnder.empty() && at && b.rows.size() == static_cast<size_t>(b.slots())) return false;
    return b.captionsOf(mark) > b.wholeRowsOf(mark);
}

// A mark counts as read where the row reads whole, else only as a damaged row's does.
bool MarkCounts(const Board& b, size_t i) { return ItsMarkIsSure(b.rows[i]) || DamagedMarkCounts(b, i); }

// A damaged row whose mark does not count names no element: it is carried as read under the caption of the
// slot it takes.
void ClearMarksThatDoNotCount(Board& b) {
    for (size_t i = 0; i < b.rows.size(); ++i) {
        ReadRow& row = b.rows[i];
        if (MarkCounts(b, i)) continue;
        if (!row.markUnread) row.markAsRead = b.mark(i);
        if (b.markField >= 1 && b.markField <= static_cast<int>(row.values.size())) row.values[static_cast<size_t>(b.markField - 1)] = Value();
        row.markUnread = row.content;
    }
}

// A file that ends before its last slots, or holds a row for each: each row in the slot of its line holds no
// element or its slot's caption's. Nothing was lost, doubled or moved above its end, so the rows stay where they
// stand, and the slots past it hold nothing; only a row for each slot is as every write leaves the file.
bool AsFarAsTheyGoRowsStandInTheirSlots(const Board& b) {
    if (b.rows.size() > static_cast<size_t>(b.slots())) return false;
    for (size_t i = 0; i < b.rows.size(); ++i) {
        const std::string mark = b.mark(i);
        if (!mark.empty() && mark != b.given[i]) return false;
    }
    return true;
}

// As every save and delete leaves them: a row for each slot, each holding no element or its slot's caption's.
bool StandInTheirSlots(const Board& b) { return b.rows.size() == static_cast<size_t>(b.slots()) && AsFarAsTheyGoRowsStandInTheirSlots(b); }

// Each caption takes the first row read whole, not yet placed, that carries its mark: copies of one element
// keep a row each.
void EachCaptionTakesItsFirstWholeRow(Board& b) {
    for (int k = 1; k <= b.slots(); ++k) {
        const std::string& given = b.given[static_cast<size_t>(k - 1)];
        for (size_t i = 0; i < b.rows.size() && !given.empty() && !b.holdsRow(k); ++i)
            if (!b.placed[i] && b.rows[i].placedWhole() && b.mark(i) == given) b.put(k, i);
    }
}

// A row that holds something but names no element stays where it stands, where no element read whole took
// that slot: nothing tells whose it is, so no element goes over it. Where it lines up with no slot, it stands
// in the slot of its line, the one its mark was judged under: a damaged element left over does not take that
// slot from it under its own mark, so the file placed again against the index this placement leads to gives
// the same slots.
void AnUnmarkedRowKeepsTheSlotWhereItStands(Board& b) {
    for (size_t i = 0; i < b.rows.size(); ++i) {
        const int k = StandsAt(b, i);
        if (b.unmarked(i) && k && !b.holdsRow(k) && !b.repeatsPlacedLine(i)) b.put(k, i);
    }
}

// A caption that no row left carries reads as empty: its slot is free.
void ACaptionNoRowCarriesIsEmptied(Board& b) {
    for (int k = 1; k <= b.slots(); ++k) {
        const std::string& given = b.given[static_cast<size_t>(k - 1)];
        if (given.empty() || b.holdsRow(k)) continue;
        bool carried = false;
        for (size_t i = 0; i < b.rows.size() && !carried; ++i) carried = !b.placed[i] && b.mark(i) == given;
        b.emptied[static_cast<size_t>(k - 1)] = !carried;
    }
}

// A row that repeats a placed one is a copy saved of it (not the line doubled) where it stands in front of a
// slot the index captioned otherwise, which no row carries: the index was written with an element there.
bool ACopyKeepsTheSlotItStandsIn(const Board& b, size_t i) {
    const int k = b.standsAt[i];
    return k && !b.holdsRow(k) && !b.given[static_cast<size_t>(k - 1)].empty() && b.emptied[static_cast<size_t>(k - 1)];
}

// An element read whole left over that stands in front of a free slot takes that one: no row read whole moves,
// and the file, unchanged, placed again against the index this placement leads to, puts it there again.
bool ItTakesTheFreeSlotItStandsIn(const Board& b, size_t i) {
    const int k = b.standsAt[i];
    return k && b.free(k);
}

// An element read whole left over takes the first free slot; where there is none, the first slot still
// waiting for a damaged row, or else one held by a row that names no element, which yields to it. A row left
// over that repeats a placed one is the doubled line, and goes.
void AWholeRowLeftOverTakesASlot(Board& b) {
    for (size_t i = 0; i < b.rows.size(); ++i) {
        if (b.placed[i] || !b.rows[i].placedWhole() || b.mark(i).empty() || (b.repeatsPlacedRow(i) && !ACopyKeepsTheSlotItStandsIn(b, i)))
            continue;
        int slot = b.repeatsPlacedRow(i) ? b.standsAt[i] : ItTakesTheFreeSlotItStandsIn(b, i) ? b.standsAt[i] : b.firstFreeSlot();
        for (int k = 1; k <= b.slots() && !slot; ++k)
            if (!b.holdsRow(k)) slot = k;
        for (int k = 1; k <= b.slots() && !slot; ++k)
            if (b.holdsRow(k) && b.unmarked(static_cast<size_t>(b.at[static_cast<size_t>(k - 1)]))) {
                b.unput(k);
                slot = k;
            }
        if (slot) b.put(slot, i);
    }
}

// Each caption still without a row takes the first damaged row that carries its mark, or reads as empty.
void EachCaptionTakesItsFirstDamagedRow(Board& b) {
    for (int k = 1; k <= b.slots(); ++k) {
        const std::string& given = b.given[static_cast<size_t>(k - 1)];
        if (given.empty() || b.holdsRow(k)) continue;
        for (size_t i = 0; i < b.rows.size() && !b.holdsRow(k); ++i)
            if (!b.placed[i] && b.mark(i) == given) b.put(k, i);
        if (!b.holdsRow(k)) b.emptied[static_cast<size_t>(k - 1)] = true;
    }
}

// A damaged element left over takes the first free slot the rows that name no element left (every caption of its
// mark holds a row, so in a free slot it shows a caption the index did not give there, which the index this
// placement leads to would count again); where there is none, it yields. One that repeats a
// placed row, or the very line of one (whose mark may have counted there and not here), is the line doubled,
// and goes.
void ADamagedRowLeftOverTakesAFreeSlot(Board& b) {
    for (size_t i = 0; i < b.rows.size(); ++i) {
        if (b.placed[i] || b.rows[i].placedWhole() || b.mark(i).empty() || b.repeatsPlacedRow(i) || b.repeatsPlacedLine(i)) continue;
        if (const int slot = b.firstFreeSlot()) b.put(slot, i);
    }
}

// A row that names no element, left without a slot (it yielded, or stands past the last slot), takes the
// first free slot, under the caption the index gave it, before a damaged element left over; where there is
// none, it yields.
void AnUnmarkedRowLeftOverTakesAFreeSlot(Board& b) {
    for (size_t i = 0; i < b.rows.size(); ++i) {
        if (b.placed[i] || !b.unmarked(i) || b.repeatsPlacedLine(i)) continue;
        if (const int slot = b.firstFreeSlot()) b.put(slot, i);
    }
}

// A row that holds no element stays on its own line where that slot is left free: the file then reads the
// same whichever captions it is read against. The very line of a row carried in another slot is the line
// doubled, and goes, whichever slot it stands in front of.
void ARowHoldingNothingStaysOnItsLine(Board& b) {
    for (size_t i = 0; i < b.rows.size(); ++i) {
        const int k = b.standsAt[i];
        if (k && !b.placed[i] && b.free(k) && b.mark(i).empty() && !(b.unmarked(i) && b.repeatsPlacedLine(i))) b.put(k, i);
    }
}

// Where the index is damaged, the data file says which slots hold elements: each row that holds something
// stays in the slot where its line stands, and one left over takes the first slot without a row, a row read
// whole before a damaged one, which yields to it where slots run short. Copies of one element keep a row each.
void EveryRowStaysWhereItsLineStands(Board& b) {
    auto holdsSomething = [&](size_t i) { return (b.rows[i].placedWhole() && !b.mark(i).empty()) || b.rows[i].carried(); };
    for (size_t i = 0; i < b.rows.size(); ++i)
        if (holdsSomething(i) && b.standsAt[i] && !b.holdsRow(b.standsAt[i])) b.put(b.standsAt[i], i);
    for (bool whole : {true, false})
        for (size_t i = 0; i < b.rows.size(); ++i) {
            if (b.placed[i] || !holdsSomething(i) || b.rows[i].placedWhole() != whole) continue;
            int slot = 0;
            for (int k = 1; k <= b.slots() && !slot; ++k)
                if (!b.holdsRow(k)) slot = k;
            for (int k = 1; k <= b.slots() && !slot && whole; ++k)
                if (!b.row(k)->placedWhole()) {
                    b.unput(k);
                    slot = k;
                }
            if (slot) b.put(slot, i);
        }
}

// Rows under one caption (copies of one element, or an element and a damaged row of its mark) stand in the
// order of their lines: the index can tell its slots apart only by their captions, so the rows go back under
// the same slots when the file, unchanged, is placed again against the index this placement leads to.
void RowsUnderOneCaptionKeepTheirLinesOrder(Board& b) {
    std::map<std::string, std::vector<int>> slotsOf;
    for (int k = 1; k <= b.slots(); ++k)
        if (const int i = b.at[static_cast<size_t>(k - 1)]; i >= 0 && !b.mark(static_cast<size_t>(i)).empty())
            slotsOf[b.mark(static_cast<size_t>(i))].push_back(k);
    for (const auto& [mark, slots] : slotsOf) {
        std::vector<int> rows;
        for (int k : slots) rows.push_back(b.at[static_cast<size_t>(k - 1)]);
        std::sort(rows.begin(), rows.end());
        for (size_t j = 0; j < slots.size(); ++j) b.at[static_cast<size_t>(slots[j] - 1)] = rows[j];
    }
}

// The one place a slot's caption is decided: the mark of the element its row names; for a row carried as
// read whose mark does not count, the caption its slot was given. No row, or a row that names no element:
// none.
std::string CaptionOf(const Board& b, int k) {
    const ReadRow* row = b.row(k);
    if (!row) return {};
    const std::string mark = MarkOf(row->values, b.markField);
    if (!mark.empty()) return mark;
    if (!row->carried() || !row->markUnread) return {};
    // Where the index is damaged and its own line for the slot gives no caption, the row's mark as it reads,
    // so that the user can always choose it and clear it.
    const std::string& given = b.given[static_cast<size_t>(k - 1)];
    return given.empty() && !b.indexWhole ? row->markAsRead : given;
}

// The one place a slot's tick is decided: a caption over a row that names an element, saved as the index
// says where it gave that caption, saved where the placement gave it.
int TickOf(const Board& b, int k) {
    // A caption stands only over a row that names an element (CaptionOf).
    const std::string caption = CaptionOf(b, k);
    if (caption.empty()) return 0;
    const bool asGiven = caption == b.given[static_cast<size_t>(k - 1)];
    return !b.indexWhole || !asGiven || b.givenTicks[static_cast<size_t>(k - 1)] ? 1 : 0;
}

}  // namespace

// Rows go to slots by the rules above. Where the index reads whole, rows that stand in their slots stay
// there; otherwise a line was lost, doubled or cut on the way, and the rows go by their marks, so that no
// element is shown under another's caption or written over as if its slot were free. Rows read whole go
// before damaged ones: where slots run short, a damaged row yields. Where a row stands is where it lines up
// with the slots (LineUp), not the number of its line: an empty line, a split or a piece above it does not
// move it. Where the index is damaged, the rows stay where their lines stand, and the captions come from them.
Placement PlaceRows(const std::vector<ReadRow>& read, std::vector<std::string> captions, std::vector<int> ticks, int markField,
                    bool indexWhole) {
    const int n = static_cast<int>(captions.size());
    ticks.resize(captions.size(), 0);
    Board b{read, std::move(captions), std::move(ticks), markField, indexWhole, {}, std::vector<int>(static_cast<size_t>(n), -1),
            std::vector<bool>(read.size(), false), std::vector<bool>(static_cast<size_t>(n), false)};
    // Where the index is damaged, its captions say nothing of where a line stands.
    b.standsAt = LineUp(read, indexWhole ? b.given : std::vector<std::string>(static_cast<size_t>(n)), markField);
    ClearMarksThatDoNotCount(b);
    const bool stand = indexWhole && StandInTheirSlots(b);
    if (indexWhole && AsFarAsTheyGoRowsStandInTheirSlots(b)) {
        for (int k = 1; k <= n && static_cast<size_t>(k) <= read.size(); ++k) b.put(k, static_cast<size_t>(k - 1));
    } else if (!indexWhole) {
        EveryRowStaysWhereItsLineStands(b);
        ARowHoldingNothingStaysOnItsLine(b);
    } else {
        EachCaptionTakesItsFirstWholeRow(b);
        AnUnmarkedRowKeepsTheSlotWhereItStands(b);
        ACaptionNoRowCarriesIsEmptied(b);
        AWholeRowLeftOverTakesASlot(b);
        EachCaptionTakesItsFirstDamagedRow(b);
        AnUnmarkedRowLeftOverTakesAFreeSlot(b);
        ADamagedRowLeftOverTakesAFreeSlot(b);
        ARowHoldingNothingStaysOnItsLine(b);
        RowsUnderOneCaptionKeepTheirLinesOrder(b);
    }
    Placement out;
    bool asGiven = true;
    for (int k = 1; k <= n; ++k) {
        out.captions.push_back(CaptionOf(b, k));
        out.ticks.push_back(TickOf(b, k));
        out.rowOf.push_back(b.at[static_cast<size_t>(k - 1)]);
        asGiven = asGiven && out.captions.back() == b.given[static_cast<size_t>(k - 1)] &&
                  out.ticks.back() == (b.givenTicks[static_cast<size_t>(k - 1)] ? 1 : 0);
    }
    out.inPlace = stand && asGiven;
    out.rows = std::move(b.rows);
    return out;
}

std::vector<Value> Placement::record(int k, int markField) const {
    const ReadRow* r = row(k);
    if (!r || !(r->whole || r->carried())) return {};
    std::vector<Value> values = r->values;
    // Under the caption its slot was given, a carried row whose mark does not read is that element: shown
    // as read, printed, never judged.
    if (r->carried() && r->markUnread && !captions[static_cast<size_t>(k - 1)].empty() && markField >= 1) {
        if (values.size() < static_cast<size_t>(markField)) values.resize(static_cast<size_t>(markField));
        values[static_cast<size_t>(markField - 1)] = Value::Text(captions[static_cast<size_t>(k - 1)]);
    }
    return values;
}

}  // namespace mv
