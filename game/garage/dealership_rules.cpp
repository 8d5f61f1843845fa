/*
 * Decides what the dealership shows and does, from tables, keys and state names alone, without
 * touching a widget or changing the tables. The purchase decision only reports an outcome, which
 * the caller carries out. The button scheme likewise returns only the parts a state sets, so the
 * caller's buttons keep the rest from the state before.
 */
#include "game/garage/dealership_rules.h"

#include <stdexcept>
#include <vector>

#include "engine/platform/number_format.h"
#include "game/common/car_key.h"
#include "game/common/comma_list.h"

namespace game {

namespace {

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

carPurchaseDecision decideCarPurchase(const coreTables& tables, std::int32_t wallet,
                                      const std::string& visibleCar, const std::string& currentCar) {
    // Looked up before anything else, so an unknown key throws whatever the wallet holds. The
    // price is reported with every outcome, not just a purchase.
    const std::int32_t price = tables.car_price.at(visibleCar);
    carPurchaseDecision d{carPurchaseOutcome::nothing, 0, price};
    if (tables.purchased_cars.at(visibleCar)) {
        if (visibleCar != currentCar) d.outcome = carPurchaseOutcome::selectOwned;
        return d;
    }
    if (!contains(visibleCar, "stage")) {
        // A wallet equal to the price is enough; a shorter one leaves the outcome at nothing.
        if (wallet >= price) d.outcome = carPurchaseOutcome::purchase;
        return d;
    }
    const auto variant = parseCarKey(visibleCar);
    // A key that contains "stage" must also parse as a variant, or the ladder tests below would
    // have no base, stage or mode to work with.
    if (!variant || variant->stage == 0) throw std::invalid_argument("not a variant key: '" + visibleCar + "'");
    if (!tables.purchased_cars.at(variant->base)) {
        d.outcome = carPurchaseOutcome::needStock;
        return d;
    }
    // Stage 1 needs only the stock car, tested above. For stage 3 drift, stage 2 drift must be
    // owned, else neededStage is 2; owning stage 2 racing does not help, as the mode is part of
    // the key.
    if (variant->stage > 1 && !tables.purchased_cars.at(variantKey(variant->base, variant->stage - 1, variant->mode))) {
        d.outcome = carPurchaseOutcome::needStage;
        d.neededStage = variant->stage - 1;
        return d;
    }
    if (wallet >= price) d.outcome = carPurchaseOutcome::purchase;
    return d;
}

std::string horsePowerCaption(std::int32_t hp) { return std::to_string(hp) + " HP"; }

std::string torqueCaption(std::int32_t newtonMetres) { return std::to_string(newtonMetres) + " N\u22C5m"; }

std::string weightCaption(std::int32_t kilograms) { return std::to_string(kilograms) + " KG"; }

mapPageCarCaptions mapPageCaptions(std::string_view carKey) {
    mapPageCarCaptions c;
    c.name = engine::toUpperCulture(carKeyBase(carKey));
    if (!contains(carKey, "stage")) {
        c.stage = "STOCK";
        return c;
    }
    // Parts are taken by position: "x_stage_2_drift" splits into x, stage, 2, drift, giving "STAGE
    // 2" and "DRIFT". The base must therefore hold no '_' of its own.
    const auto parts = splitAt(carKey, '_');
    if (parts.size() < 4) throw std::invalid_argument("car key without stage and mode: '" + std::string(carKey) + "'");
    c.isStage = true;
    c.stage = "STAGE " + parts[2];
    c.mode = engine::toUpperCulture(parts[3]);
    return c;
}

std::optional<variantScheme> variantButtonScheme(std::string_view state, const garageColours& k) {
    variantScheme s;
    auto& stock = s.looks[kStockButton];
    auto& drift = s.looks[kDriftButton];
    auto& racing = s.looks[kRacingButton];
    auto stages = [&](variantButtonLook look) {
        for (int i = kStage1Button; i <= kStage3Button; ++i) s.looks[i] = look;
    };
    // Shared by the stock button, a newly chosen card and a purchase: a mode must be picked before
    // a stage can be pressed.
    auto stockLooks = [&] {
        drift = {true, k.unselected_bg_color, kWhite};
        racing = {true, k.unselected_bg_color, kWhite};
        stock = {std::nullopt, k.selected_bg_color, kBlack};
        stages({false, k.stage_disabled_bg_color, k.disabled_text_color});
        return s;
    };
    if (state == "stock_button") return stockLooks();
    // Drift and racing are left unset here, so the colours of the mode chosen earlier stay. All
    // three stage buttons go back to unselected, which clears the previous choice before the
    // caller paints the highlighted one.
    if (contains(state, "stage")) {
        stock = {std::nullopt, k.unselected_bg_color, kWhite};
        stages({true, k.unselected_bg_color, kWhite});
        s.highlighted = std::string(state);
        return s;
    }
    if (state == "drift" || state == "racing") {
        const bool isDrift = state == "drift";
        drift = {std::nullopt, isDrift ? kDriftRed : k.unselected_bg_color, isDrift ? kBlack : kWhite};
        // The racing label turns white in the drift state and is left as it was in the racing
        // state.
        racing = {std::nullopt, isDrift ? k.unselected_bg_color : kRacingBlue,
                  isDrift ? std::optional<color32>(kWhite) : std::nullopt};
        stock = {std::nullopt, k.unselected_bg_color, kWhite};
        stages({true, k.unselected_bg_color, kWhite});
        // Choosing a mode previews its stage 1, so that button overrides the look just given to
        // all three.
        s.looks[kStage1Button] = {true, k.selected_bg_color, kBlack};
        return s;
    }
    if (state == "car_card" || state == "buy_button") return stockLooks();
    // Unlike a scheme with empty fields, this tells the caller that the name is unknown and
    // nothing is to be painted.
    return std::nullopt;
}

}  // namespace game
