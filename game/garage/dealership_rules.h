// The rules behind the dealership's buttons, kept apart from the widgets: what the buy button does
// for the previewed car, the car specification captions, the map page's car captions and the
// colour scheme of the six variant buttons.
//
// Buying follows the tuning ladder: a variant needs the stock car first, then every lower stage of
// its mode. The stock test comes before the stage test, and both before the money, so a player
// always learns the first missing step.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/car_paint_core.h"
#include "game/state/core_tables.h"

namespace game {

/// What the buy button does for the previewed car.
enum class carPurchaseOutcome {
    selectOwned,  ///< owned, not the current car: it becomes the current car for free
    nothing,      ///< the current car, or the wallet is short: nothing changes
    purchase,     ///< pay the price; the car becomes owned and current
    needStock,    ///< a variant whose stock car is not owned: "NEED STOCK" / "LOCKED"
    needStage,    ///< a stage whose previous stage is not owned: "NEED STAGE n" / "LOCKED"
};

/// The buy button's decision, with the stage that is missing for `needStage`.
struct carPurchaseDecision {
    carPurchaseOutcome outcome = carPurchaseOutcome::nothing;  ///< what to do
    int neededStage = 0;                                      ///< previous stage, 1 or 2, for needStage
    std::int32_t price = 0;                                   ///< the visible car's price, credits
    bool operator==(const carPurchaseDecision&) const = default;
};

/// Decides the buy button for `visibleCar` with `currentCar` chosen and `wallet` credits. Reads
/// `purchased_cars` and `car_price`; a key the tables lack throws std::out_of_range, a variant
/// key that is not of the grammar std::invalid_argument.
carPurchaseDecision decideCarPurchase(const coreTables& tables, std::int32_t wallet,
                                      const std::string& visibleCar, const std::string& currentCar);

/// Power caption: the plain number and " HP".
std::string horsePowerCaption(std::int32_t hp);
/// Torque caption: the plain number, a blank, N, U+22C5 DOT OPERATOR, m.
std::string torqueCaption(std::int32_t newtonMetres);
/// Weight caption: the plain number and " KG".
std::string weightCaption(std::int32_t kilograms);

/// The map page's captions of a car key.
struct mapPageCarCaptions {
    std::string name;   ///< the key's base in capitals ("GEARGRINDER", not the display name)
    std::string stage;  ///< "STAGE n" for a variant, "STOCK" for a stock car
    std::string mode;   ///< "DRIFT" or "RACING" for a variant; empty for a stock car
    bool isStage = false;  ///< the key contains "stage"
    bool operator==(const mapPageCarCaptions&) const = default;
};

/// Captions of `carKey` on the map page. A key containing "stage" takes the third and fourth of
/// its '_'-separated parts; one with fewer parts throws std::invalid_argument.
mapPageCarCaptions mapPageCaptions(std::string_view carKey);

/// The six variant buttons in the order of `variantScheme::looks`.
enum variantButtonIndex { kStockButton, kDriftButton, kRacingButton, kStage1Button, kStage2Button, kStage3Button };

/// Colours of the garage screen, 8-bit channels.
struct garageColours {
    color32 stage_disabled_bg_color{0, 0, 0, 100};      ///< stage buttons that cannot be pressed
    color32 selected_bg_color{255, 255, 255, 160};     ///< chosen button or option
    color32 unselected_bg_color{0, 0, 0, 160};         ///< other buttons and options
    color32 disabled_text_color{255, 255, 255, 100};   ///< text of stage buttons that cannot be pressed
    color32 light_text_color{217, 217, 217, 255};      ///< unselected steering/gearbox text, config names
    color32 dim_text_color{217, 217, 217, 160};        ///< unselected quality and frame-rate text
    color32 dark_text_color{10, 10, 10, 255};          ///< text of the selected settings option
};

/// Drift mode colour of the car pages.
inline constexpr color32 kDriftRed{232, 0, 0, 160};
/// Racing mode colour of the car pages.
inline constexpr color32 kRacingBlue{0, 29, 232, 160};
/// Text colour of the racing mode caption on the map page.
inline constexpr color32 kRacingCaptionText{231, 231, 231, 255};
/// Opaque white.
inline constexpr color32 kWhite{255, 255, 255, 255};
/// Opaque black.
inline constexpr color32 kBlack{0, 0, 0, 255};

/// What one state sets on one variant button; an empty field leaves that part unchanged.
struct variantButtonLook {
    std::optional<bool> pressable;  ///< whether the button reacts to clicks
    std::optional<color32> image;   ///< background image colour
    std::optional<color32> label;   ///< label colour
    bool operator==(const variantButtonLook&) const = default;
};

/// The looks of the six buttons for one state. In the stage state the button named
/// `highlighted` (and its label, the name with "_text") is then coloured selected on top.
struct variantScheme {
    std::array<variantButtonLook, 6> looks;  ///< by variantButtonIndex
    std::string highlighted;                 ///< stage state: object name of the chosen stage button
};

/// The colour scheme for `stateName`, tested in this order: "stock_button"; a name containing
/// "stage"; "drift"; "racing"; "car_card" or "buy_button". Any other name gives nullopt.
std::optional<variantScheme> variantButtonScheme(std::string_view stateName, const garageColours& colours);

}  // namespace game
