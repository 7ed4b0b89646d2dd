#pragma once

#include "platform/controls.h"

namespace mv {

class Form10 : public Form {
public:
    explicit Form10(App& app);
};

}  // namespace mv
