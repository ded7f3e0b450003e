/*
 * Sets up a small world for platform tests: a root object, a level that notes calls as text, and a
 * hero beneath the root. SetUp has to run first, because Body and Rect hang their objects under
 * the root it creates. Tests then advance time with Steps and read the effects through Count and
 * Warnings.
 */
#include "platform_fixture.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/camera_controller2.h"
#include "services/common/object_names.h"
#include "tests/support/level_objects.h"

namespace platform_test {

ENG_DEFINE_TYPE_INFO(RecordingLevel)


void RecordingLevel::ReleasePlayerFrom(eng::GameObject* obj) {
  // Noted before the check below, so a call that moves nobody still counts, with null as
  // "release:null".
  calls.push_back("release:" + (obj ? obj->name() : std::string("null")));
  // The hero moves only when it hangs somewhere beneath obj, not when it is obj itself.
  if (player && obj && player.get() != obj && player->IsSelfOrBeneath(obj))
    player->transform().SetParent(eng::Find(ObjectNames::kLevelRoot), true);
}

int RecordingLevel::Count(const std::string& line) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

void PlatformTest::SetUp() {
  EngineTest::SetUp();
  plane = eng::CreateObject(ObjectNames::kLevelRoot);
  level = eng::CreateObject(ObjectNames::kLevelCommon)->AddComponent<RecordingLevel>();
  hero = Body("hero", ObjectTags::kPlayer, -50, 50);
  level->player = hero;
}

void PlatformTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine().RunFrame(kStep);
}

eng::GameObject* PlatformTest::Rect(const std::string& name, float w, float h, float x, float y,
    eng::GameObject* parent) {
  return level_objects::Rect(name, w, h, x, y, parent ? parent : plane);
}

eng::GameObject* PlatformTest::Body(const std::string& name, const std::string& tag, float x, float y) {
  return level_objects::Body(name, tag, x, y, plane);
}

int PlatformTest::Warnings(const std::string& fragment) const {
  // Counts matching lines, so a fragment occurring twice in one line adds one.
  int n = 0;
  for (const eng::LogLine& line : log.lines())
    if (line.level == eng::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace platform_test
