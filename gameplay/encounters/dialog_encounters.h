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

class BossToadDialogBattle : public BossEncounter {
  ENG_COMPONENT(BossToadDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  BossToadDialogBattle() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class ToadDialogRefight : public BossEncounter {
  ENG_COMPONENT(ToadDialogRefight)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  ToadDialogRefight() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class CowduckDialogBattle : public BossEncounter {
  ENG_COMPONENT(CowduckDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  CowduckDialogBattle() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class CowDuckDialogRefight : public BossEncounter {
  ENG_COMPONENT(CowDuckDialogRefight)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  CowDuckDialogRefight() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class OldDuckDialogBattle : public BossEncounter {
  ENG_COMPONENT(OldDuckDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  OldDuckDialogBattle() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class OldDuckDialogRefight : public BossEncounter {
  ENG_COMPONENT(OldDuckDialogRefight)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  OldDuckDialogRefight() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class WhiteCatDialogBattle : public BossEncounter {
  ENG_COMPONENT(WhiteCatDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  WhiteCatDialogBattle() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class WhiteCatDialogRefight : public BossEncounter {
  ENG_COMPONENT(WhiteCatDialogRefight)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) { BossEncounter::Describe(t); }
  WhiteCatDialogRefight() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class LegomanDialogBattle : public BossEncounter {
  ENG_COMPONENT(LegomanDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossEncounter::Describe(t);
    DescribeBossField(t);
  }
  LegomanDialogBattle() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};

class FatDogDialogBattle : public BossEncounter {
  ENG_COMPONENT(FatDogDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossEncounter::Describe(t);
    DescribeBossField(t);
  }
  FatDogDialogBattle() : BossEncounter(EncounterRowOf(StaticTypeName())) {}
};
