#pragma once

#include "platform/controls.h"

namespace mv {

class Form9 : public Form {
public:
    explicit Form9(App& app);
};

}  // namespace mv
