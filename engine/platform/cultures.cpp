#include "engine/platform/cultures.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Separators as the common locale data gives them. Several cultures group with a no-break space
// (U+00A0) or, French, a narrow one (U+202F), so that a number never breaks across lines.
constexpr const char* kNoBreakSpace = "\u00A0";
constexpr const char* kNarrowNoBreakSpace = "\u202F";

NumberCulture make(const char* name, const char* group, const char* decimal, bool dottedI = false) {
    NumberCulture c;
    c.name = name;
    c.groupSeparator = group;
    c.decimalSeparator = decimal;
    c.dottedI = dottedI;
    return c;
}

// "de_DE.UTF-8@euro" -> "de-DE"; "fr" -> "fr"; the language in lower case, the territory in upper.
std::string cultureName(std::string_view locale) {
    const std::size_t end = locale.find_first_of(".@");
    locale = locale.substr(0, end);
    std::string out;
    bool territory = false;
    for (char ch : locale) {
        if (ch == '_' || ch == '-') {
            territory = true;
            out += '-';
        } else if (territory) {
            out += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
        } else {
            out += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        }
    }
    return out;
}

}  // namespace

const std::vector<NumberCulture>& knownCultures() {
    static const std::vector<NumberCulture> table = {
        make("en-US", ",", "."),
        make("en-GB", ",", "."),
        make("de-DE", ".", ","),
        make("de-AT", ".", ","),
        make("de-CH", "\u2019", "."),
        make("fr-FR", kNarrowNoBreakSpace, ","),
        make("fr-CH", kNarrowNoBreakSpace, "."),
        make("es-ES", ".", ","),
        make("es-MX", ",", "."),
        make("it-IT", ".", ","),
        make("it-CH", "\u2019", "."),
        make("pt-PT", kNoBreakSpace, ","),
        make("pt-BR", ".", ","),
        make("pl-PL", kNoBreakSpace, ","),
        make("ru-RU", kNoBreakSpace, ","),
        make("tr-TR", ".", ",", true),
        make("ja-JP", ",", "."),
        make("zh-CN", ",", "."),
        make("zh-TW", ",", "."),
    };
    return table;
}

NumberCulture cultureForLocale(std::string_view locale) {
    const std::string name = cultureName(locale);
    const std::vector<NumberCulture>& table = knownCultures();
    for (const NumberCulture& c : table)
        if (c.name == name) return c;
    // The language alone: the first entry of that language is its usual culture.
    const std::string language = name.substr(0, name.find('-'));
    if (!language.empty())
        for (const NumberCulture& c : table)
            if (c.name.compare(0, c.name.find('-'), language) == 0) return c;
    return table.front();
}

std::string localeFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

NumberCulture cultureFromEnvironment() { return cultureForLocale(localeFromEnvironment()); }

}  // namespace engine
