// PlayerController: what happens when the hero touches something or fires:
// pickups on trigger entry, hazards on every physics step with the
// knock-back and the two damage timers, death, effects, and Fire with its
// energy payment and repeat fire.
//
// The counters belong to the level (PlayerLevelLink); the hero only reports
// what it touched. A pickup is destroyed at once, so a second collider of the
// hero touching it in the same step gets no call: the engine drops contact
// calls whose parties were destroyed or deactivated earlier in the step. A
// lethal hit deactivates the hero, which drops its further contacts the same
// way.
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/core/ability_box_action.h"
#include "gameplay/core/element_value.h"
#include "gameplay/core/plot_item_box.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/scenery/set_multi_active_obj.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"

namespace {

using Consts = MainConsts::Consts;
namespace Tags = ObjectTags;

bool HasTag(const eng::GameObject* o, const char* tag) { return o->tag() == tag; }

}  // namespace

// --- Engine hooks -----------------------------------------------------------

void PlayerController::OnTriggerEnter2D(eng::Collider2D* other) {
  eng::GameObject* item = other->gameObject();
  if (HasTag(item, Tags::kEnergy)) EneryUp(item);
  else if (HasTag(item, Tags::kKit)) AddLife(item);
  else if (HasTag(item, Tags::kLifeUp)) AddMaxLife(item);
  else if (HasTag(item, Tags::kAbilityBox)) AddAbility(item);
  else if (HasTag(item, Tags::kPlotBox)) GetPlotItem(item);
  else if (HasTag(item, Tags::kCoin))
    AddCoin(item, item->name().find(ObjectNames::kHiddenCoinMark) != std::string::npos);
  else if (HasTag(item, Tags::kCar)) SetCar(item);
  else if (HasTag(item, Tags::kLevelEnd)) {
    if (PlayerLevelLink* level = GetLevelLink()) level->LoadMap();
  }
}

void PlayerController::OnTriggerStay2D(eng::Collider2D* other) { DamageContact(other->gameObject()); }

void PlayerController::FixedUpdate() {
  if (!isAllowedDamage) DamageTimers();
}

// --- Pickups ----------------------------------------------------------------

void PlayerController::EneryUp(eng::GameObject* box) {
  int count = 0;
  if (!ReadCount(box, count)) return;
  if (PlayerLevelLink* level = GetLevelLink()) level->TryChangeEnergyCurrentAbility(count);
  StartEffect(energyEffectSample.get(), box->transform().position());
  eng::Destroy(box);
  SoundPlay(kSoundEnergy);
}

void PlayerController::AddLife(eng::GameObject* box) {
  int count = 0;
  if (!ReadCount(box, count)) return;
  if (PlayerLevelLink* level = GetLevelLink()) level->TryChangeLifeCount(count);
  StartEffect(kitEffectSample.get(), box->transform().position());
  eng::Destroy(box);
  SoundPlay(kSoundKit);
}

void PlayerController::AddMaxLife(eng::GameObject* box) {
  int count = 0;
  if (!ReadCount(box, count)) return;
  if (PlayerLevelLink* level = GetLevelLink()) level->TryChangeMaxLifeCount(count, true);
  TakeSpawn(SpawnObject::FindFor(box), box);
  StartEffect(kitEffectSample.get(), Position());
  eng::Destroy(box);
  SoundPlay(kSoundLifeUp);
}

void PlayerController::AddAbility(eng::GameObject* box) {
  auto* data = box->GetComponent<AbilityBoxAction>();
  if (!data) {
    eng::Log::Warning("PlayerController: the ability box \"" + box->name() + "\" has no AbilityBoxAction; not taken");
    return;
  }
  if (PlayerLevelLink* level = GetLevelLink())
    level->AddAbility(data->addAbility, data->nameBossSpawn, data->clearLevelName);
  eng::Destroy(box);
  ThemeStop();
  SubThemePlay(kSubThemeAbility, false);
}

