#pragma once
// The boss encounters with a dialog: a first fight and a refight for the
// toad, the cowduck, the old duck and the white cat, and the first fights of
// Legoman and the fat dog. Each is BossEncounter over its row of the table in
// dialog_encounters.cpp:
//
//   class                  dialog id          phrases' icons       scheduler  death step
//   BossToadDialogBattle   toad_battle        toad, player         own        none
//   ToadDialogRefight      toad_refight       toad, player         own        level theme
//   CowduckDialogBattle    cowduck_battle     cowduck, player      own        none
//   CowDuckDialogRefight   cowduck_refight    cowduck, player      own        level theme
//   OldDuckDialogBattle    oldduck_battle     oldduck, player x2   own        none
//   OldDuckDialogRefight   oldduck_refight    oldduck, player      own        level theme
//   WhiteCatDialogBattle   whitecat_battle    whitecat, player     own        none
//   WhiteCatDialogRefight  whitecat_refight   whitecat, player     own        level theme
//   LegomanDialogBattle    legoman_battle     legoman, player      bossCommon level theme
//   FatDogDialogBattle     fatdog_battle      megadog, fatdog,     bossCommon theme stopped
//                                             player
// (icons "boss_<id>_big" and "player_big"; the old duck's first fight takes
// turns over four phrases). A first fight leaves the boss theme playing after
// the boss's death; the fat dog's boss class starts its cut scene after the
// music stops.
//
// In a scene each sits on the boss object (with the boss's BossCommon
// subclass and its EnemyActionCommon), and a CameraFixBoss of type dialog
// shows that object:
//   {"type": "BossToadDialogBattle"}
//   {"type": "LegomanDialogBattle", "bossCommon": {"ref": "..."}}  (optional)
#include <string>

#include "gameplay/encounters/boss_encounter.h"

// The table's row of an encounter class by its type name; an empty row for a
// name the table does not hold.
const EncounterRow& EncounterRowOf(const std::string& className);

// An encounter class that is its table row and nothing more: the eight
// first fights and refights of the bosses that fight on their own.
#define CAT_TABLE_ENCOUNTER(Name)                                              \
  class Name : public BossEncounter {                                         \
    ENG_COMPONENT(Name)                                                       \
   public:                                                                    \
    template <class T>                                                        \
    static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); } \
    Name() : BossEncounter(EncounterRowOf(StaticTypeName())) {}               \
  }

CAT_TABLE_ENCOUNTER(BossToadDialogBattle);
CAT_TABLE_ENCOUNTER(ToadDialogRefight);
CAT_TABLE_ENCOUNTER(CowduckDialogBattle);
CAT_TABLE_ENCOUNTER(CowDuckDialogRefight);
CAT_TABLE_ENCOUNTER(OldDuckDialogBattle);
CAT_TABLE_ENCOUNTER(OldDuckDialogRefight);
CAT_TABLE_ENCOUNTER(WhiteCatDialogBattle);
CAT_TABLE_ENCOUNTER(WhiteCatDialogRefight);

#undef CAT_TABLE_ENCOUNTER

// The same with the bossCommon field, for the bosses whose scheduler may sit
// on another object: Legoman and the fat dog.
#define CAT_TABLE_ENCOUNTER_WITH_BOSS(Name)                                    \
  class Name : public BossEncounter {                                         \
    ENG_COMPONENT(Name)                                                       \
   public:                                                                    \
    template <class T>                                                        \
    static void Describe(eng::TypeBuilder<T>& t) {                            \
      BossEncounter::Describe(t);                                             \
      DescribeBossField(t);                                                   \
    }                                                                         \
    Name() : BossEncounter(EncounterRowOf(StaticTypeName())) {}               \
  }

CAT_TABLE_ENCOUNTER_WITH_BOSS(LegomanDialogBattle);
CAT_TABLE_ENCOUNTER_WITH_BOSS(FatDogDialogBattle);

#undef CAT_TABLE_ENCOUNTER_WITH_BOSS
