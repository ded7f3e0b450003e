#include "gameplay/level/level_hero_forms.h"

#include <string>

#include "engine/core/world.h"
#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"
#include "services/common/object_names.h"

using LevelLog::Warn;


void LevelHeroForms::Make(const Samples& formSamples, const Samples& extraSamples) {
  MakePlayers(formSamples, objAllPlayers, "objAllPlayerSamples");
  MakePlayers(extraSamples, objExtraPlayers, "objExtraPlayerSamples");
  if (objAllPlayers.empty()) Warn("no hero form was made; the level has no hero");
  objCurrentPlayer = objAllPlayers.empty() ? nullptr : objAllPlayers.front().get();
}

void LevelHeroForms::MakePlayers(const Samples& samples, std::vector<eng::Ref<eng::GameObject>>& instances,
                                 const char* listName) {
  for (size_t i = 0; i < samples.size(); ++i) {
    eng::GameObject* sample = samples[i].get();
    if (!sample) {
      // Keep the place so that every later entry keeps its variant index.
      Warn(std::string(listName) + "[" + std::to_string(i) + "] is not set");
      instances.emplace_back(nullptr);
      continue;
    }
    // Under the level root with the template's own local placement.
    eng::GameObject* hero = eng::Instantiate(sample, level_.refs.objScene.get());
    FixAnimationHead(hero);
    instances.emplace_back(hero);
  }
}

void LevelHeroForms::HideAll() {
  for (auto& hero : objAllPlayers)
    if (hero) hero->SetActive(false);
  for (auto& hero : objExtraPlayers)
    if (hero) hero->SetActive(false);
}

eng::GameObject* LevelHeroForms::PlayerByIndex(int index) const {
  const int forms = static_cast<int>(objAllPlayers.size());
  const int extras = static_cast<int>(objExtraPlayers.size());
  eng::GameObject* hero = nullptr;
  if (index >= 0 && index < forms) hero = objAllPlayers[index].get();
  else if (index >= forms && index - forms < extras) hero = objExtraPlayers[index - forms].get();
  if (!hero) Warn("no hero variant " + std::to_string(index) + "; the form stays as it is");
  return hero;
}

void LevelHeroForms::ChangeActivePlayer(int index) {
  eng::GameObject* target = PlayerByIndex(index);
  if (!target) return;
  eng::GameObject* current = objCurrentPlayer.get();
  if (!current) current = target;  // nothing to take over: the target starts where it is

  if (CameraController2* camera = level_.refs.cameraController.get()) {
    camera->RemoveTarget(current);
    camera->AddTarget(target);
  }
  // A dead hero is inactive already; only a living one hands its stun on.
  const bool currentAlive = current->activeSelf();
  MoveIntoPlace(current, target);
  objCurrentPlayer = target;
  PassStateOn(current->GetComponent<PlayerController>(), target->GetComponent<PlayerController>(), currentAlive);
  ShowForm(index);
}

void LevelHeroForms::ChangeActivePlayer(MainConsts::Abilitys form) {
  if (!level_.refs.modelAbility) {
    Warn("no ability model; cannot switch to a form by name");
    return;
  }
  const int index = level_.refs.modelAbility->GetIndexByName(form);
  if (index != -1) ChangeActivePlayer(index);
}

// The new hero takes the old one's parent (a hook while hanging) and world
// position. The old one is parked under the level root keeping its WORLD
// placement: under a mirrored or scaled hook its local placement holds the
// inverse of the hook's transform, and keeping that under "50_plane" would
// bring the form back mirrored or a hundred times too big.
void LevelHeroForms::MoveIntoPlace(eng::GameObject* oldHero, eng::GameObject* newHero) {
  eng::GameObject* parent = oldHero->transform().parent();
  const eng::Vec3 position = oldHero->transform().position();
  oldHero->transform().SetParent(level_.refs.objScene.get(), true);
  oldHero->SetActive(false);
  newHero->transform().SetParent(parent, true);
  newHero->transform().setPosition(position);
  newHero->SetActive(true);
}

// A hit turns the whole input model off and only the hit hero's timer turns
// it on again; a switch during the stun (the car, the end of the ride) hands
// that timer to the new form, or input would stay off for good.
void LevelHeroForms::PassStateOn(PlayerController* oldHero, PlayerController* newHero, bool oldAlive) {
  if (!oldHero || !newHero) {
    Warn("a hero variant without a PlayerController; facing and hanging are not passed on");
    return;
  }
  const bool faceRight = oldHero->GetFaceRight();
  const bool hung = oldHero->GetHungState();
  ResetState(oldHero);
  if (oldAlive && oldHero != newHero) oldHero->HandStunTo(*newHero);
  newHero->SetFaceRight(faceRight);
  newHero->SetHungState(hung);
}

