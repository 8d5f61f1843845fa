// The start-up sequence's timeline, the one place it is checked (scripted sessions wait for the
// garage instead of a time): the persistent objects 1.5 s after the start scene loads, the garage
// 3 s after them.
#include <gtest/gtest.h>

#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

class StartUpSequence : public GameFlowTest {};

TEST_F(StartUpSequence, PersistentObjectsAtOneAndAHalfSecondsAndTheGarageAtFourAndAHalf) {
    const double dt = 1.0 / 60;
    eng().loadSceneNow(0);
    double objectsAt = -1, garageAt = -1;
    for (int i = 0; i < 600 && garageAt < 0; ++i) {
        frames(1, static_cast<float>(dt));
        if (objectsAt < 0 && eng().findIncludingInactive("core")) objectsAt = eng().time;
        if (scene() == "Garage") garageAt = eng().time;
    }
    EXPECT_NEAR(objectsAt, 1.5, dt + 1e-3);
    EXPECT_NEAR(garageAt, 4.5, dt + 1e-3);
    ASSERT_NE(eng().findIncludingInactive("ovaroAdsCoreObject"), nullptr);
    EXPECT_EQ(game::core::Instance(), eng().findIncludingInactive("core")->getComponent<game::core>());
}

}  // namespace
}  // namespace flow_test
