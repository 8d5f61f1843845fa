// The table of cultures and the one the environment names: LC_ALL, then LC_NUMERIC, then LANG;
// language and territory, the language alone, English for "C", "POSIX", nothing or the unknown.
#include <gtest/gtest.h>

#include "engine/platform/cultures.h"
#include "support/locale_env.h"

using namespace engine;

using testing_support::LocaleVariables;

TEST(Cultures, TheEnvironmentNamesTheCulture) {
    struct Case { const char* all; const char* numeric; const char* lang; const char* culture; };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "en-US"},               // nothing set
        {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr-FR"},   // LC_NUMERIC before LANG
        {"tr_TR.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "tr-TR"},  // LC_ALL before both
        {"", "", "pl_PL.UTF-8", "pl-PL"},                   // empty values do not count
        {nullptr, nullptr, "C", "en-US"},
        {nullptr, nullptr, "C.UTF-8", "en-US"},
        {nullptr, nullptr, "POSIX", "en-US"},
        {nullptr, nullptr, "xx_YY.UTF-8", "en-US"},         // unknown
        {nullptr, nullptr, "de_LU.UTF-8", "de-DE"},         // territory unknown: the language's own
        {nullptr, nullptr, "de_CH.UTF-8", "de-CH"},
        {nullptr, nullptr, "pt_BR.UTF-8", "pt-BR"},
        {nullptr, nullptr, "pt", "pt-PT"},
        {nullptr, nullptr, "ru_RU.KOI8-R", "ru-RU"},
        {nullptr, nullptr, "es_ES@euro", "es-ES"},
        {nullptr, nullptr, "ja_JP.eucJP", "ja-JP"},
        {nullptr, nullptr, "zh_CN.GB18030", "zh-CN"},
        {nullptr, nullptr, "it_IT", "it-IT"},
    };
    for (const Case& c : cases) {
        LocaleVariables env(c.all, c.numeric, c.lang);
        EXPECT_EQ(cultureFromEnvironment().name, c.culture)
            << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(Cultures, EveryCultureHasDistinctSeparatorsAndIsFoundByItsName) {
    // Each entry's separators differ from each other, so that no number reads two ways.
    for (const NumberCulture& c : knownCultures()) {
        EXPECT_NE(c.groupSeparator, c.decimalSeparator) << c.name;
        EXPECT_FALSE(c.groupSeparator.empty()) << c.name;
        EXPECT_EQ(cultureForLocale(c.name).name, c.name) << "found by its own name";
    }
    EXPECT_EQ(knownCultures().front().name, "en-US");
}

TEST(Cultures, UpperCaseFollowsTheCulture) {
    struct Case { const char* locale; const char* in; const char* out; };
    const Case cases[] = {
        {"en_US", "creditsForDrift 20", "CREDITSFORDRIFT 20"},
        {"tr_TR", "creditsForDrift 20", "CREDİTSFORDRİFT 20"},  // dotted capital I
        {"tr_TR", "ılık", "ILIK"},
        {"en_US", "ılık", "ILIK"},
        {"de_DE", "straße größe", "STRAßE GRÖßE"},  // ß has no single capital
        {"fr_FR", "équipe à côté", "ÉQUIPE À CÔTÉ"},
        {"pl_PL", "źródło łąka", "ŹRÓDŁO ŁĄKA"},
        {"ru_RU", "гонка ёж", "ГОНКА ЁЖ"},
        {"es_ES", "año", "AÑO"},
        {"ja_JP", "ドリフト abc", "ドリフト ABC"},
        {"zh_CN", "漂移 stage_1", "漂移 STAGE_1"},
        {"en_US", "bad \xff byte", "BAD \xff BYTE"},  // not UTF-8: the byte stays
    };
    for (const Case& c : cases) {
        setCulture(cultureForLocale(c.locale));
        EXPECT_EQ(toUpperCulture(c.in), c.out) << c.locale << " " << c.in;
    }
    setCulture(NumberCulture{});
}
