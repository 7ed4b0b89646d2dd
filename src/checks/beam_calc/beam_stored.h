// The recalculation of a stored beam for its sheet (Form8.Insatuhyouji_K11, K15, K16 and
// InsatuHyouji_K21): functions of the BeamRecord alone. They read no window and no shared table and
// write nothing, not even the record: the dt they derive is returned beside it, so printing never
// changes what a window shows or what the next save stores.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "checks/beam_calc/beam_faults.h"
#include "checks/beam_calc/beam_forces.h"
#include "checks/beam_calc/beam_rebar.h"
#include "checks/beam_calc/beam_record.h"
#include "shared/stress_tables.h"

namespace mv::beam {

// The loads of a stored beam: support field 2, load state field 3, L a1 a2 W1 W2 fields 6 to 10,
// uniform-load mode field 17, L' field 18.
BeamLoading StoredLoading(const BeamRecord& r);

struct StoredForces {
    BeamFault fault;          // the stored beam cannot be computed: its sheet prints "―"
    MemberForceParts parts;   // K11
    MemberForces longTerm;    // K15: LongMA_b3 .. LongQB_b3 of the slot
    MemberForces shortTerm;   // K16: long term + fields 19 to 23; all 0 when field 11 (する) is off
    bool ok() const { return fault.ok(); }
};

// The member forces of a stored beam, through the same closed forms as the member-force window. The
// stored horizontal forces are used as they stand; the unit loads are not read. A stored chk1 other than
// 0 and 1 is refused (UniformMode), a support or load state outside its list too (NoChoice). An empty
// slot (no mark) gives 0 everywhere and no fault.
StoredForces StoredMemberForces(const BeamRecord& r);

struct StoredReinforcement {
    BeamFault fault;  // the reinforcement cannot be computed: its cells print "―" and no verdict
    bool beam = false;  // field 1 not empty; an empty slot gets only the four concrete stresses below

    // From Fc (field 64), for every slot.
    double bondAllowLong = 0, bondAllowShort = 0;                    // fa, N/mm2
    double concreteShearAllowLong = 0, concreteShearAllowShort = 0;  // fs, N/mm2

    // The bars of the stored list positions (fields 30 to 32) with the stored cover (field 29): name,
    // area, perimeter and the dt the sheet prints and d derives from (the record's fields 49, 53, 57 are
    // left as they are).
    std::array<BeamBar, 3> bars{};
    // The stresses of the stored grade (field 65) with the thick-bar rule over those bars.
    SteelStresses steel;

    // The bars as the sheet prints them: d, j, the governing moment and term, at with the stored ft
    // (fields 60, 61), n with the stored area of one bar (fields 47, 51, 55).
    std::array<PositionResult, 3> pos{};
    // Bond with the stored perimeters (fields 48, 56) × the stored counts (fields 36, 38).
    BondResult bond;
    // fs·B·j with the stored B (field 4).
    ShearResult shear;
    // No stirrup spacing is computed: the sheet prints the design spacing as stored (field 45).
    double designStirrupSpacing = 0;

    bool ok() const { return fault.ok(); }
};

// The reinforcement of a stored beam from its record and the member forces of StoredMemberForces.
StoredReinforcement StoredBeamReinforcement(const BeamRecord& r, const MemberForces& longTerm,
                                            const MemberForces& shortTerm);

// What a stored beam chosen again on the beam list shows of its results. Every stored value comes back
// into its box as stored; a result is shown only where the command that produces it would take the values
// it reads as they stand, so a stored value that a typed one would be refused for shows nothing computed
// from it: those captions stay empty, as after a refused check. The stored bar and stress values
// (fields 46 to 63) fill no box and are computed again from the lists before anything is shown.
struct StoredResultsShown {
    BeamFault fault;            // the first stored value refused, naming its box; ok() when none is
    bool memberForces = false;  // Form6's long-term row (and the horizontal boxes the unit loads fill)
    bool shortTerm = false;     // Form6's short-term row
    bool bars = false;          // Form7's required counts lbl_r11 .. lbl_r13
    bool bond = false;          // lbl_Qfaj11, lbl_Qfaj13
    bool shear = false;         // lbl_fsBj11, lbl_fsBj13
    bool stirrups = false;      // lbl_Sr1
};
StoredResultsShown StoredResultsShownOf(const BeamRecord& r);

// Whether a stored beam holds a value that the commands of the three beam windows or its save would refuse
// if it were typed as stored: a list position naming no entry (or another bar than the row names), no
// short-term choice, a zero it divides by, a negative size or unit load, a value beyond 10^9, and what the
// values give together (member forces or steel beyond 10^9, no effective depth, fewer bars than required, a
// stirrup spacing above the one required), and a stored bar area, end perimeter or ft that is empty or other
// than the stored choices give (the sheet computes with those, the window with its lists). Each value is
// judged by itself: a box left empty is no such value, and it masks none in another field; what values give
// together is judged only where every one of them was stored. Such a beam is never judged.
bool StoredValuesRefused(const std::vector<Value>& row);

// Both halves, as the sheet commands run them for one slot.
struct StoredBeam {
    StoredForces forces;
    StoredReinforcement rebar;
    bool ok() const { return forces.ok() && rebar.ok(); }
};
StoredBeam RecalculateStoredBeam(const BeamRecord& r);

}  // namespace mv::beam
