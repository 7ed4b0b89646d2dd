#include "shell/Form2.h"

#include "shared/app.h"

namespace mv {

Form2::Form2(App& app) : Form(app, "Form2", 1815, 7350, "") {
}

}  // namespace mv
