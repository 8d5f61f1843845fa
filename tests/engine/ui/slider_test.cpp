// Slider range rules: every change is clamped (and snapped) and raises the event exactly when the
// stored value changes, whether the player or code changed it.
#include <vector>

#include "engine/ui/option_selector.h"
#include "engine/ui/slider.h"
#include "support/ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {
struct Recorder {
    std::vector<float> values;
    void attach(Slider& s) { s.onValueChanged.addListener([this](float v) { values.push_back(v); }); }
};
}  // namespace

struct SetCase {
    const char* what;
    float min, max;
    bool whole;
    float start;   // set without notify first
    float set;     // then set with notify
    float expect;  // stored value
    bool raised;   // event raised once with `expect`
};

TEST_F(UiFixture, SetValueClampsSnapsAndRaisesOnlyOnChange) {
    const SetCase cases[] = {
        {"inside the range", 0, 10, false, 2, 7.5f, 7.5f, true},
        {"below the minimum", 0, 10, false, 2, -3, 0, true},
        {"above the maximum", 0, 10, false, 2, 11, 10, true},
        {"same value", 0, 10, false, 4, 4, 4, false},
        {"clamps onto the current value", 0, 10, false, 10, 25, 10, false},
        {"whole numbers round", 0, 10, true, 2, 6.6f, 7, true},
        {"whole numbers round to the current value", 0, 10, true, 3, 3.2f, 3, false},
        {"whole numbers half to even", 0, 10, true, 0, 2.5f, 2, true},
        {"negative range", -5, -1, false, -3, 0, -1, true},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = widget(c.what, 0, 0, 100, 20);
        auto* s = g->addComponent<Slider>();
        s->setMaxValue(c.max);
        s->setMinValue(c.min);
        s->setWholeNumbers(c.whole);
        s->setValueWithoutNotify(c.start);
        Recorder r;
        r.attach(*s);
        s->setValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expect);
        if (c.raised) EXPECT_EQ(r.values, std::vector<float>{c.expect});
        else EXPECT_TRUE(r.values.empty());
    }
}

TEST_F(UiFixture, MovingTheRangeClampsTheValueAndRaises) {
    auto* s = widget("s", 0, 0, 100, 20)->addComponent<Slider>();
    s->setMaxValue(100);
    s->setValueWithoutNotify(80);
    Recorder r;
    r.attach(*s);
    s->setMaxValue(50);  // value falls to 50
    s->setMaxValue(60);  // value stays 50: no event
    s->setMinValue(55);  // value rises to 55
    s->setMinValue(55);  // unchanged minimum: nothing
    EXPECT_EQ(r.values, (std::vector<float>{50, 55}));
    // A minimum above the maximum wins.
    s->setMinValue(70);
    EXPECT_FLOAT_EQ(s->value(), 70);
}

TEST_F(UiFixture, SetValueWithoutNotifyStillClamps) {
    auto* s = widget("s", 0, 0, 100, 20)->addComponent<Slider>();
    Recorder r;
    r.attach(*s);
    s->setValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(s->value(), 1);
    EXPECT_TRUE(r.values.empty());
}

TEST_F(UiFixture, DraggingSetsTheValueFromTheFingerAndScriptedSetObeysInteractable) {
    GameObject* g = widget("s", 100, 100, 200, 20);
    auto* s = g->addComponent<Slider>();
    s->setMaxValue(10);
    Recorder r;
    r.attach(*s);
    down({150, 110});  // a quarter along
    EXPECT_FLOAT_EQ(s->value(), 2.5f);
    move({400, 110});  // past the right end
    EXPECT_FLOAT_EQ(s->value(), 10);
    up();
    EXPECT_EQ(r.values, (std::vector<float>{2.5f, 10}));

    EXPECT_TRUE(events().setSliderValue(*s, 4));
    s->interactable = false;
    EXPECT_FALSE(events().setSliderValue(*s, 6));
    down({300, 110});
    up();
    EXPECT_FLOAT_EQ(s->value(), 4);
}

TEST_F(UiFixture, OptionSelectorWrapsAndRaisesOnChange) {
    auto* sel = widget("res", 0, 0, 300, 50)->addComponent<OptionSelector>();
    sel->options = {"30%", "40%", "50%"};
    std::vector<int> seen;
    sel->onValueChanged.addListener([&](int i) { seen.push_back(i); });
    sel->setIndexWithoutNotify(2);
    EXPECT_EQ(sel->selectedOption(), "50%");
    sel->next();       // wraps to 0
    sel->previous();   // back to 2
    sel->setIndex(2);  // unchanged
    sel->setIndex(9);  // clamped to 2: unchanged
    sel->setIndex(-4); // clamped to 0
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 0}));
}
