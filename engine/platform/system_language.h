#pragma once
// Reading the user's language from POSIX locale settings. Split from
// Platform so the rules can be tested without touching the environment.
#include <functional>
#include <string>

namespace eng {

// The language of one locale value such as "pt_BR.UTF-8", "zh_TW",
// "zh-Hans" or "sr@latin": the lower-case language code, with Chinese told
// apart: "zh-Hans" for the Simplified regions and script (CN, SG, Hans),
// "zh-Hant" for the Traditional ones (TW, HK, MO, Hant), "zh" otherwise.
// "" for an empty value and for "C" / "POSIX" (no language chosen).
std::string LanguageOfLocale(const std::string& locale);

// The first language found in LANGUAGE (a ':'-separated list, first usable
// entry), LC_ALL, LC_MESSAGES, LANG, in that order; "" when none names one.
// getenv returns null for an unset variable.
std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace eng
