/*
 * Turns button state into body velocity, facing, hanging and jumps. Button calls only store
 * dirMove and dirVer, and Update applies them each frame, while a jump acts at once in PlayerJump.
 * isHung splits the frame in two: a free hero moves and looks for hooks, a hanging one only turns.
 * PlayerJump and PlayerJumpDown each close a flag that a delayed call reopens. Hooks are reached
 * through the level found by SetReferences, so that must have run before a catch can carry the
 * hero.
 */
#include "gameplay/player/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(PlayerController);

namespace {

// A cast from component to link has to be dynamic, since the two types are reached through the
// concrete level class; null in gives null out.
PlayerLevelLink* LevelLinkOf(eng::Component* c) { return dynamic_cast<PlayerLevelLink*>(c); }

// Returns the component rather than the link because levelController is a reference to a
// component; GetLevelLink casts it again on each use. The first live match wins.
eng::Component* FindLevelLinkOn(eng::GameObject& holder) {
  for (auto& c : holder.components())
    if (!c->destroyed() && LevelLinkOf(c.get())) return c.get();
  return nullptr;
}

}  // namespace

// --- Engine hooks -----------------------------------------------------------

void PlayerController::Start() { SetReferences(); }

void PlayerController::Update() {
  // While input is off no velocity is written here, so the push given by a hit is not overwritten
  // by the next frame.
  if (!inputReactionActive) return;
  if (isHung) {
    // Hanging keeps the hero where the hook holds it; only the facing follows.
    if (dirMove > 0) SetFaceRight(true);
    else if (dirMove < 0) SetFaceRight(false);
    return;
  }
  // The order matters: PlayerMove sets the "walk" flag that PlayerJumpState reads, and PlayerHung
  // comes before it so that a hook caught in this frame already counts as support.
  PlayerMove(dirMove);
  PlayerVerMove(dirVer);
  PlayerHung();
  PlayerJumpState();
}

// --- References -------------------------------------------------------------

void PlayerController::SetReferences() {
  const std::string who = "PlayerController on \"" + gameObject()->name() + "\": ";
  objScene = eng::Find(ObjectNames::kLevelRoot);
  if (!objScene) eng::Log::Warning(who + "no \"" + ObjectNames::kLevelRoot + "\" in the scene");

  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  levelController = common ? FindLevelLinkOn(*common) : nullptr;
  if (!levelController)
    eng::Log::Warning(who + "no level controller on \"" + ObjectNames::kLevelCommon + "\"; hooks will not carry the hero");

  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  modelAudio = services ? services->GetComponent<ModelAudio>() : nullptr;
  if (!modelAudio) eng::Log::Warning(who + "no ModelAudio on \"" + ObjectNames::kServices + "\"; the hero is silent");
}

PlayerLevelLink* PlayerController::GetLevelLink() const { return LevelLinkOf(levelController.get()); }

// --- Input ------------------------------------------------------------------

void PlayerController::SetDirectionMove(int dir, bool isBtnUp) {
  // Example: Right is held (dirMove 1) when the level resets it to 0; its release would add -1 and
  // walk the hero left. Dropping it leaves isDirReset set, so the release of a second held key is
  // dropped too.
  if (dirMove == 0 && isDirReset && isBtnUp) return;
  // Opposite keys cancel: Left and Right held give -1 + 1 = 0, and releasing Left adds 1, leaving
  // Right in charge.
  dirMove += static_cast<float>(dir);
  isDirReset = false;
}

void PlayerController::SetDirReset(bool value) { isDirReset = value; }

void PlayerController::ResetDirectionMove() { dirMove = 0; }

void PlayerController::SetDirectionVertical(int dir) { dirVer = static_cast<float>(dir); }

void PlayerController::ReleaseDirectionVertical(bool upHeld, bool downHeld) {
  if (upHeld && downHeld) return;
  if (upHeld) SetDirectionVertical(1);
  else if (downHeld) SetDirectionVertical(-1);
  else SetDirectionVertical(0);
}

// --- Movement ---------------------------------------------------------------

