/*
 * Runs the fat dog's four attacks, its random turns, its bombs and the stun a bomb can cause. The
 * stun spans two calls: BombBlast clears isActive and triggers the fall, and HeadFallEnd, called
 * from a clip, switches the scheduler back on. Death arrives through onStopAction in OnDead, which
 * shows and starts the cut scene.
 */
#include "gameplay/bosses/fat_dog_action.h"

#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/projectiles/bomb_timer_action.h"

ENG_REGISTER_COMPONENT(FatDogAction);

void FatDogAction::Start() {
  BossCommon::Start();
  AddAction(0, [this] { StartSaw(); });
  AddAction(1, [this] { StartHand(); });
  AddAction(2, [this] { StartFly(); });
  AddAction(3, [this] { StartJaw(); });
  // A missing reference is reported at the start step, well before the death that needs it.
  if (ownEnemyAction)
    ownEnemyAction->onStopAction.Subscribe(this, &FatDogAction::OnDead);
  else
    WarnOnce("ownEnemyAction", "no ownEnemyAction; its death starts no cut scene");
  if (catSceneValya)
    catSceneValya->SetActive(false);
  else
    WarnOnce("catSceneValya", "no catSceneValya; its death starts no cut scene");
}

void FatDogAction::StartSaw() { SetTrigger(animatorFlip, "animatorFlip", "shot_saw"); }
void FatDogAction::StartHand() { SetTrigger(animatorFlip, "animatorFlip", "hand"); }
void FatDogAction::StartFly() { SetTrigger(animatorFlip, "animatorFlip", "fly"); }
void FatDogAction::StartJaw() { SetTrigger(animatorFlip, "animatorFlip", "jaw"); }
void FatDogAction::HeadFall() { SetTrigger(animatorFlip, "animatorFlip", "head_fall"); }
void FatDogAction::SkipAnim() { SetTrigger(animatorFlip, "animatorFlip", "skip"); }

void FatDogAction::HeadFallEnd() {
  SetNextActionIndex();
  generalTimer = 0;
  generalCounter = 0;
  isActive = true;
}

void FatDogAction::GoFlip() {
  // Of the ten possible draws, six (10 to 15) return here and four (16 to 19) go on to turn.
  if (eng::Random::Range(kTurnDrawMin, kTurnDrawEnd) < kTurnDrawFrom) return;
  eng::Transform& t = transform();
  // The x depends on the facing before the turn, so it is chosen ahead of Flip; after Flip a boss
  // that looked right would get 136 instead of 168.
  const float x = faceDirection == 1 ? kTurnXLookingRight : kTurnXLookingLeft;
  t.setLocalPosition({x, t.localPosition().y, 0});
  Flip();
}

void FatDogAction::GenerateBomb() {
  // The test on the template also covers the copy made below, whose BombTimerAction is used
  // without a null check.
  if (!bombSample || !bombSample->GetComponent<BombTimerAction>()) {
    WarnOnce("bombSample", "no bombSample with a BombTimerAction; no bomb is dropped");
    return;
  }
  eng::GameObject* bomb = eng::Instantiate(bombSample.get(), gameObject());
  bomb->transform().setLocalPosition({0, kBombY, 0});
  // A weak handle: a bomb that outlives the boss reports to nobody.
  eng::Ref<FatDogAction> self(this);
  bomb->GetComponent<BombTimerAction>()->SetDeadAction([self](bool isDamage) {
    if (FatDogAction* boss = self.get()) boss->BombBlast(isDamage);
  });
}

void FatDogAction::BombBlast(bool isDamage) {
  if (!isDamage) return;
  // With the scheduler off, no new action's trigger competes with the fall while the stun lasts.
  isActive = false;
  SkipAnim();
  HeadFall();
}

// Needs catSceneValya to be set, which OnDead checks before the call. It searches by the
// registered method name, so the cut scene's type need not be known here.
bool FatDogAction::HasCatScene() {
  for (const auto& component : catSceneValya->components())
    if (component->typeInfo().FindMethod("ShowCatScene")) return true;
  WarnOnce("catScene", "no cut scene on catSceneValya; its death starts none");
  return false;
}

void FatDogAction::OnDead() {
  if (!catSceneValya) {
    WarnOnce("catSceneValya", "no catSceneValya; its death starts no cut scene");
    return;
  }
  // The object is shown before the check below, so one without a ShowCatScene still appears.
  catSceneValya->SetActive(true);
  if (!HasCatScene()) return;
  // Sent before ShowCatScene so that the scene is mirrored when it starts. A boss looking left
  // (-1) sends 1, one looking right sends -1.
  catSceneValya->SendMessage("SetFlip", static_cast<float>(-faceDirection));
  catSceneValya->SendMessage("ShowCatScene");
}
