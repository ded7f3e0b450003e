// The shell that bursts on the ground and the timed bomb: its countdown,
// landing, blast and the owner's answer, and the parts a bomb may lack.
#include "engine/core/scene_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/projectiles/bomb_timer_action.h"
#include "gameplay/projectiles/bullet_bomb_action.h"
#include "projectile_fixture.h"

namespace projectile_test {
namespace {

using eng::GameObject;

// Steps BombTimerAction and BulletBombAction through countdown, landing and blast, and checks the
// exact step on which each thing happens. Bomb() builds a weightless bomb with its small damage
// zone on and its big one off, and its deadAction appends each answer to answers, which is how the
// tests notice a blast. SetUp has to register "test_boom" first, because the bombs fetch that
// template when they are built. The body field refers to the latest bomb only, so a test that
// builds several must not use it for an earlier one.
class BombTest : public ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    eng::SceneLoader::RegisterTemplateText("test_boom", R"({"object": {"name": "test_boom"}})");
  }
  // The box reaches 0.1 from its centre on each side. The active state is set last, once tag and
  // collider are in place, and callers that want the zone elsewhere move it afterwards.
  GameObject* Zone(const std::string& name, GameObject* parent, bool active, const std::string& tag) {
    GameObject* z = eng::CreateObject(name, parent);
    z->setTag(tag);
    auto* box = z->AddComponent<eng::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({0.2f, 0.2f});
    z->SetActive(active);
    return z;
  }
  // A bomb floating at `at` (no gravity), four digits, tick 1.
  BombTimerAction* Bomb(eng::Vec2 at, int digits = 4) {
    GameObject* o = eng::CreateObject("bomb_test", plane);
    o->transform().setPosition(at);
    body = o->AddComponent<eng::Rigidbody2D>();
    body->setGravityScale(0);
    o->AddComponent<eng::BoxCollider2D>()->setSize({0.1f, 0.1f});
    auto* sound = o->AddComponent<SoundPlay>();
    sound->soundId = {"explosion"};
    auto* bomb = o->AddComponent<BombTimerAction>();
    bomb->timeTick = 1;
    bomb->digitalImg = eng::CreateObject("digit", o)->AddComponent<eng::SpriteRenderer>();
    // The number of sprites sets the length of the countdown: one tick per digit, so four digits
    // at tick 1 take 4 x 40 = 160 steps.
    for (int i = 0; i < digits; ++i) bomb->sprList.push_back(eng::Sprite::Load("digit_" + std::to_string(i)));
    bomb->objSmallDamage = Zone("small", o, true, "enemy_damage");
    bomb->objBigDamage = Zone("big", o, false, "enemy_damage");
    bomb->boomEffect = eng::GetTemplate("test_boom");
    bomb->deadAction = [this](bool found) { answers.push_back(found); };
    return bomb;
  }
  static int Booms() {
    int n = 0;
    // The copies carry the "(Clone)" suffix, so the template's own name is not counted.
    for (GameObject* o : eng::AllObjectsInOrder(false)) n += o->name() == "test_boom(Clone)";
    return n;
  }
  eng::Rigidbody2D* body = nullptr;
  std::vector<bool> answers;
};

