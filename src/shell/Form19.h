#pragma once

#include "platform/controls.h"

namespace mv {

class Form19 : public Form {
public:
    explicit Form19(App& app);
};

}  // namespace mv
