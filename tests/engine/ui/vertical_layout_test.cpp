// VerticalLayout: children stacked from the top edge in sibling order.
#include <gtest/gtest.h>

#include "engine/ui/vertical_layout.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

class VerticalLayoutTest : public test::UiTest {
 protected:
  // A 200x300 column centred on the 400x300 canvas (canvas y 0..300).
  GameObject* MakeColumn(float spacing, float paddingTop) {
    GameObject* column = CreateObject("column", MakeCanvas());
    auto* rt = column->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 300};
    auto* stack = column->AddComponent<VerticalLayout>();
    stack->spacing = spacing;
    stack->paddingTop = paddingTop;
    return column;
  }
  // A child made at local position zero, as code makes them.
  GameObject* MakeChild(GameObject* column, const std::string& name, float height, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = CreateObject(name, column);
    auto* rt = o->AddComponent<RectTransform>();
    rt->pivot = pivot;
    rt->sizeDelta = {100, height};
    return o;
  }
  // Top and bottom edges in canvas space, from a fresh layout.
  std::pair<float, float> TopBottom(GameObject* o) {
    Quad q;
    EXPECT_TRUE(ui().ScreenQuad(o, q));
    return {kH - q[2].y, kH - q[0].y};
  }
};

TEST_F(VerticalLayoutTest, StacksChildrenInSiblingOrderWithPaddingAndSpacing) {
  GameObject* column = MakeColumn(10, 5);
  GameObject* logo = MakeChild(column, "logo", 60);
  GameObject* row1 = MakeChild(column, "row1", 20, {0, 1});  // pivots do not change the stacking
  GameObject* row2 = MakeChild(column, "row2", 30, {1, 0});
  EXPECT_EQ(TopBottom(logo), (std::pair<float, float>{295, 235}));
  EXPECT_EQ(TopBottom(row1), (std::pair<float, float>{225, 205}));
  EXPECT_EQ(TopBottom(row2), (std::pair<float, float>{195, 165}));
  // x is the child's own: centred pivots stay on the column's centre line.
  EXPECT_FLOAT_EQ(logo->transform().position().x, 200);
}

TEST_F(VerticalLayoutTest, InactiveChildrenAndPlainObjectsTakeNoPlaceAndActivationRestacks) {
  GameObject* column = MakeColumn(0, 0);
  GameObject* first = MakeChild(column, "first", 50);
  CreateObject("plain", column);  // no RectTransform
  GameObject* second = MakeChild(column, "second", 40);
  first->SetActive(false);
  EXPECT_EQ(TopBottom(second), (std::pair<float, float>{300, 260}));
  first->SetActive(true);
  EXPECT_EQ(TopBottom(first), (std::pair<float, float>{300, 250}));
  EXPECT_EQ(TopBottom(second), (std::pair<float, float>{250, 210}));
}

TEST_F(VerticalLayoutTest, StretchedChildrenTakeTheirHeightFromTheColumn) {
  GameObject* column = MakeColumn(0, 0);
  GameObject* half = CreateObject("half", column);
  auto* rt = half->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0.25f};
  rt->anchorMax = {1, 0.75f};
  rt->sizeDelta = {0, 0};  // 150 high in the 300-high column
  GameObject* below = MakeChild(column, "below", 20);
  EXPECT_EQ(TopBottom(half), (std::pair<float, float>{300, 150}));
  EXPECT_EQ(TopBottom(below), (std::pair<float, float>{150, 130}));
}

TEST_F(VerticalLayoutTest, AlignMiddleCentresTheWholeStackBelowThePadding) {
  GameObject* column = MakeColumn(10, 20);
  column->GetComponent<VerticalLayout>()->alignMiddle = true;
  GameObject* a = MakeChild(column, "a", 50);
  GameObject* b = MakeChild(column, "b", 30);
  // 90 high in the 280 below the padding: 95 above it and 95 below.
  EXPECT_EQ(TopBottom(a), (std::pair<float, float>{185, 135}));
  EXPECT_EQ(TopBottom(b), (std::pair<float, float>{125, 95}));
}

TEST_F(VerticalLayoutTest, DisabledLayoutLeavesChildrenWhereTheyAre) {
  GameObject* column = MakeColumn(0, 0);
  column->GetComponent<VerticalLayout>()->setEnabled(false);
  GameObject* a = MakeChild(column, "a", 20);
  GameObject* b = MakeChild(column, "b", 20);
  EXPECT_EQ(TopBottom(a), (std::pair<float, float>{160, 140}));
  EXPECT_EQ(TopBottom(b), (std::pair<float, float>{160, 140}));
}

}  // namespace
}  // namespace eng
