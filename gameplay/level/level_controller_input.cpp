// LevelController: the level's handler layer and the button handlers.
#include "engine/core/log.h"
#include "gameplay/level/level_controller.h"

namespace {
using Consts = MainConsts::Consts;
}

void LevelController::BindButtons() {
  downList = std::make_shared<HandlerList>();
  upList = std::make_shared<HandlerList>();
  if (!modelInput) return;
  // One entry per virtual button in the input service's order, so both lists
  // stay aligned with the buttons; a name the level does not handle gets an
  // empty entry in both.
  for (const std::string& button : modelInput->GetVirtualBtns()) {
    auto [press, release] = HandlersFor(button);
    downList->push_back(std::move(press));
    upList->push_back(std::move(release));
  }
}

std::pair<ButtonHandler, ButtonHandler> LevelController::HandlersFor(const std::string& button) {
  using L = LevelController;
  if (button == Consts::LeftBtnName)
    return {HandlerOf(this, &L::PlayerMoveLeft), HandlerOf(this, &L::PlayerMoveLeftUp)};
  if (button == Consts::RightBtnName)
    return {HandlerOf(this, &L::PlayerMoveRight), HandlerOf(this, &L::PlayerMoveRightUp)};
  if (button == Consts::UpBtnName) return {HandlerOf(this, &L::PlayerVertUp), HandlerOf(this, &L::PlayerVertStop)};
  if (button == Consts::DownBtnName)
    return {HandlerOf(this, &L::PlayerVertDown), HandlerOf(this, &L::PlayerVertStop)};
  if (button == Consts::JumpBtnName) return {HandlerOf(this, &L::PlayerJump), nullptr};
  if (button == Consts::FireBtnName) return {HandlerOf(this, &L::PlayerUse), HandlerOf(this, &L::PlayerUseEnd)};
  if (button == Consts::SelectBtnName) return {HandlerOf(this, &L::ShowDlgAbility), nullptr};
  if (button == Consts::StartBtnName) return {HandlerOf(this, &L::ShowDlgPause), nullptr};
  return {nullptr, nullptr};
}

// A press adds its direction and a release takes it back, so holding Left and
// Right together stands still and letting one go walks the other way.
void LevelController::PlayerMoveLeft() {
  if (PlayerController* hero = CurrentHero("PlayerMoveLeft")) hero->SetDirectionMove(-1, false);
}

void LevelController::PlayerMoveLeftUp() {
  PlayerController* hero = CurrentHero("PlayerMoveLeftUp");
  if (!hero) return;
  hero->SetDirectionMove(+1, true);
  DropUnheldDirection(*hero);
}

void LevelController::PlayerMoveRight() {
  if (PlayerController* hero = CurrentHero("PlayerMoveRight")) hero->SetDirectionMove(+1, false);
}

void LevelController::PlayerMoveRightUp() {
  PlayerController* hero = CurrentHero("PlayerMoveRightUp");
  if (!hero) return;
  hero->SetDirectionMove(-1, true);
  DropUnheldDirection(*hero);
}

// The accumulator counts presses and releases, and a release dropped after a
// direction reset leaves it one step off: with Left held through a reset,
// then Right pressed and Left released (2, walking right), releasing Right
// would leave 1 and the hero walking right with no key down. A direction
// whose key is no longer held is therefore dropped after every horizontal
// release.
void LevelController::DropUnheldDirection(PlayerController& hero) {
  const bool rightWithoutKey = hero.dirMove > 0 && !GetPressKey(Consts::RightBtnName);
  const bool leftWithoutKey = hero.dirMove < 0 && !GetPressKey(Consts::LeftBtnName);
  if (rightWithoutKey || leftWithoutKey) hero.ResetDirectionMove();
}

void LevelController::PlayerVertUp() {
  if (PlayerController* hero = CurrentHero("PlayerVertUp")) hero->SetDirectionVertical(1);
}

void LevelController::PlayerVertDown() {
  if (PlayerController* hero = CurrentHero("PlayerVertDown")) hero->SetDirectionVertical(-1);
}

// Releasing Up or Down: the vertical direction follows the key still held
// (none: 0), so letting go of one while the other is held keeps the other.
void LevelController::PlayerVertStop() {
  if (PlayerController* hero = CurrentHero("PlayerVertStop"))
    hero->ReleaseDirectionVertical(GetPressKey(Consts::UpBtnName), GetPressKey(Consts::DownBtnName));
}

void LevelController::PlayerJump() {
  if (PlayerController* hero = CurrentHero("PlayerJump")) hero->PlayerJump();
}

void LevelController::PlayerUse() {
  if (PlayerController* hero = CurrentHero("PlayerUse")) hero->PlayerUse();
}

void LevelController::PlayerUseEnd() {
  if (PlayerController* hero = CurrentHero("PlayerUseEnd")) hero->PlayerUseEnd();
}

// To be completed with the dialog stack: when isAllowShowAbility, its
// ShowDlgAbility(). Until then "Select" does nothing.
void LevelController::ShowDlgAbility() {
  if (!isAllowShowAbility) return;
}

// To be completed with the dialog stack: its ShowDlgPause(). Until then
// "Start" does nothing.
void LevelController::ShowDlgPause() {}

void LevelController::PlayerStateRestore() {
  // To be completed with the dialog stack: nothing while its
  // GetCatsceneCount() is above 0.
  const bool left = GetPressKey(Consts::LeftBtnName);
  const bool right = GetPressKey(Consts::RightBtnName);
  if (left && !right) PlayerMoveLeft();
  if (right && !left) PlayerMoveRight();
  if (GetPressKey(Consts::FireBtnName)) PlayerUse();
}

void LevelController::PlayerStateRestoreVert() {
  const bool up = GetPressKey(Consts::UpBtnName);
  const bool down = GetPressKey(Consts::DownBtnName);
  if (up && !down) PlayerVertUp();
  if (down && !up) PlayerVertDown();
}
