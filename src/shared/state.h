// The shared project state: the variables every window of a run shares.
#pragma once

#include <set>
#include <string>

#include "checks/mat_contact/vars_b1.h"
#include "checks/mat_slab/vars_b2.h"
#include "checks/mat_beam/vars_b3.h"
#include "checks/strip/vars_n.h"
#include "checks/isolated/vars_d1.h"
#include "shared/bar_tables.h"
#include "shared/record_table.h"
#include "shared/stress_tables.h"

namespace mv {

class Form;
class Surface;

// What `TargetObject` designates: a design window (whose bar and grade choices the tables read)
// or a drawing surface (the preview page or the printer).
struct TargetRef {
    Form* window = nullptr;
    Surface* surface = nullptr;
};

// The bar tables (SlabBarName1 ..), the allowable-stress tables (SteelAllowLong ..) and ConcreteStrength
// are members of the state itself, so every window reads them by the names the calculations use.
struct SharedState : BarTables, StressTables {
    std::string ProjectTitle;
    int FoundationKind = 0;
    std::string LineInputBuffer, LineInputCopy;
    std::string ProjectIndexPath;
    TargetRef TargetObject;
    // The damaged files of the open project already reported: each is reported once per opening.
    std::set<std::string> ReportedFiles;

    Vars_b1 b1;
    Vars_b2 b2;
    Vars_b3 b3;
    Vars_n1 n1;
    Vars_n2 n2;
    Vars_d1 d1;

    // A project starts from rows and results of its own.
    void resetProjectData() {
        ReportedFiles.clear();
        b1 = Vars_b1();
        b2 = Vars_b2();
        b3 = Vars_b3();
        n1 = Vars_n1();
        n2 = Vars_n2();
        d1 = Vars_d1();
    }
};

}  // namespace mv
