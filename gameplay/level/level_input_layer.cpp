#include "gameplay/level/level_input_layer.h"

#include "engine/core/object.h"
#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"
#include "services/common/main_consts.h"

namespace {
using Consts = MainConsts::Consts;
}

void LevelInputLayer::Bind() {
  BindButtons();
  if (level_.refs.modelInput) level_.refs.modelInput->AddFunc(downList, upList);
  else LevelLog::Warn("no input service; the level's buttons are not bound");
}

void LevelInputLayer::BindButtons() {
  downList = std::make_shared<HandlerList>();
  upList = std::make_shared<HandlerList>();
  if (!level_.refs.modelInput) return;
  // One entry per virtual button in the input service's order, so both lists
  // stay aligned with the buttons; a name the level does not handle gets an
  // empty entry in both.
  for (const std::string& button : level_.refs.modelInput->GetVirtualBtns()) {
    auto [press, release] = HandlersFor(button);
    downList->push_back(std::move(press));
    upList->push_back(std::move(release));
  }
}

ButtonHandler LevelInputLayer::Handler(void (LevelInputLayer::*method)()) {
  eng::Ref<eng::Component> owner(&level_.owner);
  return [owner, this, method] {
    if (owner.get()) (this->*method)();
  };
}

std::pair<ButtonHandler, ButtonHandler> LevelInputLayer::HandlersFor(const std::string& button) {
  using L = LevelInputLayer;
  if (button == Consts::LeftBtnName) return {Handler(&L::PlayerMoveLeft), Handler(&L::PlayerMoveLeftUp)};
  if (button == Consts::RightBtnName) return {Handler(&L::PlayerMoveRight), Handler(&L::PlayerMoveRightUp)};
  if (button == Consts::UpBtnName) return {Handler(&L::PlayerVertUp), Handler(&L::PlayerVertStop)};
  if (button == Consts::DownBtnName) return {Handler(&L::PlayerVertDown), Handler(&L::PlayerVertStop)};
  if (button == Consts::JumpBtnName) return {Handler(&L::PlayerJump), nullptr};
  if (button == Consts::FireBtnName) return {Handler(&L::PlayerUse), Handler(&L::PlayerUseEnd)};
  if (button == Consts::SelectBtnName) return {Handler(&L::ShowDlgAbility), nullptr};
  if (button == Consts::StartBtnName) return {Handler(&L::ShowDlgPause), nullptr};
  return {nullptr, nullptr};
}

// A press adds its direction and a release takes it back, so holding Left and
// Right together stands still and letting one go walks the other way.
void LevelInputLayer::PlayerMoveLeft() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerMoveLeft")) hero->SetDirectionMove(-1, false);
}

void LevelInputLayer::PlayerMoveLeftUp() {
  PlayerController* hero = level_.forms.CurrentHero("PlayerMoveLeftUp");
  if (!hero) return;
  hero->SetDirectionMove(+1, true);
  DropUnheldDirection(*hero);
}

void LevelInputLayer::PlayerMoveRight() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerMoveRight")) hero->SetDirectionMove(+1, false);
}

void LevelInputLayer::PlayerMoveRightUp() {
  PlayerController* hero = level_.forms.CurrentHero("PlayerMoveRightUp");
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
void LevelInputLayer::DropUnheldDirection(PlayerController& hero) {
  const bool rightWithoutKey = hero.dirMove > 0 && !GetPressKey(Consts::RightBtnName);
  const bool leftWithoutKey = hero.dirMove < 0 && !GetPressKey(Consts::LeftBtnName);
  if (rightWithoutKey || leftWithoutKey) hero.ResetDirectionMove();
}

void LevelInputLayer::PlayerVertUp() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerVertUp")) hero->SetDirectionVertical(1);
}

void LevelInputLayer::PlayerVertDown() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerVertDown")) hero->SetDirectionVertical(-1);
}

// Releasing Up or Down: the vertical direction follows the key still held
// (none: 0), so letting go of one while the other is held keeps the other.
void LevelInputLayer::PlayerVertStop() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerVertStop"))
    hero->ReleaseDirectionVertical(GetPressKey(Consts::UpBtnName), GetPressKey(Consts::DownBtnName));
}

void LevelInputLayer::PlayerJump() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerJump")) hero->PlayerJump();
}

void LevelInputLayer::PlayerUse() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerUse")) hero->PlayerUse();
}

void LevelInputLayer::PlayerUseEnd() {
  if (PlayerController* hero = level_.forms.CurrentHero("PlayerUseEnd")) hero->PlayerUseEnd();
}

// Events that lock the forms (a ride, grix) switch isAllowShowAbility off,
// and "Select" then does nothing.
void LevelInputLayer::ShowDlgAbility() {
  if (!level_.forms.isAllowShowAbility) return;
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get()) dialogs->ShowDlgAbility();
}

void LevelInputLayer::ShowDlgPause() {
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get()) dialogs->ShowDlgPause();
}

void LevelInputLayer::PlayerStateRestore() {
  // A cut scene or speaker dialog still open keeps the hero still; the last
  // one to close asks again.
  if (const DialogStackLink* dialogs = level_.refs.queueDlg.get(); dialogs && dialogs->GetCatsceneCount() > 0) return;
  const bool left = GetPressKey(Consts::LeftBtnName);
  const bool right = GetPressKey(Consts::RightBtnName);
  if (left && !right) PlayerMoveLeft();
  if (right && !left) PlayerMoveRight();
  if (GetPressKey(Consts::FireBtnName)) PlayerUse();
}

void LevelInputLayer::PlayerStateRestoreVert() {
  const bool up = GetPressKey(Consts::UpBtnName);
  const bool down = GetPressKey(Consts::DownBtnName);
  if (up && !down) PlayerVertUp();
  if (down && !up) PlayerVertDown();
}

void LevelInputLayer::SetInputActive(bool active) {
  if (level_.refs.modelInput) level_.refs.modelInput->SetInputActive(active);
}

void LevelInputLayer::SetInputReaction(bool active) {
  if (PlayerController* hero = level_.forms.CurrentHero("SetInputReaction")) hero->SetInputReaction(active);
}

bool LevelInputLayer::GetPressKey(const std::string& name) const {
  return level_.refs.modelInput ? level_.refs.modelInput->GetPressKey(name) : false;
}

void LevelInputLayer::ResetPressAxis() {
  if (level_.refs.modelInput) level_.refs.modelInput->ResetPressAxis();
}
