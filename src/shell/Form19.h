#pragma once

#include "platform/controls.h"

namespace mv {

class Form19 : public Form {
public:
    explicit Form19(App& app);
    // Rewrites the open project's index file from the column's marks and the slot panels.
    void FileSave();
};

}  // namespace mv
