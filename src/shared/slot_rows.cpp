#include "shared/slot_rows.h"

#include <algorithm>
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
        // A row broken more than once starts with a piece of two fields or more: a line of one field before
        // a row broken in two is no piece of it.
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
            if (firstCount < 2 && !inText) break;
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
        return rows[i].placedWhole() && !captions[k].empty() && MarkOf(rows[i].values, markField) == captions[k];
    };
    // most[i][k]: the most anchors among rows i.. and slots k..
    std::vector<std::vector<int>> most(m + 1, std::vector<int>(n + 1, 0));
    for (size_t i = m; i-- > 0;)
        for (size_t k = n; k-- > 0;)
            most[i][k] = std::max({most[i + 1][k], most[i][k + 1], matches(i, k) ? 1 + most[i + 1][k + 1] : 0});
    std::vector<size_t> kept;  // the anchor rows, in order
    for (size_t i = 0, k = 0; i < m && k < n;) {
        if (matches(i, k) && most[i][k] == 1 + most[i + 1][k + 1]) {
            pos[i] = static_cast<int>(k) + 1;
            kept.push_back(i);
            ++i, ++k;
        } else if (most[i][k] == most[i][k + 1]) {
            ++k;
        } else {
            ++i;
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
        for (size_t i = 0; i < between.size() && between.size() > slots;)
            if (holdsNothing(between[i]))
                between.erase(between.begin() + static_cast<long>(i));
            else
                ++i;
        for (size_t t = 0; t < between.size() && t < slots; ++t) pos[between[t]] = fromSlot + static_cast<int>(t);
        if (g < kept.size()) {
            pos[kept[g]] = toSlot;
            fromRow = kept[g] + 1;
            fromSlot = toSlot + 1;
        }
    }
    return pos;
}

}  // namespace

