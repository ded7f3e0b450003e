// The renderer: headless frames read back by pixel probes, sprites in the
// world (sorting, mirroring), screenshots, and the window's letterbox.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/input/sdl_event_hub.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/canvas.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

using test::FrameProbe;
using test::Near;

bool Bright(Pixel p) { return p.r > 160 && p.g > 160 && p.b > 160; }

class RenderSystemTest : public test::EngineTest {
 protected:
  RenderSystem& render() { return engine().GetSystem<RenderSystem>(); }

  void LoadFixture() {
    std::string text;
    ASSERT_TRUE(Files::ReadText(std::string(CAT_TEST_FIXTURES) + "/render/probe_scene.json", text));
    SceneLoader::RegisterSceneText("render_probe", text);
    render().SetResolution(640, 360);
    engine().GetSystem<UiSystem>();
    ASSERT_TRUE(LoadScene("render_probe"));
    Frames(2);
  }

  // Screen pixel bounds of a UI element.
  void ElementBox(const char* name, int& x0, int& y0, int& x1, int& y1) {
    Quad q;
    ASSERT_TRUE(engine().GetSystem<UiSystem>().ScreenQuad(Find(name), q)) << name;
    x0 = static_cast<int>(q[3].x);
    y0 = static_cast<int>(q[3].y);
    x1 = static_cast<int>(q[1].x);
    y1 = static_cast<int>(q[1].y);
  }

  // A world sprite from a placeholder, without the table.
  SpriteRenderer* AddSprite(const std::string& name, Color c, Vec3 pos, PlaceholderShape shape, int order = 0) {
    GameObject* o = CreateObject(name);
    o->transform().setPosition(pos);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::MakePlaceholder(name, PlaceholderArt{shape, c, 100, 100, ""});
    r->sortingOrder = order;
    return r;
  }
  void AddCamera(float size = 0.9f) {
    auto* cam = CreateObject("Camera")->AddComponent<Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = Color::Black();
  }
};

TEST_F(RenderSystemTest, HeadlessFrameShowsTheSpriteTheImageAndEveryScript) {
  LoadFixture();
  FrameProbe frame(render());
  ASSERT_TRUE(frame.ok());
  ASSERT_EQ(frame.width(), 640);
  ASSERT_EQ(frame.height(), 360);

  // The cat placeholder (an orange ellipse, 96 px at 100 px per unit) centred
  // at world (-2.2, 0.6): screen (100, 120).
  EXPECT_GT(frame.Count(60, 80, 140, 160, [](Pixel p) { return Near(p, 0xf2, 0x9e, 0x4c, 20); }), 2500);
  EXPECT_TRUE(Near(frame.At(100, 68), 0, 0, 0, 4));  // just above it: background

  // The image: 100x60 at canvas (20, 20) from the bottom left.
  EXPECT_TRUE(Near(frame.At(70, 360 - 50), 0, 255, 0, 2));
  EXPECT_TRUE(Near(frame.At(70, 360 - 85), 0, 0, 0, 4));
  EXPECT_TRUE(Near(frame.At(125, 360 - 50), 0, 0, 0, 4));

  // White text pixels inside each text rect, and none in the strip between.
  for (const char* name : {"Latin", "Cyrillic", "Cjk"}) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ElementBox(name, x0, y0, x1, y1);
    EXPECT_EQ(x1 - x0, 320) << name;
    EXPECT_GT(frame.Count(x0, y0, x1, y1, Bright), 150) << name;
  }
  EXPECT_EQ(frame.Count(300, 62, 620, 78, Bright), 0);
}

TEST_F(RenderSystemTest, ScreenshotIsAPngOfTheLastFrame) {
  LoadFixture();
  std::string path = ::testing::TempDir() + "/render_system_test_shot_" + std::to_string(getpid()) + ".png";
  std::remove(path.c_str());
  render().RenderNow();
  ASSERT_TRUE(render().SaveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  EXPECT_EQ(argb->w, 640);
  EXPECT_EQ(argb->h, 360);
  auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + (360 - 50) * argb->pitch);
  Uint8 r, g, b;
  SDL_GetRGB(row[70], argb->format, &r, &g, &b);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(r, 0);
  SDL_FreeSurface(argb);
  std::remove(path.c_str());

  EXPECT_FALSE(render().SaveScreenshot("/no/such/folder/shot.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/folder/shot.png"));
}

