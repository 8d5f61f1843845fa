// Try again after a finish goes through the advertising controller's retry count: the first five
// retries after a reset restart at once; from the sixth on the retry interstitial comes first
// whenever it is ready, and the run restarts when it ends skipped or finished (which also resets
// the count). A failed interstitial restarts nothing and keeps the count; without a ready
// interstitial the run restarts at once and the count stays at 5.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

using engine::AdNetworkMode;

class Retries : public GameFlowTest {
protected:
    // One try again from the finish panel (finishing first when the run is under way); true when
    // the run restarted (a fresh car and the finish panel gone) within `wait` seconds.
    bool tryAgain(float wait) {
        if (!shown("finish_panel")) crossStartAndFinish();
        engine::Ref<engine::GameObject> before = car();
        tap("try_again_bttn()");
        runFor(wait);
        return !before && car() != nullptr && !shown("finish_panel");
    }
};

struct retryRow {
    const char* name;
    AdNetworkMode mode;
    int tries;           // try-again taps, each after a finish
    int restartCount;    // the controller's count afterwards
    int restarts;        // runs restarted
    int shows;           // retry interstitials shown
    bool finishPanelUp;  // the last try left the finish panel up
};

void PrintTo(const retryRow& r, std::ostream* os) { *os << r.name; }

// Each try waits 4.5 s: an advert runs 3 s and its placement reloads in 1 s.
const retryRow kRows[] = {
    {"five retries restart at once", AdNetworkMode::AlwaysReady, 5, 5, 5, 0, false},
    {"the sixth waits for the interstitial, finished resets", AdNetworkMode::AlwaysReady, 6, 0, 6, 1, false},
    {"after a reset five at once again", AdNetworkMode::AlwaysReady, 11, 5, 11, 1, false},
    {"the twelfth shows the second interstitial", AdNetworkMode::AlwaysReady, 12, 0, 12, 2, false},
    {"loaded placements behave alike", AdNetworkMode::Normal, 6, 0, 6, 1, false},
    {"skipped resets like finished", AdNetworkMode::Skip, 6, 0, 6, 1, false},
    {"never ready: at once, the count stays 5", AdNetworkMode::NeverReady, 8, 5, 8, 0, false},
    {"failed: no restart, the count stays", AdNetworkMode::Fail, 6, 5, 5, 1, true},
    {"failed again: the next try asks again", AdNetworkMode::Fail, 7, 5, 5, 2, true},
};

class RetrySequences : public Retries, public testing::WithParamInterface<retryRow> {};

TEST_P(RetrySequences, CountRestartsAndInterstitials) {
    const retryRow& row = GetParam();
    boot(row.mode);
    enterRun("FUJI MOUNT", "config_1");
    int restarts = 0;
    for (int i = 0; i < row.tries; ++i) restarts += tryAgain(4.5f);
    EXPECT_EQ(ads().restartCount, row.restartCount);
    EXPECT_EQ(restarts, row.restarts);
    EXPECT_EQ(adverts.starts(game::ovaroAdsCore::tryAgainPlacement), row.shows);
    EXPECT_EQ(shown("finish_panel"), row.finishPanelUp);
    EXPECT_EQ(eng().timeScale, row.finishPanelUp ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, RetrySequences, testing::ValuesIn(kRows), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST_F(Retries, TheSixthRestartsOnlyWhenTheInterstitialEnds) {
    boot(AdNetworkMode::AlwaysReady);
    enterRun("FUJI MOUNT", "config_1");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(tryAgain(0.2f));
    ASSERT_EQ(ads().restartCount, 5);
    crossStartAndFinish();
    engine::Ref<engine::GameObject> before = car();
    tap("try_again_bttn()");
    runFor(2.9f);
    EXPECT_TRUE(network().showing().has_value()) << "the interstitial is on screen";
    EXPECT_TRUE(shown("finish_panel")) << "no restart while it runs";
    EXPECT_TRUE(before);
    EXPECT_EQ(eng().timeScale, 0.0f);
    runFor(0.2f);
    EXPECT_FALSE(network().showing().has_value());
    EXPECT_FALSE(shown("finish_panel"));
    EXPECT_FALSE(before) << "the run restarted with a fresh car";
    EXPECT_EQ(ads().restartCount, 0);
    EXPECT_EQ(eng().timeScale, 1.0f);
    EXPECT_TRUE(shown("timer_and_drift_pts_panel"));
    EXPECT_EQ(text("timer_text"), "00:00:00");
}

TEST_F(Retries, WithoutAReadyInterstitialTheSixthRestartsAtOnce) {
    boot(AdNetworkMode::NeverReady);
    enterRun("FUJI MOUNT", "config_1");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(tryAgain(0.2f));
    crossStartAndFinish();
    engine::Ref<engine::GameObject> before = car();
    tap("try_again_bttn()");
    frames(1);
    EXPECT_FALSE(before) << "restarted in the frame of the tap";
    EXPECT_FALSE(shown("finish_panel"));
    EXPECT_EQ(ads().restartCount, 5) << "every further retry asks for readiness again";
    EXPECT_TRUE(adverts.started.empty());
}

}  // namespace
}  // namespace flow_test
