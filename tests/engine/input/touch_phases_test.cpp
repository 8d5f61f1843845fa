// Touch phases built from raw finger reports, frame by frame.
#include <vector>

#include "support/ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {
// Lists the phases of all current touches in order, so one comparison checks both how many touches
// there are and what state each is in.
std::vector<TouchPhase> phases(const Input& in) {
    std::vector<TouchPhase> out;
    for (const Touch& t : in.touches()) out.push_back(t.phase);
    return out;
}
}  // namespace

TEST_F(UiFixture, FingerGoesThroughBeganMovedStationaryEnded) {
    using P = TouchPhase;
    input().fingerDown(3, {10, 10});
    frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).fingerId, 3);
    EXPECT_EQ(input().getTouch(0).phase, P::Began);
    input().fingerMove(3, {25, 5});
    frame();
    EXPECT_EQ(input().getTouch(0).phase, P::Moved);
    // From (10, 10) to (25, 5) is a change of (15, -5), measured since the previous frame; the
    // next frame, without a report, gives zero.
    EXPECT_EQ(input().getTouch(0).deltaPosition, (Vector2{15, -5}));
    frame();
    EXPECT_EQ(input().getTouch(0).phase, P::Stationary);
    EXPECT_EQ(input().getTouch(0).deltaPosition, (Vector2{0, 0}));
    input().fingerUp(3);
    frame();
    EXPECT_EQ(phases(input()), std::vector<P>{P::Ended});
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    // Ended is shown for a single frame, after which the touch is gone and index 0 is out of
    // range.
    EXPECT_THROW(input().getTouch(0), std::out_of_range);
}

TEST_F(UiFixture, QuickTapBetweenFramesStillShowsBeganThenEnded) {
    using P = TouchPhase;
    input().fingerDown(0, {5, 5});
    // Both reports arrive before one frame, so the end is held back a frame to let Began be seen.
    input().fingerUp(0);
    frame();
    EXPECT_EQ(phases(input()), std::vector<P>{P::Began});
    // This follows the raw reports, so the finger already counts as up while its touch still shows
    // Began.
    EXPECT_FALSE(input().isFingerDown(0));
    // The same finger goes down again before its end was reported: the new touch waits a frame.
    input().fingerDown(0, {50, 50});
    frame();
    EXPECT_EQ(phases(input()), std::vector<P>{P::Ended});
    frame();
    EXPECT_EQ(phases(input()), std::vector<P>{P::Began});
    EXPECT_EQ(input().findTouch(0)->position, (Vector2{50, 50}));
}

TEST_F(UiFixture, ReportsForFingersThatAreNotDownAreIgnored) {
    input().fingerMove(7, {1, 1});
    input().fingerUp(7);
    input().fingerCancel(7);
    frame();
    EXPECT_EQ(input().touchCount(), 0);
    input().setAcceleration({0.4f, -1, 0});
    // Readable at once, with no frame in between.
    EXPECT_EQ(input().acceleration(), (Vector3{0.4f, -1, 0}));
}
