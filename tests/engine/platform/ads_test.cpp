// The local advert network in each mode: readiness after the load, the end of an advert, and every
// callback delivered from a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/local_ad_network.h"

using namespace engine;

namespace {
// Runs a LocalAdNetwork inside an Engine, steps it in frames of 0.1 s and compares the strings a
// Recorder collects with the callbacks expected. The tests follow one path: initialise, let the
// placements load, show one, then run frames until its finish arrives. Callbacks wait for a frame,
// so the tests run frames between a call and the check of what it reported. The fixture shares one
// engine, network and recorder within a test, while the mode test builds its own set for each
// mode.
const std::string kReward = "increaseTotalRewardRewardedVideo";
const std::string kRetry = "tryAgainConfigurationInterstitialVideo";

// Flattens callbacks into strings, so that one vector comparison checks their order, their number
// and their arguments.
struct Recorder : AdsListener {
    std::vector<std::string> calls;
    void onReady(const std::string& p) override { calls.push_back("ready " + p); }
    // The message is dropped, so the expectations do not depend on its wording.
    void onError(const std::string& m) override { calls.push_back("error"); }
    void onStart(const std::string& p) override { calls.push_back("start " + p); }
    void onFinish(const std::string& p, ShowResult r) override {
        calls.push_back("finish " + p + " " + (r == ShowResult::Finished ? "finished" : r == ShowResult::Skipped ? "skipped" : "failed"));
    }
};

// A component listener, to see that a destroyed one is no longer called.
struct ComponentListener : Component, Recorder {};

// eng must stay declared before net: members initialise in that order, and net is a reference
// taken from eng.
struct AdsFixture : ::testing::Test {
    Engine eng;
    LocalAdNetwork& net = eng.service<LocalAdNetwork>();
    Recorder rec;
    // Leaves the network uninitialised, so that a test can check the state before loading and
    // choose when loading starts.
    AdsFixture() {
        eng.log().setSink(nullptr);
        eng.addScene({"ads", [](Scene&) {}});
        eng.loadSceneNow(0);
        net.addPlacement(kReward, PlacementKind::Rewarded);
        net.addPlacement(kRetry, PlacementKind::Interstitial);
        net.addListener(&rec);
    }
    // Runs frames of 0.1 s (unscaled) for `seconds`.
    void run(float seconds) {
        // The added half rounds to the nearest whole frame: 2.8 s gives 28.5, cut to 28 frames,
        // even if the float product falls just below 28.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) eng.runFrame(0.1f);
    }
};
}  // namespace

TEST(LocalAdNetworkModes, ModesDecideReadinessAndOutcome) {
    struct Case { AdNetworkMode mode; bool readyAtOnce; bool readyAfterLoad; const char* outcome; };
    const Case cases[] = {
        {AdNetworkMode::Normal, false, true, "finished"},
        {AdNetworkMode::AlwaysReady, true, true, "finished"},
        {AdNetworkMode::NeverReady, false, false, "failed"},
        {AdNetworkMode::Fail, false, true, "failed"},
        {AdNetworkMode::Skip, false, true, "skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(adNetworkModeName(c.mode)));
        EXPECT_EQ(parseAdNetworkMode(adNetworkModeName(c.mode)), c.mode);
        Engine eng;  // a fresh engine and network per mode
        eng.log().setSink(nullptr);
        auto& net = eng.service<LocalAdNetwork>();
        Recorder r;
        net.setMode(c.mode);
        net.addPlacement(kReward, PlacementKind::Rewarded);
        net.addListener(&r);
        EXPECT_FALSE(net.isReady(kReward));  // nothing before initialise
        net.initialize("1234567", false);
        EXPECT_EQ(net.isReady(kReward), c.readyAtOnce);
        // Eleven frames make 1.1 s, just past the load time.
        for (int i = 0; i < 11; ++i) eng.runFrame(0.1f);
        EXPECT_EQ(net.isReady(kReward), c.readyAfterLoad);
        net.show(kReward);
        EXPECT_FALSE(net.isReady(kReward));
        // 3.1 s is enough for a whole advert but too short for the reload after it, which the last
        // readiness check relies on.
        for (int i = 0; i < 31; ++i) eng.runFrame(0.1f);
        std::vector<std::string> finishes;
        for (auto& call : r.calls)
            if (call.starts_with("finish")) finishes.push_back(call);
        // Comparing the whole list also proves that one show gives exactly one finish, even in
        // NeverReady, where the placement never became ready.
        EXPECT_EQ(finishes, std::vector<std::string>{"finish " + kReward + " " + c.outcome});
        EXPECT_FALSE(net.showing().has_value());
        EXPECT_EQ(net.isReady(kReward), c.mode == AdNetworkMode::AlwaysReady);  // reloading, or at once
    }
    EXPECT_EQ(parseAdNetworkMode("sometimes"), std::nullopt);
}

TEST_F(AdsFixture, NormalAdvertRunsInUnscaledGameTimeAndReloads) {
    net.initialize("1234567", false);
    eng.timeScale = 0;  // the finish panel freezes the game; adverts still run
    // 0.9 s and 1.1 s bracket the load time; a check at exactly 1.0 s would hang on the rounding
    // of summed float steps.
    run(0.9f);
    EXPECT_FALSE(net.isReady(kReward));
    run(0.2f);
    EXPECT_TRUE(net.isReady(kReward));
    // Placements report in the order of their names.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"ready " + kReward, "ready " + kRetry}));
    rec.calls.clear();

    net.show(kReward);
    EXPECT_TRUE(rec.calls.empty());  // callbacks come from the next frame, not from inside show
    run(0.1f);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"start " + kReward});
    ASSERT_TRUE(net.showing().has_value());
    // The frame that delivers the start already counts towards the advert: 3 s less 0.1 s leaves
    // 2.9 s.
    EXPECT_NEAR(net.showing()->secondsLeft(), 2.9f, 1e-3f);
    run(2.8f);
    EXPECT_EQ(rec.calls.size(), 1u);
    run(0.2f);
    EXPECT_EQ(rec.calls.back(), "finish " + kReward + " finished");
    EXPECT_FALSE(net.isReady(kReward));  // loading again
    run(1.1f);
    EXPECT_TRUE(net.isReady(kReward));
}

