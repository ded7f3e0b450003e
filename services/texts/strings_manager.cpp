/*
 * Serves texts by id in the current language and keeps that language in step with the save store.
 * Awake settles which services object survives, Start finds the store and Init picks the language,
 * saved one first and system one second. After that GetText reads curLanguage on each call, so
 * ChangeLang needs no reload, only the event that tells listeners to ask again.
 */
#include "services/texts/strings_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

ENG_REGISTER_COMPONENT(StringsManager);

namespace {
constexpr const char* kLogPrefix = "StringsManager: ";
}  // namespace

// Probes with an empty row: only whether a field exists for the code matters, and the pointer into
// the temporary is not kept.
bool StringsManager::IsLanguageCode(const std::string& code) { return TextOfLanguage(textStr{}, code) != nullptr; }

// The pointer refers into entry, so it is valid only as long as that row is.
const std::string* StringsManager::TextOfLanguage(const textStr& entry, const std::string& code) {
  if (code == "ru") return &entry.ruText;
  if (code == "en") return &entry.enText;
  if (code == "zn") return &entry.znText;
  if (code == "fr") return &entry.frText;
  if (code == "it") return &entry.itText;
  if (code == "de") return &entry.deText;
  if (code == "sp") return &entry.spText;
  if (code == "jp") return &entry.jpText;
  return nullptr;
}

std::string StringsManager::LanguageForSystem(const std::string& platformLanguage) {
  if (platformLanguage == "ru" || platformLanguage == "fr" || platformLanguage == "it" || platformLanguage == "de")
    return platformLanguage;
  if (platformLanguage == "es") return "sp";
  if (platformLanguage == "ja") return "jp";
  // Only the general Chinese value has the Chinese texts; the Simplified and
  // Traditional values start in English.
  if (platformLanguage == "zh") return "zn";
  return "en";
}

void StringsManager::Awake() {
  eng::DontDestroyOnLoad(gameObject());
  // The limit is 1 because this object's own service is among those counted.
  if (eng::CountLive<StringsManager>() > 1) eng::Destroy(gameObject());
}

void StringsManager::Start() {
  jsonParser = gameObject()->GetComponent<JsonParser>();
  if (!asset) eng::Log::Warning(std::string(kLogPrefix) + "no text table; every text shows its id");
  Init();
}

void StringsManager::Init() {
  // Must come before LoadLang, which would otherwise ask a store that may not have read its file
  // yet.
  if (jsonParser) jsonParser->EnsureLoaded();
  else eng::Log::Warning(std::string(kLogPrefix) + "no JsonParser beside the text service; the language is not kept");
  curLanguage = LoadLang();
  if (!curLanguage.empty()) return;
  const std::string code = GetSystemLang();
  // The store gets the code before SaveLang below writes the file.
  if (jsonParser) jsonParser->SettingsLanguageInitialize(code);
  curLanguage = code;
  if (jsonParser) SaveLang();
}

std::string StringsManager::GetText(const std::string& id) const {
  if (!asset) return id;
  for (const textStr& entry : asset->allTexts) {
    if (entry.id != id) continue;
    const std::string* text = TextOfLanguage(entry, curLanguage);
    // The first row with the id ends the search, even when the language code is unknown; later
    // duplicates are not tried.
    return text ? *text : id;
  }
  return id;
}

std::vector<std::string> StringsManager::GetAllContainsId(const std::string& part) const {
  std::vector<std::string> ids;
  if (!asset) return ids;
  for (const textStr& entry : asset->allTexts)
    if (entry.id.find(part) != std::string::npos) ids.push_back(entry.id);
  return ids;
}

void StringsManager::ChangeLang(const std::string& code, bool needSave) {
  // Set before the event, so listeners that call GetText already get the new language.
  curLanguage = code;
  OnChangeLang.Raise();
  if (needSave) SaveLang();
}

std::string StringsManager::LoadLang() const {
  if (!jsonParser) return "";
  // An absent setting and a saved "" become the same answer, which Init treats as nothing saved.
  return jsonParser->GetLanguageSettings().value_or("");
}

void StringsManager::SaveLang() {
  if (!jsonParser) {
    eng::Log::Warning(std::string(kLogPrefix) + "no JsonParser; language '" + curLanguage + "' not saved");
    return;
  }
  jsonParser->SaveLanguageSettings(curLanguage);
}

std::string StringsManager::GetSystemLang() const { return LanguageForSystem(eng::Platform::systemLanguage()); }
