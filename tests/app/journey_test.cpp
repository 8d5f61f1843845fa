// A new player's whole journey through the game binary, headless, on one fresh data folder:
// a first start; scripts/journey.script from the dealership through a timed run with its adverts
// and retries, the drift school and every setting to the application's pause and quit; then a
// second launch that must find everything as the journey left it.
//
// The journey buys 31500 credits' worth (car stage, paint, wheels, a map and its config, the drift
// school and a ticket) and a first start holds 25000, so between the first start and the journey
// the wallet in the save receives the difference, as if the player had won it on the road. The
// runs' prizes come on top, so the journey never depends on how well the autopilot drives.
//
// The `say` lines of each launch are printed as the launch ends: they are the summary that
// scripts/play shows on a machine without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "game/state/core.h"
#include "support/game/game_objects.h"
#include "support/run_game.h"

namespace {

using json = nlohmann::json;
using testing_support::readFile;

constexpr int kFirstStartWallet = 25000;  // credits of a first start
constexpr int kJourneyCost = 31500;       // credits the journey's purchases cost, in script order below
constexpr const char* kCar = "hachiroku_stage_1_drift";

// One launch of the binary: its output, its log and the state files its script wrote.
struct launch {
    testing_support::GameRun run;
    std::string log;
    double wallSeconds = 0;
    std::string dir;  // where its state files are
    // The state file `name` the script wrote (null when missing).
    json state(const std::string& name) const {
        const std::string text = readFile(dir + "/" + name);
        return text.empty() ? json() : json::parse(text);
    }
    // The summary: the `say` lines (print lines always hold ": ", the journey's summary never)
    // and the printed money and times.
    std::vector<std::string> summary() const {
        std::vector<std::string> lines;
        std::istringstream in(run.out);
        for (std::string l; std::getline(in, l);)
            if (l.find(": ") == std::string::npos) lines.push_back(l);
            else
                for (const char* shown : {"wallet_text: ", "final_time_text: ", "total_rewards_text: ", "credits: "})
                    if (l.rfind(shown, 0) == 0) lines.push_back("    " + l);
        return lines;
    }
    // The printed values of `name`, in order.
    std::vector<std::string> printed(const std::string& name) const {
        std::vector<std::string> values;
        std::istringstream in(run.out);
        const std::string prefix = name + ": ";
        for (std::string l; std::getline(in, l);)
            if (l.rfind(prefix, 0) == 0) values.push_back(l.substr(prefix.size()));
        return values;
    }
    // How often the log holds `text`.
    int logCount(const std::string& text) const {
        int n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
};

// Runs `scriptText` on the data folder `data`; `state NAME` lines are redirected into `work`.
launch runLaunch(const std::string& title, const std::string& scriptText, const std::string& data, const std::string& work) {
    launch l;
    l.dir = work;
    std::istringstream in(scriptText);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("state ", 0) == 0) line = "state " + work + "/" + line.substr(6);
        text += line + "\n";
    }
    const std::string script = work + "/script.txt";
    const std::string logPath = work + "/log.txt";
    testing_support::writeFile(script, text);
    const auto t0 = std::chrono::steady_clock::now();
    l.run = testing_support::runGame({"--headless", "--seconds", "900", "--ads", "normal", "--data-dir", data, "--script",
                                      script, "--log", logPath});
    l.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    l.log = readFile(logPath);
    std::printf("%s (%.1f s)\n", title.c_str(), l.wallSeconds);
    for (const std::string& s : l.summary()) std::printf("  %s\n", s.c_str());
    if (l.run.exitCode != 0) std::printf("  the game ended with exit code %d: %s\n", l.run.exitCode, l.run.err.c_str());
    std::fflush(stdout);
    return l;
}

// Adds `credits` to the wallet in the save of `data`, through the game state as the game keeps it.
void addToSavedWallet(const std::string& data, int credits) {
    testing_support::withSavedGame(data, [&](game::core& c) {
        c.wallet += credits;
        c.saveData();
    });
}

// The whole number after the last '$' or "Cr. " of a label text ("TOTAL REWARDS $180", "Cr. 31").
int amountIn(const std::string& text) {
    std::size_t at = text.find_last_of("$ ");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 1));
}

// Element i of a printed sequence, "<missing>" past its end, so a short output fails as a mismatch.
std::string nth(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string("<missing>"); }

