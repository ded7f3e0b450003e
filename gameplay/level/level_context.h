#pragma once
// LevelContext: what the level controller's parts share, owned by the
// controller: the controller itself (for log names and liveness), its
// scene-set fields the parts read, the collaborators found at the start step
// (LevelRefs) and every part. A part keeps only a reference to this context
// and reaches the others through it when it is called, never while it is
// built, so the order of the members below carries no meaning.
#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/level/bonus_data.h"
#include "gameplay/level/level_checkpoints.h"
#include "gameplay/level/level_drops.h"
#include "gameplay/level/level_exits.h"
#include "gameplay/level/level_hero_forms.h"
#include "gameplay/level/level_input_layer.h"
#include "gameplay/level/level_progress.h"
#include "gameplay/level/level_refs.h"
#include "gameplay/level/level_relays.h"
#include "gameplay/level/level_rewards.h"
#include "gameplay/level/level_spawns.h"

struct LevelContext {
  using Heads = std::vector<std::shared_ptr<eng::AnimatorController>>;

  // Everything passed belongs to the controller, which owns this context.
  LevelContext(eng::Component& owner, const eng::Ref<eng::GameObject>& beginCheckpoint,
               const eng::Ref<eng::GameObject>& startViewBlock, const std::vector<BonusData>& bonusList,
               const Heads& heads)
      : owner(owner), beginCheckpoint(beginCheckpoint), startViewBlock(startViewBlock), bonusList(bonusList),
        heads(heads) {}
  LevelContext(const LevelContext&) = delete;
  LevelContext& operator=(const LevelContext&) = delete;

  eng::Component& owner;
  // The controller's scene-set fields.
  const eng::Ref<eng::GameObject>& beginCheckpoint;
  const eng::Ref<eng::GameObject>& startViewBlock;
  const std::vector<BonusData>& bonusList;
  const Heads& heads;  // the extra head animations, by head code

  LevelRefs refs;
  LevelHeroForms forms{*this};
  LevelCheckpoints checkpoints{*this};
  LevelInputLayer input{*this};
  LevelRelays relays{*this};
  LevelProgress progress{*this};
  LevelSpawns spawns{*this};
  LevelRewards rewards{*this};
  LevelExits exits{*this};
  LevelDrops drops{*this};
};
