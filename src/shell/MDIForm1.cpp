#include "shell/MDIForm1.h"

#include "shared/app.h"

namespace mv {

MDIForm1::MDIForm1(App& app) : Form(app, "MDIForm1", 10980, 7710, "Morvane") {
    mdiChild = false;
}

}  // namespace mv
