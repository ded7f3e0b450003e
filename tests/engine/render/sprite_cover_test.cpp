// World sprites cover their whole footprint on screen: a large opaque picture,
// mirrored or not, squashed a little wider than tall or not, at fractional
// positions and across the frame's edges, shows no line of the background
// inside it, and tiles laid edge to edge leave no gap where they meet.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/file_text.h"

namespace eng {
namespace {

using test::FrameProbe;

constexpr int kWidth = 640, kHeight = 360;
// Pixels inside a footprint nearer its edge than this may be blended with
// the background and are not looked at.
constexpr int kEdge = 2;

struct Box {
  int x0, y0, x1, y1;  // screen pixels, [x0, x1) x [y0, y1)
};

bool Background(Pixel p) { return p.b > 100 && p.r < 100; }

class SpriteCoverTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An opaque red picture taller than wide, like a tree; in a folder of the
    // test's own, as ctest runs the cases of this suite side by side.
    path_ = scratch_.path() + "/red.png";
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 100, 160, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(img, path_.c_str()), 0);
    SDL_FreeSurface(img);
    engine().GetSystem<RenderSystem>().SetResolution(kWidth, kHeight);
    auto* cam = CreateObject("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 1.8f;  // 100 px per unit
    cam->backgroundColor = {0, 0, 1, 1};
  }

  SpriteRenderer* AddPicture(const std::string& name) {
    auto* r = CreateObject(name)->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::MakeFromFile(name, path_);
    return r;
  }

  // The sprite's on-screen rectangle, shrunk by kEdge and cut to the frame.
  static Box Inside(const SpriteRenderer& r) {
    Vec2 centre, size;
    EXPECT_TRUE(r.WorldBounds(centre, size));
    Vec2 a = Camera::main()->WorldToScreenPoint(centre - size * 0.5f);
    Vec2 b = Camera::main()->WorldToScreenPoint(centre + size * 0.5f);
    Box box{static_cast<int>(std::ceil(std::min(a.x, b.x))) + kEdge,
            static_cast<int>(std::ceil(std::min(a.y, b.y))) + kEdge,
            static_cast<int>(std::floor(std::max(a.x, b.x))) - kEdge,
            static_cast<int>(std::floor(std::max(a.y, b.y))) - kEdge};
    return {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, kWidth), std::min(box.y1, kHeight)};
  }

  // The columns and rows of the box in which the background shows through,
  // as runs ("columns 28-352; rows 180"); "" when there are none.
  static std::string Holes(const FrameProbe& frame, const Box& box) {
    std::vector<int> columns, rows;
    for (int x = box.x0; x < box.x1; ++x)
      if (frame.Count(x, box.y0, x + 1, box.y1, Background) > 0) columns.push_back(x);
    for (int y = box.y0; y < box.y1; ++y)
      if (frame.Count(box.x0, y, box.x1, y + 1, Background) > 0) rows.push_back(y);
    if (columns.empty() && rows.empty()) return "";
    return "background in columns " + Runs(columns) + "; rows " + Runs(rows);
  }
  static std::string Runs(const std::vector<int>& values) {
    std::ostringstream out;
    for (size_t i = 0; i < values.size(); ++i) {
      size_t j = i;
      while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
      out << (i ? " " : "") << values[i];
      if (j > i) out << '-' << values[j];
      i = j;
    }
    return out.str();
  }

  test_files::ScratchFolder scratch_{"cat_sprite_cover"};
  std::string path_;
};

