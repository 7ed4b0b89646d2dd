#include "checks/mat_contact/Form3.h"

#include "shared/app.h"

namespace mv {

Form3::Form3(App& app) : Form(app, "Form3", 9105, 7350, "") {
}

}  // namespace mv
