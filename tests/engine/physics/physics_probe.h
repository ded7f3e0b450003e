#pragma once
// Test helpers for the physics suite: a component that writes every contact
// call it gets into a shared journal (and can run an action on it), and a
// fixture that steps the engine one physics step per frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "support/engine_fixture.h"

namespace eng::test {

// Lines like "zone: trigger enter crate" or "crate: collision stay floor".
std::vector<std::string>& PhysicsJournal();

class PhysicsProbe : public Component {
  ENG_COMPONENT(PhysicsProbe)
 public:
  std::string label = "probe";
  // Runs after the journal line is written.
  std::function<void(Collider2D*)> onTriggerEnter, onTriggerStay, onTriggerExit;
  std::function<void(const Collision2D&)> onCollisionEnter;
  std::vector<Collision2D> collisionEnters;  // copies, for their points and normals

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnCollisionStay2D(const Collision2D& c) override;
  void OnCollisionExit2D(const Collision2D& c) override;

 private:
  void Write(const std::string& what, const GameObject* other);
};

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PhysicsJournal().clear();
  }
  // n frames of exactly one physics step each. The frame is a hair longer
  // than the step: 0.02f is below the engine's 0.02 (a double), and frames
  // of exactly 0.02f would fall a step behind every few frames.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine().RunFrame(0.02001f);
  }
  // Journal lines containing fragment.
  int Count(const std::string& fragment) const {
    int n = 0;
    for (auto& line : PhysicsJournal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }

  GameObject* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
    GameObject* o = CreateObject(name, parent);
    o->transform().setPosition(at);
    o->AddComponent<BoxCollider2D>()->setSize(size);
    return o;
  }
  GameObject* Trigger(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
    GameObject* o = Box(name, at, size);
    o->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    return o;
  }
  Rigidbody2D* Body(GameObject* o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->setBodyType(type);
    return rb;
  }
  PhysicsProbe* Probe(GameObject* o, const std::string& label) {
    auto* p = o->AddComponent<PhysicsProbe>();
    p->label = label;
    return p;
  }
  std::vector<std::string> Names(const std::vector<Collider2D*>& hits) const {
    std::vector<std::string> out;
    for (auto* c : hits) out.push_back(c->gameObject()->name() + "/" + c->tag());
    return out;
  }
};

}  // namespace eng::test
