/*
 * Sets up the world the hazard tests run in, with builders for its pieces and counters for what
 * happened. SetUp has to come first, because Rect, Body and Shot place their objects under the
 * plane by default. Steps and Seconds then run the engine, and the pieces report to
 * RecordingLevel, whose list of calls the tests read back. That level also acts on the hero,
 * moving it off a piece that is about to go.
 */
#include "hazard_fixture.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/core/element_value.h"
#include "services/common/object_names.h"
#include "tests/support/level_objects.h"

namespace hazard_test {

ENG_DEFINE_TYPE_INFO(RecordingLevel)


void RecordingLevel::HookDestroyed(eng::GameObject* hook) {
  // The hook is recorded before the release, so a hook named "a" gives "hook:a" and then
  // "release:a". A null hook is recorded as "null" in both.
  calls.push_back("hook:" + (hook ? hook->name() : std::string("null")));
  ReleasePlayerFrom(hook);
}

void RecordingLevel::ReleasePlayerFrom(eng::GameObject* obj) {
  calls.push_back("release:" + (obj ? obj->name() : std::string("null")));
  // IsSelfOrBeneath also accepts the object itself, so the hero being obj is ruled out first. A
  // hero left beneath obj would be destroyed along with it.
  if (hero && obj && hero.get() != obj && hero->IsSelfOrBeneath(obj))
    hero->transform().SetParent(eng::Find(ObjectNames::kLevelRoot), true);
}

int RecordingLevel::Count(const std::string& line) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

std::vector<std::string> RecordingLevel::Calls(const std::string& prefix) const {
  std::vector<std::string> out;
  // rfind from position 0 can match only at the start, so this is a prefix test, and an empty
  // prefix returns every call.
  for (const std::string& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

void HazardTest::SetUp() {
  EngineTest::SetUp();
  plane = eng::CreateObject(ObjectNames::kLevelRoot);
  level = eng::CreateObject(ObjectNames::kLevelCommon)->AddComponent<RecordingLevel>();
  hero = eng::CreateObject("hero", plane);
  hero->setTag(ObjectTags::kPlayer);
  // Far from the pieces near the origin, and without gravity, so the hero touches nothing until a
  // test moves it.
  hero->transform().setPosition({-50, 50, 0});
  hero->AddComponent<eng::Rigidbody2D>()->setGravityScale(0);
  hero->AddComponent<eng::PolygonCollider2D>()->setPoints({{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}});
  level->hero = hero;
  level->players = {hero};
}

void HazardTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine().RunFrame(kStep);
}

void HazardTest::Seconds(float seconds) {
  // Adds up the step itself instead of reading the engine's clock, so the number of frames is
  // fixed: 0.3 s takes 15.
  for (float t = 0; t < seconds; t += kStep) engine().RunFrame(kStep);
}

eng::GameObject* HazardTest::Rect(const std::string& name, float w, float h, float x, float y,
    eng::GameObject* parent) {
  return level_objects::Rect(name, w, h, x, y, parent ? parent : plane);
}

eng::GameObject* HazardTest::Body(const std::string& name, const std::string& tag, float x, float y) {
  return level_objects::Body(name, tag, x, y, plane);
}

eng::GameObject* HazardTest::Shot(float x, float y, int count) {
  eng::GameObject* o = eng::CreateObject("shot", plane);
  o->setTag(ObjectTags::kPlayerDamage);
  o->transform().setPosition({x, y, 0});
  // Kinematic, so neither gravity nor contacts move the shot from where it was placed.
  o->AddComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Kinematic);
  auto* box = o->AddComponent<eng::BoxCollider2D>();
  box->setSize({0.1f, 0.1f});
  box->setIsTrigger(true);
  o->AddComponent<ElementValue>()->Count = count;
  return o;
}

eng::GameObject* HazardTest::Sample(const std::string& name) {
  eng::GameObject* o = eng::CreateObject(name);
  // Inactive, so the sample itself does not run in the scene and serves only to be copied.
  o->SetActive(false);
  return o;
}

eng::GameObject* HazardTest::FindAny(const std::string& name) {
  for (eng::GameObject* o : eng::AllObjectsInOrder(true))
    if (!o->destroyed() && o->name() == name) return o;
  return nullptr;
}

// Matches by prefix, so "stone_shatter" would count the sample as well as its copies; adding
// "(Clone)" leaves the sample out.
int HazardTest::CountNamed(const std::string& prefix) {
  int n = 0;
  for (eng::GameObject* o : eng::AllObjectsInOrder(true))
    if (!o->destroyed() && o->name().rfind(prefix, 0) == 0) ++n;
  return n;
}

int HazardTest::Warnings(const std::string& fragment) const {
  int n = 0;
  // Counts log lines, so a fragment that occurs twice in one warning counts once.
  for (const eng::LogLine& line : log.lines())
    if (line.level == eng::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace hazard_test
