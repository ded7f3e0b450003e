#include "caves_toad_pilot.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace level_runs {
namespace {

// The toad's measures in world units (its arena has world scale 0.01).
constexpr float kSpotStep = 1.14f;       // between neighbouring spots
constexpr float kTongueReach = 0.52f;    // ahead of its centre
constexpr float kBodyHalfWidth = 0.22f;
constexpr float kHeroHalfWidth = 0.105f;
// Where the hero waits: clear of a tongue by this much, and this close to
// its standing place before it stops and turns.
constexpr float kClearance = 0.06f;
// Kept from the edge of the toad's body where it lands, besides the
// clearance: its hop comes down at a slant.
constexpr float kLandingMargin = 0.1f;
constexpr float kArrived = 0.03f;
// A hopping body nearer than this (centre to centre) is jumped; a rolling
// one, low and fast, from further off, so that the hero is high when it
// passes under.
constexpr float kJumpDistance = 0.5f;
constexpr float kRollJumpDistance = 0.8f;

class CavesToadPilot : public FightPilot {
 public:
  HeldButtons Step(const FightView& view) override {
    HeldButtons held;
    const auto* toad = view.boss->gameObject()->GetComponent<BossToadAction>();
    if (!toad) return held;
    const float toadX = view.boss->gameObject()->transform().position().x;
    const float target = WaitingPlace(*toad, toadX);
    const float body = BodyX(*view.boss, toadX);
    const bool bodyAway = std::fabs(body - toadX) > 0.02f;  // hopping or rolling
    const float gap = target - view.heroX;
    if (std::fabs(gap) > kArrived) {
      Walk(held, gap > 0);
      // Over the toad's body on the way to the far side of it.
      const bool ahead = (body - view.heroX) * gap > 0;
      if (view.heroGrounded && ahead && std::fabs(body - view.heroX) < kJumpDistance) held.jump = true;
    } else if (facingRight_ != (toadX > view.heroX)) {
      Walk(held, toadX > view.heroX);  // one step's turn to face it
    }
    const float jumpAt = Rolling(*view.boss) ? kRollJumpDistance : kJumpDistance;
    if (bodyAway && view.heroGrounded && std::fabs(body - view.heroX) < jumpAt) held.jump = true;
    held.fire = !held.jump;
    return held;
  }

 private:
  void Walk(HeldButtons& held, bool right) {
    held.right = right;
    held.left = !right;
    facingRight_ = right;
  }
  // The toad rolls with its body shrunk to 0.8 of its size; its hop
  // squashes it no narrower than 0.92.
  static bool Rolling(const EnemyActionCommon& boss) {
    const eng::GameObject* body = boss.gameObject()->transform().Find("obj_flip/body");
    return body && body->transform().localScale().x < 0.9f;
  }
  // The world x of the toad's body, which its hop and roll carry away from
  // the toad's own place.
  static float BodyX(const EnemyActionCommon& boss, float toadX) {
    const eng::GameObject* body = boss.gameObject()->transform().Find("obj_flip/body");
    return body ? body->transform().position().x : toadX;
  }
  // On the middle spot it faces the hero and hops on the way it faces: the
  // hero waits behind it. On an end spot it faces the arena and hops to the
  // middle or rolls to the far end: the hero waits between the middle spot
  // and the far end, clear of the middle spot's landing and out of the
  // tongue's reach, and jumps the roll.
  static float WaitingPlace(const BossToadAction& toad, float toadX) {
    const int face = toad.FaceDirection();
    const float behind = toadX - face * (kTongueReach + kHeroHalfWidth + kClearance);
    if (toad.indexPos == 1) return behind;
    const float middle = toadX + face * kSpotStep;
    return middle + face * (kBodyHalfWidth + kHeroHalfWidth + kLandingMargin + kClearance);
  }

  bool facingRight_ = true;
};

}  // namespace

std::unique_ptr<FightPilot> MakeCavesToadPilot() { return std::make_unique<CavesToadPilot>(); }

}  // namespace level_runs
