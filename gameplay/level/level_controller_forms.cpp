// LevelController: the hero variants, switching between them, heads and hooks.
#include "engine/core/log.h"
#include "gameplay/level/level_controller.h"

eng::GameObject* LevelController::PlayerByIndex(int index) const {
  const int forms = static_cast<int>(objAllPlayers.size());
  const int extras = static_cast<int>(objExtraPlayers.size());
  eng::GameObject* hero = nullptr;
  if (index >= 0 && index < forms) hero = objAllPlayers[index].get();
  else if (index >= forms && index - forms < extras) hero = objExtraPlayers[index - forms].get();
  if (!hero) Warn("no hero variant " + std::to_string(index) + "; the form stays as it is");
  return hero;
}

void LevelController::ChangeActivePlayer(int index) {
  eng::GameObject* target = PlayerByIndex(index);
  if (!target) return;
  eng::GameObject* current = objCurrentPlayer.get();
  if (!current) current = target;  // nothing to take over: the target starts where it is

  if (cameraController) {
    cameraController->RemoveTarget(current);
    cameraController->AddTarget(target);
  }
  MoveIntoPlace(current, target);
  objCurrentPlayer = target;
  PassStateOn(current->GetComponent<PlayerController>(), target->GetComponent<PlayerController>());
  ShowForm(index);
}

void LevelController::ChangeActivePlayer(Abilitys form) {
  if (!modelAbility) {
    Warn("no ability model; cannot switch to a form by name");
    return;
  }
  const int index = modelAbility->GetIndexByName(form);
  if (index != -1) ChangeActivePlayer(index);
}

// The new hero takes the old one's parent (a hook while hanging) and world
// position. The old one is parked under the level root keeping its WORLD
// placement: under a mirrored or scaled hook its local placement holds the
// inverse of the hook's transform, and keeping that under "50_plane" would
// bring the form back mirrored or a hundred times too big.
void LevelController::MoveIntoPlace(eng::GameObject* oldHero, eng::GameObject* newHero) {
  eng::GameObject* parent = oldHero->transform().parent();
  const eng::Vec3 position = oldHero->transform().position();
  oldHero->transform().SetParent(objScene.get(), true);
  oldHero->SetActive(false);
  newHero->transform().SetParent(parent, true);
  newHero->transform().setPosition(position);
  newHero->SetActive(true);
}

void LevelController::PassStateOn(PlayerController* oldHero, PlayerController* newHero) {
  if (!oldHero || !newHero) {
    Warn("a hero variant without a PlayerController; facing and hanging are not passed on");
    return;
  }
  const bool faceRight = oldHero->GetFaceRight();
  const bool hung = oldHero->GetHungState();
  PlayerResetState(oldHero);
  newHero->SetFaceRight(faceRight);
  newHero->SetHungState(hung);
}

void LevelController::ShowForm(int index) {
  const bool isForm = index < static_cast<int>(objAllPlayers.size());
  // A special form keeps the first form current in the ability model, so
  // energy questions during the ride are about the unlimited standart form.
  if (modelAbility) modelAbility->SetIndexCurrent(isForm ? index : 0);
  if (!pnlPlayerAbylity) return;
  if (isForm) pnlPlayerAbylity->UpdateAbility(index);
  else pnlPlayerAbylity->SetSpecialAbility(index - static_cast<int>(objAllPlayers.size()));
}

void LevelController::SlideAbility(int delta) {
  if (!isAllowShowAbility) return;
  if (!modelAbility) {
    Warn("no ability model; cannot slide to another form");
    return;
  }
  const auto& list = modelAbility->GetList();
  const int count = static_cast<int>(list.size());
  int index = modelAbility->GetIndexCurrent();
  for (int step = 0; step < count; ++step) {
    index += delta;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (list[index].Enabled) break;
  }
  if (modelAudio) modelAudio->SoundPlay("shot");
  ChangeActivePlayer(index);
}

void LevelController::FixAnimationHead(eng::GameObject* hero) {
  if (!hero || hero->name().find(kGrixMark) != std::string::npos) return;
  const int headCode = globalManager ? globalManager->GetHeadCode() : -1;
  if (headCode == -1) return;
  if (headCode < 0 || headCode >= static_cast<int>(anmExtraHeadPlayer.size())) {
    Warn("head code " + std::to_string(headCode) + " has no head animation; " + hero->name() +
         " keeps its own head");
    return;
  }
  if (auto* controller = hero->GetComponent<PlayerController>())
    controller->SetAnimatorHead(anmExtraHeadPlayer[headCode]);
}

void LevelController::SetObjHook(eng::GameObject* hook) {
  objCurHook = hook;
  eng::GameObject* hero = objCurrentPlayer.get();
  if (!hero) return;
  hero->transform().SetParent(hook ? hook : objScene.get(), true);
}

void LevelController::HookDestroyed(eng::GameObject* hook) {
  // By identity: the hook may already count as destroyed when it reports.
  if (!hook || objCurHook.raw() != hook) return;
  if (PlayerController* hero = CurrentHero("HookDestroyed")) hero->SetHungState(false);
}