void PlayerController::GetPlotItem(eng::GameObject* box) {
  auto* data = box->GetComponent<PlotItemBox>();
  if (!data) {
    eng::Log::Warning("PlayerController: the story box \"" + box->name() + "\" has no PlotItemBox; not taken");
    return;
  }
  if (PlayerLevelLink* level = GetLevelLink()) level->GetPlotBox(data->plotItemType, data->levelName, data->idIconItem);
  SpawnObject* spawn = nullptr;
  if (data->objSpawn.empty()) {
    spawn = SpawnObject::FindFor(box);
  } else if (eng::GameObject* anchor = eng::Find(data->objSpawn)) {
    spawn = anchor->GetComponent<SpawnObject>();
  } else {
    eng::Log::Warning("PlayerController: the story box \"" + box->name() + "\" names objSpawn \"" + data->objSpawn +
                      "\", which is no object");
  }
  TakeSpawn(spawn, box);
  eng::Destroy(box);
  ThemeStop();
  SubThemePlay(kSubThemeAbility, false);
}

void PlayerController::AddCoin(eng::GameObject* box, bool isHiden) {
  int count = 0;
  if (!ReadCount(box, count)) return;
  if (PlayerLevelLink* level = GetLevelLink()) level->TryChangeCoinsCount(count, isHiden);
  TakeSpawn(SpawnObject::FindFor(box), box);
  eng::Destroy(box);
  SoundPlay(kSoundCoin);
}

void PlayerController::SetCar(eng::GameObject* colObj) {
  auto* list = colObj->GetComponent<SetMultiActiveObj>();
  if (!list) {
    eng::Log::Warning("PlayerController: the car \"" + colObj->name() + "\" has no SetMultiActiveObj; not taken");
    return;
  }
  // The list first: it may show or hide the car itself; the car is gone for
  // good at the end of the frame.
  list->SetAllActive();
  eng::Destroy(colObj);
  PlayerLevelLink* level = GetLevelLink();
  if (!level) return;
  level->ChangeActivePlayer(kRideIndex);
  level->CurrentPlayerDirReset();
  level->AllowShowAbility(false);
  level->ThemeMenuPlay();
}

bool PlayerController::ReadCount(eng::GameObject* item, int& count) {
  auto* value = item->GetComponent<ElementValue>();
  if (!value) {
    // Once per item: a hazard without one is touched on every step.
    WarnOnce("value " + std::to_string(item->instanceId()),
             "touched \"" + item->name() + "\" (tag \"" + item->tag() + "\"), which has no ElementValue; skipped");
    return false;
  }
  count = value->Count;
  return true;
}

void PlayerController::TakeSpawn(SpawnObject* spawn, eng::GameObject* item) {
  if (!spawn) {
    eng::Log::Warning("PlayerController: \"" + item->name() + "\" has no SpawnObject; it is not recorded as taken");
    return;
  }
  spawn->Take();
}

// --- Damage and death -------------------------------------------------------

void PlayerController::DamageContact(eng::GameObject* obj) {
  if (const PlayerLevelLink* level = GetLevelLink(); level && level->IsGameOver()) return;
  if (HasTag(obj, Tags::kDie)) {
    SetDamage(obj);  // also while invulnerable
    return;
  }
  if (!isAllowedDamage) return;
  if (HasTag(obj, Tags::kEnemyDamage) || HasTag(obj, Tags::kGroundDamage)) {
    SetDamage(obj);
  } else if (HasTag(obj, Tags::kEnemyBullet)) {
    SetDamage(obj);
    eng::Destroy(obj);
  }
}

void PlayerController::SetDamage(eng::GameObject* obj_damage) {
  int count = 0;
  if (!ReadCount(obj_damage, count)) return;
  PlayerLevelLink* level = GetLevelLink();
  if (!level) return;
  if (level->TryChangeLifeCount(-count) == 0) {
    Dead();
    return;
  }
  StartEffect(hitEffectSample.get(), Position());
  damageTime = 0;
  inputReactionActive = false;
  level->SetInputActive(false);
  level->CurrentPlayerResetState();
  level->CurrentPlayerDirReset();
  isAllowedDamage = false;
  if (isHung) SetHungState(false);
  SetHeadDamage(true);
  PushBack();
  SoundPlay(kSoundDamage);
}

