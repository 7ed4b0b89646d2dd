#pragma once

#include "platform/controls.h"

namespace mv {

class Form22 : public Form {
public:
    explicit Form22(App& app);
};

}  // namespace mv
