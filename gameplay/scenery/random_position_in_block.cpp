/*
 * Runs once at start: it settles the parent for the copies, reads this object's rectangle, then
 * places each list entry's copies one by one. A missing parent or rectangle ends the scatter
 * before anything is drawn or moved.
 */
#include "gameplay/scenery/random_position_in_block.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/core/visual.h"
#include "engine/core/world.h"
#include "gameplay/camera/level_rect.h"
#include "gameplay/camera/view_block_action.h"

ENG_REGISTER_COMPONENT(RandomPositionInBlock);

void RandomPositionInBlock::Start() {
  eng::GameObject* target = Target();
  if (!target) return;
  const auto size = LevelRect::SizeOf(gameObject(), "RandomPositionInBlock on \"" + gameObject()->name() + "\"");
  if (!size) return;
  for (size_t i = 0; i < randomList.size(); ++i) {
    const BackItem& item = randomList[i];
    if (item.Count < 1) continue;
    if (!item.Sample) {
      Warn("randomList[" + std::to_string(i) + "] has no Sample; skipped");
      continue;
    }
    for (int n = 0; n < item.Count; ++n) Place(item.Sample.get(), target, *size);
  }
}

eng::GameObject* RandomPositionInBlock::Target() {
  auto* block = gameObject()->GetComponent<ViewBlockAction>();
  if (!block) return gameObject();
  eng::GameObject* real = block->objRealBlock.get();
  if (!real) {
    Warn("its view block has no objRealBlock; nothing is scattered");
    return nullptr;
  }
  eng::GameObject* target = real->transform().Find(nameParent);
  if (!target) Warn("nameParent \"" + nameParent + "\" names nothing under \"" + real->name() + "\"; nothing is scattered");
  return target;
}

void RandomPositionInBlock::Place(eng::GameObject* sample, eng::GameObject* target, eng::Vec2 size) {
  // Copies get local positions, so the parent must sit at this object's position for them to land
  // in this rectangle. Doing it here leaves the parent unmoved when no copy is placed.
  target->transform().setPosition(transform().position());
  eng::GameObject* copy = eng::Instantiate(sample, target);
  copy->transform().SetAsFirstSibling();
  // The rectangle is centred on the parent's origin: a width of 10 gives x from -5 to 5.
  const float x = eng::Random::Range(-size.x / 2, size.x / 2);
  const float y = eng::Random::Range(-size.y / 2, size.y / 2);
  copy->transform().setLocalPosition({x, y, 0});
  if (!randomColors.empty()) Paint(copy);
}

void RandomPositionInBlock::Paint(eng::GameObject* copy) {
  // The index is drawn before the search, so a copy without an image still uses up a draw.
  const int index = eng::Random::Range(0, static_cast<int>(randomColors.size()));
  // Only the first matching component on the copy itself is coloured; its children are not
  // searched.
  for (auto& c : copy->components()) {
    if (auto* visual = dynamic_cast<eng::VisualTarget*>(c.get())) {
      visual->setVisualColor(randomColors[static_cast<size_t>(index)]);
      return;
    }
  }
  Warn("a copy of \"" + copy->name() + "\" has no image to colour");
}

void RandomPositionInBlock::Warn(const std::string& text) const {
  eng::Log::Warning("RandomPositionInBlock on \"" + gameObject()->name() + "\": " + text);
}
