// The garage interstitial: leaving a location by the garage button marks the return, and 1 s
// after the garage starts the interstitial is shown when it is ready and retries were made since
// the last reset. Skipped or finished, it clears the mark and the retry count; failed, not ready
// or without retries nothing changes, so a later arrival asks again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

using engine::AdNetworkMode;

class GarageInterstitial : public GameFlowTest {
protected:
    // A FUJI MOUNT run with `retries` immediate retries, then the garage button from the finish
    // panel; returns the scaled seconds from the garage's first frame to the interstitial's start
    // (-1 when none started within 3 s).
    float retriesThenGarage(int retries) {
        enterRun("FUJI MOUNT", "config_1");
        for (int i = 0; i < retries; ++i) {
            crossStartAndFinish();
            tap("try_again_bttn()");
            frames(1);
        }
        crossStartAndFinish();
        tap("back_to_garage_bttn()");
        for (int f = 0; f < 600 && scene() != "Garage"; ++f) frames(1);
        const float arrived = eng().time;
        for (float t = 0; t < 3; t += 1.0f / 60) {
            frames(1);
            if (network().showing() && network().showing()->placement == game::ovaroAdsCore::garageEnterPlacement)
                return eng().time - arrived;
        }
        return -1;
    }
};

struct arrivalRow {
    const char* name;
    AdNetworkMode mode;
    int retries;
    bool shown;             // the interstitial started 1 s after the arrival
    bool onGarageEnter;     // afterwards
    int restartCount;       // afterwards
};

void PrintTo(const arrivalRow& r, std::ostream* os) { *os << r.name; }

const arrivalRow kArrivals[] = {
    {"after retries, finished", AdNetworkMode::AlwaysReady, 2, true, false, 0},
    {"after retries, skipped", AdNetworkMode::Skip, 1, true, false, 0},
    {"after retries, failed", AdNetworkMode::Fail, 3, true, true, 3},
    {"after retries, never ready", AdNetworkMode::NeverReady, 2, false, true, 2},
    {"without retries", AdNetworkMode::AlwaysReady, 0, false, true, 0},
};

class GarageArrival : public GarageInterstitial, public testing::WithParamInterface<arrivalRow> {};

TEST_P(GarageArrival, InterstitialWhenDue) {
    const arrivalRow& row = GetParam();
    boot(row.mode);
    const float after = retriesThenGarage(row.retries);
    if (row.shown) {
        EXPECT_NEAR(after, 1.0f, 2.0f / 60) << "1 s after the garage started";
    } else {
        EXPECT_LT(after, 0) << "no interstitial";
    }
    runFor(3.5f);  // the advert runs out
    EXPECT_EQ(adverts.starts(game::ovaroAdsCore::garageEnterPlacement), row.shown ? 1 : 0) << "shown once";
    EXPECT_EQ(ads().onGarageEnter, row.onGarageEnter);
    EXPECT_EQ(ads().restartCount, row.restartCount);
    EXPECT_EQ(scene(), "Garage");
}

INSTANTIATE_TEST_SUITE_P(Table, GarageArrival, testing::ValuesIn(kArrivals), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST_F(GarageInterstitial, AFailedOneIsTriedAgainOnTheNextArrival) {
    boot(AdNetworkMode::Fail);
    ASSERT_GT(retriesThenGarage(1), 0);
    runFor(3.5f);
    ASSERT_TRUE(ads().onGarageEnter);
    EXPECT_GT(retriesThenGarage(0), 0) << "the mark and the count survived the failure";
    frames(1);  // the start is reported from the next frame
    EXPECT_EQ(adverts.starts(game::ovaroAdsCore::garageEnterPlacement), 2);
}

TEST_F(GarageInterstitial, AfterAFinishedOneTheNextArrivalIsQuiet) {
    boot(AdNetworkMode::AlwaysReady);
    ASSERT_GT(retriesThenGarage(1), 0);
    runFor(3.5f);
    ASSERT_FALSE(ads().onGarageEnter);
    EXPECT_LT(retriesThenGarage(0), 0) << "no retries since the reset";
    EXPECT_TRUE(ads().onGarageEnter) << "the garage button marks the return again";
}

}  // namespace
}  // namespace flow_test
