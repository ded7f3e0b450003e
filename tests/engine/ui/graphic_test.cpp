// What UI graphics draw: colour, canvas-group alpha, fills, text fitting and
// wrapping in its rect, and the animation hooks.
#include <gtest/gtest.h>

#include "engine/core/visual.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

using test::FrameProbe;
using test::Near;

// Renders small UI scenes and samples the finished frame, or asks Text for its layout directly.
// The drawing tests build a canvas, run Frames(1) and only then make a FrameProbe; after a
// property changes, another frame and a new probe are needed. Canvas points count y upwards from
// the bottom while frame rows count downwards, so At flips y: canvas y 50 reads row kH - 50. Calls
// to f.Count take frame rows directly and have to do that flip themselves.
class GraphicTest : public test::UiTest {
 protected:
  // Screen-space probe at a canvas point.
  Pixel At(const FrameProbe& f, float x, float y) { return f.At(static_cast<int>(x), static_cast<int>(kH - y)); }
};

TEST_F(GraphicTest, CanvasGroupAlphaMultipliesDownTheTree) {
  GameObject* canvas = MakeCanvas();
  Image* outer = MakeImage(canvas, "outer", {0, 0}, {200, 100});
  // Placed 100 into its parent, it covers canvas x 100 to 200, the right half of outer. The left
  // half shows outer alone.
  Image* inner = MakeImage(outer->gameObject(), "inner", {100, 0}, {100, 100});
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // The groups multiply, 0.5 * 0.5 = 0.25, so the inner image is fainter than either alpha alone
  // would make it.
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Frames(1);
  FrameProbe f(render());
  // White over the black default background: the alpha shows as grey.
  EXPECT_TRUE(Near(At(f, 50, 50), 128, 128, 128, 3));
  // 0.25 * 255 + 0.75 * 128 is about 160.
  EXPECT_TRUE(Near(At(f, 150, 50), 160, 160, 160, 3));  // 0.25 over the 0.5 grey of outer
  EXPECT_TRUE(Near(At(f, 250, 50), 0, 0, 0, 0));
}

TEST_F(GraphicTest, FilledImagesShowOnlyTheirFillAmount) {
  GameObject* canvas = MakeCanvas();
  Image* img = MakeImage(canvas, "bar", {0, 0}, {200, 100}, {1, 0, 0, 1});
  img->type = ImageType::Filled;
  // Each row names a point just inside the filled part and one just outside. Origin 0 fills from
  // the left or bottom, 1 from the right or top. With 0.25 of a 200-wide bar the edge lies at x 50
  // from the left, so 40 is lit and 60 dark; from the right it lies at 150, so 160 is lit and 140
  // dark.
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Vec2 lit, dark;
  } cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {40, 50}, {60, 50}},
      {FillMethod::Horizontal, 1, 0.25f, {160, 50}, {140, 50}},
      {FillMethod::Vertical, 0, 0.5f, {100, 40}, {100, 60}},
      {FillMethod::Vertical, 1, 0.5f, {100, 60}, {100, 40}},
      {FillMethod::Horizontal, 0, 7.0f, {199, 50}, {210, 50}},  // clamped to 1
  };
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    Frames(1);
    FrameProbe f(render());
    EXPECT_GT(At(f, c.lit.x, c.lit.y).r, 200) << c.amount << " origin " << c.origin;
    EXPECT_LT(At(f, c.dark.x, c.dark.y).r, 20) << c.amount << " origin " << c.origin;
  }
  // An amount of zero must leave no red anywhere, so the whole screen is counted instead of one
  // point.
  img->fillAmount = 0;
  Frames(1);
  FrameProbe f(render());
  EXPECT_EQ(f.Count(0, 0, kW, kH, [](Pixel p) { return p.r > 20; }), 0);
}

TEST_F(GraphicTest, ASpriteImageTakesItsNativeSizeAndANullSpriteDrawsItsColour) {
  GameObject* canvas = MakeCanvas();
  Image* img = MakeImage(canvas, "icon", {0, 0}, {10, 10}, {0, 0, 1, 1});
  Frames(1);
  {
    FrameProbe f(render());
    EXPECT_TRUE(Near(At(f, 5, 5), 0, 0, 255, 0));
  }
  img->sprite = Sprite::MakePlaceholder("p", PlaceholderArt{PlaceholderShape::Rect, {1, 1, 0, 1}, 64, 32, ""});
  // White leaves the sprite's own yellow unchanged; the blue set above was there to colour the
  // image without a sprite.
  img->color = Color::White();
  img->SetNativeSize();
  EXPECT_EQ(img->gameObject()->GetComponent<RectTransform>()->sizeDelta, (Vec2{64, 32}));
  Frames(1);
  FrameProbe f(render());
  // This point lies outside the old 10 x 10 rect, so it is yellow only if the new size reached the
  // drawing. The next one is just past the 64-pixel width.
  EXPECT_TRUE(Near(At(f, 32, 16), 255, 255, 0));
  EXPECT_TRUE(Near(At(f, 70, 16), 0, 0, 0, 0));
}

