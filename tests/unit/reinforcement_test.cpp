// The rule every check lays a missing effective depth by: the depth or the cover, whichever is off.
#include <gtest/gtest.h>

#include "shared/reinforcement.h"

namespace mv {
namespace {

TEST(NoEffectiveDepthCause, TheBoxFurthestFromAnOrdinarySectionIsAtFault) {
    using S = DepthShortfall;
    // A footing is ordinarily thicker than a slab or a beam, under a deeper cover.
    constexpr OrdinarySection kFooting{50, 80};
    const struct {
        const char* what;
        double depthCm, dtMm;
        OrdinarySection ordinary;
        S cause;
    } cases[] = {
        // A slab or a beam (30 cm, 50 mm).
        {"a section 1 cm deep under a 70 mm cover", 1, 76.5, {}, S::Depth},
        {"d exactly 0 in a section 5.65 cm deep", 5.65, 56.5, {}, S::Depth},
        {"a cover of 400 mm in a section 30 cm deep", 30, 406.5, {}, S::Cover},
        {"a cover of 10^9 mm in a section 60 cm deep", 60, 1e9, {}, S::Cover},
        {"a depth of 0 beside any cover", 0, 1e9, {}, S::Depth},
        {"a slab 10 cm thick under dt 200 mm", 10, 200, {}, S::Cover},
        // A footing (50 cm, 80 mm): the same section is too thin for a footing's ordinary cover.
        {"a footing 10 cm deep under dt 200 mm", 10, 200, kFooting, S::Depth},
        {"a footing 5 cm deep under dt 87.5 mm", 5, 87.5, kFooting, S::Depth},
        {"a cover of 500 mm in a footing 50 cm deep", 50, 500, kFooting, S::Cover},
    };
    for (const auto& c : cases) EXPECT_EQ(NoEffectiveDepthCause(c.depthCm, c.dtMm, c.ordinary), c.cause) << c.what;
}

}  // namespace
}  // namespace mv
