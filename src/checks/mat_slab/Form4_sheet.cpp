// The slab check's sheets: the recalculation of every stored slab, the slab tables (left column with the
// row captions, right column without), the formula notes, the preview, the shown-page print and the
// slab part of the print-all run.
#include <algorithm>
#include <cmath>

#include "checks/mat_slab/Form4.h"
#include "checks/mat_slab/slab_sheet.h"
#include "checks/mat_slab/vars_b2.h"
#include "output/Form26.h"
#include "output/sheet.h"
#include "platform/numbers.h"
#include "platform/surface.h"
#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/fields.h"
#include "shared/judgement.h"

namespace mv {

namespace {

const char* const kNoData = "計算データがありません。";
const char* const kSection = "              ２.配筋の検討";

int FirstCondition(const RecordTable& t, int slot) {
    for (int k = 1; k <= 10; ++k)
        if (t.at(3 + k, slot).toBool()) return k;
    return 0;
}

bool Stored(const RecordTable& t, int slot) { return HoldsElement(t, slot, 1); }  // field 1: the slab's mark

// A stored value that reads as no number: a field left empty or lost, or a text that is no number whole.
bool Unread(const Value& v) { return v.isEmpty() || NumberTextUnread(v); }

// One stored slab as the formulas take it: its own bar choices and covers give dt; the bar areas and the
// allowable stresses are those stored with it.
slab::SlabInput StoredInput(const RecordTable& t, int i) {
    slab::SlabInput in;
    in.WL = t.at(2, i).toNumber();
    in.WS = t.at(3, i).toNumber();
    in.condition = FirstCondition(t, i);
    in.shortTerm = t.at(14, i).toBool();
    in.Lx = t.at(18, i).toNumber();
    in.Ly = t.at(19, i).toNumber();
    in.t = t.at(20, i).toNumber();
    for (int p = 1; p <= 4; ++p) {
        const double choice = t.at(20 + p, i).toNumber();
        const int index = choice == std::floor(choice) && std::fabs(choice) < 100 ? static_cast<int>(choice) : -1;
        const SlabBar bar = SlabBarFor(index, t.at(24 + p, i).toNumber());
        in.bars[p - 1].chosen = bar.valid;
        in.bars[p - 1].coverMm = t.at(24 + p, i).toNumber();
        in.bars[p - 1].dtMm = bar.dt;
        in.bars[p - 1].areaCm2 = t.at(38 + 4 * (p - 1), i).toNumber();
    }
    in.ftLong = t.at(55, i).toNumber();
    in.ftShort = t.at(56, i).toNumber();
    return in;
}

void PrintAt(Surface& s, double x, double y, const std::vector<std::string>& items) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(items);
}

// A number by its pattern, placed by MagnitudeAlign; a stored value no check would take (a file edited
// by hand) prints "―" rather than a runaway number.
void PrintAligned(Surface& s, double base, double y, double v, const char* pattern) {
    if (!ResultUsable(v)) return PrintAt(s, base, y, {"―"});
    const std::string text = Format(v, pattern);
    PrintAt(s, MagnitudeAlign(base, Val(text)), y, {text});
}

void PrintBarCell(Surface& s, const BarCellText& cell) {
    for (int i = 0; i < cell.lines; ++i) PrintAt(s, cell.x[i], cell.y[i], cell.items[i]);
}

struct ConditionHeader {
    const char* title;
    int titleOffset;
    bool directions;
    const char* sub[4];
};

const ConditionHeader& HeaderOf(int condition) {
    static const ConditionHeader h[10] = {
        {" (４辺固定)", 1000, true, {"両端", "中央", "両端", "中央"}},
        {" (３辺固定１辺ピン)", 600, true, {"端部", "中央", "両端", "中央"}},
        {" (３辺固定１辺ピン)", 600, true, {"両端", "中央", "端部", "中央"}},
        {" (２辺固定２辺ピン)", 600, true, {"端部", "中央", "端部", "中央"}},
        {" (２辺固定２辺ピン)", 1000, true, {"", "中央", "両端", "中央"}},
        {" (２辺固定２辺ピン)", 1000, true, {"両端", "中央", "", "中央"}},
        {" (１辺固定３辺ピン)", 1000, true, {"", "中央", "端部", "中央"}},
        {" (１辺固定３辺ピン)", 1000, true, {"端部", "中央", "", "中央"}},
        {" (４辺ピン)", 1000, true, {"", "中央", "", "中央"}},
        {" (片持梁)", 1200, false, {"端部", "", "", ""}},
    };
    return h[condition - 1];
}

const std::vector<std::vector<const char*>>& FormulaBlocks() {
    static const std::vector<std::vector<const char*>> blocks = {
        {"(４辺固定スラブ)", "短辺方向：両端部 M=ｗx･Lx^2/12  中央部 M=ｗx･Lx^2/18", "長辺方向：両端部 M=ｗ･Lx^2/24   中央部 M=ｗ･Lx^2/36"},
        {"(３辺固定１辺ピンスラブ)", "短辺方向：固定端部 M=ｗx･Lx^2/9  中央部 M=ｗx･Lx^2/18", "長辺方向：両端部 M=ｗ･Lx^2/14    中央部 M=ｗ･Lx^2/36"},
        {"(３辺固定１辺ピンスラブ)", "短辺方向：固定端部 M=ｗx･Lx^2/9  中央部 M=ｗx･Lx^2/18", "長辺方向：両端部 M=ｗ･Lx^2/14    中央部 M=ｗ･Lx^2/36"},
        {"(２辺固定２辺ピンスラブ)", "短辺方向：固定端部 M=ｗx･Lx^2/8  中央部 M=ｗx･Lx^2/18", "長辺方向：固定端部 M=ｗ･Lx^2/12  中央部 M=ｗ･Lx^2/36"},
        {"(２辺固定２辺ピンスラブ)", "短辺方向：固定端部 M=0  中央部 M=ｗx･Lx^2/8", "長辺方向：固定端部 M=ｗ･Lx^2/24  中央部 M=ｗ･Lx^2/36"},
        {"(２辺固定２辺ピンスラブ)", "短辺方向：固定端部 M=M=ｗx･Lx^2/12  中央部 M=ｗx･Lx^2/18", "長辺方向：固定端部 M=0  中央部 M=ｗ･Lx^2/27"},
        {"(１辺固定３辺ピンスラブ)", "短辺方向：固定端部 M=0  中央部 M=ｗx･Lx^2/8", "長辺方向：固定端部 M=ｗ･Lx^2/12  中央部 M=ｗ･Lx^2/27"},
        {"(１辺固定３辺ピンスラブ)", "短辺方向：固定端部 M=M=ｗx･Lx^2/8  中央部 M=ｗx･Lx^2/8", "長辺方向：固定端部 M=0  中央部 M=ｗ･Lx^2/27"},
        {"(４辺ピンスラブ)", "短辺方向：端部 M=0  中央部 M=ｗx･Lx^2/8", "長辺方向：端部 M=0  中央部 M=ｗ･Lx^2/27"},
        {"(片持ちスラブ)", "固定端部 M=ｗ･Lx^2/2"},
    };
    return blocks;
}

}  // namespace

