#include "shell/Form22.h"

#include "shared/app.h"

namespace mv {

Form22::Form22(App& app) : Form(app, "Form22", 6255, 1845, "バージョン情報") {
    mdiChild = false;
    fixedDialog = true;
    Label1.FontSize = 12;
    Label2.FontSize = 9.75;
    on("cmd1_Click", [this] { cmd1_Click(); });
}

void Form22::cmd1_Click() { app().Unload("Form22"); }

}  // namespace mv
