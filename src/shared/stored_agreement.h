// Whether a value a check stores beside its inputs (a bar's area, perimeter or dt, an allowable stress)
// is the one those inputs give. The sheets compute with the stored value and the windows with the one
// the lists give; an element is judged only where the two are the same, so a window never judges what
// its sheet cannot.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/datafile.h"
#include "shared/record_table.h"

namespace mv {

// The file holds a number as the program wrote it, the shortest text that reads back as the same double,
// so a value the program stored reads back as the one it was computed as; the margin only spares a copy
// written with fewer digits.
inline bool StoredNumberAgrees(double stored, double expected) {
    if (!std::isfinite(stored) || !std::isfinite(expected)) return false;
    return std::fabs(stored - expected) <= 1e-12 * std::max({1.0, std::fabs(stored), std::fabs(expected)});
}

// The same for a field as read: an empty field, a flag or a text that is no number agrees with nothing.
inline bool StoredNumberAgrees(const Value& stored, double expected) {
    double v = 0;
    if (stored.kind == Value::Kind::Number)
        v = stored.number;
    else if (stored.kind == Value::Kind::Text && !IsBlankText(stored.text) && !NumberTextUnread(stored))
        v = stored.toNumber();
    else
        return false;
    return StoredNumberAgrees(v, expected);
}

}  // namespace mv
