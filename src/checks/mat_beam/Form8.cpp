#include "checks/mat_beam/Form8.h"

#include "shared/app.h"

namespace mv {

Form8::Form8(App& app) : Form(app, "Form8", 9105, 1350, "") {
}

}  // namespace mv
