#include "checks/mat_slab/Form4.h"

#include "shared/app.h"

namespace mv {

Form4::Form4(App& app) : Form(app, "Form4", 9105, 7350, "") {
}

}  // namespace mv
