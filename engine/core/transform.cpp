/*
 * Holds an object's local placement and derives world values from it on demand by walking up the
 * parents; no world matrix is cached. The parent, child and scene root links live in GameObject
 * and Scene, and SetParent and SetSiblingIndex edit them here. Pose changes are marked with a
 * growing stamp, changes of parent or sibling order with HierarchyRevision, so code that keeps
 * derived data can tell when it is out of date.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/hierarchy_revision.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene_set.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {
unsigned long long g_stampCounter = 0;
}

// One counter serves all transforms, so a later change has a higher stamp than every earlier one,
// whichever object it was made on.
void Transform::Touch() { stamp_ = ++g_stampCounter; }

unsigned long long Transform::LatestChangeStamp() { return g_stampCounter; }

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  Touch();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

Affine2 Transform::localMatrix() const {
  return Affine2::FromTRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::worldMatrix() const {
  Affine2 m = localMatrix();
  // Each parent goes on the left, so a point passes through the object's own matrix first and the
  // root's last.
  for (GameObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Vec2 p = worldMatrix().Apply({0, 0});
  float z = localPosition_.z;
  // Depth lies outside the 2D matrix: local z values simply add up, untouched by parents' rotation
  // or scale.
  for (GameObject* o = owner_->parent(); o; o = o->parent()) z += o->transform().localPosition_.z;
  return {p.x, p.y, z};
}

void Transform::setPosition(Vec3 p) {
  GameObject* parent = owner_->parent();
  if (!parent) {
    setLocalPosition(p);
    return;
  }
  Vec2 local = parent->transform().worldMatrix().Inverse().Apply(p.xy());
  // Inverse of position(): with the parent at z = 2, a wanted z of 5 is stored as 3.
  setLocalPosition({local.x, local.y, p.z - parent->transform().position().z});
}

float Transform::rotation() const {
  Vec2 t, s;
  float r;
  worldMatrix().Decompose(t, r, s);
  return r;
}

void Transform::setRotation(float degrees) {
  GameObject* parent = owner_->parent();
  // The difference is stored unwrapped: under a parent at 170, a wanted -170 is stored as -340,
  // which is the same heading.
  setLocalRotation(parent ? degrees - parent->transform().rotation() : degrees);
}

Vec2 Transform::lossyScale() const {
  Vec2 t, s;
  float r;
  worldMatrix().Decompose(t, r, s);
  return s;
}

GameObject* Transform::parent() const { return owner_->parent(); }

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
  GameObject* self = owner_;
  // Asking for the current parent changes nothing, not even the sibling order.
  if (newParent == self->parent_ || newParent == self) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == self) return;  // would make a cycle
  // World placement and active state must be read before the links change, since both depend on
  // the old parents.
  Affine2 world = worldMatrix();
  Vec3 worldPos = position();
  // The parent's or scene's list holds a shared reference that the detach below erases; this one
  // keeps the object alive until it is attached again.
  std::shared_ptr<GameObject> keep = std::static_pointer_cast<GameObject>(self->shared_from_this());
  bool wasActive = self->activeInHierarchy();
  Scene* oldScene = self->scene();

  // Detach.
  if (GameObject* old = self->parent_) {
    auto& v = old->children_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  } else if (self->scene_) {
    auto& v = self->scene_->roots_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  }
  self->parent_ = nullptr;
  self->scene_ = nullptr;

  // Attach.
  if (newParent) {
    newParent->children_.push_back(keep);
    self->parent_ = newParent;
  } else {
    // A new root stays in the scene it was in, or goes to the active scene if it had none. With
    // neither, it ends up in no list.
    Scene* target = oldScene;
    if (!target) {
      if (Engine* e = Engine::currentOrNull()) target = e->scenes().active();
    }
    if (target) {
      target->roots_.push_back(keep);
      self->scene_ = target;
    }
  }

  HierarchyRevision::Bump();

  if (worldPositionStays) {
    Affine2 parentWorld = newParent ? newParent->transform().worldMatrix() : Affine2{};
    // Solves parentWorld * local = world: for an unrotated, unscaled parent at x = 4, an object at
    // world x = 10 gets local x = 6.
    Affine2 local = parentWorld.Inverse() * world;
    Vec2 t, s;
    float r;
    local.Decompose(t, r, s);
    float parentZ = newParent ? newParent->transform().position().z : 0;
    // Written straight to the fields so that the whole move takes a single stamp, from the Touch
    // below.
    localPosition_ = {t.x, t.y, worldPos.z - parentZ};
    localRotation_ = r;
    localScale_ = {s.x, s.y, localScale_.z};
  }
  // Needed even when the local values are kept, because the world placement may still change. It
  // also keeps changeStamp from falling when the object leaves a parent with a higher stamp.
  Touch();
  // Runs last, when links, pose and stamp are final, and only if the new parents changed whether
  // the object is effectively active.
  if (wasActive != self->activeInHierarchy())
    if (Engine* e = Engine::currentOrNull()) Engine::Lifecycle::ActivateSubtree(*self, e->scheduler());
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

// Counts destroyed children that are still attached, which Find skips.
GameObject* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return owner_->children_[index].get();
}

// Matches one path segment per level among direct children and takes the first live match without
// backtracking: for "A/B" with two children named A, only the first is searched for B.
GameObject* Transform::Find(const std::string& nameOrPath) const {
  const GameObject* cur = owner_;
  size_t start = 0;
  while (cur) {
    size_t slash = nameOrPath.find('/', start);
    std::string part = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroyed() && c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    if (slash == std::string::npos) return const_cast<GameObject*>(next);
    cur = next;
    start = slash + 1;
  }
  return nullptr;
}

namespace {
// Returns the live list that holds o, not a copy, so SetSiblingIndex can edit it; null for an
// object with neither parent nor scene.
std::vector<std::shared_ptr<GameObject>>* SiblingList(GameObject* o) {
  if (o->parent()) return const_cast<std::vector<std::shared_ptr<GameObject>>*>(&o->parent()->children());
  if (Scene* s = o->scene()) return const_cast<std::vector<std::shared_ptr<GameObject>>*>(&s->rootObjects());
  return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto* list = SiblingList(owner_);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = SiblingList(owner_);
  if (!list) return;
  int cur = GetSiblingIndex();
  auto keep = (*list)[cur];
  list->erase(list->begin() + cur);
  // Clamped after the erase, so the index counts positions among the other siblings: in A, B, C,
  // moving A to 1 gives B, A, C, and moving it to 9 puts it last.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, keep);
  HierarchyRevision::Bump();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The highest stamp on the path to the root, because moving a parent moves its children: own stamp
// 4 under a parent stamped 9 gives 9.
unsigned long long Transform::changeStamp() const {
  unsigned long long s = stamp_;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) s = std::max(s, p->transform().stamp_);
  return s;
}

}  // namespace eng
