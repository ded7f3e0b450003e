// Hazards: the damage rules per contact, the knock-back, the two timers,
// death, and several contacts in one physics step.
#include <gtest/gtest.h>

#include "contacts_test_support.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace player_test {
namespace {

using eng::GameObject;

// The hits arrive by two routes. Some tests call SetDamage themselves with an object that merely
// carries a tag and a count, so the result can be read before a physics step uses up the force.
// Others lay triggers over the standing hero and step the engine, which brings in the contact
// rules. Results are read from the level's recorded calls, the effect and sound counts and the
// controller's fields. Where a test compares call lists or counts, the log is often cleared after
// the set-up so that it holds the hit alone.
class PlayerDamageTest : public ContactsTest {
 protected:
  // No collider is added, so stepping cannot bring this hazard into contact; the test has to pass
  // it to SetDamage.
  GameObject* Hazard(const std::string& name, const std::string& tag, int count = 1) {
    GameObject* o = eng::CreateObject(name);
    o->setTag(tag);
    // Count is the size of the hit: a count of 3 reaches the level as "TryChangeLifeCount -3".
    o->AddComponent<ElementValue>()->Count = count;
    return o;
  }
  // A trigger hazard overlapping the standing hero's body.
  GameObject* TouchingHazard(const std::string& name, const std::string& tag, float dx = 0, int count = 1) {
    // The height is that of the standing hero's centre, and dx sets several hazards side by side
    // while they all still overlap the body. A count of -1 makes an item without ElementValue.
    return Item(name, tag, {dx, kHeroHalfHeight}, count);
  }
};

// The push is 20 against the facing, plus 100 upwards for a form without vertical control. A
// verMaxSpeed of 0 already counts as vertical control, so the choice hangs on kNoVerticalControl
// and not on the speed being above zero.
TEST_F(PlayerDamageTest, AHitPushesBackwardsFromTheFacingAndFlyingFormsGetNoUpwardPart) {
  struct Case {
    bool faceRight;
    float verMaxSpeed;
    eng::Vec2 force;
  } cases[] = {{true, PlayerController::kNoVerticalControl, {-20, 100}},
               {false, PlayerController::kNoVerticalControl, {20, 100}},
               {true, 0, {-20, 0}},
               {false, 1.5f, {20, 0}}};
  float x = -6;
  for (const Case& c : cases) {
    HeroSpec spec;
    spec.verMaxSpeed = c.verMaxSpeed;
    // x is raised before use, so the four heroes stand at -3, 0, 3 and 6, clear of each other.
    PlayerController* pc = HeroWithEffects(x += 3, spec);
    pc->SetFaceRight(c.faceRight);
    // A moving hero makes the zero velocity below a real result: the old motion is dropped and the
    // push acts from rest.
    pc->ownRB->setVelocity({1, 2});
    pc->SetDamage(Hazard("spikes", "ground_damage"));
    EXPECT_EQ(pc->ownRB->velocity(), (eng::Vec2{0, 0}));
    EXPECT_EQ(pc->ownRB->pendingForce(), c.force) << "face right " << c.faceRight << " ver " << c.verMaxSpeed;
  }
}

TEST_F(PlayerDamageTest, AHitStopsInputAndTheHeroAndShowsTheDamageFace) {
  PlayerController* pc = HeroWithEffects();
  // Cleared so that the complete list, including its order, can be compared. The life change comes
  // first because its outcome decides whether the stun follows at all.
  level->levelCalls.clear();
  pc->SetDamage(Hazard("spikes", "ground_damage", 3));
  EXPECT_EQ(level->levelCalls, (std::vector<std::string>{"TryChangeLifeCount -3", "SetInputActive false",
                                                         "CurrentPlayerResetState", "CurrentPlayerDirReset"}));
  EXPECT_FALSE(pc->inputReactionActive);
  EXPECT_FALSE(pc->isAllowedDamage);
  EXPECT_TRUE(HeadDamage(*pc));
  EXPECT_EQ(Effects("fx_hit"), 1);
  EXPECT_EQ(SoundRequests("player_damage"), 1);
}

// The checks sit on both sides of each limit: 0.35 s is before 0.4, 0.35 + 0.07 = 0.42 is past it,
// and 0.42 + 0.6 = 1.02 is past 1. Between 0.4 and 1 the hero can act again but is still
// invulnerable.
TEST_F(PlayerDamageTest, InputComesBackAt04SecondsAndDamageAt1Second) {
  PlayerController* pc = HeroWithEffects();
  pc->SetDamage(Hazard("spikes", "ground_damage"));
  level->levelCalls.clear();
  Seconds(0.35f);
  EXPECT_FALSE(pc->inputReactionActive);
  EXPECT_TRUE(level->levelCalls.empty());
  Seconds(0.07f);
  EXPECT_TRUE(pc->inputReactionActive);
  EXPECT_FALSE(HeadDamage(*pc));
  EXPECT_EQ(level->levelCalls, (std::vector<std::string>{"SetInputActive true", "PlayerStateRestore"}));
  EXPECT_FALSE(pc->isAllowedDamage);
  Seconds(0.6f);
  EXPECT_TRUE(pc->isAllowedDamage);
  EXPECT_EQ(level->levelCalls.size(), 2u) << "input is restored once";
}

TEST_F(PlayerDamageTest, TheTimersStandStillWhileTimeIsStopped) {
  PlayerController* pc = HeroWithEffects();
  pc->SetDamage(Hazard("spikes", "ground_damage"));
  eng::Time::setTimeScale(0);
  // Sixty frames of 0.02 s make 1.2 s, longer than both limits, so a timer counting unscaled time
  // would have given the input back by now.
  for (int i = 0; i < 60; ++i) engine().RunFrame(kStep);
  EXPECT_FALSE(pc->inputReactionActive);
  eng::Time::setTimeScale(1);
  Seconds(0.42f);
  EXPECT_TRUE(pc->inputReactionActive);
}

TEST_F(PlayerDamageTest, TheDamageFaceGoesAt04SecondsEvenWhenInputReactionCameBackEarlier) {
  PlayerController* pc = HeroWithEffects();
  pc->SetDamage(Hazard("spikes", "ground_damage"));
  level->levelCalls.clear();
  Seconds(0.1f);
  // The restore at 0.4 s tells the level nothing when the reaction is already on, but the face has
  // to be cleared regardless.
  pc->SetInputReaction(true);  // a gate scroll ending during the stun
  Seconds(0.32f);
  EXPECT_FALSE(HeadDamage(*pc));
  EXPECT_TRUE(level->levelCalls.empty()) << "input model and held keys are the level's own business then";
}

// The first contact clears isAllowedDamage, and the second, in the same step, finds it cleared.
// Both hazards count 1, so the order of the contacts does not matter.
TEST_F(PlayerDamageTest, TwoHazardsInOneStepGiveOneHit) {
  PlayerController* pc = HeroWithEffects();
  TouchingHazard("spikes_a", "ground_damage", -0.05f);
  TouchingHazard("enemy", "enemy_damage", 0.05f);
  level->levelCalls.clear();
  Steps(2);
  EXPECT_EQ(LevelCalls("TryChangeLifeCount -1"), 1);
  EXPECT_FALSE(pc->isAllowedDamage);
}

TEST_F(PlayerDamageTest, ABulletHitsAndGoesButPassesAnInvulnerableHero) {
  PlayerController* pc = HeroWithEffects();
  // A Ref turns false once its object is destroyed, which lets the test ask about the bullet after
  // it is gone.
  eng::Ref<GameObject> bullet = TouchingHazard("bullet", "enemy_bullet");
  Steps(2);
  EXPECT_FALSE(bullet);
  EXPECT_EQ(LevelCalls("TryChangeLifeCount -1"), 1);

  eng::Ref<GameObject> second = TouchingHazard("bullet_2", "enemy_bullet");
  Steps(2);
  EXPECT_TRUE(second) << "an invulnerable hero lets bullets pass";
  // The log was not cleared in between, so this is the running total: still the first bullet's hit
  // and none from the second.
  EXPECT_EQ(LevelCalls("TryChangeLifeCount -1"), 1);
  EXPECT_FALSE(pc->isAllowedDamage);
}

// The die tag ignores isAllowedDamage, so a life of 4 lasts for four hits in a row. The loop runs
// for ten steps to show that the hits then stop.
TEST_F(PlayerDamageTest, StandingInADieZoneHitsEveryStepAndRestartsTheTimersUntilDeath) {
  PlayerController* pc = HeroWithEffects();
  level->life = 4;
  TouchingHazard("abyss", "die");
  level->levelCalls.clear();
  int hitSteps = 0;
  for (int step = 0; step < 10; ++step) {
    const int before = LevelCalls("TryChangeLifeCount -1");
    Steps(1);
    const int hits = LevelCalls("TryChangeLifeCount -1") - before;
    EXPECT_LE(hits, 1) << "one hit per step";
    // A step without a hit is passed over, so the test does not depend on which step reports the
    // first contact.
    if (hits == 0) continue;
    ++hitSteps;
    // The timers matter for hits the hero survives; the fourth one takes life from 1 to 0 and
    // deactivates him.
    if (level->life > 0) {
      EXPECT_LT(pc->damageTime, kStep) << "each hit restarts the timers, also while invulnerable";
    }
  }
  EXPECT_EQ(hitSteps, 4) << "a hit on every step until life is 0, then no more contacts";
  EXPECT_EQ(level->life, 0);
  EXPECT_FALSE(pc->gameObject()->activeSelf());
  EXPECT_EQ(Effects("fx_dead"), 1);
}

// The hit of 5 is larger than the life of 2, so overshooting zero must count as death too. Death
// replaces the whole hit reaction: no force, no hit effect and no stun calls to the level.
TEST_F(PlayerDamageTest, ALethalHitKillsWithoutPushOrHitSound) {
  PlayerController* pc = HeroWithEffects();
  level->life = 2;
  pc->ownRB->setVelocity({1, 0});
  pc->SetDamage(Hazard("boss", "enemy_damage", 5));
  EXPECT_FALSE(pc->gameObject()->activeSelf());
  EXPECT_EQ(pc->ownRB->pendingForce(), (eng::Vec2{0, 0}));
  EXPECT_EQ(SoundRequests("player_damage"), 0);
  EXPECT_EQ(Effects("fx_hit"), 0);
  GameObject* fx = Effect("fx_dead");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform().position().y, kHeroHalfHeight, 0.02f);
  EXPECT_EQ(level->levelCalls.back(), "TryChangeLifeCount -5") << "input stays as the level's death left it";
}

