#pragma once
// LevelInputLayer: the level's handler layer on the input service and the
// button handlers that drive the current hero.
//
// Bind makes one press and one release entry per virtual button, in the
// input service's order, and pushes the pair as the level's layer. Each entry
// does nothing once the owning component is destroyed, so a layer left on
// the stack cannot call into a level that is gone.
//
// A part of the level controller; the parts share its LevelContext.
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "gameplay/level/level_hero_forms.h"
#include "gameplay/level/level_refs.h"
#include "services/input/handler_layer.h"

struct LevelContext;

class LevelInputLayer {
 public:
  explicit LevelInputLayer(LevelContext& level) : level_(level) {}

  // Builds downList and upList and pushes them on the input service (a
  // warning without one).
  void Bind();

  // The handlers.
  void PlayerMoveLeft();
  void PlayerMoveLeftUp();
  void PlayerMoveRight();
  void PlayerMoveRightUp();
  void PlayerVertUp();
  void PlayerVertDown();
  void PlayerVertStop();
  void PlayerJump();
  void PlayerUse();
  void PlayerUseEnd();
  // "Select": the ability dialog when allowed; "Start": the pause dialog.
  void ShowDlgAbility();
  void ShowDlgPause();

  // Re-applies held Left / Right (only one of them) and Fire after a reset.
  void PlayerStateRestore();
  // Re-applies held Up or Down (only one of them).
  void PlayerStateRestoreVert();

  // The input service's global switch and the current hero's reaction.
  void SetInputActive(bool active);
  void SetInputReaction(bool active);
  bool GetPressKey(const std::string& name) const;
  void ResetPressAxis();

  HandlerListRef downList;
  HandlerListRef upList;

 private:
  void BindButtons();
  // The press and release entries of one virtual button.
  std::pair<ButtonHandler, ButtonHandler> HandlersFor(const std::string& button);
  // An entry calling method while owner_ lives.
  ButtonHandler Handler(void (LevelInputLayer::*method)());
  // After a horizontal release: a direction whose key is no longer held is
  // dropped, so the hero never walks on with no key down.
  void DropUnheldDirection(PlayerController& hero);

  LevelContext& level_;
};
