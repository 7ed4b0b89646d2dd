#include "checks/beam_calc/Form5.h"

#include "shared/app.h"

namespace mv {

Form5::Form5(App& app) : Form(app, "Form5", 9105, 6000, "") {
}

}  // namespace mv
