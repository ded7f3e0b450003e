/*
 * Wears a wall down by the strength of the shots that reach it. The trigger handler filters shots
 * by tag, value and minDamage; Hit answers at once with sound and effect and queues SetDamage,
 * which later lowers lifeCount and either swaps the picture or destroys the wall.
 */
#include "gameplay/hazards/wall_broken_action.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/core/element_value.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/scenery/hero_release_link.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(WallBrokenAction);

namespace {

constexpr const char* kSoundCrash = "ground_crash";
constexpr const char* kSoundBreak = "shot_tank";
constexpr const char* kSoundHit = "enemy_damage";

}  // namespace

void WallBrokenAction::Start() {
  // One life for each picture plus one for the undamaged look: three pictures give 4, so a total
  // damage of 4 brings the wall down.
  lifeCount = static_cast<int>(brokenList.size()) + 1;
  objPlane = eng::Find(ObjectNames::kLevelRoot);
  if (!objPlane) Warn("plane", std::string("no \"") + ObjectNames::kLevelRoot + "\"; effects go to the scene root");
  levelController = FindHazardLevelLink("WallBrokenAction \"" + gameObject()->name() + "\"");
}

void WallBrokenAction::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !other->CompareTag(ObjectTags::kPlayerDamage)) return;
  eng::GameObject* shot = other->gameObject();
  auto* value = shot->GetComponent<ElementValue>();
  if (!value) {
    Warn("value", "a shot \"" + shot->name() + "\" without ElementValue is left alone");
    return;
  }
  if (value->Count < minDamage) return;
  Hit(*shot, value->Count);
}

void WallBrokenAction::Hit(eng::GameObject& shot, int count) {
  countDamage = count;
  // Damage still queued is not counted here. At life 4, two hits of 2 within the delay each see 2
  // left and show the ordinary hit, and the second SetDamage then brings the life to 0.
  if (lifeCount - count <= 0) {
    PlaySound(kSoundCrash);
    PlaySound(kSoundBreak);
    StartEffect(transform().position(), true);
  } else {
    PlaySound(kSoundHit);
    StartEffect(shot.transform().position(), false);
  }
  // The strength travels with the call and is not read back from countDamage, which another hit
  // could overwrite during the delay.
  Invoke(&WallBrokenAction::SetDamage, kDamageDelay, count);
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(&shot);
  eng::Destroy(&shot);
}

void WallBrokenAction::SetDamage(int damage) {
  lifeCount -= damage;
  if (lifeCount > 0) {
    ShowPicture();
    return;
  }
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(gameObject());
  eng::Destroy(gameObject());
}

void WallBrokenAction::ShowPicture() {
  // With three pictures, a hit of 2 at life 4 leaves 2 and gives index 1, the middle picture.
  // SetDamage comes here only with life above 0, so the index cannot be negative and just the
  // upper bound is checked.
  const int index = lifeCount - 1;
  if (index >= static_cast<int>(brokenList.size())) {
    Warn("picture", "no picture " + std::to_string(index) + " in brokenList; the picture stays");
    return;
  }
  if (!imgBroken) {
    Warn("image", "no imgBroken to show the damage on");
    return;
  }
  imgBroken->sprite = brokenList[static_cast<size_t>(index)];
}

void WallBrokenAction::StartEffect(eng::Vec3 pos, bool isDead) {
  // A wall without destroyEffectSample breaks with the hit effect, so the warning below means that
  // hitEffectSample is unset too.
  eng::GameObject* sample = isDead && destroyEffectSample ? destroyEffectSample.get() : hitEffectSample.get();
  if (!sample) {
    Warn("effect", "no hitEffectSample to show");
    return;
  }
  eng::Instantiate(sample, pos, 0, objPlane.get());
}

void WallBrokenAction::PlaySound(const char* id) {
  if (HazardLevelLink* level = HazardLevelLinkOf(levelController.get())) level->SoundPlay(id);
}

void WallBrokenAction::Warn(const std::string& key, const std::string& text) {
  warned_(key, "WallBrokenAction \"" + gameObject()->name() + "\": " + text);
}