class Journey : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testing_support::TempDir>("slipangle-journey");
        const std::string& root = folder_->path();
        const std::string data = root + "/data";
        for (const char* d : {"/first", "/journey", "/second"}) std::filesystem::create_directories(root + d);
        std::fflush(stdout);  // a forked launch must not inherit unwritten output
        first_ = std::make_unique<launch>(runLaunch("First start",
                                      "wait-for-scene Garage\nsay The game starts for the first time.\nprint wallet_text\nstate first.json\nquit\n",
                                      data, root + "/first"));
        addToSavedWallet(data, kJourneyCost - kFirstStartWallet);
        std::printf("Added %d credits to the save: what a player would have won on the road before the drift school.\n",
                    kJourneyCost - kFirstStartWallet);
        std::fflush(stdout);
        journey_ = std::make_unique<launch>(runLaunch("The journey", readFile(std::string(SLIPANGLE_SOURCE_DIR) + "/scripts/journey.script"), data,
                                        root + "/journey"));
        second_ = std::make_unique<launch>(runLaunch("Second launch on the same save",
                                       "wait-for-scene Garage\n"
                                       "say The game starts again on the same save.\n"
                                       "state second.json\n"
                                       "print wallet_text\n"
                                       "print car_name_text\n"
                                       "tap navigation_bar(garage_panel)\n"
                                       "print frontSpringText\n"
                                       "print rearSpringText\n"
                                       "tap navigation_bar(settings_panel)\n"
                                       "print treesValueSlider_text\n"
                                       "print gyroSensetiveSliderText\n"
                                       "quit\n",
                                       data, root + "/second"));
    }
    static void TearDownTestSuite() {
        first_.reset();
        journey_.reset();
        second_.reset();
        folder_.reset();
    }
    static inline std::unique_ptr<launch> first_, journey_, second_;
    static inline std::unique_ptr<testing_support::TempDir> folder_;  // the launches' data and state files
};

TEST_F(Journey, EveryLaunchEndsCleanly) {
    for (const launch* l : {first_.get(), journey_.get(), second_.get()}) {
        SCOPED_TRACE(l->dir);
        EXPECT_EQ(l->run.exitCode, 0) << l->run.err;
        EXPECT_EQ(l->run.err.find("script error"), std::string::npos) << l->run.err;
        EXPECT_FALSE(l->log.empty());
        EXPECT_EQ(l->log.find("Exception"), std::string::npos) << l->log;
        EXPECT_EQ(l->log.find("did nothing"), std::string::npos) << "a tap on a widget that is not interactable\n" << l->log;
    }
    // A script that runs out of time also ends with 0: its last summary line shows it got through.
    const std::vector<std::string> summary = journey_->summary();
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary.back(), "Paused the application, which saved the game; quitting.");
    EXPECT_EQ(second_->printed("gyroSensetiveSliderText").size(), 1u);
    EXPECT_LT(journey_->wallSeconds, 60.0);
}

TEST_F(Journey, FirstStartDefaultsAndTheDealership) {
    const json s = first_->state("first.json");
    ASSERT_FALSE(s.is_null());
    EXPECT_EQ(s["wallet"], kFirstStartWallet);
    EXPECT_EQ(s["current_car"], "hachiroku");
    EXPECT_EQ(s["isAutomaticGear"], true);
    EXPECT_EQ(s["graphicsQualityLevel"], "high");
    EXPECT_EQ(s["frameRate"], 60);
    EXPECT_EQ(s["tables"]["purchased_cars"][kCar], false);
    EXPECT_EQ(nth(journey_->printed("car_name_text"), 0), "HACHIROKU");
    EXPECT_EQ(nth(journey_->printed("wallet_text"), 0), "Cr. 31,500");
}

TEST_F(Journey, CarStageTuningPaintAndWheels) {
    const json start = journey_->state("journey-start.json");
    const json car = journey_->state("journey-car.json");
    const json shop = journey_->state("journey-workshop.json");
    ASSERT_FALSE(start.is_null() || car.is_null() || shop.is_null());
    EXPECT_EQ(car["wallet"], kJourneyCost - 4500);
    EXPECT_EQ(car["current_car"], kCar);
    EXPECT_EQ(car["tables"]["purchased_cars"][kCar], true);
    EXPECT_EQ(nth(journey_->printed("price_tag_text"), 0), "BOUGHT");
    EXPECT_EQ(nth(journey_->printed("buy_button_text"), 0), "SELECTED");
    // The springs moved off the factory values, and the saved tuning is what the state holds.
    for (const char* table : {"frontSuspensionsSpring_Data", "rearSuspensionsSpring_Data"}) {
        SCOPED_TRACE(table);
        EXPECT_NE(shop["tables"][table][kCar], start["tables"][table][kCar]);
    }
    EXPECT_EQ(shop["tables"]["carColors_Data"][kCar], "goldChrome");
    EXPECT_EQ(shop["tables"]["wheelsOnCars_Data"][kCar], "fiveSpoke");
    EXPECT_EQ(shop["tables"]["wheelsColorOnCars_Data"][kCar], "silverChrome");  // the set's own rim paint
    EXPECT_EQ(shop["wallet"], kJourneyCost - 4500 - 1500 - 3000);
    EXPECT_EQ(nth(journey_->printed("wallet_text"), 2), "Cr. 22,500");
}