// ---- the recalculation for sheets ----

void Form4::InsatuHyouji() {
    Vars_b2& b = v();
    RecordTable& t = b.RecordTable_b2;
    b.SheetJudged_b2 = JudgedSlots();
    for (b.CurrentSlot_b2 = 1; b.CurrentSlot_b2 <= 6; ++b.CurrentSlot_b2) {
        const int i = b.CurrentSlot_b2;
        if (!Stored(t, i)) continue;
        // A slab the program cannot vouch for is not calculated at all: nothing of it is judged.
        if (!b.SheetJudged_b2[static_cast<size_t>(i)]) {
            b.SheetComputable_b2[static_cast<size_t>(i)] = false;
            continue;
        }
        const slab::SlabInput in = StoredInput(t, i);
        const slab::SlabResult r = slab::ComputeSlab(in);
        b.SheetComputable_b2[static_cast<size_t>(i)] = r.ok();
        // A slab that cannot be computed leaves its elements alone: its table prints "―" instead.
        if (r.ok()) WriteSlabResult(b, i, r, in.shortTerm);
    }
}

// ---- the slab table ----

void Form4::DrawTable(Surface& s, double X0, bool captions) {
    Vars_b2& b = v();
    const int S = b.CurrentSlot_b2;
    if (S < 1 || S > 6) return;
    const RecordTable& t = b.RecordTable_b2;
    auto f = [&t, S](int field) -> const Value& { return t.at(field, S); };
    const double T = b.SlabTableTop;
    const auto e = static_cast<size_t>(S);
    const bool computed = b.SheetComputable_b2[e];
    // A slab that cannot be judged prints its inputs as they read: "―" where one does not read.
    const bool judged = b.SheetJudged_b2[e];
    auto unread = [&](int field) { return !judged && Unread(f(field)); };

    for (const TableLine& l : SlabTableFrame(X0, captions)) s.Line(l.x1, T + l.y1, l.x2, T + l.y2);

    if (captions) {
        const struct {
            const char* text;
            int x, y;
        } caps[] = {
            {"Ｌ(cm)", 1950, 2450},    {"長期", 1475, 3050},       {"ｗ(kN/㎡)", 2150, 2750}, {"ｗx(kN/㎡)", 2050, 3050},
            {"Ｍ(kNm/m)", 2150, 3350}, {"短期", 1475, 3950},       {"ｗ(kN/㎡)", 2150, 3650}, {"ｗx(kN/㎡)", 2050, 3950},
            {"Ｍ(kNm/m)", 2150, 4250}, {"ｔ(cm)", 1950, 4550},      {"ｄ(cm)", 1950, 4850},    {"at(c㎡/m)", 1850, 5150},
            {"配筋", 1650, 5750},      {"計算", 2550, 5550},       {"設計", 2550, 6050},
        };
        for (const auto& c : caps) PrintAt(s, c.x, T + c.y, {c.text});
    }

    const int condition = FirstCondition(t, S);
    if (condition) {
        const ConditionHeader& h = HeaderOf(condition);
        PrintAt(s, X0 + h.titleOffset, T + 1550, {f(1).toText(), h.title});
        if (h.directions) {
            PrintAt(s, X0 + 550, T + 1850, {"短辺方向"});
            PrintAt(s, X0 + 2550, T + 1850, {"長辺方向"});
        }
        for (int p = 1; p <= 4; ++p)
            if (h.sub[p - 1][0] != '\0') PrintAt(s, X0 + 250 + 1000 * (p - 1), T + 2150, {h.sub[p - 1]});
    } else {
        // No support condition: the table keeps its heading, with the mark and "―" for the condition.
        PrintAt(s, X0 + 1000, T + 1550, {f(1).toText(), " (―)"});
        PrintAt(s, X0 + 550, T + 1850, {"短辺方向"});
        PrintAt(s, X0 + 2550, T + 1850, {"長辺方向"});
    }

    const bool cantilever = f(13).toBool();
    const bool shortTerm = f(14).toBool(), longRows = shortTerm || f(15).toBool();
    const char* const dash = "―";
    auto posX = [X0](int p) { return X0 + 350 + 1000 * (p - 1); };
    // Which positions carry a moment: the computed design moments, or for a slab that could not be
    // computed, the positions its support condition loads (their cells show "―"); without a condition
    // any of the four may be.
    auto loaded = [&](int p) {
        return computed ? b.DesignMoment(p)[e] != 0 : condition == 0 || slab::LoadsPosition(condition, p);
    };

    // Every condition divides the load by the typed long side, opt5 included, so the sheet always shows
    // it: a reader must be able to check w from the table.
    PrintAt(s, X0 + 700, T + 2450, {unread(18) ? dash : SheetNumber(f(18).toNumber(), "0.0#")});
    PrintAt(s, X0 + 2700, T + 2450, {unread(19) ? dash : SheetNumber(f(19).toNumber(), "0.0#")});

    // The wx and moment rows of one term: "―――" for the cantilever's wx, which it does not use, and
    // "―" in every cell of a slab that could not be computed.
    auto termRows = [&](double y, double wx, auto moment) {
        if (cantilever)
            PrintAt(s, X0 + 1700, T + y, {"―――"});
        else if (computed)
            PrintAligned(s, X0 + 1700, T + y, wx, "0.000");
        else
            PrintAt(s, X0 + 1700, T + y, {dash});
        for (int p = 1; p <= 4; ++p) {
            if (computed) {
                if (moment(p) != 0) PrintAligned(s, posX(p), T + y + 300, moment(p), "0.000");
            } else if (loaded(p)) {
                PrintAt(s, posX(p), T + y + 300, {dash});
            }
        }
    };
    if (longRows) {
        if (computed)
            PrintAligned(s, X0 + 1700, T + 2750, b.UnitLoad_b2[e], "0.000");
        else
            PrintAt(s, X0 + 1700, T + 2750, {dash});
        termRows(3050, b.ShortDirLoad_b2[e], [&](int p) { return b.LongTermMoment(p)[e]; });
    }
    if (shortTerm) {
        if (computed) {
            const std::string ws = Format(b.ShortTermUnitLoad_b2[e], "0.000");
            PrintAt(s, MagnitudeAlign(X0 + 400, Val(ws)), T + 3650,
                    {ws, "(長期", Format(b.UnitLoad_b2[e], "0.000"), "＋水平", Format(b.HorizontalUnitLoad_b2[e], "0.000"), ")"});
        } else {
            PrintAt(s, X0 + 400, T + 3650, {dash});
        }
        termRows(3950, b.ShortDirShortTermLoad_b2[e], [&](int p) { return b.ShortTermMoment(p)[e]; });
    }
    if (unread(20))
        PrintAt(s, X0 + 1700, T + 4550, {dash});
    else
        PrintAligned(s, X0 + 1700, T + 4550, f(20).toNumber(), "0.0#");

    // The right-hand table shows d and at only for a slab with a short-term choice.
    const bool depthRows = captions || longRows;
    for (int p = 1; p <= 4; ++p) {
        if (!depthRows || !loaded(p)) continue;
        if (computed)
            PrintAligned(s, posX(p), T + 4850, b.EffectiveDepth(p)[e], "0.000");
        else
            PrintAt(s, posX(p), T + 4850, {dash});
    }
    for (int p = 1; p <= 4; ++p) {
        if (!depthRows || !loaded(p)) continue;
        if (computed)
            PrintAligned(s, posX(p), T + 5150, b.RequiredSteelArea(p)[e], "0.000");
        else
            PrintAt(s, posX(p), T + 5150, {dash});
    }
    for (int p = 1; p <= 4; ++p) {
        if (!loaded(p)) continue;
        const std::string name = SheetBarName(SlabBarCatalogue(), f(37 + 4 * (p - 1)).toText());
        const Value& choice = f(20 + p);
        // The spacing the window showed is printed as the number it was stored as ("102.0", "1.02E2": 102),
        // the number the slab was judged with. A text no window shows (a file edited by hand) prints "―",
        // never a runaway number.
        const Value& stored = f(28 + p);
        const bool reads = stored.kind == Value::Kind::Number || (stored.kind == Value::Kind::Text && IsNumberText(stored.text));
        const bool shown = reads && ResultUsable(stored.toNumber()) && stored.toNumber() >= 0;
        const std::string spacing = shown ? NumberToText(stored.toNumber()) : std::string();
        if (computed && shown)
            PrintBarCell(s, BarCell(X0, T, p, false, name, choice.toNumber(), spacing));
        else
            PrintAt(s, X0 + 50 + 1000 * (p - 1), T + 5550, {dash});
    }
    for (int p = 1; p <= 4; ++p) {
        if (!loaded(p)) continue;
        // Where the stored bar's name and list position disagree, the bar is not known: none is named.
        const std::string name = !judged && !StoredBarAgrees(t, S, p)
                                     ? std::string(dash)
                                     : SheetBarName(SlabBarCatalogue(), f(37 + 4 * (p - 1)).toText());
        const double design = f(32 + p).toNumber();
        // A design spacing the save would refuse (a file edited by hand, or one stored before the save
        // checked it) places no bar: "―", never "D13-0@".
        const BarCellText cell = BarCell(X0, T, p, true, name, f(20 + p).toNumber(), Format(design, "0"));
        // A slab that cannot be judged fills the cell even where its list choice names no bar.
        if (FaultOf(design, kPrintedWholeRule) != NumberFault::None || (!judged && cell.lines == 0))
            PrintAt(s, X0 + 50 + 1000 * (p - 1), T + 6050, {dash});
        else
            PrintBarCell(s, cell);
    }
}

