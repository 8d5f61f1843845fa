// The garage page: SELECT for the previewed owned variant and the tuning workshop with its five
// tabs (suspension, brakes, steering, wheels, paint), save, reset and the buy button of the wheels
// and paint tabs. Swatches and wheel choices are made from the presets in the resource store.
#include "content/garage/garage_pages.h"
#include "engine/core/engine.h"
#include "engine/platform/number_format.h"
#include "game/car_setup/paint_and_wheels.h"
#include "game/car_setup/tuning_core.h"

namespace content {

namespace {

using game::garage_ui;
using game::tuningCore;

// One slider row of a tab: the workshop slider, the names of its objects, its caption and the name
// its value-change binding carries in the scene.
struct sliderEntry {
    game::tuningSliderIndex which;
    const char* sliderName;
    const char* labelName;
    const char* caption;
    // Goes into the binding's text only. The listener calls onSliderMoved with the row's index, so
    // this string does not choose what runs.
    const char* handlerName;
};

// Ten rows fill a panel: they start at y = 540 and step down by 60, so the last one lands on y =
// 0. An eleventh would fall below the panel's lower edge.
const sliderEntry kSuspension[] = {
    {game::kFrontTrackWidthSlider, "frontTrackWidth", "frontTrackWidthText", "FRONT TRACK, CM", "setFrontTrackWidth"},
    {game::kRearTrackWidthSlider, "rearTrackWidth", "rearTrackWidthText", "REAR TRACK, CM", "setRearTrackWidth"},
    {game::kFrontDistanceSlider, "frontDistance", "frontDistanceText", "FRONT TRAVEL, CM", "setFrontSuspensionsDistance"},
    {game::kRearDistanceSlider, "rearDistance", "rearDistanceText", "REAR TRAVEL, CM", "setRearSuspensionsDistance"},
    {game::kFrontCamberSlider, "frontCamberAngel", "frontCamberAngleText", "FRONT CAMBER, DEG", "setFrontCamberAngle"},
    {game::kRearCamberSlider, "rearCamberAngel", "rearCamberAngleText", "REAR CAMBER, DEG", "setRearCamberAngle"},
    {game::kFrontSpringSlider, "frontSpring", "frontSpringText", "FRONT SPRING, KN/M", "setFrontSuspensionsSpring"},
    {game::kRearSpringSlider, "rearSpring", "rearSpringText", "REAR SPRING, KN/M", "setRearSuspensionsSpring"},
    {game::kFrontDampingSlider, "frontDamping", "frontDampingText", "FRONT DAMPER", "setFrontSuspensionsDamping"},
    {game::kRearDampingSlider, "rearDamping", "rearDampingText", "REAR DAMPER", "setRearSuspensionsDamping"},
};
const sliderEntry kBrakes[] = {
    {game::kBrakeTorqueSlider, "brakeTorqueSlider", "brakeTorqueText", "BRAKE TORQUE", "setBrakeTorque"},
};
// The order of entries sets only the order on screen, top to bottom. Each row is tied to its
// slider by the index in its first field, so rows can be moved freely.
const sliderEntry kSteering[] = {
    {game::kMaxSteerAngleSlider, "maxSteerAngleSlider", "maxSteerAngleText", "STEERING ANGLE, DEG", "setMaxSteerAngle"},
    {game::kSteeringSensetivitySlider, "steeringSensetivitySlider", "steeringSensetivityText", "STEERING SENSITIVITY",
     "setSteeringSensetivity"},
    {game::kAntiRollFrontSlider, "antiRollFrontHorizontalSlider", "antiRollFrontHorizontalText", "FRONT ANTI-ROLL",
     "setAntiRollFrontHorizontal"},
    {game::kAntiRollRearSlider, "antiRollRearHorizontalSlider", "antiRollRearHorizontalText", "REAR ANTI-ROLL",
     "setAntiRollRearHorizontal"},
};

/// The workshop's area on the right of the screen.
constexpr float kWorkshopX = 1180, kWorkshopW = 720;

// Lays out one tab's rows and hands each slider and value label to the workshop under the row's
// index. N is taken from the table, so adding a row needs no count changed here.
template <std::size_t N>
void sliderRows(engine::GameObject& panel, tuningCore& w, const sliderEntry (&rows)[N]) {
    // The listeners outlive this call, so each captures a copy of this Ref and not the reference
    // parameter.
    engine::Ref<tuningCore> workshop(&w);
    float y = 540;
    for (const sliderEntry& r : rows) {
        uiLabel(panel, std::string(r.sliderName) + "_caption", {0, y, 300, 54}, r.caption, 22, engine::TextAlignment::MiddleLeft);
        // The slider holds a position from 0 to 1, not a value in the caption's unit; valueText
        // makes the shown text from the index and that position. Across the row, the caption ends
        // at 300, the slider at 590 and the value label at 720, the panel's full width. The 12
        // centres a slider 30 high in a row 54 high.
        engine::Slider* s = uiSlider(panel, r.sliderName, {300, y + 12, 290, 30}, 0, 1, 0);
        const game::tuningSliderIndex which = r.which;
        s->onValueChanged.addPersistentListener(bindingName("tuningCore", r.handlerName),
                                                std::function<void()>([workshop, which] { workshop->onSliderMoved(which); }));
        w.sliderAt(r.which) = s;
        // A slider that the first open leaves at its starting value raises no event, so its label
        // starts with the text of that value.
        w.valueLabelAt(r.which) = uiLabel(panel, r.labelName, {600, y, 120, 54}, tuningCore::valueText(r.which, 0), 26,
                                          engine::TextAlignment::MiddleRight);
        y -= 60;
    }
}

// The panels all take this same rectangle, one over another, between the save row (top at 240) and
// the tab buttons (bottom at 880). Which of them shows is up to the tuningCore methods behind the
// tabs.
engine::GameObject* tabPanel(engine::GameObject& page, const std::string& name) {
    return &uiImage(page, name, {kWorkshopX, 260, kWorkshopW, 600}, kCardColour)->gameObject();
}

}  // namespace

// Creates the page's widgets and stores those that ui and the workshop need in their fields. The
// resource store must be reachable through the current engine, because the wheel and paint buttons
// are made from its presets during this call.
void buildGaragePage(engine::GameObject& canvas, garage_ui& ui) {
    engine::Ref<garage_ui> screen(&ui);
    engine::GameObject* page = uiObject(canvas, "garage_panel", {0, 0, 1920, 980});
    page->setActive(false);  // the workshop wakes when the page first opens, with a car to work on
    ui.garage_panel = page;
    engine::Button* select = uiButton(*page, "select_car_garage_bttn", {20, 230, 440, 80}, "SELECT",
                                      bindingName("garage_ui", "select_car_garage_bttn", "False"),
                                      onScreen(screen, [](garage_ui& g) { g.select_car_bttn_garage(false); }),
                                      {255, 255, 255, 160}, "select_car_garage_bttn_text");
    ui.select_car_garage_bttn = &select->gameObject();
    // The name looked up must equal the label name passed to uiButton above, or the caption is not
    // found. The same pairing holds for the body, rims and buy captions below.
    ui.select_car_garage_bttn_text = select->gameObject().find("select_car_garage_bttn_text")->getComponent<engine::Label>();
    // uiButton captions are white by default, which would be hard to read on this pale background.
    ui.select_car_garage_bttn_text->color = game::toColor(game::kBlack);

    // Added while the page is inactive, so the panels, sliders and labels assigned below are in
    // place before the workshop wakes. Activating the page earlier would break that order.
    auto* w = page->addComponent<tuningCore>();
    engine::Ref<tuningCore> workshop(w);
    // Turns a tuningCore method without arguments into a click handler. Both captures are copies,
    // since the handler is called long after this function has returned.
    auto bind = [workshop](void (tuningCore::*m)()) { return std::function<void()>([workshop, m] { ((*workshop).*m)(); }); };

    // The handler text names both the button object (with "()" added) and its binding; the method
    // pointer is what a click calls. The two are written separately and must be kept in step by
    // hand.
    struct tabEntry { const char* handler; const char* caption; void (tuningCore::*m)(); };
    const tabEntry tabs[] = {{"suspensionsSettingsPanel_setActive", "SUSPENSION", &tuningCore::suspensionsSettingsPanel_setActive},
                             {"brakesSettingsPanel_setActive", "BRAKES", &tuningCore::brakesSettingsPanel_setActive},
                             {"steeringSettingsPanel_setActive", "STEERING", &tuningCore::steeringSettingsPanel_setActive},
                             {"changeWheelsPanel_setActive", "WHEELS", &tuningCore::changeWheelsPanel_setActive},
                             {"carPaintPanel_setActive", "PAINT", &tuningCore::carPaintPanel_setActive}};
    float x = kWorkshopX;
    for (const tabEntry& t : tabs) {
        engine::Button* b = uiButton(*page, std::string(t.handler) + "()", {x, 880, 136, 70}, t.caption,
                                     bindingName("tuningCore", t.handler), bind(t.m));
        // Five tabs share the workshop's width: the captions are smaller than a button's usual.
        b->gameObject().getComponentInChildren<engine::Label>(true)->fontSize = 22;
        // A button 136 wide plus a gap of 10. The fifth starts at 1180 + 4 * 146 = 1764 and ends
        // at 1900, the right edge of the workshop's area.
        x += 146;
    }

    engine::GameObject* suspension = tabPanel(*page, "suspensionPanel");
    w->suspensionPanel = suspension;
    sliderRows(*suspension, *w, kSuspension);
    engine::GameObject* brakes = tabPanel(*page, "brakesSettingsPanel");
    w->brakesSettingsPanel = brakes;
    sliderRows(*brakes, *w, kBrakes);
    engine::GameObject* steering = tabPanel(*page, "steeringSettingsPanel");
    w->steeringSettingsPanel = steering;
    sliderRows(*steering, *w, kSteering);

    uiButton(*page, "savePreset()", {kWorkshopX, 170, 350, 70}, "SAVE", bindingName("tuningCore", "savePreset"),
             bind(&tuningCore::savePreset));
    uiButton(*page, "resetToDefParam()", {kWorkshopX + 370, 170, 350, 70}, "RESET", bindingName("tuningCore", "resetToDefParam"),
             bind(&tuningCore::resetToDefParam));

    auto& store = engine::Engine::current().resources();
    engine::GameObject* wheels = tabPanel(*page, "changeWheelsPanel");
    w->changeWheelsPanel = wheels;
    {
        int i = 0;
        // Buttons follow the order in which the store returns the sets; with no sets the panel
        // stays empty.
        for (game::wheelSetup* set : store.loadAll<game::wheelSetup>("wheelsToSet")) {
            const std::string name = "wheels_" + set->wheelName;
            // Three to a row, with i / 3 divided as integers before the cast so that a whole row
            // shares one y. The set with i = 4 goes to x = 20 + 1 * 230 = 250 and y = 500 - 1 * 90
            // = 410. Six rows, 18 sets, fit above the panel's lower edge.
            engine::Button* b = uiButton(*wheels, name, {20.0f + static_cast<float>(i % 3) * 230, 500.0f - static_cast<float>(i / 3) * 90, 210, 75},
                                         engine::toUpperCulture(set->wheelName), "", nullptr);
            b->gameObject().getComponentInChildren<engine::Label>(true)->fontSize = 22;  // the longest set names fit
            // The handler belongs to a component on the button's own object, which exists only
            // once the button is made. So the button is built with no handler and the listener is
            // added afterwards.
            auto* choice = b->gameObject().addComponent<game::fitOnNewWheels>();
            choice->wheelType = set;
            engine::Ref<game::fitOnNewWheels> ref(choice);
            b->onClick.addPersistentListener(bindingName("fitOnNewWheels", "fitWheels"), [ref] { ref->fitWheels(); });
            ++i;
        }
    }

    engine::GameObject* paint = tabPanel(*page, "carPaintPanel");
    w->carPaintPanel = paint;
    engine::Button* body = uiButton(*paint, "bodyPaintBttn", {20, 520, 330, 60}, "BODY", bindingName("tuningCore", "bodyPaintBttn_SetActive"),
                                    bind(&tuningCore::bodyPaintBttn_SetActive), kCardColour, "bodyPaintBttnText");
    w->bodyPaintBttn = &body->gameObject();
    w->bodyPaintBttnText = body->gameObject().find("bodyPaintBttnText")->getComponent<engine::Label>();
    engine::Button* rims = uiButton(*paint, "rimsPaintBttn", {370, 520, 330, 60}, "RIMS", bindingName("tuningCore", "rimsPaintBttn_SetActive"),
                                    bind(&tuningCore::rimsPaintBttn_SetActive), kCardColour, "rimsPaintBttnText");
    w->rimsPaintBttn = &rims->gameObject();
    w->rimsPaintBttnText = rims->gameObject().find("rimsPaintBttnText")->getComponent<engine::Label>();
    {
        int i = 0;
        for (game::carPaintCore* preset : store.loadAll<game::carPaintCore>("carPaintSettings")) {
            const std::string name = "paint_" + preset->colorName;
            // Eight to a row in steps of 86, starting below the BODY and RIMS buttons: the preset
            // with i = 9 goes to x = 106, y = 334. Five rows, 40 presets, fit in the panel. The
            // preset's colour is the button's background, and the empty caption means there is no
            // label child to look up.
            engine::Button* b = uiButton(*paint, name, {20.0f + static_cast<float>(i % 8) * 86, 420.0f - static_cast<float>(i / 8) * 86, 76, 76},
                                         "", "", nullptr, preset->targetColor);
            auto* swatch = b->gameObject().addComponent<game::setNewColorBttn>();
            swatch->newColorSettings = preset;
            engine::Ref<game::setNewColorBttn> ref(swatch);
            b->onClick.addPersistentListener(bindingName("setNewColorBttn", "setNewMaterial"), [ref] { ref->setNewMaterial(); });
            ++i;
        }
    }

    // The caption is one blank and not an empty string, because uiButton makes no label for an
    // empty caption and the lookup below needs one. The button is a child of the page, not of a
    // tab panel, so switching panels alone does not hide it.
    engine::Button* buy = uiButton(*page, "buyBttnForGarage", {kWorkshopX, 90, kWorkshopW, 70}, " ",
                                   bindingName("tuningCore", "buyNewItem"), bind(&tuningCore::buyNewItem), {255, 255, 255, 160},
                                   "buyBttnForGarageText");
    w->buyBttnForGarage = &buy->gameObject();
    w->buyBttnForGarageText = buy->gameObject().find("buyBttnForGarageText")->getComponent<engine::Label>();
    w->buyBttnForGarageText->color = game::toColor(game::kBlack);
    // Hidden on its own account, otherwise it would appear together with the page when that is
    // first opened.
    buy->gameObject().setActive(false);
}

}  // namespace content
