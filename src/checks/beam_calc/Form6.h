#pragma once

#include "platform/controls.h"

namespace mv {

class Form6 : public Form {
public:
    explicit Form6(App& app);
};

}  // namespace mv
