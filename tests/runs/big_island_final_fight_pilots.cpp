#include "big_island_final_fight_pilots.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/projectiles/bullet_action.h"
#include "services/common/object_names.h"

namespace level_runs {
namespace {

float BossX(const FightView& view) { return view.boss->gameObject()->transform().position().x; }

// The nearest enemy shot still on its way to the hero whose height above
// the hero's centre lies in [above, below): its distance, or a negative
// number when there is none. A shot higher than about 0.15 over the centre
// of a hero who stands passes over it.
float NearestShotComing(const FightView& view, float above, float below) {
  float nearest = -1;
  for (BulletAction* shot : eng::FindObjectsOfType<BulletAction>()) {
    const eng::GameObject& o = *shot->gameObject();
    if (!o.CompareTag(ObjectTags::kEnemyBullet)) continue;
    const eng::Vec3 at = o.transform().position();
    if (at.y < view.heroY + above || at.y >= view.heroY + below) continue;
    const float ahead = at.x - view.heroX;  // the shot's side of the hero
    const bool coming = (ahead > 0 && shot->curDir.x < 0) || (ahead < 0 && shot->curDir.x > 0);
    if (!coming) continue;
    const float distance = std::fabs(ahead);
    if (nearest < 0 || distance < nearest) nearest = distance;
  }
  return nearest;
}

// A hero that stands, faces the boss and holds Fire, and hops each low shot
// that comes within jumpAt of it.
HeldButtons StandAndHopShots(const FightView& view, float jumpAt, float lowAbove) {
  HeldButtons held;
  held.fire = true;
  const float shot = NearestShotComing(view, -10.0f, lowAbove);
  held.jump = view.heroGrounded && shot >= 0 && shot < jumpAt;
  return held;
}

// The opening of a fight fought from a spot west of where it opens: the
// hero walks west until it stands at or beyond that spot, then holds Right
// for one frame to face the boss again (a turn, hardly a step).
class StepBackFirst {
 public:
  // True once the hero stands there facing east; until then held has the
  // buttons for this frame.
  bool Done(const FightView& view, float standAtX, HeldButtons& held) {
    if (!arrived_) {
      arrived_ = view.heroX <= standAtX;
      held.left = !arrived_;
      if (!arrived_) return false;
    }
    if (!turned_) {
      turned_ = true;
      held.right = true;
      return false;
    }
    return true;
  }

 private:
  bool arrived_ = false;
  bool turned_ = false;
};

// Legoman charges at the hero along the floor, 1.3 ahead of its spot, and
// walks back. The pilot steps back past the charge's reach toward the
// arena's west end and shoots from there.
class LegomanPilot : public FightPilot {
 public:
  static constexpr float kStandBehindSpot = 1.78f;  // the charge, both bodies' half widths and a margin

  HeldButtons Step(const FightView& view) override {
    HeldButtons held;
    if (!opening_.Done(view, BossX(view) - kStandBehindSpot, held)) return held;
    held.fire = true;
    return held;
  }

 private:
  StepBackFirst opening_;
};

// The fat dog barks a low shot both ways along the floor in each of its
// moves and drops its bombs on its own feet. The pilot stands where the
// fight opens, clear of the bombs, shoots, and hops each bark.
class FatDogPilot : public FightPilot {
 public:
  HeldButtons Step(const FightView& view) override { return StandAndHopShots(view, kHopAt, kLowShot); }
  static constexpr float kHopAt = 0.42f;   // a bark this close: hop
  static constexpr float kLowShot = 0.15f;  // shots up to this far over the hero's centre hit a hero who stands
};

// The Megadog, fought as grix. It drops steel spikes on the spots to either
// side of it, one where the fight opens, and sends shots each way along the
// floor: low ones, hopped, from its lower height, and from its upper height
// shots at a jumping hero's height, which fly over a hero who stands. On its
// upper height its body is above a standing hero's shots. The pilot steps
// back off the spikes' spot, shoots, hops the low shots and otherwise keeps
// its feet on the ground, waiting out the spells the Megadog spends up high.
class MegadogPilot : public FightPilot {
 public:
  static constexpr float kStandBehindSpot = 1.1f;  // clear of the spikes, the Megadog still half in view at 5:4

  HeldButtons Step(const FightView& view) override {
    HeldButtons held;
    if (!opening_.Done(view, BossX(view) - kStandBehindSpot, held)) return held;
    return StandAndHopShots(view, FatDogPilot::kHopAt, FatDogPilot::kLowShot);
  }

 private:
  StepBackFirst opening_;
};

}  // namespace

std::unique_ptr<FightPilot> MakeBigIslandFinalFightPilot(const std::string& bossName) {
  if (bossName == "boss_legoman") return std::make_unique<LegomanPilot>();
  if (bossName == "boss_fatdog") return std::make_unique<FatDogPilot>();
  if (bossName == "boss_megadog") return std::make_unique<MegadogPilot>();
  return nullptr;
}

}  // namespace level_runs
