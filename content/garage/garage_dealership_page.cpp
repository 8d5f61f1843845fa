// The dealership page: one card per base car in catalogue order, the price tag, BUY and the
// test-drive button.
#include "content/garage/garage_pages.h"
#include "game/garage/tested_scritp.h"
#include "game/state/catalogue.h"

namespace content {

using game::garage_ui;

void buildDealershipPage(engine::GameObject& canvas, garage_ui& ui) {
    engine::Ref<garage_ui> screen(&ui);
    engine::GameObject* page = uiObject(canvas, "dealership_panel", {0, 0, 1920, 980});
    ui.dealership_panel = page;

    float x = 20;
    for (const auto& car : game::carCatalogue()) {
        const std::string base(car.key);
        engine::Button* card =
            uiButton(*page, "select_car(" + base + ")", {x, 20, 125, 120}, std::string(car.displayName),
                     bindingName("garage_ui", "select_car", base), onScreen(screen, [base](garage_ui& g) { g.select_car(base); }),
                     kCardColour);
        // The narrow card takes a name of two words on two lines; a long single word shrinks.
        if (auto* caption = card->gameObject().getComponentInChildren<engine::Label>()) {
            caption->fontSize = 20;
            caption->wordWrap = true;
        }
        x += 134;
    }

    ui.price_tag_text = uiLabel(*page, "price_tag_text", {1460, 330, 440, 70}, "", 38, engine::TextAlignment::MiddleRight);
    engine::Button* buy = uiButton(*page, "buy_button", {1460, 230, 440, 90}, "BUY", bindingName("garage_ui", "buy_bttn"),
                                   onScreen(screen, [](garage_ui& g) { g.buy_bttn(); }), {255, 255, 255, 160}, "buy_button_text");
    ui.buy_button = &buy->gameObject();
    ui.buy_button_text = buy->gameObject().find("buy_button_text")->getComponent<engine::Label>();
    ui.buy_button_text->color = game::toColor(game::kBlack);
    engine::Button* testDrive =
        uiButton(*page, "testDriveForAdBttn", {1460, 160, 440, 60}, "TEST DRIVE (AD)", bindingName("garage_ui", "testDriveBttn"),
                 onScreen(screen, [](garage_ui& g) { g.testDriveBttn(); }));
    ui.testDriveForAdBttn = &testDrive->gameObject();

    // A toggle that puts the specification card away, to see the whole car, and brings it back.
    engine::Button* specs = uiButton(*page, "car_specifications_toggle", {20, 160, 440, 60}, "SHOW / HIDE CARD", "", nullptr);
    auto* toggle = specs->gameObject().addComponent<game::tested_scritp>();
    toggle->gb = ui.car_specifications;
    engine::Ref<game::tested_scritp> toggleRef(toggle);
    specs->onClick.addPersistentListener(bindingName("tested_scritp", "onOff"), [toggleRef] { toggleRef->onOff(); });
}

}  // namespace content
