#pragma once
// StringsManager: the game's text service, a component of the lasting
// services object "global_manager". Components reach it by finding that
// object and taking this component.
//
// It holds the current language, one of eight codes ("ru", "en", "zn",
// "fr", "it", "de", "sp", "jp"), answers texts by id from the text table,
// changes the language on request (raising OnChangeLang) and keeps the choice
// in the save file through the save store beside it.
//
// It also carries the services object's duplicate guard: the object that
// arrives with a later scene while one already lives destroys itself, with
// every service on it, so the first object's state (slot, bindings, language)
// is the one that stays.
//
// Start order: after the save store (ServiceOrder), which must have read the
// file first; otherwise the first-start defaults would overwrite the save.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/reflect.h"
#include "services/save/json_parser.h"
#include "services/common/service_order.h"
#include "services/texts/strings_asset.h"

class StringsManager : public eng::Component {
  ENG_COMPONENT(StringsManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("asset", &T::asset);
    t.executionOrder(ServiceOrder::Services);
  }

  // The eight language codes, in the text table's field order.
  static constexpr std::array<const char*, 8> kLanguageCodes = {"ru", "en", "zn", "fr", "it", "de", "sp", "jp"};
  static bool IsLanguageCode(const std::string& code);
  // The entry's text for a language code; null for a code that is none of the eight.
  static const std::string* TextOfLanguage(const textStr& entry, const std::string& code);
  // The game's code for a platform language (eng::Platform::systemLanguage):
  // "ru", "fr", "it", "de" as they are, "es" -> "sp", "ja" -> "jp", general
  // Chinese "zh" -> "zn"; "en", the Simplified and Traditional Chinese values
  // ("zh-Hans", "zh-Hant") and every other or unknown language -> "en".
  static std::string LanguageForSystem(const std::string& platformLanguage);

  // Creation step: keeps the object across scenes, then destroys it when
  // another text service already lives (the duplicate guard above).
  void Awake() override;
  // jsonParser = the own object's JsonParser, then Init.
  void Start() override;

  // Start-up: the saved language becomes current. When none is saved (absent
  // or ""), the system's code is handed to the store, made current and saved
  // (one file write). Any other saved value is kept as it is, even one that
  // is none of the eight codes: every text then shows its id until the
  // language is changed. Without a store the system's code is used, unsaved.
  void Init();

  // The current language's text of the first entry with that id; the id
  // itself when no entry has it or the current code is none of the eight. An
  // empty text is returned as it is: there is no fallback to another language.
  // A linear search of the whole table on every call.
  std::string GetText(const std::string& id) const;
  // The ids of every entry whose id contains part (exact, case-sensitive), in
  // table order, duplicates included.
  std::vector<std::string> GetAllContainsId(const std::string& part) const;
  const std::string& GetLang() const { return curLanguage; }
  // Sets the code, raises OnChangeLang, then saves when needSave is true: the
  // listeners run before the file is written, and an unsaved change lasts
  // until the next start.
  void ChangeLang(const std::string& code, bool needSave);
  // The store's saved language; "" when none is saved or there is no store.
  std::string LoadLang() const;
  // Hands the current code to the store, which writes the whole file.
  void SaveLang();
  // LanguageForSystem of the platform's language.
  std::string GetSystemLang() const;

  // --- Fields ---------------------------------------------------------------
  std::shared_ptr<Strings> asset;  // scene-set text table
  eng::Ref<JsonParser> jsonParser;
  eng::Event<> OnChangeLang;  // raised by ChangeLang; subscribers re-read their texts
  std::string curLanguage = "en";
};
