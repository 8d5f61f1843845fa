// Hit testing and pointer dispatch: the top-most raycast target under a finger, in canvas sort
// order and then hierarchy order; down/up/click routing; the scripted helpers.
#include <string>
#include <vector>

#include "engine/ui/event_trigger.h"
#include "engine/ui/selectable.h"
#include "support/ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {
// Records the pointer events its widget receives.
struct Probe : Component, PointerDownHandler, PointerUpHandler {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void onPointerDown(const PointerEventData&) override { log->push_back(tag + ":down"); }
    void onPointerUp(const PointerEventData&) override { log->push_back(tag + ":up"); }
};
}  // namespace

TEST_F(UiFixture, RaycastPicksTheTopMostActiveTarget) {
    GameObject* back = widget("back", 0, 0, 400, 400);
    GameObject* front = widget("front", 100, 100, 100, 100);  // later sibling: drawn on top
    GameObject* child = widget(back, "child", 300, 300, 50, 50);
    GameObject* hidden = widget("hidden", 0, 0, 400, 400);
    hidden->setActive(false);
    GameObject* glass = widget("glass", 0, 0, 1920, 1080);
    glass->getComponent<Image>()->raycastTarget = false;

    // A second canvas, later in the hierarchy, with a popup over the front panel.
    GameObject* overlayObject = eng.createObject("Overlay");
    overlayObject->addComponent<RectTransform>();
    auto* overlay = overlayObject->addComponent<Canvas>();
    GameObject* popup = widget(overlayObject, "popup", 120, 120, 40, 40);

    struct Case { Vector2 at; GameObject* expect; };
    const Case cases[] = {
        {{10, 10}, back},        // only the back panel
        {{180, 180}, front},     // front covers back
        {{130, 130}, popup},     // same sort order: the later canvas is on top
        {{310, 310}, child},     // child drawn after its parent
        {{400, 400}, back},      // edge is inside
        {{401, 10}, nullptr},    // nothing but the glass, which catches nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(events().raycast(c.at), c.expect);
    }
    // A lower sort order puts the later canvas underneath; a disabled canvas catches nothing.
    overlay->sortOrder = -1;
    EXPECT_EQ(events().raycast({130, 130}), front);
    overlay->sortOrder = 1;
    canvas->setEnabled(false);
    EXPECT_EQ(events().raycast({130, 130}), popup);
    EXPECT_EQ(events().raycast({10, 10}), nullptr);
}

TEST_F(UiFixture, PointerOverGameObjectFollowsEachFinger) {
    widget("button", 0, 0, 200, 200);
    input().fingerDown(0, {100, 100});
    input().fingerDown(1, {1000, 800});
    frame();
    EXPECT_TRUE(events().isPointerOverGameObject(0));
    EXPECT_FALSE(events().isPointerOverGameObject(1));
    EXPECT_FALSE(events().isPointerOverGameObject(2));  // no such finger
    input().fingerMove(0, {900, 900});
    frame();
    EXPECT_FALSE(events().isPointerOverGameObject(0));
    input().fingerUp(0);
    input().fingerUp(1);
    frame();
    frame();
    EXPECT_FALSE(events().isPointerOverGameObject(0));
}

TEST_F(UiFixture, UpGoesToThePressedWidgetAndClickNeedsReleaseOverIt) {
    std::vector<std::string> log;
    GameObject* a = widget("a", 0, 0, 100, 100);
    GameObject* b = widget("b", 200, 0, 100, 100);
    for (auto [g, t] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
        auto* p = g->addComponent<Probe>();
        p->log = &log;
        p->tag = t;
        g->addComponent<Button>()->onClick.addListener([&log, tag = t] { log.push_back(std::string(tag) + ":click"); });
    }
    // Down on a, lifted over b: a hears down and up, nobody clicks.
    down({50, 50});
    move({250, 50});
    up();
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up"}));
    log.clear();
    tapAt({250, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"b:down", "b:up", "b:click"}));
    log.clear();
    // A cancelled touch lifts without a click.
    down({50, 50});
    input().fingerCancel(0);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up"}));
}

TEST_F(UiFixture, EventsBubbleFromALabelToItsButton) {
    GameObject* button = widget("button", 0, 0, 300, 100);
    int clicks = 0;
    button->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    GameObject* text = button->addChild("text");
    auto* rt = text->addComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};  // stretched over the button
    text->addComponent<Label>()->text = "BUY";
    EXPECT_EQ(events().raycast({150, 50}), text);
    tapAt({150, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events().tap(*text));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, ScriptedHoldAndTapRespectActivityAndInteractable) {
    std::vector<std::string> log;
    GameObject* gas = widget("gas", 0, 0, 100, 100);
    auto* trig = gas->addComponent<EventTrigger>();
    trig->onPointerDownEvent.addListener([&] { log.push_back("down"); });
    trig->onPointerUpEvent.addListener([&] { log.push_back("up"); });
    auto* button = gas->addComponent<Button>();

    EXPECT_FALSE(events().release(*gas));  // never pressed
    EXPECT_TRUE(events().press(*gas));
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(events().release(*gas));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    button->interactable = false;
    EXPECT_FALSE(events().press(*gas));
    EXPECT_FALSE(events().tap(*gas));
    button->interactable = true;
    gas->setActive(false);
    EXPECT_FALSE(events().tap(*gas));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UiFixture, AThrowingHandlerDoesNotStopTheOtherFingers) {
    GameObject* bad = widget("bad", 0, 0, 100, 100);
    bad->addComponent<Button>()->onClick.addListener([] { throw std::runtime_error("handler failed"); });
    GameObject* good = widget("good", 500, 0, 100, 100);
    int clicks = 0;
    good->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    input().fingerDown(0, {50, 50});
    input().fingerDown(1, {550, 50});
    frame();
    input().fingerUp(0);
    input().fingerUp(1);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(eng.log().contains("handler failed"));
}