void LevelHeroForms::ShowForm(int index) {
  const int forms = static_cast<int>(objAllPlayers.size());
  const bool isForm = index < forms;
  // A special form keeps the first form current in the ability model, so
  // energy questions during the ride are about the unlimited standart form.
  if (level_.refs.modelAbility) level_.refs.modelAbility->SetIndexCurrent(isForm ? index : 0);
  AbilityPanelView* panel = level_.refs.pnlPlayerAbylity.get();
  if (!panel) return;
  if (isForm) panel->UpdateAbility(index);
  else panel->SetSpecialAbility(index - forms);
}

void LevelHeroForms::SlideAbility(int delta) {
  if (!isAllowShowAbility) return;
  if (!level_.refs.modelAbility) {
    Warn("no ability model; cannot slide to another form");
    return;
  }
  const auto& list = level_.refs.modelAbility->GetList();
  const int count = static_cast<int>(list.size());
  int index = level_.refs.modelAbility->GetIndexCurrent();
  for (int step = 0; step < count; ++step) {
    index += delta;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (list[index].Enabled) break;
  }
  if (level_.refs.modelAudio) level_.refs.modelAudio->SoundPlay("shot");
  ChangeActivePlayer(index);
}

void LevelHeroForms::FixAnimationHead(eng::GameObject* hero) {
  if (!hero || hero->name().find(ObjectNames::kGrixHeroMark) != std::string::npos) return;
  const int headCode = level_.refs.globalManager ? level_.refs.globalManager->GetHeadCode() : -1;
  if (headCode == -1) return;
  if (headCode < 0 || headCode >= static_cast<int>(level_.heads.size())) {
    Warn("head code " + std::to_string(headCode) + " has no head animation; " + hero->name() +
         " keeps its own head");
    return;
  }
  if (auto* controller = hero->GetComponent<PlayerController>()) controller->SetAnimatorHead(level_.heads[headCode]);
}

void LevelHeroForms::SetObjHook(eng::GameObject* hook) {
  objCurHook = hook;
  eng::GameObject* hero = objCurrentPlayer.get();
  if (!hero) return;
  hero->transform().SetParent(hook ? hook : level_.refs.objScene.get(), true);
}

void LevelHeroForms::HookDestroyed(eng::GameObject* hook) {
  // By identity: the hook may already count as destroyed when it reports.
  if (!hook) return;
  if (objCurHook.raw() == hook)
    if (PlayerController* hero = CurrentHero("HookDestroyed")) hero->SetHungState(false);
  ReleasePlayerFrom(hook);
}


void LevelHeroForms::ReleasePlayerFrom(eng::GameObject* obj) {
  if (!obj) return;
  for (const auto* list : {&objAllPlayers, &objExtraPlayers})
    for (const auto& hero : *list)
      if (hero) ReleaseOne(hero.get(), obj);
  if (objCurHook && objCurHook->IsSelfOrBeneath(obj)) objCurHook = nullptr;
}

void LevelHeroForms::ReleaseOne(eng::GameObject* hero, eng::GameObject* obj) {
  if (!hero->IsSelfOrBeneath(obj)) return;
  auto* controller = hero->GetComponent<PlayerController>();
  // Letting go hands the current hero back to "50_plane" through SetObjHook.
  if (controller && controller->GetHungState() && hero == objCurrentPlayer.get()) controller->SetHungState(false);
  if (hero != obj && hero->IsSelfOrBeneath(obj)) hero->transform().SetParent(level_.refs.objScene.get(), true);
}

PlayerController* LevelHeroForms::CurrentHero(const char* step) const {
  eng::GameObject* hero = objCurrentPlayer.get();
  auto* controller = hero ? hero->GetComponent<PlayerController>() : nullptr;
  if (!controller) Warn(std::string(step) + ": no current hero with a PlayerController");
  return controller;
}

void LevelHeroForms::ResetState(PlayerController* hero) {
  if (!hero) return;
  hero->SetDirectionVertical(0);
  hero->ResetDirectionMove();
  hero->PlayerMove(0);
  hero->PlayerUseEnd();
}

void LevelHeroForms::PlayerHeadSurtrise() {
  if (PlayerController* hero = CurrentHero("PlayerHeadSurtrise")) hero->SetHeadSurprise(true);
}
