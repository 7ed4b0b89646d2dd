#include "output/Form24.h"

#include "shared/app.h"

namespace mv {

Form24::Form24(App& app) : Form(app, "Form24", 10920, 7335, "") {
}

}  // namespace mv
