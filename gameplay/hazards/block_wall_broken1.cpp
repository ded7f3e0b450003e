/*
 * Derives a grid from two measured rectangles and stamps one template into each cell. MeasureGrid
 * must succeed first, since it sets the cell size and the counts that the loops and PlaceElement
 * read. When it fails, no copy is made, but the builder's own picture is already hidden.
 */
#include "gameplay/hazards/block_wall_broken1.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/camera/level_rect.h"

ENG_REGISTER_COMPONENT(BlockWallBroken1);

void BlockWallBroken1::Start() {
  if (auto* image = gameObject()->GetComponent<eng::SpriteRenderer>()) image->setEnabled(false);
  eng::Vec2 ownSize;
  if (!MeasureGrid(ownSize)) return;
  for (int i = 0; i < elementsCountX; ++i)
    for (int j = 0; j < elementsCountY; ++j) PlaceElement(i, j, ownSize);
}

bool BlockWallBroken1::MeasureGrid(eng::Vec2& ownSize) {
  const std::string user = "BlockWallBroken1 \"" + gameObject()->name() + "\"";
  auto own = LevelRect::SizeOf(gameObject(), user);
  auto element = LevelRect::SizeOf(wallElement.get(), user + " wallElement");
  if (!own || !element) {
    Warn("rect", "no rectangle to build in; no wall is built");
    return false;
  }
  elementW = element->x;
  elementH = element->y;
  // The grid divides by the element's whole units.
  if (elementW < 1 || elementH < 1) {
    Warn("size", "a wall element under one unit wide or high; no wall is built");
    return false;
  }
  ownSize = *own;
  // Width 100.8 with elementW 32 gives 100 / 32 = 3 columns.
  elementsCountX = static_cast<int>(own->x) / static_cast<int>(elementW);
  elementsCountY = static_cast<int>(own->y) / static_cast<int>(elementH);
  return true;
}

void BlockWallBroken1::PlaceElement(int column, int row, eng::Vec2 ownSize) {
  eng::GameObject* element = eng::Instantiate(wallElement.get(), gameObject());
  if (!element) return;
  // Measured from the rectangle's centre to the cell's centre: width 100 and elementW 32 put
  // columns 0, 1 and 2 at -34, -2 and 30.
  const float x = (static_cast<float>(column) + 0.5f) * elementW - ownSize.x * 0.5f;
  const float y = (static_cast<float>(row) + 0.5f) * elementH - ownSize.y * 0.5f;
  element->transform().setLocalPosition({x, y, 0});
  // Moved only after placing, because the local position is meant in the builder's space and not
  // in its parent's.
  element->transform().SetParent(gameObject()->parent(), true);
}

void BlockWallBroken1::Warn(const std::string& key, const std::string& text) {
  warned_(key, "BlockWallBroken1 \"" + gameObject()->name() + "\": " + text);
}
