#pragma once

#include "platform/controls.h"

namespace mv {

class Form5 : public Form {
public:
    explicit Form5(App& app);
};

}  // namespace mv
