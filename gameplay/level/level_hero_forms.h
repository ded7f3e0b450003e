#pragma once
// LevelHeroForms: the level's hero variants and which one is played.
//
// Variant index: 0..3 the four forms (objAllPlayers, in Abilitys order, equal
// to the ability model's index), 4 the car_ufo ride and 5 the grix form
// (objExtraPlayers[index - 4]). Exactly one variant is active at a time and
// is objCurrentPlayer; the others are parked, inactive, under "50_plane".
// The hero's hook (the object it hangs on) is kept here too, because the hook
// decides where the current hero lives in the tree.
//
// A part of the level controller; the parts share its LevelContext.
#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/level/level_refs.h"
#include "gameplay/player/player_controller.h"
#include "services/common/main_consts.h"

struct LevelContext;

class LevelHeroForms {
 public:
  using Samples = std::vector<eng::Ref<eng::GameObject>>;
  using Heads = std::vector<std::shared_ptr<eng::AnimatorController>>;

  explicit LevelHeroForms(LevelContext& level) : level_(level) {}

  // Makes every variant under "50_plane" (an unset sample keeps its place as
  // an empty entry); the first form becomes objCurrentPlayer.
  void Make(const Samples& formSamples, const Samples& extraSamples);
  // Every variant inactive.
  void HideAll();

  // Switches the controlled hero to variant index. The new hero takes the old
  // one's place (parent and world position: under the same hook when the old
  // one hung), facing and hanging state; the old one is reset and parked
  // inactive under "50_plane" keeping its world placement, so a mirrored or
  // scaled hook cannot leave it mirrored or scaled. The ability model and the
  // HUD follow. Switching to the current hero leaves it in place. A living
  // hero stunned by a hit hands the stun (its timer, invulnerability and
  // input reaction) to the new one, whose own timer then ends it.
  void ChangeActivePlayer(int index);
  // By form: the ability model's index of form, when it has one.
  void ChangeActivePlayer(MainConsts::Abilitys form);
  // Steps to the next enabled form (delta +1 or -1, wrapping), plays "shot"
  // and switches; nothing unless isAllowShowAbility.
  void SlideAbility(int delta);
  void SlideAbilityUp() { SlideAbility(+1); }
  void SlideAbilityDown() { SlideAbility(-1); }
  // The current hero's surprised head.
  void PlayerHeadSurtrise();
  // The alternative head of the hidden menu code, except for the grix form.
  void FixAnimationHead(eng::GameObject* hero);

  // The current hero becomes the hook's child (null: "50_plane"'s again),
  // keeping its world position.
  void SetObjHook(eng::GameObject* hook);
  // A hook object going away: the hero hanging on it lets go, and one still
  // beneath it is saved (ReleasePlayerFrom).
  void HookDestroyed(eng::GameObject* hook);
  // A piece of the level about to be hidden or destroyed: a hero variant that
  // is obj or lives beneath it lets go of its hook, and one still beneath it
  // (a form that never changes its hanging state, a carrier) moves under
  // "50_plane" keeping its world placement.
  void ReleasePlayerFrom(eng::GameObject* obj);

  // The controller of the current hero, or null (warning naming the step).
  PlayerController* CurrentHero(const char* step) const;
  // Stops the hero's vertical and horizontal movement and its use.
  static void ResetState(PlayerController* hero);

  std::vector<eng::Ref<eng::GameObject>> objAllPlayers;
  std::vector<eng::Ref<eng::GameObject>> objExtraPlayers;
  eng::Ref<eng::GameObject> objCurrentPlayer;
  eng::Ref<eng::GameObject> objCurHook;
  bool isAllowShowAbility = true;

 private:
  void MakePlayers(const Samples& samples, std::vector<eng::Ref<eng::GameObject>>& instances,
                   const char* listName);
  // The variant of index, or null with a warning.
  eng::GameObject* PlayerByIndex(int index) const;
  void MoveIntoPlace(eng::GameObject* oldHero, eng::GameObject* newHero);
  void PassStateOn(PlayerController* oldHero, PlayerController* newHero, bool oldAlive);
  void ReleaseOne(eng::GameObject* hero, eng::GameObject* obj);
  void ShowForm(int index);

  LevelContext& level_;
};
