#pragma once
// ScaleMenu: stretches a menu layout for tablets.
//
// At its start step, on a tablet (IsTablet) or when `table` is set, the
// canvas scaler on its own object keeps its reference width and doubles its
// reference height; `start` and `select` keep the x of their anchored
// positions and move to y = -800; `cb` is stretched to its anchors with
// insets of 120 left and right, 100 at the bottom and 200 at the top.
// Otherwise nothing changes. It acts only then. A missing scaler or element
// is a warning and its part is skipped.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"

class ScaleMenu : public eng::Component {
  ENG_COMPONENT(ScaleMenu)
 public:
  static constexpr float TabletMenuY = -800;
  static constexpr float MinTabletSide = 800;        // pixels of the larger side
  static constexpr float MinTabletDiagonal = 7.5f;   // inches

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("start", &T::start);
    t.field("select", &T::select);
    t.field("cb", &T::cb);
    t.field("table", &T::table);
  }

  void Start() override;

  // True on an Android or iOS screen whose larger side has 800 pixels or
  // more and whose diagonal, from the reported dots per inch, is 7.5 inches
  // or more (in single precision). A reported dpi of 0 gives an endless
  // diagonal, so such a device counts as a tablet.
  static bool IsTablet();

  eng::Ref<eng::RectTransform> start;   // first menu element moved on tablets
  eng::Ref<eng::RectTransform> select;  // second menu element moved on tablets
  eng::Ref<eng::RectTransform> cb;      // panel given fixed insets on tablets
  bool table = false;                   // the tablet layout on any device

 private:
  void ApplyTabletLayout();
  void MoveDown(eng::RectTransform* element, const char* field);
};
