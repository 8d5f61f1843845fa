// Sets the locale variables of this process (LC_ALL, LC_NUMERIC, LANG) for one case and puts back
// what was there when it goes out of scope; a null value removes the variable.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class LocaleVariables {
public:
    /// Sets LC_ALL, LC_NUMERIC and LANG (null: unset).
    LocaleVariables(const char* all, const char* numeric, const char* lang) {
        const char* values[] = {all, numeric, lang};
        for (int i = 0; i < 3; ++i) {
            const char* before = std::getenv(kNames[i]);
            saved_[i] = before ? std::optional<std::string>(before) : std::nullopt;
            if (values[i]) setenv(kNames[i], values[i], 1);
            else unsetenv(kNames[i]);
        }
    }
    /// Only LANG set (null: none of the three).
    explicit LocaleVariables(const char* lang) : LocaleVariables(nullptr, nullptr, lang) {}
    ~LocaleVariables() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::optional<std::string> saved_[3];
};

}  // namespace testing_support
