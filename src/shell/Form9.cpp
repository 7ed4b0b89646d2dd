#include "shell/Form9.h"

#include "shared/app.h"

namespace mv {

Form9::Form9(App& app) : Form(app, "Form9", 10920, 7350, "") {
}

}  // namespace mv
