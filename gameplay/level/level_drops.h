#pragma once
// LevelDrops: what a dying enemy leaves, drawn from the level's drop table.
//
// One draw r from 0 to 99; the entries own consecutive bands of 0..99 in
// list order, each as wide as its percent; the entry whose band holds r
// gives its template (which may be none). r beyond every band drops nothing.
// An empty table is one warning naming the level's object and drops nothing.
//
// A part of the level controller; the parts share its LevelContext, which
// holds the table.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "gameplay/level/bonus_data.h"

struct LevelContext;

class LevelDrops {
 public:
  explicit LevelDrops(LevelContext& level) : level_(level) {}

  // The drop's template, or null for no drop.
  eng::GameObject* GetBonusObj() const;

 private:
  LevelContext& level_;
};
