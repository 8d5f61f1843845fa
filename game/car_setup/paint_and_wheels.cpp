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

car_specs& carS() { return required(car_specs::Instance(), "the scene holds no car"); }
generalCarSettings& carR() {
    if (!carS().GeneralCarSettings) throw std::runtime_error("the car has no current record");
    return *carS().GeneralCarSettings;
}
tuningCore& workshop() {
    tuningCore* w = tuningCore::Instance();
    if (!w) throw std::runtime_error("no tuning workshop");
    return *w;
}
void paintRims(car_specs& S, const carPaintCore& paint) {
    for (auto* wheel : {&S.fl_obj, &S.fr_obj, &S.rl_obj, &S.rr_obj}) {
        auto* r = (*wheel)->getComponent<engine::MeshRenderer>();
        if (!r) throw std::runtime_error("a wheel object has no renderer");
        paintMaterial(*r->material(), paint);
    }
}
void refreshWallet() {
    workshopListener* ui = tuningCore::garageScreen.get();
    if (!ui) throw std::runtime_error("no garage screen");
    ui->update_wallet();
}

constexpr color32 kSubTabChosen{231, 231, 231, 160};
constexpr color32 kSubTabOther{0, 0, 0, 160};
constexpr color32 kSubTabOtherText{219, 219, 219, 255};

}  // namespace

void setNewColorBttn::setNewMaterial() {
    tuningCore& W = workshop();
    if (!newColorSettings) throw std::runtime_error("a swatch without paint");
    car_specs& S = carS();
    if (W.objToBuy == "body") {
        S.currentBodyColor = newColorSettings;
        auto& materials = S.bodyColor->materials();
        paintMaterial(*materials.at(static_cast<std::size_t>(S.colorNumber)), *newColorSettings);
    } else if (W.objToBuy == "rims") {
        carR().currentWheelsColor = newColorSettings;
        paintRims(S, *newColorSettings);
    }
    W.checkColorOnSet();
}

void fitOnNewWheels::fitWheels() {
    if (!wheelType) throw std::runtime_error("a wheel choice without wheels");
    generalCarSettings& R = carR();
    if (R.currentWheels == wheelType) return;
    car_specs& S = carS();
    // The rim models live in the resource store under the preset's mesh name, as the applier
    // and the car templates find them.
    engine::Mesh* model = engine::Engine::current().resources().load<engine::Mesh>(wheelType->wheelMesh);
    if (!model) throw std::runtime_error("no wheel model " + wheelType->wheelMesh);
    if (!wheelType->wheelColor) throw std::runtime_error(wheelType->wheelName + " has no rim paint");
    for (auto* wheel : {&S.fl_obj, &S.fr_obj, &S.rl_obj, &S.rr_obj}) {
        auto* filter = (*wheel)->getComponent<engine::MeshFilter>();
        if (!filter) throw std::runtime_error("a wheel object has no mesh filter");
        filter->setStoreMesh(model);
    }
    paintRims(S, *wheelType->wheelColor);
    R.currentWheels = wheelType;  // the rim paint shown is the set's own; the record's stays
    workshop().checkWheelsOnSet();
}

void tuningCore::bodyPaintBttn_SetActive() {
    objToBuy = "body";
    partOfImage(bodyPaintBttn).color = paintColorOf(kSubTabChosen);
    bodyPaintBttnText->color = paintColorOf({0, 0, 0, 255});
    partOfImage(rimsPaintBttn).color = paintColorOf(kSubTabOther);
    rimsPaintBttnText->color = paintColorOf(kSubTabOtherText);
}

void tuningCore::rimsPaintBttn_SetActive() {
    objToBuy = "rims";
    partOfImage(rimsPaintBttn).color = paintColorOf(kSubTabChosen);
    rimsPaintBttnText->color = paintColorOf({0, 0, 0, 255});
    partOfImage(bodyPaintBttn).color = paintColorOf(kSubTabOther);
    bodyPaintBttnText->color = paintColorOf(kSubTabOtherText);
}

void tuningCore::checkColorOnSet() {
    core& G = *core::Instance();
    car_specs& S = carS();
    const std::string& key = S.car_specs_name;
    const carPaintCore* body = S.currentBodyColor;
    const carPaintCore* rims = carR().currentWheelsColor;
    // Each test looks its table up first, so a car without an entry fails here whatever the tab.
    if (G.carColors_Data.at(key) != (body ? body->colorName : std::string()) && objToBuy == "body" && body) {
        buyBttnForGarage->setActive(true);
        buyBttnForGarageText->text = "PAINT FOR " + plainCreditsText(body->price);
    } else if (G.wheelsColorOnCars_Data.at(key) != (rims ? rims->colorName : std::string()) && objToBuy == "rims" && rims) {
        buyBttnForGarage->setActive(true);
        buyBttnForGarageText->text = "PAINT FOR " + plainCreditsText(rims->price);
    } else {
        buyBttnForGarage->setActive(false);
    }
}

void tuningCore::checkWheelsOnSet() {
    core& G = *core::Instance();
    const wheelSetup* wheels = carR().currentWheels;
    if (wheels && G.wheelsOnCars_Data.at(carS().car_specs_name) != wheels->wheelName) {
        buyBttnForGarage->setActive(true);
        buyBttnForGarageText->text = "BUY FOR " + plainCreditsText(wheels->price);
    } else {
        buyBttnForGarage->setActive(false);
    }
}

void tuningCore::buyNewItem() {
    core& G = *core::Instance();
    car_specs& S = carS();
    generalCarSettings& R = carR();
    const std::string key = S.car_specs_name;
    if (objToBuy == "body" && S.currentBodyColor && G.wallet >= S.currentBodyColor->price) {
        G.carColors_Data.set(key, S.currentBodyColor->colorName);
        G.wallet -= S.currentBodyColor->price;
        G.saveCarsSettingsAndWallet();
        refreshWallet();
        checkColorOnSet();
    } else if (objToBuy == "rims" && R.currentWheelsColor && G.wallet >= R.currentWheelsColor->price) {
        G.wheelsColorOnCars_Data.set(key, R.currentWheelsColor->colorName);
        G.wallet -= R.currentWheelsColor->price;
        G.saveCarsSettingsAndWallet();
        refreshWallet();
        checkColorOnSet();
    } else if (objToBuy == "wheels" && R.currentWheels && G.wallet >= R.currentWheels->price) {
        G.wallet -= R.currentWheels->price;
        G.wheelsOnCars_Data.set(key, R.currentWheels->wheelName);
        if (R.currentWheels->wheelColor) G.wheelsColorOnCars_Data.set(key, R.currentWheels->wheelColor->colorName);
        G.saveCarsSettingsAndWallet();
        refreshWallet();
        checkWheelsOnSet();
    }
}

}  // namespace game
