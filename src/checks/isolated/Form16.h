#pragma once

#include "platform/controls.h"

namespace mv {

class Form16 : public Form {
public:
    explicit Form16(App& app);
};

}  // namespace mv
