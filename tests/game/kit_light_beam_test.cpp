/*
 * Checks the beam's two static rules on plain vectors, with no scene or harness: looks() turns the
 * filled holders and the light into one look per segment, and whole() tells whether the beam is
 * complete.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/light_beam.hpp"

namespace {

using game::kit::Beam;
using Look = Beam::Look;
constexpr Look H = Look::Hidden, S = Look::Short, F = Look::Full;

TEST(KitLightBeam, TheUnbrokenRunFromTheStartShowsShortAndTheNextSegmentFull) {
    struct Case {
        std::vector<bool> filled;
        std::vector<Look> looks;
    };
    // With holders 1 and 2 filled, segments 1 and 2 would be Short, segment 3 Full and the rest
    // Hidden. With all five filled no segment is Full.
    const Case cases[] = {
        {{false, false, false, false, false}, {F, H, H, H, H}},
        {{true, false, false, false, false}, {S, F, H, H, H}},
        {{true, true, true, true, false}, {S, S, S, S, F}},
        {{true, true, true, true, true}, {S, S, S, S, S}},
        // A holder filled after a gap adds nothing until the gap is filled.
        {{true, false, true, true, true}, {S, F, H, H, H}},
        {{false, true, true, true, true}, {F, H, H, H, H}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Beam::looks(c.filled, true), c.looks);
        EXPECT_EQ(Beam::looks(c.filled, false), std::vector<Look>(5, H)) << "nothing shows before the light";
    }
}

TEST(KitLightBeam, TheBeamIsWholeOnlyWithTheLightAndEveryHolderFilled) {
    const std::vector<bool> all(5, true);
    EXPECT_TRUE(Beam::whole(all, true));
    EXPECT_FALSE(Beam::whole(all, false));
    // Each pass empties one holder of a fresh copy, so a gap at either end counts as much as one
    // in the middle.
    for (size_t gap = 0; gap < 5; ++gap) {
        auto filled = all;
        filled[gap] = false;
        EXPECT_FALSE(Beam::whole(filled, true)) << "holder " << gap + 1 << " empty";
    }
}

}  // namespace
