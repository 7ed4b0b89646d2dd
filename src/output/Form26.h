#pragma once

#include "platform/controls.h"

namespace mv {

class Form26 : public Form {
public:
    explicit Form26(App& app);
};

}  // namespace mv
