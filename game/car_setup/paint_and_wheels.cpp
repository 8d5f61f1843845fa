// Previewing and buying paint and wheels on the workshop's paint and wheels tabs. What the car
// shows lives on the car (body paint on its specification, wheels and rim paint in its current
// record); what it owns lives in the game state's per-car name tables.
#include "game/common/instance.h"
#include "game/car_setup/paint_and_wheels.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/car_setup/car_specs.h"
#include "game/car_setup/paint_material.h"
#include "game/car_setup/tuning_core.h"
#include "game/common/money_text.h"
#include "game/state/core.h"

namespace game {

namespace {

car_specs& previewedCar() { return required(car_specs::Instance(), "the scene holds no car"); }
generalCarSettings& currentRecord() {
    if (!previewedCar().GeneralCarSettings) throw std::runtime_error("the car has no current record");
    return *previewedCar().GeneralCarSettings;
}
tuningCore& workshop() {
    tuningCore* found = tuningCore::Instance();
    if (!found) throw std::runtime_error("no tuning workshop");
    return *found;
}
// Wheels are painted one by one, so a missing renderer throws with the earlier wheels already
// painted.
void paintRims(car_specs& car, const carPaintCore& paint) {
    for (auto* wheel : {&car.fl_obj, &car.fr_obj, &car.rl_obj, &car.rr_obj}) {
        auto* renderer = (*wheel)->getComponent<engine::MeshRenderer>();
        if (!renderer) throw std::runtime_error("a wheel object has no renderer");
        paintMaterial(*renderer->material(), paint);
    }
}
// buyNewItem calls this after saving, so a missing garage screen throws only once the purchase has
// been handed to the save.
void refreshWallet() {
    workshopListener* ui = tuningCore::garageScreen.get();
    if (!ui) throw std::runtime_error("no garage screen");
    ui->update_wallet();
}

constexpr color32 kSubTabChosen{231, 231, 231, 160};
constexpr color32 kSubTabOther{0, 0, 0, 160};
constexpr color32 kSubTabOtherText{219, 219, 219, 255};

}  // namespace

// Previewing writes the paint where checkColorOnSet and buyNewItem look for it, and leaves the
// ownership tables and the wallet alone. When objToBuy is neither body nor rims nothing is
// painted, and the closing check hides the buy button.
void setNewColorBttn::setNewMaterial() {
    tuningCore& tuning = workshop();
    if (!newColorSettings) throw std::runtime_error("a swatch without paint");
    car_specs& car = previewedCar();
    if (tuning.objToBuy == "body") {
        car.currentBodyColor = newColorSettings;
        auto& materials = car.bodyColor->materials();
        // A negative colorNumber turns into a huge unsigned index, so at rejects it just like one
        // past the end.
        paintMaterial(*materials.at(static_cast<std::size_t>(car.colorNumber)), *newColorSettings);
    } else if (tuning.objToBuy == "rims") {
        // The record is shared by every copy of the car's template, so this preview outlives the
        // car object until the applier loads the stored paint over it.
        currentRecord().currentWheelsColor = newColorSettings;
        paintRims(car, *newColorSettings);
    }
    tuning.checkColorOnSet();
}

void fitOnNewWheels::fitWheels() {
    if (!wheelType) throw std::runtime_error("a wheel choice without wheels");
    generalCarSettings& record = currentRecord();
    // Presets are compared by address. Choosing the set already on record ends here, so a rim
    // paint previewed on it is not replaced by the set's own.
    if (record.currentWheels == wheelType) return;
    car_specs& car = previewedCar();
    // The rim models live in the resource store under the preset's mesh name, as the applier
    // and the car templates find them.
    engine::Mesh* model = engine::Engine::current().resources().load<engine::Mesh>(wheelType->wheelMesh);
    // The model and the set's rim paint are both checked before the first wheel changes, so a
    // preset lacking either leaves the car as it was.
    if (!model) throw std::runtime_error("no wheel model " + wheelType->wheelMesh);
    if (!wheelType->wheelColor) throw std::runtime_error(wheelType->wheelName + " has no rim paint");
    for (auto* wheel : {&car.fl_obj, &car.fr_obj, &car.rl_obj, &car.rr_obj}) {
        auto* filter = (*wheel)->getComponent<engine::MeshFilter>();
        if (!filter) throw std::runtime_error("a wheel object has no mesh filter");
        filter->setStoreMesh(model);
    }
    paintRims(car, *wheelType->wheelColor);
    record.currentWheels = wheelType;  // the rim paint shown is the set's own; the record's stays
    workshop().checkWheelsOnSet();
}

// objToBuy is the switch that setNewMaterial, checkColorOnSet and buyNewItem read, so it has to be
// set before a swatch is applied. The colours only mirror that choice: the chosen sub-tab gets
// black text on a light background.
void tuningCore::bodyPaintBttn_SetActive() {
    objToBuy = "body";
    partOfImage(bodyPaintBttn).color = toColor(kSubTabChosen);
    bodyPaintBttnText->color = toColor({0, 0, 0, 255});
    partOfImage(rimsPaintBttn).color = toColor(kSubTabOther);
    rimsPaintBttnText->color = toColor(kSubTabOtherText);
}

// Mirror image of bodyPaintBttn_SetActive; both methods set all four colours, so neither depends
// on which sub-tab was active before.
void tuningCore::rimsPaintBttn_SetActive() {
    objToBuy = "rims";
    partOfImage(rimsPaintBttn).color = toColor(kSubTabChosen);
    rimsPaintBttnText->color = toColor({0, 0, 0, 255});
    partOfImage(bodyPaintBttn).color = toColor(kSubTabOther);
    bodyPaintBttnText->color = toColor(kSubTabOtherText);
}

// Offers the shown paint when its name differs from the stored one. If the table holds "A" and the
// body shows "B", the button appears with B's price; once "B" is stored the names match and it
// hides. A null paint compares as an empty name, and the pointer test at the end of each condition
// keeps its price from being read.
void tuningCore::checkColorOnSet() {
    core& state = *core::Instance();
    car_specs& car = previewedCar();
    const std::string& key = car.car_specs_name;
    const carPaintCore* body = car.currentBodyColor;
    const carPaintCore* rims = currentRecord().currentWheelsColor;
    // Each test looks its table up first, so a car without an entry fails here whatever the tab.
    if (state.carColors_Data.at(key) != (body ? body->colorName : std::string()) && objToBuy == "body" && body) {
        buyBttnForGarage->setActive(true);
        buyBttnForGarageText->text = "PAINT FOR " + plainCreditsText(body->price);
    } else if (state.wheelsColorOnCars_Data.at(key) != (rims ? rims->colorName : std::string()) && objToBuy == "rims" && rims) {
        buyBttnForGarage->setActive(true);
        buyBttnForGarageText->text = "PAINT FOR " + plainCreditsText(rims->price);
    } else {
        buyBttnForGarage->setActive(false);
    }
}

// Unlike the paint check, this does not look at objToBuy, so it belongs to the wheels tab, where
// fitWheels and a wheel purchase call it. A record without wheels hides the button before any
// table is read.
void tuningCore::checkWheelsOnSet() {
    core& state = *core::Instance();
    const wheelSetup* wheels = currentRecord().currentWheels;
    if (wheels && state.wheelsOnCars_Data.at(previewedCar().car_specs_name) != wheels->wheelName) {
        buyBttnForGarage->setActive(true);
        buyBttnForGarageText->text = "BUY FOR " + plainCreditsText(wheels->price);
    } else {
        buyBttnForGarage->setActive(false);
    }
}

// Sells whatever is on show for the current objToBuy. A wallet of 500 buys an item at 500 and ends
// at 0; with 499 no branch is taken and nothing changes. Ownership is not tested here: the check
// methods keep the button hidden for an owned item, so they have to run after each change of
// preview.
void tuningCore::buyNewItem() {
    core& state = *core::Instance();
    car_specs& car = previewedCar();
    generalCarSettings& record = currentRecord();
    const std::string key = car.car_specs_name;
    if (objToBuy == "body" && car.currentBodyColor && state.wallet >= car.currentBodyColor->price) {
        state.carColors_Data.set(key, car.currentBodyColor->colorName);
        state.wallet -= car.currentBodyColor->price;
        // Called after both the table and the wallet have changed, so a single save covers the
        // item and its payment.
        state.saveCarsSettingsAndWallet();
        refreshWallet();
        // The stored name now equals the shown one, so this check hides the buy button.
        checkColorOnSet();
    } else if (objToBuy == "rims" && record.currentWheelsColor && state.wallet >= record.currentWheelsColor->price) {
        state.wheelsColorOnCars_Data.set(key, record.currentWheelsColor->colorName);
        state.wallet -= record.currentWheelsColor->price;
        state.saveCarsSettingsAndWallet();
        refreshWallet();
        checkColorOnSet();
    } else if (objToBuy == "wheels" && record.currentWheels && state.wallet >= record.currentWheels->price) {
        state.wallet -= record.currentWheels->price;
        state.wheelsOnCars_Data.set(key, record.currentWheels->wheelName);
        // The set's own rim paint comes with it at no extra charge and replaces the stored one, so
        // the applier later restores the look fitWheels previewed. A set without a paint leaves
        // the stored rim paint alone.
        if (record.currentWheels->wheelColor) state.wheelsColorOnCars_Data.set(key, record.currentWheels->wheelColor->colorName);
        state.saveCarsSettingsAndWallet();
        refreshWallet();
        checkWheelsOnSet();
    }
}

}  // namespace game