// Always backwards from the facing, whichever side the hazard is on; flying
// forms get no upward part.
void PlayerController::PushBack() {
  eng::Rigidbody2D* body = Body();
  if (!body) return;
  const float x = isFaceRight ? -Consts::PlayerDamageForceX : Consts::PlayerDamageForceX;
  const float y = IsFlyingForm() ? 0.0f : Consts::PlayerDamageForceY;
  body->setVelocity({0, 0});
  body->AddForce({x, y}, eng::ForceMode2D::Force);
}

// Game time: the timers advance with physics steps only. The head's damage
// face goes at 0.4 s even when something else (a gate scroll) has already
// turned the hero's input reaction back on.
void PlayerController::DamageTimers() {
  damageTime += eng::Time::fixedDeltaTime();
  if (damageTime >= Consts::PlayerDamageInputTime) {
    if (!inputReactionActive) {
      inputReactionActive = true;
      if (PlayerLevelLink* level = GetLevelLink()) {
        level->SetInputActive(true);
        level->PlayerStateRestore();
      }
    }
    SetHeadDamage(false);
  }
  if (damageTime >= Consts::PlayerDamageAllTime) isAllowedDamage = true;
}

void PlayerController::Dead() {
  StartEffect(deadEffectSample.get(), Position());
  gameObject()->SetActive(false);
}

void PlayerController::StartEffect(eng::GameObject* Sample, eng::Vec3 pos) {
  if (!Sample) {
    WarnOnce("effect", "has an unset effect sample; the effect is skipped");
    return;
  }
  eng::Instantiate(Sample, pos, 0, objScene.get());
}

void PlayerController::HandStunTo(PlayerController& next) {
  if (isAllowedDamage) return;
  next.damageTime = damageTime;
  next.isAllowedDamage = false;
  next.inputReactionActive = inputReactionActive;
  if (!inputReactionActive) next.SetHeadDamage(true);
  damageTime = 0;
  isAllowedDamage = true;
  inputReactionActive = true;
  SetHeadDamage(false);
}

// --- Firing -----------------------------------------------------------------

void PlayerController::PlayerUse() {
  if (!inputReactionActive) return;
  isUsePress = true;
  TryShot();
  SetHeadSurprise(false);
}

void PlayerController::PlayerUseEnd() {
  isUsePress = false;
  if (animatorPlayerTrunk && animatorPlayerTrunk->isInitialized()) animatorPlayerTrunk->SetBool(kFlagShot, false);
}

void PlayerController::TryShot() {
  PlayerLevelLink* level = GetLevelLink();
  SetTrunkShot(level && level->AllowChangeEnergyCurrent(-1));
}

void PlayerController::EnergyMinus() {
  PlayerLevelLink* level = GetLevelLink();
  if (!level) return;
  level->TryChangeEnergyCurrentAbility(-1);
  if (isUsePress && !level->AllowChangeEnergyCurrent(-1)) SetTrunkShot(false);  // the last energy is spent
}

void PlayerController::ShotEnd() {
  if (isUsePress) TryShot();
}

void PlayerController::ThemeStop() {
  if (modelAudio) modelAudio->ThemeStop();
}

void PlayerController::SubThemePlay(const std::string& id, bool loop) {
  if (modelAudio) modelAudio->SubThemePlay(id, loop);
}

// --- Helpers ----------------------------------------------------------------

void PlayerController::SetTrunkShot(bool shot) {
  if (animatorPlayerTrunk) animatorPlayerTrunk->SetBool(kFlagShot, shot);
  else WarnOnce("trunk", "has no trunk animator (animatorPlayerTrunk); it cannot shoot");
}

void PlayerController::SetHeadDamage(bool on) {
  if (animatorPlayerHead) animatorPlayerHead->SetBool(kFlagDamage, on);
}

eng::Vec3 PlayerController::Position() const { return gameObject()->transform().position(); }
