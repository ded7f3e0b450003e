// RectTransform layout, the Transform mirror, offsets and CanvasScaler.
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

using test::FrameProbe;

// Most checks here compare boxes in canvas units, with y running up, so expected values can be
// worked out from anchors, pivot and size on a 400x300 canvas. Changes to a RectTransform are
// followed either by a direct box reading or by a frame.
class RectTransformTest : public test::UiTest {
 protected:
  // The element's rect in canvas space (x0, y0, x1, y1) from its screen quad.
  std::array<float, 4> CanvasBox(GameObject* o) {
    Quad q;
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(ui().ScreenQuad(o, q));
    // Corner 0 is the bottom left and corner 2 the top right. Screen y runs down, so a bottom edge
    // at screen row 175 becomes canvas y 125.
    return {q[0].x, kH - q[0].y, q[2].x, kH - q[2].y};
  }
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeDeltaPlaceTheRect) {
  // The size is the anchors' span plus sizeDelta, and the pivot sits at its share of that span
  // plus the position. In the fourth row the anchors span 0 x 300, which gives 30 x 200; the pivot
  // lands at (395, 150), so the box is x 365..395, y 50..250.
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    std::array<float, 4> box;  // x0 y0 x1 y1 in canvas units
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125, 250, 175}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 390, 290}},
      {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {10, 270, 60, 290}},
      {{1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {30, -100}, {365, 50, 395, 250}},
      {{0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {100, 5, 300, 45}},
  };
  GameObject* canvas = MakeCanvas();
  for (const Case& c : cases) {
    GameObject* o = CreateObject("e", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.sizeDelta;
    auto box = CanvasBox(o);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], c.box[i], 1e-3) << "case box[" << i << "]";
    EXPECT_FLOAT_EQ(rt->rect().width, c.box[2] - c.box[0]);
    // The element is removed and a frame run before the next case, so that cases do not meet on
    // the shared canvas.
    Destroy(o);
    Frames(1);
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentAndTheTransformMirrorsThePivot) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = CreateObject("parent", canvas);
  auto* prt = parent->AddComponent<RectTransform>();
  prt->sizeDelta = {100, 100};  // centred: canvas 150..250 x 100..200
  GameObject* child = MakeElement(parent, "child", {10, 10}, {20, 20});
  auto box = CanvasBox(child);
  // The parent's bottom-left corner is (150, 100), and the child's offset of (10, 10) counts from
  // there.
  EXPECT_EQ(box, (std::array<float, 4>{160, 110, 180, 130}));
  // The Transform mirrors the pivot's place in the parent's space.
  EXPECT_EQ(parent->transform().localPosition(), (Vec3{200, 150, 0}));
  // The child's pivot is its corner at (160, 110) and the parent's is its centre at (200, 150);
  // the difference is (-40, -40).
  EXPECT_EQ(child->transform().localPosition(), (Vec3{-40, -40, 0}));
  // The Transform's scale applies about the pivot, to the subtree too.
  parent->transform().setLocalScale({2, 2, 1});
  EXPECT_EQ(CanvasBox(parent), (std::array<float, 4>{100, 50, 300, 250}));
  // Doubling about (200, 150) moves the child's corner from 40 to 80 units away, to (120, 70), and
  // makes its 20 x 20 size 40 x 40.
  EXPECT_EQ(CanvasBox(child), (std::array<float, 4>{120, 70, 160, 110}));
}

TEST_F(RectTransformTest, OffsetsReadAndWriteTheCornerDistances) {
  GameObject* canvas = MakeCanvas();
  // The same offsets must give the same box for each pivot; only the stored position differs.
  for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{1, 0.25f}}) {
    GameObject* o = CreateObject("e", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = pivot;
    rt->SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));
    // The offsets count from the anchor corners, here the canvas's own: 400 - 30 = 370 and 300 -
    // 40 = 260.
    EXPECT_EQ(CanvasBox(o), (std::array<float, 4>{10, 20, 370, 260}));
    Destroy(o);
    Frames(1);
  }
}