void PlayerController::PlayerMove(float hor_dir) {
  const float h = std::clamp(hor_dir, -1.0f, 1.0f);
  // The vertical speed is passed through, so gravity and a running jump go on while the hero is
  // steered sideways.
  if (eng::Rigidbody2D* body = Body()) body->setVelocity({h * playerMaxSpeed, body->velocity().y});
  if (trFlip && ((h < 0 && isFaceRight) || (h > 0 && !isFaceRight))) Flip();
  // The exact comparison works because dirMove is a sum of whole steps and the clamp yields
  // exactly 1 or -1 at its ends. A fractional input would move the hero without the walk flag.
  const bool walk = IsGrounded() && std::fabs(h) == 1.0f;
  SetLegsFlag(kFlagWalk, walk);
  if (walk) SetHeadSurprise(false);
}

void PlayerController::PlayerVerMove(float ver_dir) {
  if (!IsFlyingForm()) return;
  // With no vertical key held this writes 0, so a flying form stops climbing or sinking at once.
  if (eng::Rigidbody2D* body = Body()) body->setVelocity({body->velocity().x, playerVerMaxSpeed * ver_dir});
}

void PlayerController::PlayerJumpState() {
  if (!IsLive(animatorPlayerLegs)) return;
  const bool onSomething = animatorPlayerLegs->GetBool(kFlagWalk) || IsGrounded() || isHung;
  animatorPlayerLegs->SetBool(kFlagJumpState, !onSomething);
}

// --- Hanging ----------------------------------------------------------------

void PlayerController::PlayerHung() {
  if (!objHook || !isAllowedHung || isHung) return;
  // Cleared first so that a hook from an earlier check cannot remain when the sensor finds none.
  objCurHook = nullptr;
  const bool found = objHook->AllowHung(objCurHook);
  if (!found || IsGrounded()) return;
  eng::Rigidbody2D* body = Body();
  if (!body || body->velocity().y >= 0) return;  // rising through a hook never catches it
  // The hook is handed over before the state changes; SetHungState(true) itself never tells the
  // level which hook it is.
  if (PlayerLevelLink* level = GetLevelLink()) level->SetObjHook(objCurHook.get());
  SetHungState(true);
}

bool PlayerController::NeverChangesHangState() const {
  return gameObject()->name().find(ObjectNames::kCatRideMark) != std::string::npos;
}

void PlayerController::SetHungState(bool is_hung) {
  if (NeverChangesHangState()) return;
  isHung = is_hung;
  if (is_hung) {
    if (eng::Rigidbody2D* body = Body()) body->setVelocity({0, 0});
    // Update moves nothing while hanging, so with gravity left on the hero would sink away from
    // the hook.
    SetActiveGravityScale(false);
  } else {
    if (PlayerLevelLink* level = GetLevelLink()) level->SetObjHook(nullptr);
    SetActiveGravityScale(true);
  }
  SetLegsFlag(kFlagHungState, is_hung);
  if (objHand2Hung) objHand2Hung->SetActive(is_hung);
  if (objHand2) objHand2->SetActive(!is_hung);
}

void PlayerController::SetActiveGravityScale(bool active) {
  if (eng::Rigidbody2D* body = Body()) body->setGravityScale(active ? defaultGravity : 0.0f);
}

// --- Jumping ----------------------------------------------------------------

void PlayerController::PlayerJump() {
  if (!isAllowedJump || !inputReactionActive) return;
  if (!IsGrounded() && !isHung) return;
  // Locked before the jump because the sensor may still overlap the ground just after take-off,
  // and a second press would then restart the jump.
  isAllowedJump = false;
  Invoke(&PlayerController::AllowJump, kJumpLockSeconds);
  if (isHung) {
    // Letting go comes first: it restores gravity and detaches the hero from the hook before any
    // jump force is added.
    SetHungState(false);
    if (dirVer == -1) {
      PlayerJumpDown();  // Down held: only let go
      return;
    }
  }
  PlayerJumpUp();
}

