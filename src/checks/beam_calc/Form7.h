#pragma once

#include "platform/controls.h"

namespace mv {

class Form7 : public Form {
public:
    explicit Form7(App& app);
};

}  // namespace mv