TEST_F(AdsFixture, ShowThatCannotRunReportsErrorAndFailedFinish) {
    net.show(kReward);  // before initialise
    run(0.1f);
    // A refused show still ends in a finish, after the error, so a caller that waits for onFinish
    // is answered.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"error", "finish " + kReward + " failed"}));
    rec.calls.clear();
    net.initialize("1234567", false);
    net.show(kReward);  // still loading
    net.show("noSuchPlacement");
    run(0.1f);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"error", "finish " + kReward + " failed", "error",
                                                  "finish noSuchPlacement failed"}));
    rec.calls.clear();
    // With the 0.1 s above, this makes 1.1 s since initialise, so both placements are ready.
    run(1.0f);
    net.show(kReward);
    net.show(kRetry);  // one advert at a time
    run(0.1f);
    EXPECT_EQ(rec.calls.back(), "finish " + kRetry + " failed");
    EXPECT_EQ(net.showing()->placement, kReward);
}

TEST_F(AdsFixture, ClosingRewardedSkipsAndInterstitialOnlyAfterFiveSeconds) {
    // The advert must outlast the five seconds before an interstitial may close; the usual 3 s
    // would end first.
    net.advertSeconds = 30;  // a windowed advert with a longer countdown
    net.initialize("1234567", false);
    run(1.1f);
    net.show(kReward);
    run(0.5f);
    EXPECT_TRUE(net.showing()->canClose());
    EXPECT_TRUE(net.close());
    // close returns true at once, but the finish is delivered by the next frame.
    run(0.1f);
    EXPECT_EQ(rec.calls.back(), "finish " + kReward + " skipped");

    net.show(kRetry);
    run(4.9f);
    EXPECT_FALSE(net.close());
    run(0.2f);
    EXPECT_TRUE(net.close());
    run(0.1f);
    EXPECT_EQ(rec.calls.back(), "finish " + kRetry + " skipped");
    EXPECT_FALSE(net.close());  // nothing showing
}

TEST_F(AdsFixture, DestroyedComponentListenerIsSkippedAndInitialiseNeedsAnId) {
    GameObject* holder = eng.createObject("ovaroAdsCoreObject");
    auto* comp = holder->addComponent<ComponentListener>();
    net.addListener(comp);
    net.initialize("", false);
    run(0.1f);
    EXPECT_FALSE(net.isInitialized());
    // The empty id is reported through onError and leaves the network uninitialised, so the later
    // call with an id can still succeed.
    EXPECT_EQ(comp->calls, std::vector<std::string>{"error"});
    // The listener is not removed by hand; the network itself has to notice that the component is
    // gone.
    eng.destroy(holder);
    eng.runFrame(0.1f);
    net.initialize("1234567", true);
    EXPECT_TRUE(net.testMode());
    run(1.1f);  // the destroyed listener must not be called
    EXPECT_EQ(rec.calls.back(), "ready " + kRetry);
    net.initialize("7654321", false);  // ignored
    EXPECT_TRUE(net.testMode());
    EXPECT_EQ(&advertisingSdk(), static_cast<AdsSdk*>(&net));
}