TEST_F(Journey, MapConfigAndTheTimedRunPaysWithTheRewardAdvert) {
    const json map = journey_->state("journey-map.json");
    const json run = journey_->state("journey-run-1.json");
    const json reward = journey_->state("journey-reward.json");
    ASSERT_FALSE(map.is_null() || run.is_null() || reward.is_null());
    EXPECT_EQ(map["wallet"], kJourneyCost - 4500 - 1500 - 3000 - 5000 - 2500);
    EXPECT_EQ(map["tables"]["purchased_maps"]["RAVIK CITY"], true);
    EXPECT_EQ(map["tables"]["ravik_city_purchased_configs"]["config_1_rev"], true);
    EXPECT_EQ(map["selected_map"], "RAVIK CITY");
    EXPECT_EQ(map["selected_config"], "config_1_rev");
    EXPECT_EQ(nth(journey_->printed("selected_map_and_config_label_text"), 0), "RAVIK CITY | CONFIG 1 REV");

    // The autopilot finished with a place: a prize of config 1 rev (270, 180 or 130) went into the wallet.
    EXPECT_EQ(nth(journey_->printed("finish_panel"), 0), "active");
    const int prize = amountIn(nth(journey_->printed("reward_of_place_text"), 0));
    EXPECT_TRUE(prize == 270 || prize == 180 || prize == 130) << prize;
    const int total = amountIn(nth(journey_->printed("total_rewards_text"), 0));
    EXPECT_GE(total, prize);
    EXPECT_EQ(run["wallet"].get<int>(), map["wallet"].get<int>() + total);
    // The reward advert was offered, finished and paid half the total once more.
    EXPECT_EQ(nth(journey_->printed("increase_reward_bttn_text"), 0), "X 1.5 FOR AD");
    EXPECT_EQ(nth(journey_->printed("increase_reward_bttn_text"), 1), "INCREASED");
    EXPECT_EQ(nth(journey_->printed("total_rewards_text"), 1), "TOTAL REWARD X 1.5 $" + std::to_string(total + total / 2));
    EXPECT_EQ(reward["wallet"].get<int>(), run["wallet"].get<int>() + total / 2);
    EXPECT_EQ(journey_->logCount("Advert 'increaseTotalRewardRewardedVideo' started"), 1);
    EXPECT_EQ(journey_->logCount("Advert 'increaseTotalRewardRewardedVideo' ended: finished"), 1);
}

TEST_F(Journey, TheSixthTryAgainWaitsForTheInterstitialAndTheGarageGreets) {
    // The finish panel right after each try again, and after each drive (script order): five
    // immediate restarts, each driven to a finish; the sixth keeps the panel up until the
    // interstitial has ended; the seventh restarts at once.
    const std::vector<std::string> expected = {"active",                                              // first finish
                                               "inactive", "active", "inactive", "active", "inactive", "active",
                                               "inactive", "active", "inactive", "active",            // tries 1 to 5
                                               "active",   "inactive", "active",                      // try 6
                                               "inactive"};                                           // try 7
    EXPECT_EQ(journey_->printed("finish_panel"), expected);
    EXPECT_EQ(journey_->logCount("Advert 'tryAgainConfigurationInterstitialVideo' started"), 1);
    EXPECT_EQ(journey_->logCount("Advert 'tryAgainConfigurationInterstitialVideo' ended: finished"), 1);
    EXPECT_EQ(journey_->logCount("Advert 'onEnterToGarageInterstitial' started"), 1);
    EXPECT_EQ(journey_->logCount("Advert 'onEnterToGarageInterstitial' ended: finished"), 1);
    const std::size_t retryAd = journey_->log.find("Advert 'tryAgainConfigurationInterstitialVideo' started");
    const std::size_t garageAd = journey_->log.find("Advert 'onEnterToGarageInterstitial' started");
    const std::size_t garage = journey_->log.rfind("Loaded scene 'Garage'", garageAd);
    EXPECT_LT(retryAd, garageAd);
    EXPECT_LT(retryAd, garage);  // it greeted on the return, not before
    EXPECT_EQ(nth(journey_->printed("pause_panel"), 0), "active");

    // Each of the six later finishes paid at least the third-place prize.
    const json before = journey_->state("journey-reward.json");
    const json after = journey_->state("journey-garage.json");
    ASSERT_FALSE(before.is_null() || after.is_null());
    EXPECT_GE(after["wallet"].get<int>(), before["wallet"].get<int>() + 6 * 130) << "a later drive finished without a place";
}