void Form4::InsatuHyouji_1() {
    if (Surface* s = app().state.TargetObject.surface) DrawTable(*s, 3200, true);
}

void Form4::InsatuHyouji_2() {
    if (Surface* s = app().state.TargetObject.surface) DrawTable(*s, 7200, false);
}

// ---- the formula notes ----

void Form4::InsatuHyouji_H() {
    Surface* target = app().state.TargetObject.surface;
    if (!target) return;
    Surface& s = *target;
    Vars_b2& b = v();
    // A block is kept whole on its page; on the printer a block that would run past the printable
    // area starts a new page.
    auto block = [&s](const std::vector<std::string>& lines) {
        EnsureRoom(s, LinesHeight(s, static_cast<int>(lines.size())));
        for (const std::string& l : lines) {
            if (l.empty())
                s.Print();
            else
                s.Print(l);
        }
    };
    const std::string in17(17, ' ');
    block({"", "", "                  ｗ=(固定荷重(基礎自重を除く)＋積載荷重)/基礎スラブ面積(kN/㎡)",
           "                 ｗx={Ly^4/(Lx^4+Ly^4)}･ｗ(kN/㎡) \u3000 Lx:短辺(m)\u3000Ly:長辺(m)"});

    for (int k = 1; k <= 10; ++k) b.SupportCaseUsed(k) = 0;
    // The formulas of the conditions of the slabs that are judged; one that is not gives no note.
    for (b.CurrentSlot_b2 = 1; b.CurrentSlot_b2 <= 6; ++b.CurrentSlot_b2) {
        if (!b.SheetJudged_b2[static_cast<size_t>(b.CurrentSlot_b2)]) continue;
        const int k = FirstCondition(b.RecordTable_b2, b.CurrentSlot_b2);
        if (k) b.SupportCaseUsed(k) = 1;
    }
    block({"", in17 + "底盤の曲げモーメントＭ(kNm/m)"});
    for (int k = 1; k <= 10; ++k) {
        if (b.SupportCaseUsed(k) != 1) continue;
        std::vector<std::string> lines;
        for (const char* l : FormulaBlocks()[static_cast<size_t>(k - 1)]) lines.push_back(in17 + l);
        block(lines);
    }
    for (int k = 1; k <= 10; ++k) b.SupportCaseUsed(k) = 0;

    // The allowable stresses stated are those the tables above were calculated with: the stored ft of the
    // slabs the notes belong to that are judged. Slabs of one grade share one line; where they differ in
    // grade, each grade's line is headed by the marks of the slabs it serves, in slab order. Where no slab
    // on the sheet is judged there is none to state: neither the shared tables (whatever a window left
    // there) nor a slab that cannot be vouched for (its fields may stand shifted) speaks for the sheet.
    auto stress = [](double v) { return isUsable(v) && v > 0 ? Format(v, "0.0") : std::string("―"); };
    struct FtLine {
        int grade;
        std::string ftLong, ftShort, marks;
    };
    std::vector<FtLine> ftLines;
    for (int ns : notesSlots_) {
        if (ns < 1 || ns > 6 || !Stored(b.RecordTable_b2, ns) || !b.SheetJudged_b2[static_cast<size_t>(ns)]) continue;
        const RecordTable& t = b.RecordTable_b2;
        const FtLine line{WholeNumberOf(t.at(54, ns)), stress(t.at(55, ns).toNumber()), stress(t.at(56, ns).toNumber()),
                          t.at(1, ns).toText()};
        // A slab of a grade already stated whose stored stresses read otherwise (a file edited by hand)
        // gets a line of its own: each slab's line states what its table was calculated with.
        auto same = std::find_if(ftLines.begin(), ftLines.end(), [&](const FtLine& l) {
            return l.grade == line.grade && l.ftLong == line.ftLong && l.ftShort == line.ftShort;
        });
        if (same == ftLines.end())
            ftLines.push_back(line);
        else
            same->marks += "、" + line.marks;
    }
    if (ftLines.empty()) ftLines.push_back({-1, "―", "―", ""});
    const bool headed = ftLines.size() > 1;
    EnsureRoom(s, LinesHeight(s, 3 + static_cast<int>(ftLines.size()) * (headed ? 2 : 1)));
    s.Print();
    for (const FtLine& l : ftLines) {
        if (headed) s.Print(in17 + l.marks);
        s.Print({in17 + "鉄筋の許容応力度 長期ft = ", l.ftLong, "kN/c㎡\u3000短期ft = ", l.ftShort, "kN/c㎡"});
    }
    s.Print(in17 + "基礎スラブ１m幅の鉄筋の必要断面積 ａt=M/ft･j(c㎡/m)  j=(7/8)･d(cm)");
    s.Print(in17 + "必要鉄筋間隔 ｓ={100/(ａt/Aw)}･10(mm)  Aw:使用鉄筋の断面積(c㎡)");
}

