// Listener rules of interface events: scene-bound listeners survive removeAllListeners and run
// before code-added ones; each listener is guarded.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"
#include "support/ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

TEST_F(UiFixture, PersistentListenersRunFirstAndSurviveRemoveAll) {
    std::vector<std::string> calls;
    Event<> ev;
    // The two kinds are added alternately, so the expected order can only come from grouping:
    // persistent ones first, each group in the order added.
    ev.addListener([&] { calls.push_back("code1"); });
    ev.addPersistentListener("scene.a", [&] { calls.push_back("sceneA"); });
    ev.addListener([&] { calls.push_back("code2"); });
    ev.addPersistentListener("scene.b", [&] { calls.push_back("sceneB"); });
    ev.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"sceneA", "sceneB", "code1", "code2"}));

    calls.clear();
    ev.removeAllListeners();
    // The two counts are separate; listenerCount() leaves persistent listeners out.
    EXPECT_EQ(ev.listenerCount(), 0u);
    EXPECT_EQ(ev.persistentListenerCount(), 2u);
    ev.addListener([&] { calls.push_back("code3"); });
    ev.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"sceneA", "sceneB", "code3"}));
}

TEST_F(UiFixture, ThrowingListenerIsLoggedAndTheOthersStillRun) {
    int after = 0;
    Event<int> ev;
    ev.name = "speed.onValueChanged";
    // The failing listener is persistent and so runs first; the sum below only reaches 5 if invoke
    // carries on after the exception.
    ev.addPersistentListener("panel.fails", [](int) { throw std::runtime_error("boom"); });
    ev.addListener([&](int v) { after += v; });
    ev.invoke(5);
    EXPECT_EQ(after, 5);
    // The log entry names the event and the listener, which is how a broken scene binding is
    // traced.
    EXPECT_TRUE(eng.log().contains("speed.onValueChanged -> panel.fails"));
    EXPECT_TRUE(eng.log().contains("boom"));
}

TEST_F(UiFixture, ListenerChangesDuringInvokeTakeEffectNextTime) {
    int runs = 0;
    Event<> ev;
    // Declared before the lambda, which captures it by reference; the id is filled in once
    // addListener returns, ahead of the first invoke.
    ListenerId self = 0;
    self = ev.addListener([&] {
        ++runs;
        // The listener removes itself while it is running. The one added next stays out of this
        // round, so the totals go 1, then 1 + 10 = 11.
        ev.removeListener(self);
        ev.addListener([&] { runs += 10; });
    });
    ev.invoke();
    EXPECT_EQ(runs, 1);
    ev.invoke();
    EXPECT_EQ(runs, 11);
    // The id was already removed during the first invoke, so a second removal reports false.
    EXPECT_FALSE(ev.removeListener(self));
}

TEST_F(UiFixture, PersistentListenerWithoutArgumentsOnValueEvent) {
    int read = 0;
    Event<float> ev;
    // The explicit std::function<void()> marks a listener that takes no value; the event's 0.5 is
    // simply not passed on.
    ev.addPersistentListener("page.setGeneralVolume", std::function<void()>([&] { ++read; }));
    ev.invoke(0.5f);
    EXPECT_EQ(read, 1);
}

TEST_F(UiFixture, ButtonClickRespectsInteractable) {
    GameObject* g = widget("buy", 0, 0, 100, 50);
    auto* b = g->addComponent<Button>();
    int clicks = 0;
    b->onClick.addListener([&] { ++clicks; });
    EXPECT_TRUE(events().tap(*g));
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    EXPECT_FALSE(events().tap(*g));
    // The same refusal by position: (50, 25) is the middle of the 100 x 50 button.
    tapAt({50, 25});
    EXPECT_EQ(clicks, 1);
    b->click();  // code may still raise it
    EXPECT_EQ(clicks, 2);
}
