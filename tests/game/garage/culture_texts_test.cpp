// The garage's numbers and upper case under each culture the game knows, chosen from the
// environment as at start-up: the wallet (grouped), the fps overlay (one decimal) and the tilt
// sensitivity (two decimals), and the upper-cased config caption.
#include <string>

#include "engine/platform/cultures.h"
#include "game/garage/fps_counter.h"
#include "game/garage/map_rules.h"
#include "support/game/garage_fixture.h"
#include "support/locale_env.h"

namespace {

struct CultureCase {
    const char* lang;     // LANG, or null for no locale at all
    const char* wallet;   // 25000 credits
    const char* overlay;  // a steady 60 frames a second
    const char* tilt;     // sensitivity 1.35
    const char* caption;  // DRIFT SCHOOL, creditsForDrift_20
};

#define NBSP "\u00A0"
#define NNBSP "\u202F"
const CultureCase kCases[] = {
    {nullptr, "Cr. 25,000", "16.7 ms (60 fps)", "1.35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"en_US.UTF-8", "Cr. 25,000", "16.7 ms (60 fps)", "1.35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"de_DE.UTF-8", "Cr. 25.000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"fr_FR.UTF-8", "Cr. 25" NNBSP "000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"es_ES.UTF-8", "Cr. 25.000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"it_IT.UTF-8", "Cr. 25.000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"pt_PT.UTF-8", "Cr. 25" NBSP "000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"pt_BR.UTF-8", "Cr. 25.000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"pl_PL.UTF-8", "Cr. 25" NBSP "000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"ru_RU.UTF-8", "Cr. 25" NBSP "000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"tr_TR.UTF-8", "Cr. 25.000", "16,7 ms (60 fps)", "1,35", "DRIFT SCHOOL | CREDİTSFORDRİFT 20"},
    {"ja_JP.UTF-8", "Cr. 25,000", "16.7 ms (60 fps)", "1.35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
    {"zh_CN.UTF-8", "Cr. 25,000", "16.7 ms (60 fps)", "1.35", "DRIFT SCHOOL | CREDITSFORDRIFT 20"},
};
#undef NBSP
#undef NNBSP

class CultureTexts : public testing_support::GarageTest, public ::testing::WithParamInterface<CultureCase> {
protected:
    void TearDown() override {
        engine::setCulture(engine::NumberCulture{});
        GarageTest::TearDown();
    }
};

TEST_P(CultureTexts, GarageNumbersFollowTheEnvironment) {
    const CultureCase& c = GetParam();
    {
        testing_support::LocaleVariables env(c.lang);
        engine::setCulture(engine::cultureFromEnvironment());  // as the program does at start-up
    }
    openGarage();
    EXPECT_EQ(text("wallet_text"), c.wallet);
    tap("navigation_bar(settings_panel)");
    EXPECT_EQ(text("gyroSensetiveSliderText"), c.tilt);
    EXPECT_EQ(game::overlayText(1.0f / 60), c.overlay);
    EXPECT_EQ(game::mapAndConfigCaption("DRIFT SCHOOL", "creditsForDrift_20"), c.caption);
}

INSTANTIATE_TEST_SUITE_P(EachCulture, CultureTexts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CultureCase>& info) {
                             std::string name = info.param.lang ? info.param.lang : "no_locale";
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
