#pragma once
// BlockWallBroken1: fills its own level rectangle with a grid of breakable
// wall elements at its start step.
//
// Its own picture (a SpriteRenderer on its object, the outline shown while
// editing) is hidden. elementW and elementH are wallElement's rectangle size;
// columns = (own width truncated to an integer) / (elementW truncated), rows
// likewise with heights, by integer division, so what does not fit stays
// empty on the right and at the top. For each column i, and within it each
// row j from 0, a copy of wallElement becomes the builder's child at local
// position ((i + 0.5) * elementW - own width / 2, (j + 0.5) * elementH -
// own height / 2), then moves under the builder's own parent keeping its
// world placement: the elements tile the rectangle from its lower left
// corner and end up as the builder's siblings.
//
// Contracts: wallElement is a level rectangle whose local scale is that of
// the builder's children (1: it takes the builder's 0.01 world scale). A
// missing template or rectangle, or an element under one unit wide or high,
// logs one warning naming the builder and builds nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class BlockWallBroken1 : public eng::Component {
  ENG_COMPONENT(BlockWallBroken1)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("wallElement", &T::wallElement);
  }

  void Start() override;

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> wallElement;  // a level rectangle template

  // --- Run-time fields ----------------------------------------------------
  float elementW = 0;
  float elementH = 0;
  int elementsCountX = 0;
  int elementsCountY = 0;

 private:
  // True when the own and element sizes allow a grid; sets the counts.
  bool MeasureGrid(eng::Vec2& ownSize);
  void PlaceElement(int column, int row, eng::Vec2 ownSize);
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