TEST_F(RenderSystemTest, HeadlessFramesAreDrawnOnlyWhenAskedFor) {
  render().SetResolution(64, 36);
  AddCamera();
  Camera::main()->backgroundColor = {0, 0, 1, 1};
  Frames(3);
  EXPECT_FALSE(render().DrawsThisFrame());
  EXPECT_EQ(render().framesRendered(), 0);
  Pixel p;
  ASSERT_TRUE(render().ReadPixel(10, 10, p));
  EXPECT_EQ(p.b, 0);  // still the black start frame

  // A request draws the next frame only.
  render().RequestFrame();
  EXPECT_TRUE(render().DrawsThisFrame());
  Frames(3);
  EXPECT_EQ(render().framesRendered(), 1);
  ASSERT_TRUE(render().ReadPixel(10, 10, p));
  EXPECT_EQ(p.b, 255);

  // RenderNow draws the world as it stands, between frames.
  Camera::main()->backgroundColor = {1, 0, 0, 1};
  render().RenderNow();
  EXPECT_EQ(render().framesRendered(), 2);
  ASSERT_TRUE(render().ReadPixel(10, 10, p));
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.b, 0);
}

TEST_F(RenderSystemTest, HigherSortingOrderDrawsOnTopAndTiesFollowTheHierarchy) {
  render().SetResolution(320, 180);
  AddCamera();
  AddSprite("red", {1, 0, 0, 1}, {0, 0, 0}, PlaceholderShape::Rect, 5);
  AddSprite("green", {0, 1, 0, 1}, {0, 0, 0}, PlaceholderShape::Rect, 0);
  AddSprite("blue", {0, 0, 1, 1}, {0.5f, 0, 0}, PlaceholderShape::Rect, 5);  // later, same order
  Frames(1);
  FrameProbe frame(render());
  int cx = 160, cy = 90;                                  // world (0, 0)
  EXPECT_TRUE(Near(frame.At(cx - 30, cy), 255, 0, 0));   // red over green
  EXPECT_TRUE(Near(frame.At(cx + 30, cy), 0, 0, 255));   // blue over red
}

// A world-space canvas takes its place among the sprites by its sorting
// order: over the lower ones, under the higher ones (a sign behind the frame).
TEST_F(RenderSystemTest, WorldCanvasDrawsBetweenLowerAndHigherSprites) {
  render().SetResolution(320, 180);
  engine().GetSystem<UiSystem>();
  AddCamera();
  AddSprite("red", {1, 0, 0, 1}, {0, 0, 0}, PlaceholderShape::Rect, 0);
  AddSprite("blue", {0, 0, 1, 1}, {0.5f, 0, 0}, PlaceholderShape::Rect, 5);
  GameObject* canvas = CreateObject("world_canvas");
  auto* c = canvas->AddComponent<Canvas>();
  c->renderMode = RenderMode::WorldSpace;
  c->sortingOrder = 3;
  canvas->AddComponent<RectTransform>()->sizeDelta = {1, 1};
  auto* fill = CreateObject("fill", canvas)->AddComponent<RectTransform>();
  fill->anchorMin = {0, 0};
  fill->anchorMax = {1, 1};
  fill->sizeDelta = {0, 0};
  fill->gameObject()->AddComponent<Image>()->color = {0, 1, 0, 1};
  Frames(1);
  FrameProbe frame(render());
  int cx = 160, cy = 90;                                  // world (0, 0)
  EXPECT_TRUE(Near(frame.At(cx - 30, cy), 0, 255, 0));   // the canvas over red
  EXPECT_TRUE(Near(frame.At(cx + 30, cy), 0, 0, 255));   // blue over the canvas
}

TEST_F(RenderSystemTest, NegativeScaleAndFlipYMirrorTheSprite) {
  render().SetResolution(320, 180);
  AddCamera();
  auto* spike = AddSprite("spike", {0, 0, 1, 1}, {0, 0, 0}, PlaceholderShape::Triangle);
  struct Case {
    float scaleY;
    bool flipY;
    bool apexUp;
  } cases[] = {{1, false, true}, {-1, false, false}, {1, true, false}, {-1, true, true}};
  for (const Case& c : cases) {
    spike->transform().setLocalScale({1, c.scaleY, 1});
    spike->flipY = c.flipY;
    Frames(1);
    FrameProbe frame(render());
    // The sprite covers screen (110..210, 40..140); look at the top corners.
    bool topCornerFilled = frame.At(114, 44).b > 100;  // fill or border
    EXPECT_EQ(topCornerFilled, !c.apexUp) << "scaleY " << c.scaleY << " flipY " << c.flipY;
    bool bottomCornerFilled = frame.At(114, 136).b > 100;
    EXPECT_EQ(bottomCornerFilled, c.apexUp) << "scaleY " << c.scaleY << " flipY " << c.flipY;
  }
}

