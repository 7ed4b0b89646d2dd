#pragma once

#include "platform/controls.h"

namespace mv {

class Form24 : public Form {
public:
    explicit Form24(App& app);
};

}  // namespace mv
