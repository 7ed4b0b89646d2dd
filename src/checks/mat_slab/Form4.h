#pragma once

#include "platform/controls.h"

namespace mv {

class Form4 : public Form {
public:
    explicit Form4(App& app);
};

}  // namespace mv