TEST_F(GraphicTest, TextBestFitUsesTheLargestSizeThatFitsTheRect) {
  GameObject* canvas = MakeCanvas();
  Text* t = MakeElement(canvas, "title", {0, 0}, {200, 50})->AddComponent<Text>();
  t->text = "Продолжить";
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 90;
  TextLayout layout;
  int lines = 0;
  // Layout returns the font size it chose and fills in the layout and the number of visible lines.
  // The size must equal a direct BestFitSize call with wrapping on.
  int size = t->Layout({200, 50}, 1, layout, lines);
  EXPECT_EQ(size, BestFitSize(t->text, TextLayoutSettings{}, 8, 90, {200, 50}, true));
  EXPECT_GT(size, 14);
  EXPECT_LE(layout.Height(), 50);
  EXPECT_LE(layout.Width(), 200);
  // A scaled canvas rasterises at the screen size: twice the pixels.
  int scaled = t->Layout({400, 100}, 2, layout, lines);
  // Doubling both rect and scale should about double the size. The slack of 2 allows for
  // whole-pixel sizes: if size were 30, 58 would still pass.
  EXPECT_GE(scaled, 2 * size - 2);
}

TEST_F(GraphicTest, CjkTextWrapsIntoSeveralLinesInsideItsRect) {
  GameObject* canvas = MakeCanvas();
  Text* t = MakeElement(canvas, "story", {20, 100}, {120, 150})->AddComponent<Text>();
  t->text = "猫の島へようこそ。冒険が始まります";
  t->fontSize = 20;
  t->color = Color::White();
  Frames(1);
  TextLayout layout;
  int visible = 0;
  // Same rect size and scale as the drawn element, so the line count and line height match what is
  // on screen.
  t->Layout({120, 150}, 1, layout, visible);
  ASSERT_GE(visible, 2);
  FrameProbe f(render());
  // Ink on every visible line, all inside the rect.
  for (int line = 0; line < visible; ++line) {
    // The rect spans canvas y 100 to 250, so its top edge is frame row kH - 250 and each line
    // starts one lineHeight further down.
    int top = static_cast<int>(kH - 250 + line * layout.lineHeight);
    EXPECT_GT(f.Count(20, top, 140, top + static_cast<int>(layout.lineHeight), [](Pixel p) { return p.r > 128; }), 30)
        << "line " << line;
  }
  // The rect ends at x 140 and, at the bottom, at row kH - 100. Both counts start one pixel beyond
  // that edge, so ink there means the text spilled out.
  EXPECT_EQ(f.Count(141, 0, kW, kH, [](Pixel p) { return p.r > 128; }), 0);
  EXPECT_EQ(f.Count(0, kH - 99, kW, kH, [](Pixel p) { return p.r > 128; }), 0);
}

TEST_F(GraphicTest, TruncatedTextDrawsOnlyTheLinesThatFit) {
  GameObject* canvas = MakeCanvas();
  Text* t = MakeElement(canvas, "t", {0, 0}, {300, 30})->AddComponent<Text>();
  t->text = "one\ntwo\nthree";
  TextLayout layout;
  int visible = 0;
  // By default, lines that do not fit the 30-pixel height are left out of the visible count;
  // Overflow below counts all three.
  t->Layout({300, 30}, 1, layout, visible);
  EXPECT_EQ(visible, 1);
  t->verticalOverflow = VerticalWrapMode::Overflow;
  t->Layout({300, 30}, 1, layout, visible);
  EXPECT_EQ(visible, 3);
}

TEST_F(GraphicTest, AnimatorsDriveColourAndSpriteThroughVisualTarget) {
  GameObject* canvas = MakeCanvas();
  Image* img = MakeImage(canvas, "img", {0, 0}, {10, 10});
  auto* sr = CreateObject("sprite")->AddComponent<SpriteRenderer>();
  // Both components are handled as plain Component pointers and cast to VisualTarget, so one loop
  // covers the UI image and the world sprite.
  for (Component* c : std::initializer_list<Component*>{img, sr}) {
    auto* target = dynamic_cast<VisualTarget*>(c);
    ASSERT_NE(target, nullptr);
    target->setVisualColor({0.5f, 0.25f, 1, 0.75f});
    EXPECT_EQ(target->visualColor(), (Color{0.5f, 0.25f, 1, 0.75f}));
    target->setVisualSprite("coin");
  }
  ASSERT_NE(img->sprite, nullptr);
  EXPECT_EQ(img->sprite->id(), "coin");
  EXPECT_EQ(sr->sprite->id(), "coin");
  img->setVisualSprite("");
  EXPECT_EQ(img->sprite, nullptr);
}

