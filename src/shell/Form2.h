#pragma once

#include "platform/controls.h"

namespace mv {

class Form2 : public Form {
public:
    explicit Form2(App& app);
};

}  // namespace mv
