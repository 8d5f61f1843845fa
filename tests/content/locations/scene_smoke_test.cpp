// Each location builds, wakes and spawns the car at its config's pose on the road.
#include <gtest/gtest.h>

#include "location_fixture.h"

namespace location_test {
namespace {

class LocationScene : public LocationTest {};

TEST_F(LocationScene, EveryMapWakesWithItsFreeRide) {
    for (const char* map : {"FUJI MOUNT", "TRAINING BASE", "VELOCITY HILL", "DRIFT SCHOOL", "RAVIK CITY"}) {
        SCOPED_TRACE(map);
        open(map, "freeRide");
        ASSERT_NE(car(), nullptr);
        run(3);
        EXPECT_NEAR(car()->transform().position().x, run().carSpawnPosition.x, 1.0f);
        EXPECT_NEAR(car()->transform().position().y, run().carSpawnPosition.y, 1.0f);
        for (auto& line : eng().log().lines())
            if (line.find("Exception") != std::string::npos) ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace location_test
