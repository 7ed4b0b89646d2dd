#include "output/Form26.h"

#include "shared/app.h"

namespace mv {

Form26::Form26(App& app) : Form(app, "Form26", 2895, 6105, "Teskolu") {
    mdiChild = false;
}

}  // namespace mv
