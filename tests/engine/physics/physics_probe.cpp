/*
 * Turns the contact calls a component receives into lines of one shared journal, which tests
 * search by text. Every call writes its line first; trigger calls and collision enters then run
 * the action a test has set, if there is one.
 */
#include "physics_probe.h"

#include "engine/core/type_builder.h"

namespace eng::test {

std::vector<std::string>& PhysicsJournal() {
  // Lives until the program ends, so lines pile up until PhysicsTest::SetUp or a test clears them.
  static std::vector<std::string> journal;
  return journal;
}

ENG_REGISTER_COMPONENT(PhysicsProbe);

void PhysicsProbe::Write(const std::string& what, const GameObject* other) {
  PhysicsJournal().push_back(label + ": " + what + " " + (other ? other->name() : "<null>"));
}

void PhysicsProbe::OnTriggerEnter2D(Collider2D* other) {
  Write("trigger enter", other->gameObject());
  if (onTriggerEnter) onTriggerEnter(other);
}
void PhysicsProbe::OnTriggerStay2D(Collider2D* other) {
  Write("trigger stay", other->gameObject());
  if (onTriggerStay) onTriggerStay(other);
}
void PhysicsProbe::OnTriggerExit2D(Collider2D* other) {
  Write("trigger exit", other->gameObject());
  if (onTriggerExit) onTriggerExit(other);
}
void PhysicsProbe::OnCollisionEnter2D(const Collision2D& c) {
  Write("collision enter", c.gameObject);
  // Stored before the action runs, so the action already finds this contact in the list.
  collisionEnters.push_back(c);
  if (onCollisionEnter) onCollisionEnter(c);
}
void PhysicsProbe::OnCollisionStay2D(const Collision2D& c) { Write("collision stay", c.gameObject); }
void PhysicsProbe::OnCollisionExit2D(const Collision2D& c) { Write("collision exit", c.gameObject); }

}  // namespace eng::test
