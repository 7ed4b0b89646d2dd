#pragma once

#include "platform/controls.h"

namespace mv {

class MDIForm1 : public Form {
public:
    explicit MDIForm1(App& app);
};

}  // namespace mv