TEST_F(SpriteCoverTest, ALargePictureCoversItsFootprintInEveryOrientation) {
  // Large enough that the drawing splits it; positions step by fractions of
  // a pixel and reach past both sides of the frame.
  struct Case {
    const char* name;
    Vec2 scale;
    bool flipX, flipY;
  } cases[] = {
      {"upright", {3.3f, 1.9f}, false, false},
      {"mirrored by scale", {-3.3f, 1.9f}, false, false},
      {"mirrored by flipX", {3.3f, 1.9f}, true, false},
      {"upside down by scale", {3.3f, -1.9f}, false, false},
      {"upside down by flipY", {3.3f, 1.9f}, false, true},
      {"turned half round by scale", {-3.3f, -1.9f}, false, false},
  };
  SpriteRenderer* tree = AddPicture("tree");
  for (const Case& c : cases) {
    tree->transform().setLocalScale({c.scale.x, c.scale.y, 1});
    tree->flipX = c.flipX;
    tree->flipY = c.flipY;
    for (float x = -4.6f; x <= 4.6f; x += 0.4137f) {
      float y = 0.013f * x;
      tree->transform().setPosition({x, y, 0});
      FrameProbe frame(engine().GetSystem<RenderSystem>());
      Box box = Inside(*tree);
      ASSERT_LT(box.x0, box.x1);
      EXPECT_EQ(Holes(frame, box), "") << c.name << " at x " << x << " y " << y;
    }
  }
}

TEST_F(SpriteCoverTest, ABreathingPictureCoversItsFootprint) {
  // A body squashed a little wider than tall under a parent that mirrors it
  // or not, as a boss breathes in its idle; the sizes are large enough that
  // the drawing splits the picture, positions step by fractions of a pixel.
  struct Case {
    const char* name;
    float mirror;
    Vec2 scale;
  } cases[] = {
      {"breathing in", 1, {2.08f, 1.92f}},
      {"breathing in, mirrored", -1, {2.08f, 1.92f}},
      {"breathing out, mirrored", -1, {1.98f, 2.02f}},
      {"large, mirrored", -1, {4.16f, 2.88f}},
      {"large", 1, {4.16f, 2.88f}},
  };
  auto* parent = CreateObject("flip");
  SpriteRenderer* body = AddPicture("body");
  body->transform().SetParent(parent, false);
  for (const Case& c : cases) {
    parent->transform().setLocalScale({c.mirror, 1, 1});
    body->transform().setLocalScale({c.scale.x, c.scale.y, 1});
    for (float x = -2.1f; x <= 2.1f; x += 0.0913f) {
      float y = -0.9f + 0.0371f * x;
      parent->transform().setPosition({x, y, 0});
      FrameProbe frame(engine().GetSystem<RenderSystem>());
      Box box = Inside(*body);
      ASSERT_LT(box.x0, box.x1);
      EXPECT_EQ(Holes(frame, box), "") << c.name << " at x " << x << " y " << y;
    }
  }
}

TEST_F(SpriteCoverTest, TilesLaidEdgeToEdgeLeaveNoGap) {
  // A row of pictures each exactly one tile apart, mirrored or not, slid by
  // fractions of a pixel as a scrolling camera slides them.
  constexpr int kTiles = 5;
  constexpr float kTileWidth = 1.5f;  // 1 unit wide native, scaled 1.5
  for (float mirror : {1.0f, -1.0f}) {
    std::vector<SpriteRenderer*> tiles;
    for (int i = 0; i < kTiles; ++i) {
      tiles.push_back(AddPicture("tile_" + std::to_string(i)));
      tiles.back()->transform().setLocalScale({mirror * kTileWidth, 0.6f, 1});
    }
    for (float slide = 0; slide < 1.0f; slide += 0.0737f) {
      float left = -3.0f + slide;
      for (int i = 0; i < kTiles; ++i) tiles[i]->transform().setPosition({left + i * kTileWidth, -0.7f, 0});
      FrameProbe frame(engine().GetSystem<RenderSystem>());
      Box first = Inside(*tiles.front()), last = Inside(*tiles.back());
      Box row{first.x0, std::max(first.y0, last.y0), last.x1, std::min(first.y1, last.y1)};
      EXPECT_EQ(Holes(frame, row), "") << "mirror " << mirror << " slide " << slide;
    }
    for (SpriteRenderer* t : tiles) Destroy(t->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace eng
