#include "checks/beam_calc/Form6.h"

#include "shared/app.h"

namespace mv {

Form6::Form6(App& app) : Form(app, "Form6", 9105, 6000, "") {
}

}  // namespace mv