TEST_F(BombTest, DigitsChangeEachFortyStepsAndTheBlastComesAfterTheLast) {
  BombTimerAction* bomb = Bomb({0, 5});
  // The blast removes the object later in this test. The Ref turns false then, while the raw bomb
  // pointer must not be used any more.
  eng::Ref<GameObject> object = bomb->gameObject();
  std::vector<int> changes;
  auto shown = bomb->digitalImg->sprite;
  for (int step = 1; step <= 160 && answers.empty(); ++step) {
    Steps(1);
    if (bomb->digitalImg->sprite != shown) {
      shown = bomb->digitalImg->sprite;
      changes.push_back(step);
    }
    // The blast is stored as a negative step, so one vector checks both the digit changes and that
    // the blast comes after them, on step 160.
    if (!answers.empty()) changes.push_back(-step);
  }
  EXPECT_EQ(changes, (std::vector<int>{40, 80, 120, -160}));
  // The blast does not advance the digits: the fourth sprite, shown since step 120, is still
  // there.
  EXPECT_EQ(bomb->digitalImg->sprite, bomb->sprList[3]);
  EXPECT_TRUE(bomb->objBigDamage->activeSelf());
  EXPECT_EQ(Booms(), 1);
  EXPECT_TRUE(object);
  Seconds(0.12f);
  EXPECT_FALSE(object) << "removed 0.1 s after the blast";
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(BombTest, PausedCountdownWaits) {
  BombTimerAction* bomb = Bomb({0, 5}, 1);
  Steps(1);
  bomb->SetActive(false);
  Steps(100);
  EXPECT_TRUE(answers.empty());
  bomb->SetActive(true);
  // One digit lasts 40 steps. The single step before the pause and these 39 make 40, so the 100
  // paused steps must not have counted.
  Steps(39);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(BombTest, LandsOnItsThirdRestStepEvenWhenTheRestsAreApart) {
  BombTimerAction* bomb = Bomb({0, 5});
  // rest, move, move, rest, move, rest: landed on the last one.
  const bool rests[] = {true, false, false, true, false, true};
  for (bool rest : rests) {
    // Checked before each step, so a landing on the first or second rest would fail here. The
    // rests fall on steps 1, 4 and 6, and moving in between does not reset the count.
    EXPECT_FALSE(bomb->isGround);
    body->setVelocity({0, rest ? 0.0f : -1.0f});
    Steps(1);
  }
  EXPECT_TRUE(bomb->isGround);
  EXPECT_EQ(bomb->isFallCounter, 3);
  // Landing also switches off the small damage zone that was on during the fall.
  EXPECT_FALSE(bomb->objSmallDamage->activeSelf());
}

TEST_F(BombTest, AThrownBombStopsWhereItLands) {
  BombTimerAction* bomb = Bomb({0, 5});
  body->setVelocity({1.5f, 0});
  // Only vertical speed decides what a rest is. With no gravity this bomb slides sideways at
  // vertical speed 0, so each step counts and the third one lands it.
  Steps(2);
  EXPECT_FLOAT_EQ(body->velocity().x, 1.5f) << "still sliding before it has landed";
  Steps(1);
  ASSERT_TRUE(bomb->isGround);
  EXPECT_EQ(body->velocity(), (eng::Vec2{0, 0}));
  const float x = bomb->transform().position().x;
  Steps(5);
  EXPECT_FLOAT_EQ(bomb->transform().position().x, x);
}

TEST_F(BombTest, OwnerIsToldWhetherTheBlastCaughtSomeoneElsesEnemyCollider) {
  struct Case {
    const char* what;
    eng::Vec2 enemyAt;
    bool landedFirst;
    bool expected;
  } cases[] = {
      {"boss beside it", {0.2f, 5}, true, true},
      {"boss out of reach", {0.6f, 5}, true, false},
      {"blast in the air: its own falling zone does not count", {3, 5}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the answers vector, and each one expects exactly one entry.
    answers.clear();
    GameObject* boss = Zone("boss", plane, true, "enemy_damage");
    boss->transform().setPosition(c.enemyAt);
    BombTimerAction* bomb = Bomb({0, 5});
    Steps(1);
    // One step gives only one rest of the three needed, so without these extra steps the bomb is
    // still in the air and its small zone is still on. That zone has the enemy tag too and must
    // not count as a catch.
    if (c.landedFirst) Steps(3);
    ASSERT_EQ(bomb->isGround, c.landedFirst);
    // Called directly, so the result does not depend on the countdown running out.
    bomb->Blast();
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    // Both objects go before the next case builds its own, or this boss could be caught by the
    // next blast.
    eng::Destroy(boss);
    eng::Destroy(bomb->gameObject());
    Steps(1);
  }
}

TEST_F(BombTest, BombWithoutItsPartsWarnsAndStillBlasts) {
  GameObject* o = eng::CreateObject("bare_bomb", plane);
  auto* bomb = o->AddComponent<BombTimerAction>();
  bomb->timeTick = 0.5f;
  bomb->deadAction = [this](bool found) { answers.push_back(found); };
  // A tick of 0.5 is 20 steps. After 19 the missing parts have been reported but nothing has gone
  // off yet, and the next step is the blast.
  Steps(19);
  for (const char* part : {"no digit sprites", "no SoundPlay", "no Rigidbody2D", "no BoxCollider2D"})
    EXPECT_EQ(Warnings("\"bare_bomb\" has " + std::string(part)), 1) << part;
  EXPECT_EQ(answers.size(), 0u);
  Steps(1);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "without digits it blasts after one tick of 20 steps";
}

TEST_F(BombTest, ShellBurstsOnGroundAndIsRemovedShortlyAfter) {
  GameObject* ground = eng::CreateObject("ground", plane);
  ground->setTag("ground_damage");
  ground->transform().setPosition({0, 0});
  ground->AddComponent<eng::BoxCollider2D>()->setSize({4, 0.2f});

  GameObject* shell = eng::CreateObject("shell", plane);
  shell->transform().setPosition({1, 0.5f});
  auto* rb = shell->AddComponent<eng::Rigidbody2D>();
  auto* col = shell->AddComponent<eng::CircleCollider2D>();
  col->setIsTrigger(true);
  col->setRadius(0.05f);
  auto* action = shell->AddComponent<BulletBombAction>();
  action->objBigDamage = Zone("big", shell, false, "enemy_damage");
  action->boomEffect = eng::GetTemplate("test_boom");
  rb->setVelocity({0, -3});
  // Tells later whether the shell was removed, without touching a pointer to a destroyed object.
  eng::Ref<GameObject> alive = shell;

  // The ground's top is at 0.1 and the shell's lower edge at 0.45. At speed 3 it falls 0.06 a
  // step, so about 6 steps are enough and 30 is only a limit against an endless wait.
  for (int i = 0; i < 30 && Booms() == 0; ++i) Steps(1);
  ASSERT_EQ(Booms(), 1);
  EXPECT_TRUE(action->objBigDamage->activeSelf());
  // The body turns static on the burst, so the shell stays put for the short time it still exists.
  EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Static);
  GameObject* boom = nullptr;
  for (GameObject* o : eng::AllObjectsInOrder(false))
    if (o->name() == "test_boom(Clone)") boom = o;
  // The effect hangs under the plane and not under the shell, so it does not vanish when the shell
  // is removed.
  EXPECT_EQ(boom->parent(), plane);
  EXPECT_NEAR(boom->transform().position().x, shell->transform().position().x - 0.03f, 1e-5f);
  EXPECT_NEAR(boom->transform().position().y, shell->transform().position().y - 0.01f, 1e-5f);
  Seconds(0.12f);
  EXPECT_FALSE(alive);
}

TEST_F(BombTest, ShellIgnoresContactsThatAreNotGround) {
  GameObject* wall = Zone("hero", plane, true, "player");
  // The zone and the shell share the origin, so they overlap from the start. Only the tag keeps
  // the shell from bursting.
  wall->transform().setPosition({0, 0});
  GameObject* shell = eng::CreateObject("shell", plane);
  shell->AddComponent<eng::Rigidbody2D>()->setGravityScale(0);
  shell->AddComponent<eng::CircleCollider2D>()->setIsTrigger(true);
  shell->AddComponent<BulletBombAction>()->boomEffect = eng::GetTemplate("test_boom");
  Steps(5);
  EXPECT_EQ(Booms(), 0);
  EXPECT_EQ(Warnings("BulletBombAction"), 0);
}

}  // namespace
}  // namespace projectile_test
