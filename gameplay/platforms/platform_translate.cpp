/*
 * Carries objects by reparenting: a tagged object that enters the trigger strip becomes this
 * object's child, and one that leaves goes back under objPlane. Start finds that plane and fits
 * the strip to the platform, so it has to run before contacts count. DetachChildren empties the
 * carrier in one go, whatever the children's tags.
 */
#include "gameplay/platforms/platform_translate.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/camera/level_rect.h"
#include "gameplay/scenery/hero_release_link.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(PlatformTranslate);

// Describe does not list tagList, so the carried tags are set here; a new kind of rider needs its
// tag added.
PlatformTranslate::PlatformTranslate()
    : tagList{ObjectTags::kPlayer, ObjectTags::kEnergy,  ObjectTags::kKit,    ObjectTags::kAbilityBox,
              ObjectTags::kLifeUp, ObjectTags::kBox,     ObjectTags::kPlotBox} {}

void PlatformTranslate::Start() {
  objPlane = eng::Find(ObjectNames::kLevelRoot);
  if (!objPlane) Warn("plane", std::string("no \"") + ObjectNames::kLevelRoot + "\"; riders leave to the scene root");
  ShapeStrip();
}

void PlatformTranslate::ShapeStrip() {
  auto* strip = gameObject()->GetComponent<eng::BoxCollider2D>();
  if (!strip) {
    Warn("collider", "no box collider for the carrier strip");
    return;
  }
  auto size = LevelRect::SizeOf(trPlatform.get(), "PlatformTranslate \"" + gameObject()->name() + "\"");
  if (!size) return;
  // For a 40 by 10 platform the offset is 4 and the size 28 by 1: the strip covers 3.5 to 4.5,
  // half a unit below the top edge at 5.
  strip->setOffset({0, size->y * 0.5f - kStripHeight});
  strip->setSize({size->x - kStripShortening, kStripHeight});
}

bool PlatformTranslate::Carries(const std::string& tag) const {
  return std::find(tagList.begin(), tagList.end(), tag) != tagList.end();
}

void PlatformTranslate::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !Carries(other->gameObject()->tag())) return;
  other->gameObject()->transform().SetParent(gameObject(), true);
}

void PlatformTranslate::OnTriggerExit2D(eng::Collider2D* other) {
  if (!other || !Carries(other->gameObject()->tag())) return;
  eng::GameObject* rider = other->gameObject();
  if (rider->parent() != gameObject()) return;
  rider->transform().SetParent(objPlane.get(), true);
}

void PlatformTranslate::DetachChildren() {
  // Comes before the loop, which would otherwise reparent a riding hero like any other child
  // without the level letting him go.
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(gameObject());
  // Each move shortens the list, so the loop ends with no children left.
  while (transform().childCount() > 0) transform().GetChild(0)->transform().SetParent(objPlane.get(), true);
}

void PlatformTranslate::Warn(const std::string& key, const std::string& text) {
  warned_(key, "PlatformTranslate \"" + gameObject()->name() + "\": " + text);
}
