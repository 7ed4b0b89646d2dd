#include "checks/beam_calc/Form7.h"

#include "shared/app.h"

namespace mv {

Form7::Form7(App& app) : Form(app, "Form7", 9105, 6000, "") {
}

}  // namespace mv
