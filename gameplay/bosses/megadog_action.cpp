/*
 * Runs the final boss's eight actions, its moves between two heights and its legs sprite. A move
 * spans two calls: MoveUp or MoveDown sets moveDelta and the trigger, then MoveEnd, called from
 * the clip, applies the delta to indexPos and the position. Until then indexPos still names the
 * old height. Death arrives through onStopAction in OnDead, which hands over to the level.
 */
#include "gameplay/bosses/megadog_action.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "gameplay/bosses/final_boss_level_link.h"

ENG_REGISTER_COMPONENT(MegadogAction);

void MegadogAction::Start() {
  BossCommon::Start();
  enemyCommon = gameObject()->GetComponent<EnemyActionCommon>();
  // Recorded once as the base of both heights; MoveEnd adds the table's offset to it and not to
  // the current y, so repeated moves do not drift.
  beginPosY = transform().localPosition().y;
  if (enemyCommon)
    enemyCommon->onStopAction.Subscribe(this, &MegadogAction::OnDead);
  else
    WarnOnce("enemyCommon", "no EnemyActionCommon on its object; its death starts no ending");
  AddAction(0, [this] { StartMove(); });
  AddAction(1, [this] { StartFire(); });
  AddAction(2, [this] { StartIce(); });
  AddAction(3, [this] { StartElectro(); });
  AddAction(4, [this] { StartCut(); });
  AddAction(5, [this] { StartPress(); });
  AddAction(6, [this] { StartBomb(); });
  AddAction(7, [this] { StartJump(); });
}

void MegadogAction::StartMove() {
  if (indexPos == 1)
    MoveDown();
  else
    MoveUp();
}

void MegadogAction::StartFire() { SetTrigger(animatorFlip, "animatorFlip", "fire"); }
void MegadogAction::StartIce() { SetTrigger(animatorFlip, "animatorFlip", "ice"); }
void MegadogAction::StartElectro() { SetTrigger(animatorFlip, "animatorFlip", "electro"); }
void MegadogAction::StartCut() { SetTrigger(animatorFlip, "animatorFlip", "cut"); }
void MegadogAction::StartPress() { SetTrigger(animatorFlip, "animatorFlip", "press"); }
void MegadogAction::StartBomb() { SetTrigger(animatorFlip, "animatorFlip", "bomb"); }

void MegadogAction::StartJump() {
  SetLegs(legsJumpSpr);
  SetTrigger(animatorFlip, "animatorFlip", "jump");
}

void MegadogAction::MoveUp() {
  SetLegs(legsJumpSpr);
  SetTrigger(animatorFlip, "animatorFlip", "move_up");
  moveDelta = 1;
}

void MegadogAction::MoveDown() {
  SetLegs(legsJumpSpr);
  SetTrigger(animatorFlip, "animatorFlip", "move_down");
  moveDelta = -1;
}

void MegadogAction::MoveEnd() {
  const int last = static_cast<int>(allPosY.size()) - 1;
  // From index 0 a moveDelta of 1 gives index 1 and a y of beginPosY + 64. A second MoveEnd with
  // the same delta gives 2, clamped back to 1, so a repeated event leaves the height as it is.
  indexPos = std::clamp(indexPos + moveDelta, 0, last);
  eng::Transform& t = transform();
  t.setLocalPosition({t.localPosition().x, beginPosY + allPosY[static_cast<size_t>(indexPos)], 0});
  // Has to follow the change of indexPos, which selects the sprite: arriving at 0 brings back the
  // standing legs.
  SetLegsSpr();
}

void MegadogAction::SetLegsSpr() { SetLegs(indexPos != 0 ? legsJumpSpr : legsStaticSpr); }

void MegadogAction::GoFlip() {
  Flip();
  SetLegsSpr();
}

void MegadogAction::OnDead() {
  // Unhooked before the level is called, so a further stop event does not start the ending again.
  if (enemyCommon) enemyCommon->onStopAction.Unsubscribe(this, &MegadogAction::OnDead);
  // The cast gives null both for an unset level and for one that does not implement
  // FinalBossLevelLink; either case ends in the warning below.
  if (auto* level = dynamic_cast<FinalBossLevelLink*>(levelController.get())) {
    level->GameOver();
    return;
  }
  WarnOnce("gameOver", "no level with a GameOver; its death starts no ending");
}

void MegadogAction::SetLegs(const std::shared_ptr<eng::Sprite>& sprite) {
  if (!legsImg) {
    WarnOnce("legsImg", "no legsImg; its legs are not changed");
    return;
  }
  legsImg->sprite = sprite;
}
