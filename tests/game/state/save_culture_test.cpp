// The save file keeps the invariant format whatever the user's locale: real runs of the game
// under each culture, from a first start and again from the file it left, write the same text
// (compared decrypted, since every write draws a fresh initialisation vector), while the garage
// shows that culture's numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/platform/save_password.h"
#include "game/state/save_cipher.h"
#include "support/run_game.h"

namespace {

using testing_support::EnvChange;

// Two runs in a fresh folder under `lang` (empty: no locale at all): the first start, and a
// normal start from its file. Returns the decrypted text after each; `wallet` gets the label.
std::vector<std::string> saveTexts(const std::string& lang, std::string& wallet) {
    const testing_support::TempDir tmp("slipangle-save-culture");
    const std::string& dir = tmp.path();
    testing_support::writeFile(dir + "/script.txt", "wait-for-scene Garage\nprint wallet_text\nquit\n");
    std::vector<EnvChange> env = {{"LC_ALL", "", true}, {"LC_NUMERIC", "", true}, {"LANG", lang, lang.empty()}};
    std::vector<std::string> texts;
    for (int run = 0; run < 2; ++run) {
        auto r = testing_support::runGame({"--headless", "--seconds", "60", "--data-dir", dir + "/data", "--script",
                                           dir + "/script.txt"},
                                          env);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        wallet = r.out;
        engine::DataFolder folder(dir + "/data");
        texts.push_back(game::openSaveBytes(folder.read("save.kx3"), engine::savePassword()));
    }
    return texts;
}

TEST(SaveCulture, TheSaveTextIsTheSameUnderEveryLocale) {
    std::string wallet;
    const std::vector<std::string> invariant = saveTexts("", wallet);
    ASSERT_FALSE(invariant[0].empty());
    EXPECT_EQ(wallet, "wallet_text: Cr. 25,000\n");
    EXPECT_NE(invariant[0].find("\"value\":1.35"), std::string::npos) << "a float written with a point";
    struct Case { const char* lang; const char* wallet; };
    const Case cases[] = {{"en_US.UTF-8", "Cr. 25,000"}, {"de_DE.UTF-8", "Cr. 25.000"},
                          {"fr_FR.UTF-8", "Cr. 25\u202F000"}, {"es_ES.UTF-8", "Cr. 25.000"},
                          {"it_IT.UTF-8", "Cr. 25.000"}, {"pt_BR.UTF-8", "Cr. 25.000"},
                          {"pl_PL.UTF-8", "Cr. 25\u00A0000"}, {"ru_RU.UTF-8", "Cr. 25\u00A0000"},
                          {"tr_TR.UTF-8", "Cr. 25.000"}, {"ja_JP.UTF-8", "Cr. 25,000"},
                          {"zh_CN.UTF-8", "Cr. 25,000"}};
    for (const Case& c : cases) {
        const std::vector<std::string> texts = saveTexts(c.lang, wallet);
        EXPECT_EQ(wallet, std::string("wallet_text: ") + c.wallet + "\n") << c.lang;
        EXPECT_EQ(texts[0], invariant[0]) << c.lang << ": first start";
        EXPECT_EQ(texts[1], invariant[1]) << c.lang << ": a start from the file";
    }
}

}  // namespace
