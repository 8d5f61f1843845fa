// Every text of a location's interface reads at every supported screen size: the controls, the
// dashboard, the timer and drift panel of a timed run, the drift school's credits panel, the pause
// panel and the finish panel, with the widest values a run gives them.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "game/location/location_triggers.h"
#include "location_fixture.h"
#include "support/text_fit.h"

namespace location_test {
namespace {

class LocationTextFit : public LocationTest {
protected:
    /// Records the faults of what is shown now at every checked size under the state's name.
    void check(const std::string& stateName) {
        for (auto [w, h] : testing_support::kCheckedScreens) {
            testing_support::setScreen(w, h);
            for (std::string& f : testing_support::textFaults()) faults += stateName + ": " + f + "\n";
        }
    }
    engine::Collider& carCollider() { return *car()->getComponentInChildren<engine::BoxCollider>(); }
    engine::GameObject& course(const std::string& part) {
        engine::GameObject& config = object(state().selected_config);
        return config.find(part) ? *config.find(part) : object(part);
    }
    std::string faults;
};

TEST_F(LocationTextFit, EveryPanelReadsAtEverySize) {
    open("FUJI MOUNT", "config_1");
    course("start_line").getComponent<game::start_call>()->onTriggerEnter(carCollider());
    // A long run with a great many drift points, at speed.
    run().configTimer->time_counter = 599.99f;
    run().driftPoints->driftPoints = 9999999;
    car()->getComponent<engine::Rigidbody>()->setVelocity({0, 0, 90});
    frames(2);
    ASSERT_TRUE(shown("timer_and_drift_pts_panel"));
    ASSERT_TRUE(shown("car_dashboard_panel"));
    check("timed run");
    tap("pasueBttn");
    frames(1);
    ASSERT_TRUE(shown("pause_panel"));
    check("pause");
    tap("resume_bttn()");
    frames(1);
    course("finish_line").getComponent<game::finish_call>()->onTriggerEnter(carCollider());
    frames(1);
    ASSERT_TRUE(shown("finish_panel"));
    check("finish");

    open("DRIFT SCHOOL", "creditsForDrift_20");
    frames(2);
    ASSERT_TRUE(shown("creditsAndPoints_panel"));
    check("drift school");

    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
}  // namespace location_test
