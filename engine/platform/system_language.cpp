/*
 * Turns locale names from the environment into a short language code. LanguageFromEnvironment
 * tries the candidates in order and hands each to LanguageOfLocale, which splits it, checks the
 * language part and refines Chinese by script or region. An empty string means "no answer"
 * throughout and moves the search on.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace eng {
namespace {

std::string Lower(std::string s) {
  // The cast matters: tolower on a negative char is undefined.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "zh_TW.UTF-8@euro" -> {"zh", "TW"}; "zh-Hant-HK" -> {"zh", "Hant", "HK"}.
std::vector<std::string> LocaleParts(const std::string& locale) {
  std::string core = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  std::string part;
  for (char c : core) {
    if (c == '_' || c == '-') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // Pushed even when empty, so parts[0] always exists.
  parts.push_back(part);
  return parts;
}

std::string ChineseVariant(const std::vector<std::string>& parts) {
  // Starts after the language; the first match wins, so "zh-Hant-CN" gives "zh-Hant".
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = Lower(parts[i]);
    if (p == "hans" || p == "cn" || p == "sg") return "zh-Hans";
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "zh-Hant";
  }
  return "zh";
}

bool IsLanguageCode(const std::string& s) {
  return (s.size() == 2 || s.size() == 3) &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

std::string LanguageOfLocale(const std::string& locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
  auto parts = LocaleParts(locale);
  std::string language = Lower(parts[0]);
  if (!IsLanguageCode(language)) return "";
  // Three-letter codes pass unchanged: "fil_PH" gives "fil".
  return language == "zh" ? ChineseVariant(parts) : language;
}

std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
  if (const char* list = getenv("LANGUAGE")) {
    std::istringstream entries(list);
    // With "C:de_DE:fr" the first entry yields nothing and the second returns "de".
    for (std::string entry; std::getline(entries, entry, ':');)
      if (auto language = LanguageOfLocale(entry); !language.empty()) return language;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (auto language = LanguageOfLocale(value ? value : ""); !language.empty()) return language;
  }
  return "";
}

}  // namespace eng
