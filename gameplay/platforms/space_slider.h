#pragma once
// SpaceSlider: the scrolling ride. While the hero rides in its car_ufo form,
// level blocks stream past on two carriers that move left and leapfrog each
// other, until the list of blocks is used up; then the hero gets its
// standart form back and the car is thrown off.
//
// Start step: the level link from "obj_common" and "50_plane"; OnPlayerDead
// subscribed to the level's death event (for good); deltaSizeX[i] = carrier
// i's rectangle width / 100; the ride runs from now on.
//
// Every physics step while it runs, for each carrier in turn (w its width,
// o the ride's own world x):
//   1 x = carrier x - deltaPosX;
//   2 once o - x > w the carrier wraps: switchBlock toggles, blockCounter
//     + 1; the block the carrier took for that slot before is parked under
//     trNotActiveParent; with no block left ScrollFinish runs, the carrier
//     is hidden and the step ends there; otherwise the next block's posDelta
//     (when not 0) becomes deltaPosX, the block goes onto the carrier at its
//     local origin, and x = o + w, one carrier width right of the ride
//     whatever the overshoot;
//   3 the carrier goes to (x, its y) at depth 0.
// allBlocks[0] is never attached: the first wrap takes allBlocks[1]. Before a
// block is parked or a carrier hidden the level lets the hero go from it.
//
// ScrollFinish: the ride stops; the level switches back to the standart
// form, allows the form picker, resets the hero's state and direction; a
// copy of sampleCarDrop under "50_plane" at the hero is pushed by (-50, 100)
// for one step and lives 2 s as a physics-driven projectile; the ride's own
// SetMultiActiveObj applies; the level's theme plays again.
//
// Contracts: at most two carriers, each a level rectangle, of one width and
// edge to edge; blocks centred on the carrier that takes them. More carriers
// log one warning naming the ride and only the first two move; a missing
// carrier or rectangle is one warning and that carrier stands still.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

class PlatformLevelLink;

// One block of the ride: a piece of level, and when posDelta is not 0 the
// ride's speed from the moment the block is attached.
struct BlData {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("block", &T::block);
    t.field("posDelta", &T::posDelta);
  }

  eng::Ref<eng::GameObject> block;
  float posDelta = 0;
};

class SpaceSlider : public eng::Component {
  ENG_COMPONENT(SpaceSlider)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("deltaPosX", &T::deltaPosX);
    t.field("trNotActiveParent", &T::trNotActiveParent);
    t.field("sampleCarDrop", &T::sampleCarDrop);
    t.field("objActiveList", &T::objActiveList);
    t.field("allBlocks", &T::allBlocks);
    t.method("ScrollFinish", &T::ScrollFinish);
    t.method("OnPlayerDead", &T::OnPlayerDead);
  }

  static constexpr int kSlots = 2;
  static constexpr float kRectUnitsPerWorldUnit = 100;
  static constexpr float kCarDropForceX = -50;
  static constexpr float kCarDropForceY = 100;
  static constexpr float kCarDropSeconds = 2;

  void Start() override;
  void FixedUpdate() override;

  void SetActive(bool active) { isActive = active; }
  void ScrollFinish();
  void OnPlayerDead() { isActive = false; }

  // --- Scene-set fields ---------------------------------------------------
  float deltaPosX = 0;  // world units per physics step, to the left
  eng::Ref<eng::GameObject> trNotActiveParent;
  eng::Ref<eng::GameObject> sampleCarDrop;
  std::vector<eng::Ref<eng::GameObject>> objActiveList;  // the carriers
  std::vector<BlData> allBlocks;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the PlatformLevelLink on "obj_common"
  eng::Ref<eng::GameObject> objScene;
  int switchBlock = 0;
  int blockCounter = 0;
  std::array<eng::Ref<eng::GameObject>, kSlots> curBlocks;
  std::array<eng::Ref<eng::GameObject>, kSlots> parentBlocks;
  std::array<float, kSlots> deltaSizeX{};
  bool isActive = false;

 private:
  // The carriers the ride moves: the first two at most.
  int CarrierCount() const;
  // Moves carrier i one step; false when the ride ended in it.
  bool StepCarrier(int i);
  // The wrap of carrier i; false when the blocks ran out.
  bool Wrap(eng::GameObject& carrier, float& x, float o, float w);
  void ParkSlotOf(eng::GameObject& carrier);
  void DropCar(PlatformLevelLink* level);
  void ReleaseHeroFrom(eng::GameObject* obj);
  PlatformLevelLink* Level() const;
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
