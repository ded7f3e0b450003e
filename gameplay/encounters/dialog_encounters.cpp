/*
 * Holds the data that tells the boss encounters apart, as a table from class name to dialog id,
 * speaker icons, scheduler choice and death step. An encounter's constructor asks EncounterRowOf
 * for the row under its own type name and hands it to the BossEncounter base.
 */
#include "gameplay/encounters/dialog_encounters.h"

#include <map>

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(BossToadDialogBattle);
ENG_REGISTER_COMPONENT(ToadDialogRefight);
ENG_REGISTER_COMPONENT(CowduckDialogBattle);
ENG_REGISTER_COMPONENT(CowDuckDialogRefight);
ENG_REGISTER_COMPONENT(OldDuckDialogBattle);
ENG_REGISTER_COMPONENT(OldDuckDialogRefight);
ENG_REGISTER_COMPONENT(WhiteCatDialogBattle);
ENG_REGISTER_COMPONENT(WhiteCatDialogRefight);
ENG_REGISTER_COMPONENT(LegomanDialogBattle);
ENG_REGISTER_COMPONENT(FatDogDialogBattle);

namespace {

using Death = EncounterRow::DeathStep;

// A function-local static is built at the first call, so the table is ready even for an encounter
// constructed during static initialisation. The keys must match the class names exactly, case
// included: CowduckDialogBattle but CowDuckDialogRefight.
const std::map<std::string, EncounterRow>& Table() {
  static const std::map<std::string, EncounterRow> table = {
      {"BossToadDialogBattle", {"toad_battle", {"boss_toad_big", "player_big"}, false, Death::None}},
      {"ToadDialogRefight", {"toad_refight", {"boss_toad_big", "player_big"}, false, Death::LevelTheme}},
      {"CowduckDialogBattle", {"cowduck_battle", {"boss_cowduck_big", "player_big"}, false, Death::None}},
      {"CowDuckDialogRefight", {"cowduck_refight", {"boss_cowduck_big", "player_big"}, false, Death::LevelTheme}},
      {"OldDuckDialogBattle",
       {"oldduck_battle", {"boss_oldduck_big", "player_big", "boss_oldduck_big", "player_big"}, false, Death::None}},
      {"OldDuckDialogRefight", {"oldduck_refight", {"boss_oldduck_big", "player_big"}, false, Death::LevelTheme}},
      {"WhiteCatDialogBattle", {"whitecat_battle", {"boss_whitecat_big", "player_big"}, false, Death::None}},
      {"WhiteCatDialogRefight",
       {"whitecat_refight", {"boss_whitecat_big", "player_big"}, false, Death::LevelTheme}},
      {"LegomanDialogBattle", {"legoman_battle", {"boss_legoman_big", "player_big"}, true, Death::LevelTheme}},
      {"FatDogDialogBattle",
       {"fatdog_battle", {"boss_megadog_big", "boss_fatdog_big", "player_big"}, true, Death::ThemeStop}},
  };
  return table;
}

}  // namespace

const EncounterRow& EncounterRowOf(const std::string& className) {
  // An unknown name gets this shared row without a warning, so renaming a class means changing its
  // key too. Both possible results are static, so the returned reference stays valid.
  static const EncounterRow none;
  auto it = Table().find(className);
  return it == Table().end() ? none : it->second;
}
