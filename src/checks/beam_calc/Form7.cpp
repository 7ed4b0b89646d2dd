#include "checks/beam_calc/Form7.h"

#include "shared/app.h"
#include "shared/bar_tables.h"
#include "shared/stress_tables.h"

namespace mv {

Form7::Form7(App& app) : Form(app, "Form7", 9105, 6000, "") {
    // The lists are filled once, when the window is created.
    for (std::string_view g : SteelGradeListItems(GradeListKind::SlabAndBeam)) cbo_S.AddItem(std::string(g));
    for (const BarCatalogueEntry& e : BeamBarCatalogue())
        for (ComboBox* c : {&cbo11, &cbo12, &cbo13}) c->AddItem(std::string(e.listItem));
    for (const StirrupCatalogueEntry& e : StirrupBarCatalogue()) cbo_St1.AddItem(std::string(e.listItem));
}

}  // namespace mv