// Invulnerability alone could not ensure this, because a die contact that comes second would pass
// it. The dead hero must refuse contacts before the level is asked, hence the comparison with the
// entire list.
TEST_F(PlayerDamageTest, TwoLethalContactsInOneStepGiveOneDeath) {
  HeroWithEffects();
  level->life = 1;
  TouchingHazard("abyss", "die", -0.05f);
  TouchingHazard("spikes", "ground_damage", 0.05f);
  level->levelCalls.clear();
  Steps(2);
  EXPECT_EQ(level->levelCalls, (std::vector<std::string>{"TryChangeLifeCount -1"}));
  EXPECT_EQ(Effects("fx_dead"), 1);
}

TEST_F(PlayerDamageTest, OnceTheGameIsOverNoContactHurtsTheHero) {
  PlayerController* pc = HeroWithEffects();
  // With a life of 1, a single contact getting through would show as a death.
  level->life = 1;
  level->gameOver = true;
  TouchingHazard("abyss", "die", -0.1f);
  TouchingHazard("spikes", "ground_damage", -0.05f);
  TouchingHazard("boss", "enemy_damage", 0.05f);
  eng::Ref<GameObject> bullet = TouchingHazard("bullet", "enemy_bullet", 0.1f);
  level->levelCalls.clear();
  Steps(5);
  EXPECT_EQ(LevelCalls("TryChangeLifeCount -1"), 0);
  EXPECT_TRUE(bullet) << "the bullet is not used up either";
  EXPECT_TRUE(pc->gameObject()->activeSelf());
  // Still true, so the refused contacts did not start the invulnerability either.
  EXPECT_TRUE(pc->isAllowedDamage);
  EXPECT_EQ(Effects("fx_dead"), 0);
}