// ---- the print-all part ----

void Form4::Insatu() {
    Surface* target = app().state.TargetObject.surface;
    if (!target) return;
    SheetTopMargin(*target);
    SheetSectionLine(*target, kSection);
    InsatuHyouji();
    Surface& p = PrinterTarget(app());
    Vars_b2& b = v();
    const RecordTable& t = b.RecordTable_b2;
    bool secondPage = false;
    notesSlots_.clear();
    for (b.CurrentSlot_b2 = 1; b.CurrentSlot_b2 <= 6; ++b.CurrentSlot_b2) {
        const int K = b.CurrentSlot_b2;
        // An empty slot leaves its place on the page empty; a slab no calculation can take prints "―".
        if (!Stored(t, K)) continue;
        if (K >= 5 && !secondPage) {
            // Slabs 5 and 6 always share the second page, also when slab 5 is missing.
            secondPage = true;
            p.NewPage();
            PageBreakMargin(p);
        }
        b.SlabTableTop = (K == 3 || K == 4) ? 5000 : 0;
        if (K % 2 == 1)
            InsatuHyouji_1();
        else
            InsatuHyouji_2();
        notesSlots_.push_back(K);
    }
    InsatuHyouji_H();
    notesSlots_.clear();
}

// ---- the sheet commands ----

