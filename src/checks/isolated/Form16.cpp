#include "checks/isolated/Form16.h"

#include "shared/app.h"

namespace mv {

Form16::Form16(App& app) : Form(app, "Form16", 9105, 7350, "") {
}

}  // namespace mv