TEST_F(RectTransformTest, ThePivotCanBePutAtAWorldPointOrALocalXAndStaysThere) {
  // Under the root canvas or under a parent moved, scaled and rotated; each
  // element's anchoredPosition is changed after the last layout pass first,
  // so a stale mirror would put it in the wrong place.
  struct Case {
    const char* name;
    bool underParent;
    Vec2 anchorMin, anchorMax, pivot;
    Vec2 world;
  } cases[] = {
      {"root centred", false, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 250}},
      {"root corner anchors", false, {1, 0}, {1, 0}, {0, 1}, {390, 10}},
      {"root stretched", false, {0, 0}, {1, 1}, {0.25f, 0.75f}, {100, 100}},
      {"parent scaled", true, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {230, 180}},
      {"parent scaled, stretched", true, {0, 0.5f}, {1, 0.5f}, {1, 0}, {120, 60}},
  };
  GameObject* canvas = MakeCanvas();
  GameObject* parent = MakeElement(canvas, "parent", {120, 90}, {100, 60});
  // Uneven scale together with rotation, so a conversion that leaves out either one misses the
  // target point.
  parent->transform().setLocalScale({2, 0.5f, 1});
  parent->transform().setLocalRotation(30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = MakeElement(c.underParent ? parent : canvas, "e", {15, -5}, {20, 10});
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    Frames(1);
    // No frame runs between this change and the call below, so the Transform still holds the old
    // place.
    rt->anchoredPosition += Vec2{7, -3};
    // Kept for the check at the end: moving the pivot must not resize the element, stretched or
    // not.
    const Vec2 size = rt->sizeDelta;
    rt->SetPivotWorldPosition(c.world);
    // Pass 0 looks right after the call, pass 1 after another frame. A position written only to
    // the Transform would not outlast the layout.
    for (int pass = 0; pass < 2; ++pass) {
      const Vec3 at = o->transform().position();
      EXPECT_NEAR(at.x, c.world.x, 1e-3) << "pass " << pass;
      EXPECT_NEAR(at.y, c.world.y, 1e-3) << "pass " << pass;
      Frames(1);
    }
    const Vec3 before = o->transform().localPosition();
    // A step of 12 in the parent's space. The parent is turned by 30 degrees, so this is not a
    // step along world x.
    rt->SetPivotLocalX(before.x - 12);
    Frames(1);
    EXPECT_NEAR(o->transform().localPosition().x, before.x - 12, 1e-3);
    EXPECT_NEAR(o->transform().localPosition().y, before.y, 1e-3);
    EXPECT_EQ(rt->sizeDelta, size);
    Destroy(o);
    Frames(1);
  }
}

TEST_F(RectTransformTest, ANegativeWidthIsKeptAndDrawsAndHitsNothing) {
  GameObject* canvas = MakeCanvas();
  // Were the negative width mirrored, the image would cover x 50..100. The hit tests below probe
  // that side at x 75 and the other side at x 125.
  Image* img = MakeImage(canvas, "neg", {100, 100}, {-50, 40}, {1, 0, 0, 1});
  Image* flat = MakeImage(canvas, "flat", {200, 100}, {60, -1}, {1, 0, 0, 1});
  Frames(1);
  auto* rt = img->gameObject()->GetComponent<RectTransform>();
  EXPECT_EQ(rt->sizeDelta, (Vec2{-50, 40}));
  EXPECT_FLOAT_EQ(rt->rect().width, -50);
  EXPECT_FLOAT_EQ(flat->gameObject()->GetComponent<RectTransform>()->rect().height, -1);
  FrameProbe frame(render());
  // The images are pure red, so a single drawn pixel of either would be counted anywhere on the
  // screen.
  EXPECT_EQ(frame.Count(0, 0, kW, kH, [](Pixel p) { return p.r > 100; }), 0);
  EXPECT_EQ(TopName({75, 120}), "");
  EXPECT_EQ(TopName({125, 120}), "");
  EXPECT_EQ(TopName({230, 100}), "");
}

TEST_F(RectTransformTest, CanvasScalerTurnsAReferenceResolutionIntoAScale) {
  // On a 400 wide screen a reference width of 800 gives 0.5, and on 300 rows a height of 300 gives
  // 1. Match 0 takes the first, match 1 the second, and 0.5 their geometric mean, sqrt(0.5 * 1) =
  // 0.7071.
  struct Case {
    ScaleMode mode;
    float factor;
    Vec2 reference;
    float match;
    float expected;
  } cases[] = {
      {ScaleMode::ConstantPixelSize, 2, {800, 600}, 0, 2},
      {ScaleMode::ScaleWithScreenSize, 1, {800, 600}, 0, 0.5f},
      {ScaleMode::ScaleWithScreenSize, 1, {800, 300}, 0, 0.5f},
      {ScaleMode::ScaleWithScreenSize, 1, {800, 300}, 1, 1},
      {ScaleMode::ScaleWithScreenSize, 1, {800, 300}, 0.5f, 0.70710678f},
      {ScaleMode::ScaleWithScreenSize, 1, {0, 300}, 0.5f, 1},  // broken: 1
      {ScaleMode::ConstantPixelSize, -3, {800, 600}, 0, 1},    // broken: 1
  };
  GameObject* canvas = MakeCanvas();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  GameObject* centred = CreateObject("centred", canvas);
  centred->AddComponent<RectTransform>()->sizeDelta = {100, 100};
  for (const Case& c : cases) {
    scaler->uiScaleMode = c.mode;
    scaler->scaleFactor = c.factor;
    scaler->referenceResolution = c.reference;
    scaler->matchWidthOrHeight = c.match;
    // No frame runs after the fields change, so the factor has to follow them at once.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.expected, 1e-5);
    Quad q;
    ASSERT_TRUE(ui().ScreenQuad(centred, q));
    // Corners 0 and 1 are the ends of the bottom edge: at a factor of 0.5 the 100 units come out
    // 50 pixels wide.
    EXPECT_NEAR(q[1].x - q[0].x, 100 * c.expected, 1e-3);  // canvas units are scaled
    EXPECT_NEAR((q[0].x + q[1].x) / 2, kW / 2.0f, 1e-3);   // and the layout still centres
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CanvasScaler"));
}

}  // namespace
}  // namespace eng
