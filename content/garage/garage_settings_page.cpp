// The settings page: the base settings tab with every option, slider and the resolution selector,
// and the two information tabs; and the shop page.
#include "content/garage/garage_pages.h"
#include "engine/ui/option_selector.h"
#include "game/garage/settings_panel_core.h"
#include "game/garage/transfer_to_url.h"
#include "game/state/setting_choices.h"

namespace content {

namespace {

using game::garage_ui;

// Adjacent literals join into one string, so each "\n" is a line break on the page. Nothing ties
// this text to the code: a change to the controls or the payout rules has to be made here by hand,
// and the advert's half bonus is also described in the shop page's text.
constexpr const char* kHowToPlayText =
    "CONTROLS\n"
    "Keyboard: W or Up accelerates, S or Down brakes (held at a standstill it reverses), A and D or Left and Right\n"
    "steer, Space is the handbrake, N held is neutral, E and Q shift up and down with the manual gearbox,\n"
    "Escape pauses, F11 switches between window and full screen.\n"
    "Mouse: press the on-screen pedals, arrows, handbrake and gear buttons; drag the garage view to turn it.\n"
    "Game controller: right trigger accelerates, left trigger brakes, the left stick steers, A is the handbrake,\n"
    "the right and left shoulder buttons shift up and down, Start pauses.\n"
    "With tilt steering chosen in the settings, the steering keys and the stick tilt the car instead.\n"
    "\n"
    "EARNING CREDITS\n"
    "Timed runs pay the prize of the place you reach: beat the first, second or third time of the config.\n"
    "Drift points earned on a timed run are paid out on top. In the drift school, every ticket turns drift points\n"
    "into credits at its own rate. After a finished run an advert can add half of the total once more.\n"
    "Credits buy cars, tuning stages, maps, configs, tickets, paint and wheels.";

// The last line points at the link button that buildSettingsPage places under this text, so the
// two belong together.
constexpr const char* kAboutText =
    "SLIPANGLE\n"
    "A driving game about tuned street cars: buy a car, climb its drift or racing stages, set up its suspension,\n"
    "brakes and steering in the workshop, paint it and fit new wheels, then take it to the mountain, the city,\n"
    "the hills, the training base or the drift school.\n"
    "Progress is kept in one encrypted save file on this device.\n"
    "The cars ride on the Bullet physics library; the button below opens its website in the browser.";

/// Where the about tab's link button leads.
constexpr const char* kPhysicsLibraryUrl = "https://github.com/bulletphysics/bullet3";

// One option of a settings row. The strings are borrowed: the graphics row passes c_str() of
// strings that live for a single loop pass, so a row must not be kept after the call to option().
struct optionEntry {
    // Together with the argument this forms the object name and the binding name only. The call
    // made on a click is passed to option() separately, so both have to be changed together.
    const char* handler;                     // handler name
    const char* argument;                    // its argument
    const char* caption;                     // text shown
    // Null sends the image to the end of `graphics_quality_imgs` instead of a field of its own.
    garage_ui::imageRef garage_ui::*image;   // option background field (or null: array)
    garage_ui::labelRef garage_ui::*label;   // option text field (or null: array)
    const char* imageName;                   // object names of the two
    const char* labelName;
};

// An option: a button named after its handler and argument, with the background image and the
// text label that the screen colours as children.
engine::Button* option(engine::GameObject& parent, garage_ui& ui, const optionEntry& o, box b, std::function<void()> onClick) {
    // Handler "changeGearboxBttn" with argument "manual" gives the object name
    // "changeGearboxBttn(manual)". The button is transparent and has no caption, because its looks
    // come from the two children.
    engine::Button* button = uiButton(parent, std::string(o.handler) + "(" + o.argument + ")", b, "",
                                      bindingName("garage_ui", o.handler, o.argument), std::move(onClick), {0, 0, 0, 0});
    // Created before the label, so the text is drawn over it. Both fill the button's whole box.
    engine::Image* img = uiImage(button->gameObject(), o.imageName, {0, 0, b.w, b.h}, kCardColour);
    engine::Label* label = uiLabel(button->gameObject(), o.labelName, {0, 0, b.w, b.h}, o.caption, 28);
    // Applies the member pointer to this screen, so one function can fill a different field for
    // each option.
    if (o.image) ui.*o.image = img;
    if (o.label) ui.*o.label = label;
    // Position in the list is the order of the calls, so options of this kind have to be made in
    // index order. Image and label are tested separately: a row leaves both null or neither, or
    // the two lists fall out of step.
    if (!o.image) ui.graphics_quality_imgs.push_back(img);
    if (!o.label) ui.graphics_quality_texts.push_back(label);
    return button;
}

// Captions take x 0 to 380 and the controls start at 400. The height of 64 matches the options, so
// text and control line up.
void rowCaption(engine::GameObject& parent, const std::string& name, float y, const std::string& text) {
    uiLabel(parent, name, {0, y, 380, 64}, text, 28, engine::TextAlignment::MiddleLeft);
}

// Lays the settings out as rows from top to bottom, with `y` as the running position. Clicks and
// sliders go to the garage screen, except the resolution, which goes straight to the applier.
void buildBaseSettings(engine::GameObject& tab, garage_ui& ui, game::settings_panel_core& applier) {
    engine::Ref<garage_ui> screen(&ui);
    // Each row is 64 high with a gap of 12, hence the step of 76. The eight rows run from 560 down
    // to 560 - 7 * 76 = 28; a ninth would land at -48, below the tab.
    float y = 560;
    rowCaption(tab, "steeringCaption", y, "STEERING");
    option(tab, ui, {"changeSteerControlBttn", "buttons", "BUTTONS", &garage_ui::steer_control_buttons_img, &garage_ui::steer_control_buttons_text,
                     "steer_control_buttons_img", "steer_control_buttons_text"},
           {400, y, 300, 64}, onScreen(screen, [](garage_ui& g) { g.changeSteerControlBttn("buttons"); }));
    option(tab, ui, {"changeSteerControlBttn", "gyro", "TILT", &garage_ui::steer_control_gyro_img, &garage_ui::steer_control_gyro_text,
                     "steer_control_gyro_img", "steer_control_gyro_text"},
           {720, y, 300, 64}, onScreen(screen, [](garage_ui& g) { g.changeSteerControlBttn("gyro"); }));
    y -= 76;
    rowCaption(tab, "gearboxCaption", y, "GEARBOX");
    option(tab, ui, {"changeGearboxBttn", "automatic", "AUTOMATIC", &garage_ui::gearbox_automatic_img, &garage_ui::gearbox_automatic_text,
                     "gearbox_automatic_img", "gearbox_automatic_text"},
           {400, y, 300, 64}, onScreen(screen, [](garage_ui& g) { g.changeGearboxBttn("automatic"); }));
    option(tab, ui, {"changeGearboxBttn", "manual", "MANUAL", &garage_ui::gearbox_manual_img, &garage_ui::gearbox_manual_text,
                     "gearbox_manual_img", "gearbox_manual_text"},
           {720, y, 300, 64}, onScreen(screen, [](garage_ui& g) { g.changeGearboxBttn("manual"); }));
    y -= 76;
    rowCaption(tab, "qualityCaption", y, "GRAPHICS");
    const char* levels[] = {"low", "medium", "high", "ultra"};
    const char* levelCaptions[] = {"LOW", "MEDIUM", "HIGH", "ULTRA"};
    // The level order fixes the indices, low at 0 up to ultra at 3, because option() appends to
    // the lists. The last button starts at 400 + 3 * 200 = 1000 and ends at 1185.
    for (int i = 0; i < 4; ++i) {
        const std::string level = levels[i];
        // Held in named strings so that the pointers taken by c_str() stay valid through the call
        // below.
        const std::string imgName = "graphics_quality_imgs[" + std::to_string(i) + "]";
        const std::string textName = "graphics_quality_texts[" + std::to_string(i) + "]";
        // The two null members route the widgets into the graphics lists.
        option(tab, ui, {"changeGraphicsQualityBttn", levels[i], levelCaptions[i], nullptr, nullptr, imgName.c_str(), textName.c_str()},
               {400.0f + static_cast<float>(i) * 200, y, 185, 64},
               onScreen(screen, [level](garage_ui& g) { g.changeGraphicsQualityBttn(level); }));
    }
    y -= 76;
    rowCaption(tab, "treesCaption", y, "TREES");
    // A slider 30 high is centred in its row of 64 by the offset (64 - 30) / 2 = 17.
    engine::Slider* trees = uiSlider(tab, "treesValueSlider", {400, y + 17, 560, 30}, 0, 1, 0.5f);
    // The explicit std::function<void()> gives the event a listener without parameters. The new
    // value is therefore not passed along, and the handler has to get it from the slider.
    trees->onValueChanged.addPersistentListener(bindingName("garage_ui", "setTreesValue"),
                                                std::function<void()>([screen] { screen->setTreesValue(); }));
    ui.treesValueSlider = trees;
    ui.treesValueSlider_text = uiLabel(tab, "treesValueSlider_text", {980, y, 220, 64}, "", 28);
    y -= 76;
    rowCaption(tab, "frameRateCaption", y, "FRAME RATE");
    // The row carries the rate as text for the names, while the handler receives it as a number;
    // the two must agree.
    option(tab, ui, {"setFpsRate", "30", "30 FPS", &garage_ui::frame_30_img, &garage_ui::frame_30_text, "frame_30_img", "frame_30_text"},
           {400, y, 240, 64}, onScreen(screen, [](garage_ui& g) { g.setFpsRate(30); }));
    option(tab, ui, {"setFpsRate", "60", "60 FPS", &garage_ui::frame_60_img, &garage_ui::frame_60_text, "frame_60_img", "frame_60_text"},
           {660, y, 240, 64}, onScreen(screen, [](garage_ui& g) { g.setFpsRate(60); }));
    // The 90 option sits in an object of its own, so the screen can show or hide it as a whole.
    // The wrapper holds the position in the row, which is why the option inside starts at 0, 0.
    engine::GameObject* ninety = uiObject(tab, "frame_90_bttn_obj", {920, y, 240, 64});
    ui.frame_90_bttn_obj = ninety;
    option(*ninety, ui, {"setFpsRate", "90", "90 FPS", &garage_ui::frame_90_img, &garage_ui::frame_90_text, "frame_90_img", "frame_90_text"},
           {0, 0, 240, 64}, onScreen(screen, [](garage_ui& g) { g.setFpsRate(90); }));
    y -= 76;
    rowCaption(tab, "resolutionCaption", y, "RESOLUTION");
    // Placed between its arrows: the left one ends at 470, the selector runs from 480 to 880 and
    // the right one starts at 890.
    engine::GameObject* selectorObject = uiObject(tab, "screenPercentResSelector", {480, y, 400, 64});
    auto* selector = selectorObject->addComponent<engine::OptionSelector>();
    // Option 0 is the minimum and each further option is one step higher. The maximum is listed
    // only when the range divides evenly by the step.
    for (int p = game::kResolutionPercentMin; p <= game::kResolutionPercentMax; p += game::kResolutionPercentStep)
        selector->options.push_back(std::to_string(p) + "%");
    engine::Ref<game::settings_panel_core> applierRef(&applier);
    selector->onValueChanged.addPersistentListener(bindingName("settings_panel_core", "setScreenResolution"),
                                                   [applierRef](int index) {
        // Turns the option's index back into a percentage, the inverse of the loop that filled the
        // list. A change to one needs the same change in the other.
        applierRef->setScreenResolution(game::kResolutionPercentMin + game::kResolutionPercentStep * index);
    });
    // The applier is given the selector as well, so it can reach the widget and not only receive
    // its changes.
    applier.screenPercentResSelector = selector;
    engine::Ref<engine::OptionSelector> sel(selector);
    // The arrows act on the selector alone; the resolution is passed on by the selector's own
    // listener above.
    uiButton(tab, "screenPercentResSelector.previous()", {400, y, 70, 64}, "<", "OptionSelector.previous()", [sel] { sel->previous(); });
    uiButton(tab, "screenPercentResSelector.next()", {890, y, 70, 64}, ">", "OptionSelector.next()", [sel] { sel->next(); });
    y -= 76;
    rowCaption(tab, "volumeCaption", y, "VOLUME");
    // Starts at the default volume, as no stored setting is read here. The range comes from the
    // shared constants, which keeps the slider within the same limits as other code that uses
    // them.
    engine::Slider* volume = uiSlider(tab, "VolumeSlider", {400, y + 17, 560, 30}, game::kVolumeMin, game::kVolumeMax, game::kDefaultVolume);
    volume->onValueChanged.addPersistentListener(bindingName("garage_ui", "setGeneralVolume"),
                                                 std::function<void()>([screen] { screen->setGeneralVolume(); }));
    ui.VolumeSlider = volume;
    y -= 76;
    rowCaption(tab, "tiltCaption", y, "TILT SENSITIVITY");
    engine::Slider* tilt = uiSlider(tab, "gyroSensetiveSlider", {400, y + 17, 560, 30}, game::kTiltSensitivityMin,
                                   game::kTiltSensitivityMax, game::kDefaultTiltSensitivity);
    // Parameterless like the other sliders' listeners, so the handler is not given the value.
    tilt->onValueChanged.addPersistentListener(bindingName("garage_ui", "setGyroSensetive"),
                                               std::function<void()>([screen] { screen->setGyroSensetive(); }));
    ui.gyroSensetiveSlider = tilt;
    // Shares the column at x 980 with the trees value, 20 to the right of where the sliders end.
    ui.gyroSensetiveSliderText = uiLabel(tab, "gyroSensetiveSliderText", {980, y, 220, 64}, "", 28);
}

}  // namespace

// Builds the page with its applier, the tab buttons and the three panels they switch between. The
// panels are stored in the screen's fields, since switching is left to changeSettingsInfoPanel.
void buildSettingsPage(engine::GameObject& canvas, garage_ui& ui) {
    engine::Ref<garage_ui> screen(&ui);
    engine::GameObject* page = &uiImage(canvas, "settings_panel", {200, 40, 1520, 930}, kCardColour)->gameObject();
    ui.settings_panel = page;
    // The applier sits on an object of its own under the page. It has to exist before
    // buildBaseSettings, which connects the resolution selector to it.
    engine::GameObject* applierObject = uiObject(*page, "settingsPanelCore", {0, 0, 1, 1});
    auto* applier = applierObject->addComponent<game::settings_panel_core>();
    ui.settingsPanelCore = applier;

    struct tabEntry { const char* argument; const char* caption; };
    // Each argument plus "Panel" is the name of the panel it stands for: "howToPlay" belongs to
    // `howToPlayPanel`.
    const tabEntry tabs[] = {{"changeBaseSettings", "SETTINGS"}, {"howToPlay", "HOW TO PLAY"}, {"aboutTheProject", "ABOUT"}};
    float x = 40;
    for (const tabEntry& t : tabs) {
        // An owned copy for the click handler, which outlives the loop.
        const std::string arg = t.argument;
        uiButton(*page, "changeSettingsInfoPanel(" + arg + ")", {x, 830, 300, 70}, t.caption,
                 bindingName("garage_ui", "changeSettingsInfoPanel", arg),
                 onScreen(screen, [arg](garage_ui& g) { g.changeSettingsInfoPanel(arg); }));
        x += 320;
    }
    // The three panels share this rectangle, which ends at y 800, below the tab buttons at 830.
    // All are left active here, so one has to be chosen before the page is readable.
    engine::GameObject* base = uiObject(*page, "changeBaseSettingsPanel", {40, 60, 1440, 740});
    ui.changeBaseSettingsPanel = base;
    buildBaseSettings(*base, ui, *applier);
    engine::GameObject* how = uiObject(*page, "howToPlayPanel", {40, 60, 1440, 740});
    ui.howToPlayPanel = how;
    uiLabel(*how, "howToPlayText", {0, 0, 1440, 740}, kHowToPlayText, 26, engine::TextAlignment::UpperLeft);
    engine::GameObject* about = uiObject(*page, "aboutTheProjectPanel", {40, 60, 1440, 740});
    ui.aboutTheProjectPanel = about;
    // Starts at y 90 to leave room for the link button, which takes 0 to 70.
    uiLabel(*about, "aboutTheProjectText", {0, 90, 1440, 650}, kAboutText, 28, engine::TextAlignment::UpperLeft);
    // No listener is bound here; the address is handed to the component added to the same object.
    engine::Button* link = uiButton(*about, "physics_library_link", {0, 0, 640, 70}, "PHYSICS LIBRARY WEBSITE", "", nullptr);
    link->gameObject().addComponent<game::transferToURL>()->url_link = kPhysicsLibraryUrl;
}

void buildShopPage(engine::GameObject& canvas, garage_ui& ui) {
    // The shop has no code of its own: its navigation button shows it and the other four hide it.
    engine::GameObject* shop = &uiImage(canvas, "ShopPanel", {200, 40, 1520, 930}, kCardColour)->gameObject();
    uiLabel(*shop, "shopTitle", {0, 820, 1520, 80}, "SHOP", 48);
    uiLabel(*shop, "shopText", {60, 200, 1400, 560},
            "No purchases with real money here: every car, stage, map, config, ticket, paint and wheel set\n"
            "is bought with credits earned on the road.\n\n"
            "Win timed runs for prizes, drift for points, and use the drift school's tickets to turn drift\n"
            "points into credits. A rewarded advert after a run adds half of its total once more.",
            30, engine::TextAlignment::UpperLeft);
    // Hidden from the start, so the shop appears only once its navigation button is pressed.
    shop->setActive(false);
    engine::Ref<engine::GameObject> shopRef(shop);
    // Finds the buttons by the names buildGarageFrame gave them, so that builder must have run on
    // the same canvas first. A new navigation entry has to be added to this list too, or the shop
    // would stay open over its page.
    for (engine::GameObject* child : {canvas.find("navigation_bar(dealership_panel)"), canvas.find("navigation_bar(garage_panel)"),
                                      canvas.find("navigation_bar(map_selection_panel)"), canvas.find("navigation_bar(settings_panel)")})
        child->getComponent<engine::Button>()->onClick.addPersistentListener("ShopPanel.setActive(False)", [shopRef] { shopRef->setActive(false); });
    // Joins the listener that buildGarageFrame already put on this button, so a press both calls
    // navigation_bar on the screen and shows the shop.
    canvas.find("navigation_bar(ShopPanel)")->getComponent<engine::Button>()->onClick.addPersistentListener(
        "ShopPanel.setActive(True)", [shopRef] { shopRef->setActive(true); });
    (void)ui;
}

}  // namespace content
