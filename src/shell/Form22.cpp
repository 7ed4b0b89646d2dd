#include "shell/Form22.h"

#include "shared/app.h"

namespace mv {

Form22::Form22(App& app) : Form(app, "Form22", 6255, 1845, "バージョン情報") {
    mdiChild = false;
}

}  // namespace mv