// A row stands in its slot when it holds no element (no mark) or the element of the slot's caption, which
// is how every save and delete leaves them. Otherwise a line was lost, doubled or cut on the way, and the rows
// go by their marks, so that no element is shown under another's caption or written over as if its slot
// were free: each caption takes the first row not yet placed that carries it (copies of one element keep
// a row each); a row left over that repeats a placed one is the doubled line and goes; any other element
// left over takes the first slot with neither caption nor element; a caption no row carries is emptied.
// Rows read whole go before damaged ones, whatever their marks: where slots run short, a caption that only
// a damaged row carries gives its slot up to an element read whole, and it is a damaged row that is left out.
// A damaged row's mark counts only where it is one of the captions: a mark shifted, cut or emptied by the
// damage would put the row under a caption nobody gave it. A damaged row whose mark does not read or counts
// not, but which holds something, keeps the slot where it stands, under that slot's caption: nothing tells
// whose it is, so no element is placed over it, and it is the element of that caption, carried as read.
// Where a row stands is where it lines up with the slots (LineUp), not the number of its line: an empty
// line, a split or a piece above it does not move it.
Placement PlaceRows(const std::vector<ReadRow>& read, std::vector<std::string> captions, std::vector<int> ticks, int markField,
                    bool captionsGiven) {
    Placement out;
    const int n = static_cast<int>(captions.size());
    auto caption = [&](int k) -> std::string& { return captions[static_cast<size_t>(k - 1)]; };
    auto tick = [&](int k) -> int& { return ticks[static_cast<size_t>(k - 1)]; };
    auto markOf = [markField](const std::vector<Value>& values) { return MarkOf(values, markField); };
    std::vector<ReadRow> rows = read;
    const std::vector<int> standsAt = LineUp(read, captions, markField);
    // What goes to a slot as a row read whole; which rows are carried as read is told by whole alone.
    auto placedWhole = [](const ReadRow& row) { return row.placedWhole(); };
    auto carriedWhole = [&](const std::string& mark) {
        int count = 0;
        for (const ReadRow& other : read) count += placedWhole(other) && markOf(other.values) == mark ? 1 : 0;
        return count;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        ReadRow& row = rows[i];
        const std::string mark = markOf(row.values);
        if (placedWhole(row)) continue;
        int captionsOfMark = 0;
        for (int k = 1; k <= n && !mark.empty(); ++k) captionsOfMark += caption(k) == mark ? 1 : 0;
        // A damaged row under a caption that no row read whole carries is that caption's element, whatever
        // its mark says: it stays, as it was shown when the file was last written. Elsewhere its mark
        // counts where a caption of it is left over once the rows read whole have theirs.
        // Where the rows line up with no slot for it, it stands where its line does.
        const int at = standsAt[i] ? standsAt[i] : i < static_cast<size_t>(n) ? static_cast<int>(i) + 1 : 0;
        const std::string standsUnder = at ? caption(at) : std::string();
        bool caption = false;
        if (mark.empty())
            caption = false;
        else if (!captionsGiven || mark == standsUnder)
            caption = true;
        else if (!standsUnder.empty() && carriedWhole(standsUnder) == 0)
            caption = false;
        // In a file that stands slot for slot, as every write leaves it, one under no caption stays so.
        else if (standsUnder.empty() && at && read.size() == static_cast<size_t>(n))
            caption = false;
        else
            caption = captionsOfMark > carriedWhole(mark);
        if (caption) continue;
        if (markField >= 1 && markField <= static_cast<int>(row.values.size()))
            row.values[static_cast<size_t>(markField - 1)] = Value();
        row.markUnread = row.content;
    }
    auto empty = [&](int k) {
        caption(k).clear();
        tick(k) = 0;
    };
    bool inPlace = rows.size() == static_cast<size_t>(n);
    for (int k = 1; k <= n && inPlace; ++k) {
        const std::string mark = markOf(rows[static_cast<size_t>(k - 1)].values);
        inPlace = mark.empty() || mark == caption(k);
    }
    auto kept = [](const ReadRow& row) { return row.carried(); };
    auto finish = [&](std::vector<int> rowOf) {
        out.captions = std::move(captions);
        out.ticks = std::move(ticks);
        out.rows = std::move(rows);
        out.rowOf = std::move(rowOf);
        return out;
    };
    if (inPlace) {
        bool sound = true;
        for (int k = 1; k <= n; ++k) {
            const ReadRow& row = rows[static_cast<size_t>(k - 1)];
            if (!markOf(row.values).empty() || (tick(k) == 0 && caption(k).empty())) continue;
            sound = false;
            // A caption or a saved mark over a row that holds no element: there is nothing to show or
            // keep under it. A row carried as read whose mark does not read keeps the slot's caption.
            if (!(kept(row) && row.markUnread && !caption(k).empty())) empty(k);
        }
        out.inPlace = sound;
        std::vector<int> rowOf;
        for (int k = 0; k < n; ++k) rowOf.push_back(k);
        return finish(std::move(rowOf));
    }
    std::vector<const ReadRow*> at(static_cast<size_t>(n) + 1, nullptr);
    std::vector<bool> placed(rows.size(), false);
    auto put = [&](int k, size_t i) {
        placed[i] = true;
        at[static_cast<size_t>(k)] = &rows[i];
    };
    auto repeatsPlaced = [&](size_t i) {
        for (size_t j = 0; j < rows.size(); ++j)
            if (placed[j] && rows[j].values == rows[i].values) return true;
        return false;
    };
    // A row carried as read whose mark does not read, or a row read whole that names no element but holds
    // something; a repeat of one is the same line doubled.
    auto unmarked = [&](size_t i) { return rows[i].content && markOf(rows[i].values).empty(); };
    auto repeatsPlacedLine = [&](size_t i) {
        for (size_t j = 0; j < rows.size(); ++j)
            if (placed[j] && rows[j].asRead == rows[i].asRead) return true;
        return false;
    };
    // Each caption takes the first row read whole that carries its mark; a caption that no row carries
    // reads as empty, and its slot is free.
    for (int k = 1; k <= n; ++k) {
        const std::string given = caption(k);
        if (given.empty()) continue;
        for (size_t i = 0; i < rows.size() && !at[static_cast<size_t>(k)]; ++i)
            if (!placed[i] && placedWhole(rows[i]) && markOf(rows[i].values) == given) put(k, i);
    }
    // A row without a mark that holds something stays where it stands, where no element read whole took
    // that slot: where slots run short, a damaged element yields to it.
    for (size_t i = 0; i < rows.size(); ++i)
        if (unmarked(i) && standsAt[i] && !at[static_cast<size_t>(standsAt[i])] && !repeatsPlacedLine(i)) put(standsAt[i], i);
    for (int k = 1; k <= n; ++k) {
        const std::string given = caption(k);
        if (given.empty() || at[static_cast<size_t>(k)]) continue;
        bool carried = false;
        for (size_t i = 0; i < rows.size() && !carried; ++i) carried = !placed[i] && markOf(rows[i].values) == given;
        if (!carried) empty(k);
    }
    // The elements left over, those read whole first: each takes the first slot with neither caption nor
    // row; an element read whole, where there is none, the first slot still waiting for a damaged row, or
    // else the first held by a row whose mark does not read, which yields.
    auto placeLeftOver = [&](bool whole) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (placed[i] || placedWhole(rows[i]) != whole || markOf(rows[i].values).empty() || repeatsPlaced(i)) continue;
            int slot = 0;
            for (int k = 1; k <= n && !slot; ++k)
                if (!at[static_cast<size_t>(k)] && caption(k).empty()) slot = k;
            for (int k = 1; k <= n && !slot && whole; ++k)
                if (!at[static_cast<size_t>(k)]) slot = k;
            for (int k = 1; k <= n && !slot && whole; ++k) {
                const ReadRow* held = at[static_cast<size_t>(k)];
                if (held && held->content && markOf(held->values).empty()) {
                    placed[static_cast<size_t>(held - rows.data())] = false;
                    at[static_cast<size_t>(k)] = nullptr;
                    slot = k;
                }
            }
            if (!slot) continue;
            put(slot, i);
            caption(slot) = markOf(rows[i].values);
            tick(slot) = 1;
        }
    };
    placeLeftOver(true);
    // Then each caption without a row takes the first damaged row that carries its mark, or reads as empty.
    for (int k = 1; k <= n; ++k) {
        const std::string given = caption(k);
        if (given.empty() || at[static_cast<size_t>(k)]) continue;
        for (size_t i = 0; i < rows.size() && !at[static_cast<size_t>(k)]; ++i)
            if (!placed[i] && markOf(rows[i].values) == given) put(k, i);
        if (!at[static_cast<size_t>(k)]) empty(k);
    }
    placeLeftOver(false);
    // A row without a mark that lost its own slot, or that stands past the last slot (a line lost or
    // added before it), takes the first slot with neither caption nor row; where there is none, it yields.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (placed[i] || !unmarked(i) || repeatsPlacedLine(i)) continue;
        for (int k = 1; k <= n; ++k)
            if (!at[static_cast<size_t>(k)] && caption(k).empty()) {
                put(k, i);
                break;
            }
    }
    // A row that holds no element stays on its own line where that slot is left free, as it does where
    // the rows stand in their slots: the file then reads the same whichever captions it is read against.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int k = standsAt[i];
        if (k && !placed[i] && !at[static_cast<size_t>(k)] && caption(k).empty() && markOf(rows[i].values).empty()) put(k, i);
    }
    std::vector<int> rowOf;
    for (int k = 1; k <= n; ++k) {
        const ReadRow* row = at[static_cast<size_t>(k)];
        rowOf.push_back(row ? static_cast<int>(row - rows.data()) : -1);
        // A caption over a row that names no element has nothing under it; one over a row carried as read
        // whose mark does not read stays, as the index gave it.
        const bool unreadUnderCaption = row && kept(*row) && row->markUnread && !caption(k).empty();
        const bool element = row && (row->whole || kept(*row)) && (!markOf(row->values).empty() || unreadUnderCaption);
        if (row && markOf(row->values).empty() && !(kept(*row) && row->markUnread)) empty(k);
        // A slot left without a caption, or over a row that names no element, holds nothing saved.
        if (caption(k).empty() || !element) tick(k) = 0;
    }
    for (size_t i = 0; i < rows.size() && !out.wholeLeftOut; ++i)
        out.wholeLeftOut = !placed[i] && placedWhole(rows[i]) && !markOf(rows[i].values).empty() && !repeatsPlaced(i);
    return finish(std::move(rowOf));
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
