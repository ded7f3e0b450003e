#include "engine/core/object_copy.h"

#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/reflect.h"

namespace eng {

namespace {
class MapCloneContext : public CloneContext {
 public:
  std::unordered_map<Object*, Object*> map;
  Object* Map(Object* original) override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};
}  // namespace

// Copies the tree shape, names, tags, flags, transforms and components, and
// records every original-to-copy pair; fields are copied afterwards, once the
// whole map exists. Recursive by hand rather than through the subtree
// visitor: it builds the copy's tree alongside the walk.
std::shared_ptr<GameObject> Engine::ObjectCopy::CopyTree(GameObject& src, CloneContext& cloneCtx,
                                                         ComponentPairs& comps) {
  auto& ctx = static_cast<MapCloneContext&>(cloneCtx);
  auto dst = std::make_shared<GameObject>(src.name());
  ctx.map[&src] = dst.get();
  dst->setTag(src.tag());
  if (!src.activeSelf()) dst->SetActive(false);
  Transform& t = dst->transform();
  t.setLocalPosition(src.transform().localPosition());
  t.setLocalRotation(src.transform().localRotation());
  t.setLocalScale(src.transform().localScale());
  for (auto& c : src.components()) {
    if (c->destroyed()) continue;
    const TypeInfo& info = c->typeInfo();
    if (!info.create) continue;
    auto copy = info.create();
    if (!c->enabled()) copy->setEnabled(false);
    ctx.map[c.get()] = copy.get();
    comps.emplace_back(c.get(), copy.get());
    // Attached directly: the copy is detached, so nothing wakes yet.
    copy->gameObject_ = dst.get();
    dst->components_.push_back(copy);
    HierarchyRevision::Bump();
  }
  for (auto& ch : src.children()) {
    if (ch->destroyed()) continue;
    auto childCopy = CopyTree(*ch, cloneCtx, comps);
    childCopy->parent_ = dst.get();
    dst->children_.push_back(childCopy);
    HierarchyRevision::Bump();
  }
  return dst;
}

std::shared_ptr<GameObject> Engine::ObjectCopy::CloneDetached(GameObject& original) {
  MapCloneContext ctx;
  ComponentPairs comps;
  auto copy = CopyTree(original, ctx, comps);
  for (auto& [src, dst] : comps)
    for (const auto& f : src->typeInfo().fields.fields) f.copy(*src, *dst, ctx);
  return copy;
}

void Engine::ObjectCopy::ClearPrototypeFlag(GameObject& root) {
  root.ForEachInSubtree([](GameObject& o) { o.prototype_ = false; });
  HierarchyRevision::Bump();
}

void Engine::ObjectCopy::PlaceDetached(GameObject& copy, GameObject* parent, Vec3 position, float rotation) {
  // The parent is borrowed for the world-to-local conversion only: the copy
  // stays out of the parent's child list.
  copy.parent_ = parent;
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  copy.parent_ = nullptr;
  HierarchyRevision::Bump();
}

}  // namespace eng
