#pragma once

#include "platform/controls.h"

namespace mv {

class Form3 : public Form {
public:
    explicit Form3(App& app);
};

}  // namespace mv