void PlayerController::PlayerJumpUp() {
  // The 0.1 s lock has already been taken by PlayerJump, even for a form that is refused here.
  if (CannotJump()) return;
  PlayerJumpForce();
  SetHeadSurprise(false);
  SoundPlay(kJumpSound);
}

void PlayerController::PlayerJumpForce() {
  eng::Rigidbody2D* body = Body();
  if (!body) return;
  // Every jump starts from rest, whatever the body was doing: the switch to
  // kinematic and back drops anything the solver carried over.
  body->setVelocity({0, 0});
  body->setBodyType(eng::RigidbodyType2D::Kinematic);
  body->setBodyType(eng::RigidbodyType2D::Dynamic);
  body->AddForce({0, jumpForceCurrent}, eng::ForceMode2D::Force);
}

void PlayerController::PlayerJumpDown() {
  isAllowedHung = false;
  Invoke(&PlayerController::EndJumpDownState, kDropHangLockSeconds);
}

void PlayerController::AllowJump() { isAllowedJump = true; }

void PlayerController::EndJumpDownState() { isAllowedHung = true; }

void PlayerController::EndStateJump() {
  if (IsLive(animatorPlayerLegs)) animatorPlayerLegs->SetBool(kFlagJumpState, false);
}

// --- Facing -----------------------------------------------------------------

void PlayerController::Flip() {
  if (!trFlip) return;  // a form without a pivot never turns
  isFaceRight = !isFaceRight;
  eng::Transform& t = trFlip->transform();
  eng::Vec3 s = t.localScale();
  // Only the sign changes: a pivot at 0.8 goes to -0.8 and back, whereas SetFaceRight would write
  // a plain 1 or -1.
  s.x = -s.x;
  t.setLocalScale(s);
}

void PlayerController::SetFaceRight(bool face_right) {
  if (isFaceRight == face_right || !trFlip) return;
  isFaceRight = face_right;
  eng::Transform& t = trFlip->transform();
  eng::Vec3 s = t.localScale();
  s.x = face_right ? 1.0f : -1.0f;
  t.setLocalScale(s);
}

// --- Level relays -----------------------------------------------------------

void PlayerController::SetInputReaction(bool active) { inputReactionActive = active; }

void PlayerController::SetHeadSurprise(bool isSurprise) {
  // PlayerMove calls this on every walking frame, so the animator is touched only on a real
  // change.
  if (isSurprise == isHeadSurprise) return;
  if (animatorPlayerHead) animatorPlayerHead->SetBool(kFlagSurprise, isSurprise);
  isHeadSurprise = isSurprise;
}

void PlayerController::SetAnimatorHead(std::shared_ptr<eng::AnimatorController> controller) {
  if (animatorPlayerHead) animatorPlayerHead->setController(std::move(controller));
}

void PlayerController::SoundPlay(const std::string& id) {
  if (modelAudio) modelAudio->SoundPlay(id);
}

// --- Helpers ----------------------------------------------------------------

bool PlayerController::IsGrounded() {
  if (!checkGround) {
    WarnOnce("checkGround", "has no ground sensor (checkGround); it never stands on ground");
    // Without a sensor the hero counts as airborne: it can still catch hooks and jump off them,
    // but not jump from the ground.
    return false;
  }
  return checkGround->IsGrounded();
}

// Callers must test the result, as a missing body still returns null after the warning.
eng::Rigidbody2D* PlayerController::Body() {
  if (!ownRB) WarnOnce("ownRB", "has no body (ownRB); movement and jumps are skipped");
  return ownRB.get();
}

void PlayerController::SetLegsFlag(const char* flag, bool value) {
  if (animatorPlayerLegs) animatorPlayerLegs->SetBool(flag, value);
}

bool PlayerController::IsLive(const eng::Ref<eng::Animator>& animator) {
  return animator && animator->isActiveAndEnabled();
}

// The key, not the text, decides what counts as a repeat, so each missing part needs its own key
// to be reported.
void PlayerController::WarnOnce(const std::string& key, const std::string& text) {
  warned_(key, "PlayerController on \"" + gameObject()->name() + "\" " + text);
}
