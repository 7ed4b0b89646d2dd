#pragma once

#include "platform/controls.h"

namespace mv {

class Form11 : public Form {
public:
    explicit Form11(App& app);
};

}  // namespace mv