void Form4::cmd_I_Click() {
    if (!PreviewHasElement(slots, !lbl_r1.Caption().empty() || !lbl_r2.Caption().empty())) {
        ErrorBox(app(), kNoData);
        return;
    }
    const int k = slots.selected();
    if (!k || !Stored(v().RecordTable_b2, k)) {
        ErrorBox(app(), kNoData);
        return;
    }
    // The window shows the spacings of the slab previewed, unless that slab is not to be judged: then it
    // shows none.
    if (Judged(k)) Keisan();
    InsatuHyouji();
    Vars_b2& b = v();
    b.CurrentSlot_b2 = k;
    Surface& s = OpenPreviewPage(app());
    SheetTopMargin(s);
    SheetSectionLine(s, kSection);
    b.SlabTableTop = 0;
    InsatuHyouji_1();
    notesSlots_ = {k};
    InsatuHyouji_H();
    notesSlots_.clear();
}

void Form4::cmd_P_Click() { app().form26().ShowFor(); }

void Form4::cmd_P1_Click() {
    const int k = slots.selected();
    if (!k || !Stored(v().RecordTable_b2, k)) {
        ErrorBox(app(), kNoData);
        return;
    }
    PrintJob(app(), [this, k](Surface& printer) {
        SheetTopMargin(printer);
        InsatuHyouji();
        PrinterTarget(app());
        Vars_b2& b = v();
        b.CurrentSlot_b2 = k;
        b.SlabTableTop = 0;
        InsatuHyouji_1();
    });
}

}  // namespace mv
