#include "checks/strip/Form11.h"

#include "shared/app.h"

namespace mv {

Form11::Form11(App& app) : Form(app, "Form11", 9105, 7350, "") {
}

}  // namespace mv
