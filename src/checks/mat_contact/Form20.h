#pragma once

#include "platform/controls.h"

namespace mv {

class Form20 : public Form {
public:
    explicit Form20(App& app);
};

}  // namespace mv
