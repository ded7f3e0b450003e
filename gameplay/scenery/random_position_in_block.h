#pragma once
// RandomPositionInBlock: scatters counted copies of templates at random
// inside its own level rectangle when the scene starts (grass, stones).
//
// Target: with a ViewBlockAction on the same object, the child named (or at
// the path) nameParent under the block's objRealBlock, so the copies are
// shown and hidden with the block's content; otherwise this object. The
// target is moved to this object's world position; each copy becomes its
// child, first among its children (drawn behind its siblings), at a local
// position inside this rectangle: x in [-w / 2, w / 2], y in [-h / 2, h / 2]
// of the rectangle's sizeDelta. With randomColors, each copy's image or
// sprite takes one of them.
//
// Random draws per copy, in this order (tests force them): x, y, then the
// colour index when randomColors has entries. BackItems with Count below 1
// are skipped. Broken limits are warnings naming this object: no rectangle,
// or a view block whose objRealBlock or nameParent names nothing, skips the
// whole scatter; an item without a Sample is skipped; a coloured copy
// without an image keeps its colour.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

struct BackItem {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("Count", &T::Count);
    t.field("Sample", &T::Sample);
  }

  int Count = 0;
  eng::Ref<eng::GameObject> Sample;
};

class RandomPositionInBlock : public eng::Component {
  ENG_COMPONENT(RandomPositionInBlock)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("randomList", &T::randomList);
    t.field("randomColors", &T::randomColors);
    t.field("nameParent", &T::nameParent);
  }

  void Start() override;

  std::vector<BackItem> randomList;
  std::vector<eng::Color> randomColors;
  std::string nameParent;

 private:
  // The object the copies go under, or null after a warning.
  eng::GameObject* Target();
  void Place(eng::GameObject* sample, eng::GameObject* target, eng::Vec2 size);
  void Paint(eng::GameObject* copy);
  void Warn(const std::string& text) const;
};