TEST_F(Journey, DriftSchoolTicketAndCreditsIntoTheWallet) {
    const json garage = journey_->state("journey-garage.json");
    const json bought = journey_->state("journey-school-bought.json");
    const json left = journey_->state("journey-school-left.json");
    ASSERT_FALSE(garage.is_null() || bought.is_null() || left.is_null());
    EXPECT_EQ(bought["wallet"].get<int>(), garage["wallet"].get<int>() - 10000 - 5000);
    EXPECT_EQ(bought["tables"]["purchased_maps"]["DRIFT SCHOOL"], true);
    EXPECT_EQ(bought["tables"]["driftSchool_purchased_configs"]["creditsForDrift_20"], true);
    EXPECT_EQ(bought["tables"]["driftSchool_purchased_configs"]["creditsForDrift_7"], false);
    EXPECT_EQ(bought["selected_config"], "creditsForDrift_20");
    EXPECT_EQ(nth(journey_->printed("selected_map_and_config_label_text"), 1), "DRIFT SCHOOL | CREDITSFORDRIFT 20");
    const int credits = amountIn(nth(journey_->printed("credits"), 0));
    EXPECT_GT(credits, 0) << "the slides in the drift school earned nothing";
    EXPECT_EQ(left["wallet"].get<int>(), bought["wallet"].get<int>() + credits);
    EXPECT_EQ(journey_->logCount("Previos - " + std::to_string(bought["wallet"].get<int>()) + "\n"), 1) << journey_->log;
    EXPECT_EQ(left["isCarTestDrive"], false);
}

TEST_F(Journey, EverySettingChanged) {
    const json first = first_->state("first.json");
    const json end = journey_->state("journey-end.json");
    ASSERT_FALSE(first.is_null() || end.is_null());
    EXPECT_EQ(end["isGyro"], true);
    EXPECT_EQ(end["isUiButtons"], false);
    EXPECT_EQ(end["isAutomaticGear"], false);
    EXPECT_EQ(end["graphicsQualityLevel"], "ultra");
    EXPECT_EQ(end["treesValue"], "ultra");  // the slider at its right end
    EXPECT_EQ(end["frameRate"], 30);
    EXPECT_NE(end["screenPercentRes"], first["screenPercentRes"]);
    EXPECT_FLOAT_EQ(end["generalVolume"].get<float>(), 0.4f);
    EXPECT_FLOAT_EQ(end["gyroSensetive"].get<float>(), 2.0f);
}

TEST_F(Journey, TheSecondLaunchFindsEverythingAsItWas) {
    const json end = journey_->state("journey-end.json");
    const json again = second_->state("second.json");
    ASSERT_FALSE(end.is_null() || again.is_null());
    // What the save keeps: the wallet, the car, the settings, and every table (ownership, per-car
    // tuning, paint and wheels; the location tables are rebuilt the same from the catalogue).
    for (const char* key : {"wallet", "current_car", "isGyro", "isUiButtons", "isAutomaticGear", "graphicsQualityLevel", "treesValue",
                            "frameRate", "generalVolume", "gyroSensetive", "screenPercentRes"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(again[key], end[key]);
    }
    ASSERT_TRUE(end["tables"].is_object());
    for (const auto& [name, table] : end["tables"].items()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(again["tables"][name], table);
    }
    // The garage shows the same wallet, car, tuning and settings.
    const auto last = [](const std::vector<std::string>& v) { return v.empty() ? std::string("<missing>") : v.back(); };
    EXPECT_EQ(nth(second_->printed("wallet_text"), 0), last(journey_->printed("wallet_text")));
    EXPECT_EQ(nth(second_->printed("car_name_text"), 0), "HACHIROKU");
    for (const char* label : {"frontSpringText", "rearSpringText", "treesValueSlider_text", "gyroSensetiveSliderText"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(nth(second_->printed(label), 0), last(journey_->printed(label)));
    }
    if (!::testing::Test::HasFailure()) std::printf("Progress survived the second launch.\n");
}

}  // namespace