// Letting go restores parent and gravity and must leave the knock-back whole: the force equals
// that of a standing hero facing right.
TEST_F(PlayerDamageTest, AHitWhileHangingLetsGo) {
  PlayerController* pc = HeroWithEffects();
  GameObject* hook = Hook("hook", {0, 3});
  level->SetObjHook(hook);
  pc->SetHungState(true);
  pc->SetDamage(Hazard("enemy", "enemy_damage"));
  EXPECT_FALSE(pc->GetHungState());
  EXPECT_EQ(pc->transform().parent(), plane);
  EXPECT_EQ(pc->ownRB->pendingForce(), (eng::Vec2{-20, 100}));
}

TEST_F(PlayerDamageTest, AHazardWithoutElementValueIsWarnedAboutAndHurtsNot) {
  PlayerController* pc = HeroWithEffects();
  // The -1 leaves out ElementValue, so there is no hit size to read. The overlap lasts for two
  // steps, yet one warning is expected.
  TouchingHazard("bare_spikes", "ground_damage", 0, -1);
  Steps(2);
  EXPECT_TRUE(pc->isAllowedDamage);
  EXPECT_EQ(LogLines("\"bare_spikes\" (tag \"ground_damage\"), which has no ElementValue"), 1);
}

}  // namespace
}  // namespace player_test
