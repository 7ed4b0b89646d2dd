#include "checks/strip/Form10.h"

#include "shared/app.h"

namespace mv {

Form10::Form10(App& app) : Form(app, "Form10", 9105, 7350, "") {
}

}  // namespace mv
