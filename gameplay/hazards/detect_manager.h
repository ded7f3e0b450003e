#pragma once
// DetectManager: a trigger zone that wakes its activator once.
//
// Start step: the zone's own box collider gets offset (0, 0) and the size of
// its level rectangle (rectangle units).
//
// The first time a collider tagged "player" enters while isDetected is false,
// isDetected becomes true and activator.Activate() runs. Later entries do
// nothing until SetDetect(false) re-arms the zone (the trolley does that when
// it is back in its place).
//
// Contracts: the collider is a trigger. A zone without activator, box
// collider or rectangle logs one warning naming the zone; it still fires and
// disarms, but wakes nothing, and its collider keeps its scene shape.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/hazards/detect_activator.h"

class DetectManager : public eng::Component {
  ENG_COMPONENT(DetectManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("activator", &T::activator);
  }

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  void SetDetect(bool detect) { isDetected = detect; }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<DetectActivator> activator;

  // --- Run-time fields ----------------------------------------------------
  bool isDetected = false;  // fired and disarmed

 private:
  void ShapeZone();
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
