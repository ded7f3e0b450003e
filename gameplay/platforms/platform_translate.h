#pragma once
// PlatformTranslate: the carrier strip along a platform's top. While an
// object of a carried tag touches the strip it is the carrier's child and so
// rides along with the platform.
//
// Start step: objPlane = "50_plane"; the carrier's own box collider becomes a
// strip one rectangle unit high just under trPlatform's top edge and 6 units
// short of each side: offset (0, height * 0.5 - 1), size (width - 12, 1).
//
// Contacts: a collider whose object's tag is in tagList entering the strip
// makes that object the carrier's child; leaving it puts the object back
// under objPlane. Both keep the world placement. A rider that has meanwhile
// moved elsewhere (the hero grabbed a hook) is left where it is. Other tags
// are ignored.
//
// DetachChildren: the hero is let go first (through the level's
// ReleasePlayerFrom), then every child of the carrier moves under objPlane
// keeping its world placement; called before the carrier is hidden.
//
// Contracts: the strip collider is a trigger; trPlatform is a level
// rectangle. A missing rectangle, box collider or "50_plane" logs one
// warning naming the carrier; the strip keeps its scene size, and riders
// leave to the scene root.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

class PlatformTranslate : public eng::Component {
  ENG_COMPONENT(PlatformTranslate)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("trPlatform", &T::trPlatform);
    t.method("DetachChildren", &T::DetachChildren);
  }

  PlatformTranslate();

  // Strip units: the strip is this far below the top edge and this much
  // shorter than the platform in all (half on each side).
  static constexpr float kStripHeight = 1;
  static constexpr float kStripShortening = 12;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerExit2D(eng::Collider2D* other) override;

  void DetachChildren();
  // True when tag is one of tagList.
  bool Carries(const std::string& tag) const;

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> trPlatform;  // a level rectangle

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objPlane;
  std::vector<std::string> tagList;

 private:
  void ShapeStrip();
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
