// SVG sprites: drawn sharp at the size they cover on screen, whatever the
// frame's resolution, a picture that fills its frame filling every raster to
// the edge, and a broken SVG standing in as the labelled placeholder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_art.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/file_text.h"

namespace eng {
namespace {

using test::FrameProbe;
using test::Near;

// 40 x 20: a red left half and a blue right half.
const char* kSplitSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
<rect x="20" y="0" width="20" height="20" fill="#0000ff"/>
</svg>
)";

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class VectorSpriteTest : public test::EngineTest {
 protected:
  RenderSystem& render() { return engine().GetSystem<RenderSystem>(); }
  // A sprite table in a scratch folder with one entry per (id, file text).
  SpriteTable TableWith(const std::string& id, const std::string& fileName, const std::string* text) {
    if (text) WriteFile(folder.path() + "/" + fileName, *text);
    std::string json = R"({"sprites": {")" + id + R"(": {"svg": ")" + fileName + R"(", "pixelsPerUnit": 100}}})";
    return SpriteTable::Parse(json, folder.path());
  }
  test_files::ScratchFolder folder{"vector_sprite_test"};
};

TEST_F(VectorSpriteTest, DrawsSharpAtTheSizeItCoversInEveryResolution) {
  std::string text = kSplitSvg;
  SpriteTable table = TableWith("split", "split.svg", &text);
  std::shared_ptr<Sprite> sprite = table.Get("split");
  EXPECT_EQ(sprite->nativeSize(), (Vec2{40, 20}));
  EXPECT_FALSE(sprite->isPlaceholder());

  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 0.25f;  // the sprite is drawn 7 to 14 times its native size
  cam->backgroundColor = Color::Black();
  CreateObject("split")->AddComponent<SpriteRenderer>()->sprite = sprite;

  struct Case {
    int width, height;
  } cases[] = {{640, 360}, {1280, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    render().SetResolution(c.width, c.height);
    Frames(1);
    FrameProbe frame(render());
    ASSERT_EQ(frame.width(), c.width);
    // The sprite spans 0.4 units at height/0.5 pixels a unit, centred.
    float pixelsPerUnit = c.height / 0.5f;
    int cx = c.width / 2, cy = c.height / 2;
    int half = static_cast<int>(0.2f * pixelsPerUnit);
    EXPECT_TRUE(Near(frame.At(cx - half / 2, cy), 255, 0, 0, 4));
    EXPECT_TRUE(Near(frame.At(cx + half / 2, cy), 0, 0, 255, 4));
    EXPECT_TRUE(Near(frame.At(cx - half - 3, cy), 0, 0, 0, 4));  // just outside: background
    EXPECT_TRUE(Near(frame.At(cx + half + 3, cy), 0, 0, 0, 4));
    // A raster of 40 x 20 stretched this far would blur the red-blue edge over
    // several pixels; drawn at its on-screen size it stays crisp.
    EXPECT_TRUE(Near(frame.At(cx - 3, cy), 255, 0, 0, 8));
    EXPECT_TRUE(Near(frame.At(cx + 3, cy), 0, 0, 255, 8));
  }
}

// The least opacity along each edge of a raster: left, right, top, bottom.
std::array<int, 4> EdgeOpacity(SDL_Surface* s) {
  auto alpha = [s](int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x], s->format,
                &r, &g, &b, &a);
    return static_cast<int>(a);
  };
  std::array<int, 4> least{255, 255, 255, 255};
  for (int y = 0; y < s->h; ++y) least[0] = std::min(least[0], alpha(0, y)), least[1] = std::min(least[1], alpha(s->w - 1, y));
  for (int x = 0; x < s->w; ++x) least[2] = std::min(least[2], alpha(x, 0)), least[3] = std::min(least[3], alpha(x, s->h - 1));
  return least;
}

TEST(VectorArtTest, APictureThatFillsItsFrameFillsEveryRasterToTheEdge) {
  // Backdrops and ground tiles are drawn edge to edge: a raster whose last
  // row or column were only partly covered would show a faint line of what
  // lies behind at every join. Sizes whose two sides round up differently at
  // the raster steps are the ones that matter.
  struct Case {
    int width, height;
  } cases[] = {{1500, 720}, {400, 360}, {37, 101}};
  for (const Case& c : cases) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(c.width) +
                      "\" height=\"" + std::to_string(c.height) + "\" viewBox=\"0 0 " + std::to_string(c.width) +
                      " " + std::to_string(c.height) + "\"><rect width=\"" + std::to_string(c.width) +
                      "\" height=\"" + std::to_string(c.height) + "\" fill=\"#6e4a32\"/></svg>";
    VectorArt art;
    std::string why;
    ASSERT_TRUE(art.Parse(svg, {}, why)) << why;
    for (int step = -6; step <= 4; ++step) {
      SDL_Surface* raster = art.Raster(step);
      ASSERT_NE(raster, nullptr);
      EXPECT_EQ(EdgeOpacity(raster), (std::array<int, 4>{255, 255, 255, 255}))
          << c.width << "x" << c.height << " at step " << step << " (" << raster->w << "x" << raster->h << ")";
    }
  }
}

TEST_F(VectorSpriteTest, ABrokenSvgIsTheLabelledPlaceholderWithOneWarning) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
  } cases[] = {
      {"not_svg", "this is not a picture"},
      {"unclosed", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/>)"},
      {"sizeless", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)"},
      {"missing", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    std::string text = c.text ? c.text : "";
    std::string file = std::string(c.name) + ".svg";
    SpriteTable table = TableWith(c.name, file, c.text ? &text : nullptr);
    std::shared_ptr<Sprite> sprite = table.Get(c.name);
    EXPECT_EQ(sprite->nativeSize(), (Vec2{32, 32}));
    ASSERT_NE(sprite->surface(), nullptr);
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_FALSE(sprite->isVector());
    EXPECT_EQ(sprite->placeholder().label, c.name);
    int step = 0;
    EXPECT_EQ(sprite->RasterFor(3, true, step), sprite->surface());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file));
  }
}

}  // namespace
}  // namespace eng
