// The flip animator relays: each clip event reaches its boss, a relay or
// boss missing a piece warns once, and a real clip drives the toad.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "boss_fixture.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/random.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/bosses/boss_toad_flip_move.h"
#include "gameplay/bosses/cowduck_action.h"
#include "gameplay/bosses/white_cat_action.h"

namespace boss_test {
namespace {

using Check = std::function<void(eng::GameObject& boss, const enemy_test::RecordingLevel& level)>;

// One event case. label names the test, the template and the boss object, so it must be unique and
// use only letters, digits and underscores, as gtest asks of test names.
struct RelayCase {
  std::string label;
  std::string text;
  float startX;
  std::vector<std::pair<std::string, eng::CallArg>> events;  // sent to the flip object in order
  Check check;
};

// gtest finds this by argument type and prints the label in failures; without it the struct would
// show as raw bytes.
void PrintTo(const RelayCase& c, std::ostream* os) { *os << c.label; }

// Also reads triggers, such as "shot" on the tank hand, which stay set because the test
// controllers have no transition to use them up. The child and its animator must exist: nothing
// here checks for null.
bool Flag(eng::GameObject& boss, const std::string& child, const std::string& name) {
  return boss.transform().Find(child)->GetComponent<eng::Animator>()->GetBool(name);
}

float X(eng::GameObject& boss) { return boss.transform().localPosition().x; }

bool Armoured(eng::GameObject& boss) { return boss.GetComponent<EnemyActionCommon>()->isArmored; }

class Relays : public BossTest, public ::testing::WithParamInterface<RelayCase> {};

// Calls the methods on the flip object directly, in place of a playing clip. The scheduler is not
// switched on, so only the listed events can move the boss or set its flags.
TEST_P(Relays, TheClipEventReachesTheBoss) {
  const RelayCase& c = GetParam();
  eng::GameObject* boss = MakeInArena(c.label, c.text, c.startX);
  Steps(1);
  // This is left of each start x used below (16, 40, 228), so a boss that turns toward the hero
  // has the same side to turn to in each case.
  HeroAtArenaX(-100);
  eng::GameObject* flip = boss->transform().Find("flip");
  for (const auto& [method, arg] : c.events) flip->SendMessage(method, arg);
  c.check(*boss, *level);
  EXPECT_EQ(Warnings(""), 0);
}

// An event that undoes something is sent after the one that does it: toad_Unarmor armours first,
// so the false it expects cannot be just the starting state. Flip on the old duck and the white
// cat also moves the boss across the arena, by 224 units: 40 to 264 and 228 to 4.
INSTANTIATE_TEST_SUITE_P(
    Events, Relays,
    ::testing::Values(
        RelayCase{"toad_SetNewPos", ToadText(), 228, {{"SetNewPos", 1}},
                  [](eng::GameObject& b, const auto&) {
                    // The toad starts on spot 2 looking left, and a step counts along its facing:
                    // 2 + 1 * -1 = spot 1, at x 114.
                    EXPECT_EQ(b.GetComponent<BossToadAction>()->indexPos, 1);
                    EXPECT_FLOAT_EQ(X(b), 114);
                  }},
        RelayCase{"toad_Armor", ToadText(), 228, {{"Armor", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_TRUE(Armoured(b)); }},
        RelayCase{"toad_Unarmor", ToadText(), 228, {{"Armor", {}}, {"Unarmor", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FALSE(Armoured(b)); }},
        RelayCase{"toad_PlayerHookOut", ToadText(), 228, {{"PlayerHookOut", {}}},
                  [](eng::GameObject&, const enemy_test::RecordingLevel& l) { EXPECT_EQ(l.Count("jump_down"), 1); }},
        RelayCase{"cowduck_SetNewPos", CowduckText(), 16, {{"SetNewPos", 2}},
                  [](eng::GameObject& b, const auto&) {
                    // The cowduck starts looking right, so its step of 2 raises the index, to spot
                    // 2 at x 176.
                    EXPECT_EQ(b.GetComponent<CowduckAction>()->indexPos, 2);
                    EXPECT_FLOAT_EQ(X(b), 176);
                  }},
        RelayCase{"oldduck_Flip", OldDuckText(), 40, {{"Flip", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FLOAT_EQ(X(b), 264); }},
        RelayCase{"oldduck_JumpUp", OldDuckText(), 40, {{"JumpUp", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_TRUE(Flag(b, "legs", "jump_state")); }},
        RelayCase{"oldduck_JumpDown", OldDuckText(), 40, {{"JumpUp", {}}, {"JumpDown", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FALSE(Flag(b, "legs", "jump_state")); }},
        RelayCase{"oldduck_HandUp", OldDuckText(), 40, {{"HandUp", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_TRUE(Flag(b, "hands", "jump")); }},
        RelayCase{"oldduck_HandDown", OldDuckText(), 40, {{"HandUp", {}}, {"HandDown", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FALSE(Flag(b, "hands", "jump")); }},
        RelayCase{"whitecat_Flip", WhiteCatText(), 228, {{"Flip", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FLOAT_EQ(X(b), 4); }},
        RelayCase{"whitecat_TankWalkStart", WhiteCatText(), 228, {{"TankWalkStart", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_TRUE(Flag(b, "tank_legs", "walk")); }},
        RelayCase{"whitecat_TankWalkStop", WhiteCatText(), 228, {{"TankWalkStart", {}}, {"TankWalkStop", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FALSE(Flag(b, "tank_legs", "walk")); }},
        RelayCase{"whitecat_TankWalkBackStart", WhiteCatText(), 228, {{"TankWalkBackStart", {}}},
                  [](eng::GameObject& b, const auto&) {
                    // walk and walk_back are separate flags; backing up must set its own and leave
                    // the forward one alone.
                    EXPECT_TRUE(Flag(b, "tank_legs", "walk_back"));
                    EXPECT_FALSE(Flag(b, "tank_legs", "walk"));
                  }},
        RelayCase{"whitecat_TankWalkBackStop", WhiteCatText(), 228,
                  {{"TankWalkBackStart", {}}, {"TankWalkBackStop", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FALSE(Flag(b, "tank_legs", "walk_back")); }},
        RelayCase{"whitecat_TankShot", WhiteCatText(), 228, {{"TankShot", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_TRUE(Flag(b, "tank_hand", "shot")); }},
        RelayCase{"whitecat_Armor", WhiteCatText(), 228, {{"Armor", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_TRUE(Armoured(b)); }},
        RelayCase{"whitecat_Unarmor", WhiteCatText(), 228, {{"Armor", {}}, {"Unarmor", {}}},
                  [](eng::GameObject& b, const auto&) { EXPECT_FALSE(Armoured(b)); }}),
    [](const ::testing::TestParamInfo<RelayCase>& info) { return info.param.label; });

TEST_F(BossTest, ARelayWithoutControllerWarnsOnceAndSkipsItsEvents) {
  eng::GameObject* boss = MakeInArena("toad", ToadText(), 228);
  Steps(1);
  eng::GameObject* flip = boss->transform().Find("flip");
  flip->GetComponent<BossToadFlipMove>()->controller = nullptr;
  flip->SendMessage("SetNewPos", 1);
  flip->SendMessage("Armor");
  // 2 is the toad's starting spot; a delivered SetNewPos(1) would have made it 1.
  EXPECT_EQ(boss->GetComponent<BossToadAction>()->indexPos, 2);
  EXPECT_FALSE(boss->GetComponent<EnemyActionCommon>()->isArmored);
  EXPECT_EQ(Warnings("BossToadFlipMove \"flip\": no controller"), 1);
}

// The two bosses whose clips switch their armour through enemyAction.
struct ArmourCase {
  std::string label;
  std::string text;
  // Each case clears the member through its own boss class, so the test body needs no knowledge of
  // which boss it has.
  std::function<void(eng::GameObject&)> clearEnemyAction;
};

void PrintTo(const ArmourCase& c, std::ostream* os) { *os << c.label; }

class ArmourWithoutEnemyAction : public BossTest, public ::testing::WithParamInterface<ArmourCase> {};

// Here the relay still has its controller, so both events reach the boss and stop there. Two
// skipped events give one warning.
TEST_P(ArmourWithoutEnemyAction, AnArmourEventWarnsOnceAndIsSkipped) {
  const ArmourCase& c = GetParam();
  eng::GameObject* boss = MakeInArena(c.label, c.text, 228);
  Steps(1);
  c.clearEnemyAction(*boss);
  eng::GameObject* flip = boss->transform().Find("flip");
  flip->SendMessage("Armor");
  flip->SendMessage("Unarmor");
  EXPECT_FALSE(boss->GetComponent<EnemyActionCommon>()->isArmored);
  EXPECT_EQ(Warnings("\"" + c.label + "\": no enemyAction"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, ArmourWithoutEnemyAction,
    ::testing::Values(
        ArmourCase{"toad", ToadText(),
                   [](eng::GameObject& b) { b.GetComponent<BossToadAction>()->enemyAction = nullptr; }},
        ArmourCase{"whitecat", WhiteCatText(),
                   [](eng::GameObject& b) { b.GetComponent<WhiteCatAction>()->enemyAction = nullptr; }}),
    [](const ::testing::TestParamInfo<ArmourCase>& info) { return info.param.label; });

TEST_F(BossTest, TheToadsKickClipStepsItAndArmoursIt) {
  // Replaces the shared controller text before the boss is made, so its flip animator plays this
  // one. Here kick leads to a real clip, whose events call the relay as the cases above do by
  // SendMessage.
  eng::AnimatorController::RegisterText("test_boss_flip", R"({
    "parameters": [{"name": "hit", "type": "trigger"}, {"name": "kick", "type": "trigger"},
                   {"name": "car", "type": "trigger"}],
    "states": [{"name": "Idle"},
               {"name": "Kick", "clip": {"length": 0.2, "events": [
                 {"time": 0.05, "method": "SetNewPos", "int": 1}, {"time": 0.1, "method": "Armor"}]}}],
    "transitions": [{"from": "Idle", "to": "Kick", "conditions": [{"parameter": "kick"}]}]})");
  eng::GameObject* object = MakeInArena("toad", ToadText(), 228);
  Steps(1);
  HeroAtArenaX(-100);
  eng::Random::ForceValues({99});  // a kick, not the car
  auto* toad = object->GetComponent<BossToadAction>();
  toad->SetActive(true);
  Steps(2);  // "hit", then "kick"
  // With two entries of time 0 and count 1 a further step would start the list again, so the
  // scheduler stops after "kick".
  toad->SetActive(false);
  // 15 steps of 0.02 s are 0.3 s, past both events (0.05 s and 0.1 s) and the clip's 0.2 s length.
  Steps(15);
  // Forced draws are static state, so they are dropped before another test can meet them.
  eng::Random::ClearForced();
  EXPECT_EQ(toad->indexPos, 1);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 114);
  EXPECT_TRUE(object->GetComponent<EnemyActionCommon>()->isArmored);
}

}  // namespace
}  // namespace boss_test
