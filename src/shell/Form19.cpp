#include "shell/Form19.h"

#include "shared/app.h"

namespace mv {

Form19::Form19(App& app) : Form(app, "Form19", 10920, 7350, "") {
}

void Form19::FileSave() {}

}  // namespace mv
