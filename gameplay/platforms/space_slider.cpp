/*
 * Scrolls up to two carriers past this object's x and feeds them the blocks of allBlocks in turn,
 * so a long run of pieces goes by on two reused objects. StepCarrier moves a carrier each physics
 * step and calls Wrap once it is more than its width to the left. Wrap parks the old block, hangs
 * the next one on the carrier and sends it to the right side. When the list is used up,
 * ScrollFinish stops the motion, resets the player through the level and drops the car.
 */
#include "gameplay/platforms/space_slider.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/camera/level_rect.h"
#include "gameplay/core/platform_level_link.h"
#include "gameplay/projectiles/bullet_action.h"
#include "gameplay/scenery/hero_release_link.h"
#include "gameplay/scenery/set_multi_active_obj.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(SpaceSlider);

void SpaceSlider::Start() {
  levelController = FindPlatformLevelLink("SpaceSlider \"" + gameObject()->name() + "\"");
  objScene = eng::Find(ObjectNames::kLevelRoot);
  if (!objScene) Warn("plane", std::string("no \"") + ObjectNames::kLevelRoot + "\"; the car drops at the scene root");
  if (PlatformLevelLink* level = Level()) level->PlayerDeadEvent().Subscribe(this, &SpaceSlider::OnPlayerDead);
  if (static_cast<int>(objActiveList.size()) > kSlots)
    Warn("carriers", "more than two carriers; only the first two move");
  for (int i = 0; i < CarrierCount(); ++i) {
    auto size = LevelRect::SizeOf(objActiveList[static_cast<size_t>(i)].get(),
                                  "SpaceSlider \"" + gameObject()->name() + "\" carrier " + std::to_string(i));
    // An unreadable rectangle gives width 0, which StepCarrier takes as a reason to leave the
    // carrier standing.
    deltaSizeX[static_cast<size_t>(i)] = size ? size->x / kRectUnitsPerWorldUnit : 0;
  }
  isActive = true;
}

// Capped at kSlots, so further list entries are neither measured nor moved.
int SpaceSlider::CarrierCount() const { return std::min(static_cast<int>(objActiveList.size()), kSlots); }

void SpaceSlider::FixedUpdate() {
  if (!isActive) return;
  for (int i = 0; i < CarrierCount(); ++i)
    if (!StepCarrier(i)) return;
}

// Returns false only when the scroll has ended, which makes FixedUpdate leave the remaining
// carrier alone; a carrier that cannot move returns true so the other still does.
bool SpaceSlider::StepCarrier(int i) {
  eng::GameObject* carrier = objActiveList[static_cast<size_t>(i)].get();
  const float w = deltaSizeX[static_cast<size_t>(i)];
  if (!carrier || w <= 0) {
    Warn("carrier" + std::to_string(i), "carrier " + std::to_string(i) + " is missing or has no width; it stands still");
    return true;
  }
  const eng::Vec3 at = carrier->transform().position();
  float x = at.x - deltaPosX;
  const float o = transform().position().x;
  // With o 0, w 20 and deltaPosX 0.3, a carrier at -19.9 gets x = -20.2; 20.2 exceeds 20, so Wrap
  // sets x to 20 and the overshoot is dropped.
  if (o - x > w && !Wrap(*carrier, x, o, w)) return false;
  carrier->transform().setPosition({x, at.y, 0});
  return true;
}

bool SpaceSlider::Wrap(eng::GameObject& carrier, float& x, float o, float w) {
  // Flips between 0 and 1, so the slot now selected is the one filled two wraps ago, not the
  // latest.
  switchBlock = 1 - switchBlock;
  ++blockCounter;
  // Done before the end check, so on the last wrap too the block leaves the carrier before the
  // carrier is hidden.
  ParkSlotOf(carrier);
  if (blockCounter >= static_cast<int>(allBlocks.size())) {
    ScrollFinish();
    ReleaseHeroFrom(&carrier);
    carrier.SetActive(false);
    return false;
  }
  const BlData& next = allBlocks[static_cast<size_t>(blockCounter)];
  // A posDelta of 0 keeps the current speed. The speed is shared, so when carrier 0 wraps, carrier
  // 1 already uses the new value in this same step.
  if (next.posDelta != 0) deltaPosX = next.posDelta;
  if (next.block) {
    next.block->transform().SetParent(&carrier, false);
    next.block->transform().setLocalPosition({0, 0, 0});
  } else {
    Warn("block" + std::to_string(blockCounter), "block " + std::to_string(blockCounter) + " names no object");
  }
  // Stored even when null, which leaves the slot empty so that ParkSlotOf has nothing to park
  // later.
  curBlocks[static_cast<size_t>(switchBlock)] = next.block;
  parentBlocks[static_cast<size_t>(switchBlock)] = &carrier;
  x = o + w;
  return true;
}

void SpaceSlider::ParkSlotOf(eng::GameObject& carrier) {
  const auto slot = static_cast<size_t>(switchBlock);
  eng::GameObject* block = curBlocks[slot].get();
  // The parent check keeps a block in place when the slot's record belongs to the other carrier.
  if (!block || parentBlocks[slot].get() != &carrier) return;
  ReleaseHeroFrom(block);
  block->transform().SetParent(trNotActiveParent.get(), true);
  curBlocks[slot] = nullptr;
}

void SpaceSlider::ScrollFinish() {
  isActive = false;
  PlatformLevelLink* level = Level();
  if (level) {
    // The player is changed before DropCar asks for the active one, so the car appears at the
    // player in control after the change.
    level->ChangeActivePlayer(0);
    level->AllowShowAbility(true);
    level->CurrentPlayerResetState();
    level->CurrentPlayerDirReset();
  }
  DropCar(level);
  if (auto* multi = gameObject()->GetComponent<SetMultiActiveObj>()) multi->SetAllActive();
  if (level) level->ThemePlay();
}

void SpaceSlider::DropCar(PlatformLevelLink* level) {
  eng::GameObject* hero = level ? level->GetActivePlayer() : nullptr;
  if (!sampleCarDrop || !hero) {
    Warn("car", "no car template or no hero; no car is thrown off");
    return;
  }
  // Without objScene the parent is null and the car goes to the scene root. The body and
  // BulletAction are optional: a template lacking one just misses the push or the timed action.
  eng::GameObject* car = eng::Instantiate(sampleCarDrop.get(), hero->transform().position(), 0, objScene.get());
  if (auto* body = car->GetComponent<eng::Rigidbody2D>()) body->AddForce({kCarDropForceX, kCarDropForceY});
  if (auto* action = car->GetComponent<BulletAction>()) action->SetParamKinematic(kCarDropSeconds, nullptr);
}

void SpaceSlider::ReleaseHeroFrom(eng::GameObject* obj) {
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(obj);
}

PlatformLevelLink* SpaceSlider::Level() const { return PlatformLevelLinkOf(levelController.get()); }

void SpaceSlider::Warn(const std::string& key, const std::string& text) {
  warned_(key, "SpaceSlider \"" + gameObject()->name() + "\": " + text);
}
