/*
 * Ties action numbers 0 to 2 to animator triggers and moves the boss between two spots, with
 * faceDirection choosing the spot and oldX remembering the way back.
 */
#include "gameplay/bosses/old_duck_action.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(OldDuckAction);

void OldDuckAction::Start() {
  BossCommon::Start();
  AddAction(0, [this] { StartHitAnim(); });
  AddAction(1, [this] { StartThrowHatAnim(); });
  AddAction(2, [this] { StartMove(); });
}

void OldDuckAction::StartHitAnim() { SetTrigger(animatorHands, "animatorHands", "hit"); }

void OldDuckAction::StartThrowHatAnim() { SetTrigger(animatorHands, "animatorHands", "throw_hat"); }

void OldDuckAction::StartMove() { SetTrigger(animatorFlip, "animatorFlip", "move"); }

void OldDuckAction::GoFlip() {
  eng::Transform& t = transform();
  float x = oldX;
  // The x is chosen before Flip turns the boss. From local x 10 with faceDirection 1, oldX becomes
  // 10 and x 234; with another direction x is the stored 10.
  if (faceDirection == 1) {
    oldX = t.localPosition().x;
    x = oldX + kSwingX;
  }
  t.setLocalPosition({x, t.localPosition().y, 0});
  Flip();
}

void OldDuckAction::SetJumpLegs(bool isJump) { SetFlag(animatorLegs, "animatorLegs", "jump_state", isJump); }

void OldDuckAction::SetJumpHands(bool isJump) { SetFlag(animatorHands, "animatorHands", "jump", isJump); }