TEST_F(GraphicTest, OverlayCanvasesDrawOverTheWorld) {
  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->backgroundColor = Color::Black();
  cam->orthographicSize = 1.5f;  // the 400 px sprite covers the screen
  auto* sr = CreateObject("world")->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::MakePlaceholder("w", PlaceholderArt{PlaceholderShape::Rect, {1, 0, 0, 1}, 400, 400, ""});
  GameObject* canvas = MakeCanvas();
  // If hierarchy order decided, the sprite would now cover the canvas, so green at the centre
  // proves the overlay is drawn later.
  canvas->transform().SetSiblingIndex(0);  // earlier in the hierarchy than the sprite
  MakeImage(canvas, "ui", {150, 100}, {100, 100}, {0, 1, 0, 1});
  Frames(1);
  FrameProbe f(render());
  EXPECT_TRUE(Near(At(f, 200, 150), 0, 255, 0, 0));
  // Just outside the UI square, which starts at (150, 100): the world sprite shows here, so the
  // canvas covers only what its image covers.
  EXPECT_TRUE(Near(At(f, 140, 90), 255, 0, 0, 0));
}

// World-space canvases go in among the sprites: after every sprite of their
// sortingOrder, before those of a higher one (the view frame's posts draw
// over the coins).
TEST_F(GraphicTest, WorldCanvasesDrawAmongTheSpritesByTheirSortingOrder) {
  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->backgroundColor = Color::Black();
  cam->orthographicSize = 1.5f;  // 100 pixels per world unit, world (0, 0) at screen (200, 150)
  // Makes a square sprite with side in pixels, centred on a world position.
  auto sprite = [&](const char* name, Color c, int side, Vec3 at, int order) {
    auto* sr = CreateObject(name)->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::MakePlaceholder(name, PlaceholderArt{PlaceholderShape::Rect, c, side, side, ""});
    sr->sortingOrder = order;
    sr->transform().setPosition(at);
  };
  // Here size is in world units, used both as the canvas rect and for the image filling it: {2, 2}
  // is 200 pixels across at this camera size.
  auto worldCanvas = [&](const char* name, Color c, Vec2 size, Vec3 at, int order) {
    GameObject* canvas = CreateObject(name);
    auto* cv = canvas->AddComponent<Canvas>();
    cv->renderMode = RenderMode::WorldSpace;
    cv->sortingOrder = order;
    canvas->AddComponent<RectTransform>()->sizeDelta = size;
    canvas->transform().setPosition(at);
    MakeImage(canvas, std::string(name) + "_img", {0, 0}, size, c);
    canvas->transform().SetSiblingIndex(0);  // first in the hierarchy, so order alone decides
  };
  sprite("back", {1, 0, 0, 1}, 400, {0, 0, 0}, 0);      // the whole screen
  sprite("post", {0, 0, 1, 1}, 100, {1, 0, 0}, 10);     // screen x 250 to 350
  // Centred at screen x 250, it overlaps the back sprite and the whole post, so one row of samples
  // can compare each pair.
  worldCanvas("coin", {0, 1, 0, 1}, {2, 2}, {0.5f, 0, 0}, 5);    // screen x 150 to 350
  worldCanvas("badge", {1, 1, 0, 1}, {0.2f, 0.2f}, {1, 0, 0}, 10);  // on the post's middle
  Frames(1);
  FrameProbe f(render());
  EXPECT_TRUE(Near(At(f, 100, 150), 255, 0, 0, 0)) << "the back sprite alone";
  EXPECT_TRUE(Near(At(f, 175, 150), 0, 255, 0, 0)) << "the order-5 canvas over the order-0 sprite";
  // x 270 lies in both the coin and the post but left of the badge, which spans 290 to 310.
  EXPECT_TRUE(Near(At(f, 270, 150), 0, 0, 255, 0)) << "the order-10 sprite over the order-5 canvas";
  // All four overlap at x 300. The badge ties with the post at order 10, and the tie goes to the
  // canvas.
  EXPECT_TRUE(Near(At(f, 300, 150), 255, 255, 0, 0)) << "an order-10 canvas after the order-10 sprite";
}

}  // namespace
}  // namespace eng
