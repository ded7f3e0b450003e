#include "engine/core/frame_pass_lists.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/scene_set.h"
#include "engine/core/type_info.h"

namespace eng {

std::shared_ptr<const FramePassLists::List> FramePassLists::For(FrameHook hook, const Engine::SceneSet& scenes) {
  if (builtAt_ != HierarchyRevision::Current()) Rebuild(scenes);
  return lists_[Slot(hook)];
}

std::size_t FramePassLists::Slot(FrameHook hook) {
  return static_cast<std::size_t>(std::find(std::begin(kHooks), std::end(kHooks), hook) - std::begin(kHooks));
}

unsigned FramePassLists::HooksThatMayRun(const Component& c) {
  const FrameHookSet& set = c.typeInfo().frameHooks;
  unsigned hooks = 0;
  for (FrameHook hook : kHooks)
    if (set.MayRun(hook, c)) hooks |= static_cast<unsigned>(hook);
  return hooks;
}

void FramePassLists::Rebuild(const Engine::SceneSet& scenes) {
  // Sorted as plain (order, pointer) pairs: sorting the handles themselves
  // would move a weak pointer per swap.
  struct Entry {
    int order;
    unsigned hooks;  // the FrameHook bits whose call may do something
    Component* component;
  };
  std::uint64_t revision = HierarchyRevision::Current();
  std::vector<Entry> found;
  // Roots sit in a scene, so below an active root an object's own flag is
  // all that decides: no walk up the ancestors for every object.
  scenes.VisitObjects([&](GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return SubtreeWalk::SkipChildren;
    for (auto& c : o.components())
      if (c->enabled() && !c->destroyed()) found.push_back({c->typeInfo().executionOrder, HooksThatMayRun(*c), c.get()});
    return SubtreeWalk::Continue;
  });
  std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });

  for (std::size_t slot = 0; slot < kHookCount; ++slot) {
    auto list = std::make_shared<List>();
    for (const Entry& e : found)
      if (e.hooks & static_cast<unsigned>(kHooks[slot])) list->emplace_back(e.component);
    lists_[slot] = std::move(list);
  }
  builtAt_ = revision;
}

}  // namespace eng
