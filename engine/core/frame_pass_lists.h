#pragma once
// FramePassLists: the components each per-frame pass (FixedUpdate, Update,
// LateUpdate, OnGUI) calls, kept between passes.
//
// A list holds the enabled, not destroyed components on active objects of
// the kept set and the loaded scenes whose class overrides the pass's hook,
// by execution order, then in find order (scene_set.h). That is what a walk
// of the world would find at the start of the pass; the lists are walked for
// again only when the hierarchy revision (hierarchy_revision.h) has moved
// since they were made. A pass holds its list while it runs, so whatever the
// calls add, enable or remove shows from the next pass on; each call still
// re-checks its receiver.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/object.h"

namespace eng {

class FramePassLists {
 public:
  using List = std::vector<Ref<Component>>;

  // The list for hook as the world stands now.
  std::shared_ptr<const List> For(FrameHook hook, const Engine::SceneSet& scenes);

 private:
  static constexpr FrameHook kHooks[] = {FrameHook::FixedUpdate, FrameHook::Update, FrameHook::LateUpdate,
                                         FrameHook::OnGUI};
  static constexpr std::size_t kHookCount = std::size(kHooks);
  static std::size_t Slot(FrameHook hook);
  static unsigned HooksThatMayRun(const Component& c);
  void Rebuild(const Engine::SceneSet& scenes);

  std::uint64_t builtAt_ = 0;  // the hierarchy revision the lists were made at; 0: never
  std::array<std::shared_ptr<const List>, kHookCount> lists_;
};

}  // namespace eng
