#pragma once

#include "platform/controls.h"

namespace mv {

class Form8 : public Form {
public:
    explicit Form8(App& app);
};

}  // namespace mv