TEST_F(RenderSystemTest, NegativeScaleAndFlipXMirrorTheSpriteSideways) {
  // A picture red on the left half, green on the right.
  std::string path = ::testing::TempDir() + "/render_system_test_halves_" + std::to_string(getpid()) + ".png";
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect left{0, 0, 50, 100}, right{50, 0, 50, 100};
  SDL_FillRect(img, &left, SDL_MapRGBA(img->format, 255, 0, 0, 255));
  SDL_FillRect(img, &right, SDL_MapRGBA(img->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(img, path.c_str()), 0);
  SDL_FreeSurface(img);
  render().SetResolution(320, 180);
  AddCamera();
  auto* r = CreateObject("halves")->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::MakeFromFile("halves", path);
  struct Case {
    float scaleX;
    bool flipX;
    bool redOnLeft;
  } cases[] = {{1, false, true}, {-1, false, false}, {1, true, false}, {-1, true, true}};
  for (const Case& c : cases) {
    r->transform().setLocalScale({c.scaleX, 1, 1});
    r->flipX = c.flipX;
    Frames(1);
    FrameProbe frame(render());
    EXPECT_TRUE(Near(frame.At(130, 90), c.redOnLeft ? 255 : 0, c.redOnLeft ? 0 : 255, 0))
        << "scaleX " << c.scaleX << " flipX " << c.flipX;
    EXPECT_TRUE(Near(frame.At(190, 90), c.redOnLeft ? 0 : 255, c.redOnLeft ? 255 : 0, 0))
        << "scaleX " << c.scaleX << " flipX " << c.flipX;
  }
  std::remove(path.c_str());
}

TEST_F(RenderSystemTest, CameraMapsWorldToScreenAndBack) {
  render().SetResolution(640, 360);
  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 1.8f;  // 100 pixels per unit
  cam->transform().setPosition({1, 1, -10});
  EXPECT_EQ(cam->WorldToScreenPoint({1, 1}), (Vec2{320, 180}));
  EXPECT_EQ(cam->WorldToScreenPoint({2, 2}), (Vec2{420, 80}));
  Vec2 back = cam->ScreenToWorldPoint({420, 80});
  EXPECT_NEAR(back.x, 2, 1e-4);
  EXPECT_NEAR(back.y, 2, 1e-4);
  EXPECT_EQ(Camera::main(), cam);

  // A broken size draws the background only, with one warning.
  cam->orthographicSize = 0;
  cam->backgroundColor = Color::Black();
  AddSprite("red", {1, 0, 0, 1}, {1, 1, 0}, PlaceholderShape::Rect);
  Frames(2);
  FrameProbe frame(render());
  EXPECT_TRUE(Near(frame.At(320, 180), 0, 0, 0, 4));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RenderSystemTest, BrokenResolutionsAreClamped) {
  render().SetResolution(0, 100000);
  EXPECT_EQ(render().width(), 16);
  EXPECT_EQ(render().height(), 8192);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "clamped"));
  render().SetResolution(64, 32);
  Frames(1);
  FrameProbe frame(render());
  EXPECT_EQ(frame.width(), 64);
}

// The windowed path under SDL's dummy video driver: a real window object,
// drawn through the frame texture and letterboxed.
TEST(RenderSystemWindowTest, WindowPointsMapThroughTheLetterbox) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  Engine engine(EngineConfig{false, ""});
  RenderSystem& render = engine.GetSystem<RenderSystem>();
  ASSERT_FALSE(render.headless());
  render.SetResolution(640, 360);  // the window stays 1280x720: scale 2
  Vec2 centre = render.WindowToScreen({640, 360});
  EXPECT_NEAR(centre.x, 320, 0.5);
  EXPECT_NEAR(centre.y, 180, 0.5);
  Vec2 corner = render.WindowToScreen({0, 0});
  EXPECT_NEAR(corner.x, 0, 0.5);
  EXPECT_NEAR(corner.y, 0, 0.5);

  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->backgroundColor = {0, 0, 1, 1};
  engine.RunFrames(1);
  Pixel p;
  ASSERT_TRUE(render.ReadPixel(10, 10, p));
  EXPECT_EQ(p.b, 255);

  // The fullscreen keys arrive through the input system's event hub and are
  // kept from the game; other keys pass.
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  EXPECT_TRUE(SdlEventHub::Dispatch(f11));
  EXPECT_TRUE(render.fullscreen());
  SDL_Event altEnter{};
  altEnter.type = SDL_KEYDOWN;
  altEnter.key.keysym.sym = SDLK_RETURN;
  altEnter.key.keysym.mod = KMOD_LALT;
  EXPECT_TRUE(SdlEventHub::Dispatch(altEnter));
  EXPECT_FALSE(render.fullscreen());
  SDL_Event enter = altEnter;
  enter.key.keysym.mod = KMOD_NONE;
  EXPECT_FALSE(SdlEventHub::Dispatch(enter));
  EXPECT_FALSE(render.fullscreen());
}

}  // namespace
}  // namespace eng
