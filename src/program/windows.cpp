// The program's windows: how each is made and how the print selection prints each check. This is
// the one place that knows every window; the floors below reach them through App by name.
//
// A new window: a line in MV_WINDOWS (shared/app.h) and its header here. A new check that prints in
// the print selection's print-all run: its line in printAllParts below, in print order.

#include "checks/beam_calc/Form5.h"
#include "checks/beam_calc/Form6.h"
#include "checks/beam_calc/Form7.h"
#include "checks/isolated/Form16.h"
#include "checks/mat_beam/Form8.h"
#include "checks/mat_contact/Form20.h"
#include "checks/mat_contact/Form3.h"
#include "checks/mat_slab/Form4.h"
#include "checks/strip/Form10.h"
#include "checks/strip/Form11.h"
#include "output/Form24.h"
#include "output/Form26.h"
#include "shared/app.h"
#include "shell/Form19.h"
#include "shell/Form2.h"
#include "shell/Form22.h"
#include "shell/Form9.h"
#include "shell/MDIForm1.h"

namespace mv {

#define MV_DEFINE_WINDOW_ACCESSOR(T, accessor) \
    T& App::accessor() { return get<T>(#T); }
MV_WINDOWS(MV_DEFINE_WINDOW_ACCESSOR)
#undef MV_DEFINE_WINDOW_ACCESSOR

const std::map<std::string, App::Factory>& App::factories() {
#define MV_WINDOW_FACTORY(T, accessor) {#T, [](App& a) -> std::unique_ptr<Form> { return std::make_unique<T>(a); }},
    static const std::map<std::string, Factory> f = {MV_WINDOWS(MV_WINDOW_FACTORY)};
#undef MV_WINDOW_FACTORY
    return f;
}

const std::vector<App::PrintAllPart>& App::printAllParts() {
    static const std::vector<PrintAllPart> parts = {
        {"chk_b1", [](App& a) { a.form3().Insatu(); }},
        {"chk_b2", [](App& a) { a.form4().Insatu(); }},
        {"chk_b3", [](App& a) { a.form8().Insatu(); }},
    };
    return parts;
}

bool App::FileSave() { return form19().FileSave(); }

}  // namespace mv
