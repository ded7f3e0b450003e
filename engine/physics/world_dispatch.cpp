// The contact calls. They run after Box2D's step, one after another, and any
// of them may create, destroy, deactivate or re-parent objects, switch body
// types or query: so nothing is held across a call but ids and Refs, and
// every call re-checks that its receiver and the other party still take part.
#include "engine/core/engine.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/detail/world_impl.h"

namespace eng {

using physics_detail::ContactEvent;
using physics_detail::ContactPhase;

namespace {

FrameHook HookOf(ContactPhase phase, bool trigger) {
  switch (phase) {
    case ContactPhase::Enter: return trigger ? FrameHook::OnTriggerEnter2D : FrameHook::OnCollisionEnter2D;
    case ContactPhase::Stay: return trigger ? FrameHook::OnTriggerStay2D : FrameHook::OnCollisionStay2D;
    case ContactPhase::Exit: return trigger ? FrameHook::OnTriggerExit2D : FrameHook::OnCollisionExit2D;
  }
  return FrameHook::OnTriggerStay2D;
}

const char* HookName(ContactPhase phase, bool trigger) {
  switch (phase) {
    case ContactPhase::Enter: return trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case ContactPhase::Stay: return trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
    case ContactPhase::Exit: return trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
  }
  return "";
}

void CallHook(Component& c, ContactPhase phase, Collider2D* other, const Collision2D* collision) {
  switch (phase) {
    case ContactPhase::Enter:
      if (collision) c.OnCollisionEnter2D(*collision);
      else c.OnTriggerEnter2D(other);
      break;
    case ContactPhase::Stay:
      if (collision) c.OnCollisionStay2D(*collision);
      else c.OnTriggerStay2D(other);
      break;
    case ContactPhase::Exit:
      if (collision) c.OnCollisionExit2D(*collision);
      else c.OnTriggerExit2D(other);
      break;
  }
}

// One side of one event: the receiving collider, the other, and the body
// object whose components hear about it too.
struct Side {
  int index;  // 0 low, 1 high
  std::uint64_t ownId;
  std::uint64_t otherId;
  Ref<GameObject> bodyObject;
};

// The receiver's view of a solid contact: normals point towards it and the
// velocity is the other's relative to it.
Collision2D MakeCollision(const ContactEvent& e, const Side& side, Collider2D* own, Collider2D* other) {
  Collision2D collision;
  collision.collider = other;
  collision.otherCollider = own;
  collision.gameObject = other->gameObject();
  collision.rigidbody = other->destroyed() ? nullptr : other->attachedRigidbody();
  collision.otherRigidbody = own->attachedRigidbody();
  float sign = side.index == 0 ? 1.0f : -1.0f;
  collision.relativeVelocity = e.info.highVelocityRelativeToLow * sign;
  if (e.phase != ContactPhase::Exit)
    for (ContactPoint2D p : e.info.points) {
      p.normal = p.normal * sign;
      collision.contacts.push_back(p);
    }
  return collision;
}

void DispatchSide(PhysicsWorld::Impl& world, Engine& engine, const ContactEvent& e, const Side& side) {
  if (!e.sides[side.index]) return;
  if (e.phase == ContactPhase::Stay && !world.tracker.HasEntered(e.key, side.index)) return;
  // Looked up again before every call: an earlier handler may have
  // unloaded a scene and freed either collider.
  Collider2D* own = nullptr;
  Collider2D* other = nullptr;
  auto stillValid = [&] {
    own = world.ColliderMemory(side.ownId);
    other = world.ColliderMemory(side.otherId);
    if (!own || !other || !physics_detail::TakesPart(own)) return false;
    // An Exit goes to the side still taking part; the other may be gone.
    return e.phase == ContactPhase::Exit || physics_detail::TakesPart(other);
  };
  if (!stillValid()) return;
  if (e.phase == ContactPhase::Enter) world.tracker.MarkEntered(e.key, side.index);

  FrameHook hook = HookOf(e.phase, e.key.trigger);
  std::vector<Ref<GameObject>> receivers{Ref<GameObject>(own->gameObject())};
  if (side.bodyObject && side.bodyObject.get() != own->gameObject()) receivers.push_back(side.bodyObject);
  for (const Ref<GameObject>& receiver : receivers) {
    GameObject* obj = receiver.get();
    if (!obj) continue;
    std::vector<Ref<Component>> components;
    for (auto& c : obj->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      if (!ref || !ref->isActiveAndEnabled()) continue;
      if (!ref->hasStarted()) engine.FlushStarts();  // added by an earlier handler
      if (!ref || !ref->hasStarted() || !ref->isActiveAndEnabled()) continue;
      // A class that leaves the hook to Component would hear nothing.
      if (!ref->typeInfo().frameHooks.MayRun(hook, *ref.get())) continue;
      if (!stillValid()) continue;
      Component* comp = ref.get();
      if (e.key.trigger) {
        engine.SafeCall(*comp, HookName(e.phase, true), [&] { CallHook(*comp, e.phase, other, nullptr); });
      } else {
        Collision2D collision = MakeCollision(e, side, own, other);
        engine.SafeCall(*comp, HookName(e.phase, false), [&] { CallHook(*comp, e.phase, other, &collision); });
      }
    }
  }
}

}  // namespace

Collider2D* PhysicsWorld::Impl::ColliderMemory(std::uint64_t id) const {
  auto k = kept.find(id);
  if (k != kept.end()) return k->second.collider;
  auto it = colliders.find(id);
  return it == colliders.end() ? nullptr : it->second.collider;
}

void PhysicsWorld::Impl::Keep(Collider2D& c) {
  physics_detail::KeptCollider& k = kept[c.instanceId()];
  if (k.collider) return;
  k.collider = &c;
  if (auto self = c.weak_from_this().lock()) k.holds.push_back(self);
  for (GameObject* o = c.gameObject(); o; o = o->parent())
    if (auto held = o->weak_from_this().lock()) k.holds.push_back(held);
}

void PhysicsWorld::Impl::ReleaseKept() {
  // Releasing may run destructors that call back into the world: let go of
  // the map first.
  auto dying = std::move(kept);
  kept.clear();
  dying.clear();
}

void PhysicsWorld::Impl::Dispatch(const std::vector<ContactEvent>& events) {
  if (events.empty() || !Engine::exists()) return;
  Engine& engine = Engine::current();
  engine.FlushStarts();  // no contact reaches an unstarted component
  for (const ContactEvent& e : events) {
    Side sides[2] = {{0, e.key.low, e.key.high, e.info.lowBodyObject},
                     {1, e.key.high, e.key.low, e.info.highBodyObject}};
    for (const Side& side : sides) {
      if (shutdown) return;
      DispatchSide(*this, engine, e, side);
    }
  }
}

}  // namespace eng
