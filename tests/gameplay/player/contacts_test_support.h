#pragma once
// Helpers for the hero's contact tests: items and hazards as trigger boxes
// with an ElementValue, effect samples that can be counted, and the hero's
// head and trunk flags.
#include <string>

#include "engine/core/world.h"
#include "gameplay/core/element_value.h"
#include "player_test_support.h"

namespace player_test {

class ContactsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    AddServicesWithAudio();
  }

  // A standing hero with the four effect samples set.
  PlayerController* HeroWithEffects(float x = 0, const HeroSpec& spec = {}) {
    PlayerController* pc = StandingHero(x, spec);
    pc->hitEffectSample = EffectSample("fx_hit");
    pc->energyEffectSample = EffectSample("fx_energy");
    pc->kitEffectSample = EffectSample("fx_kit");
    pc->deadEffectSample = EffectSample("fx_dead");
    return pc;
  }
  // A trigger box with that tag (and an ElementValue of count unless count
  // is below 0), centred at `at`.
  eng::GameObject* Item(const std::string& name, const std::string& tag, eng::Vec2 at, int count = 1,
                        eng::GameObject* parent = nullptr) {
    eng::GameObject* o = Box(name, tag, at, {0.1f, 0.1f}, parent);
    o->GetComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    if (count >= 0) o->AddComponent<ElementValue>()->Count = count;
    return o;
  }
  // The copies of an effect sample made under "50_plane".
  int Effects(const std::string& sample) const {
    int n = 0;
    for (auto& child : plane->children())
      if (!child->destroyed() && child->name() == sample + "(Clone)") ++n;
    return n;
  }
  eng::GameObject* Effect(const std::string& sample) const {
    for (auto& child : plane->children())
      if (!child->destroyed() && child->name() == sample + "(Clone)") return child.get();
    return nullptr;
  }
  int LevelCalls(const std::string& call) const {
    int n = 0;
    for (const auto& c : level->levelCalls)
      if (c == call) ++n;
    return n;
  }
  int LogLines(const std::string& part) const {
    int n = 0;
    for (const auto& l : log.lines())
      if (l.text.find(part) != std::string::npos) ++n;
    return n;
  }
  static bool HeadDamage(PlayerController& pc) { return pc.animatorPlayerHead->GetBool(PlayerController::kFlagDamage); }
  static bool TrunkShot(PlayerController& pc) { return pc.animatorPlayerTrunk->GetBool(PlayerController::kFlagShot); }

 private:
  eng::GameObject* EffectSample(const std::string& name) {
    eng::GameObject* o = eng::CreateObject(name);
    o->SetActive(false);
    return o;
  }
};

}  // namespace player_test
