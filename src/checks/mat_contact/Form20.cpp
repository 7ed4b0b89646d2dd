#include "checks/mat_contact/Form20.h"

#include "shared/app.h"

namespace mv {

Form20::Form20(App& app) : Form(app, "Form20", 0, 0, "") {
}

}  // namespace mv
