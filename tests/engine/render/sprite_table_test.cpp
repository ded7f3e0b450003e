// The sprite table: placeholders drawn procedurally, image files, and the
// stand-ins for anything broken.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// Turns JSON tables into sprites and checks the result by sampling pixels. Most tests parse a
// table with a base folder, fetch a sprite by id and read its surface through PixelOf, which steps
// down by pitch and reads a row as Uint32, so it needs a 32-bit surface and coordinates inside it.
// Image files load lazily: a sprite can look sound until surface() is first called, so tests call
// it before judging success or counting warnings. The log from the fixture is the second witness,
// since broken entries still yield something drawable.
Pixel PixelOf(SDL_Surface* s, int x, int y) {
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// The first four entries are sound; the "bad_" ones and "shape_not_text" each hold one invalid
// value, so a warning can be pinned to it. "photo" is well formed and fails later, when its file
// is read.
const char* kTable = R"({
  "pixelsPerUnit": 50,
  "sprites": {
    "box": {"shape": "rect", "color": "#ff0000", "size": [40, 20]},
    "ball": {"shape": "ellipse", "color": [0, 1, 0, 1], "size": [40, 40], "pixelsPerUnit": 20},
    "spike": {"shape": "triangle", "color": "#0000ff", "size": [40, 40], "pivot": [0.5, 0]},
    "sign": {"shape": "rect", "color": "#ffffff", "size": [64, 32], "label": "EXIT"},
    "bad_shape": {"shape": "hexagon"},
    "shape_not_text": {"shape": ["ellipse"]},
    "bad_color": {"color": "red"},
    "bad_size": {"size": [0, 10]},
    "bad_ppu": {"pixelsPerUnit": -1},
    "photo": {"file": "no_such_file.png"}
  }
})";

class SpriteTableTest : public test::EngineTest {};

TEST_F(SpriteTableTest, PlaceholdersAreDrawnAsTheirShapeAndColour) {
  SpriteTable table = SpriteTable::Parse(kTable, "/nowhere");
  auto box = table.Get("box");
  ASSERT_TRUE(box->isPlaceholder());
  EXPECT_EQ(box->nativeSize(), (Vec2{40, 20}));
  EXPECT_FLOAT_EQ(box->pixelsPerUnit(), 50);  // the table default
  // Native size over pixels per unit: 40 / 50 = 0.8 and 20 / 50 = 0.4.
  EXPECT_EQ(box->worldSize(), (Vec2{0.8f, 0.4f}));
  SDL_Surface* s = box->surface();
  ASSERT_NE(s, nullptr);
  Pixel centre = PixelOf(s, 20, 10), corner = PixelOf(s, 0, 0);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(centre.a, 255);
  EXPECT_LT(corner.r, 200);  // the darker border
  EXPECT_EQ(corner.a, 255);

  auto ball = table.Get("ball");
  // The entry's own value wins over the table's 50.
  EXPECT_FLOAT_EQ(ball->pixelsPerUnit(), 20);
  EXPECT_EQ(PixelOf(ball->surface(), 0, 0).a, 0);      // outside the circle
  EXPECT_EQ(PixelOf(ball->surface(), 20, 20).g, 255);  // inside

  auto spike = table.Get("spike");
  EXPECT_EQ(spike->pivot(), (Vec2{0.5f, 0}));
  EXPECT_EQ(PixelOf(spike->surface(), 2, 2).a, 0);     // beside the apex
  EXPECT_EQ(PixelOf(spike->surface(), 20, 30).b, 255); // low in the middle
  EXPECT_EQ(PixelOf(spike->surface(), 2, 38).a, 255);  // a base corner
}

TEST_F(SpriteTableTest, ALabelIsDrawnInAContrastingInk) {
  SpriteTable table = SpriteTable::Parse(kTable, "/nowhere");
  SDL_Surface* s = table.Get("sign")->surface();
  int dark = 0;
  // The sign is 64 x 32, so these bounds leave out a 4-pixel margin and its border cannot be
  // counted as ink.
  for (int y = 4; y < 28; ++y)
    for (int x = 4; x < 60; ++x) dark += PixelOf(s, x, y).r < 100;
  EXPECT_GT(dark, 20);  // black letters on the white sign
}

TEST_F(SpriteTableTest, BrokenEntriesAreSkippedWithAWarningAndDrawAsStandIns) {
  SpriteTable table = SpriteTable::Parse(kTable, "/nowhere");
  for (const char* id : {"bad_shape", "shape_not_text", "bad_color", "bad_size", "bad_ppu"}) {
    // Has() is false for a skipped id, although Get() still returns a sprite for it.
    EXPECT_FALSE(table.Has(id)) << id;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("'") + id + "' skipped")) << id;
  }
  auto missing = table.Get("bad_shape");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(missing->placeholder().label, "bad_shape");
  Pixel p = PixelOf(missing->surface(), 3, 3);
  EXPECT_EQ(p.r, 255);  // magenta
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.b, 255);

  // A file that cannot be read is found out on first use.
  auto photo = table.Get("photo");
  // Order matters here: the sprite is no placeholder until surface() tries the file, and becomes
  // one when that fails.
  EXPECT_FALSE(photo->isPlaceholder());
  ASSERT_NE(photo->surface(), nullptr);
  EXPECT_TRUE(photo->isPlaceholder());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_file.png"));

  EXPECT_NE(SpriteTable::Parse("not json", "/x").Get("any"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a JSON object"));
}

TEST_F(SpriteTableTest, ImageFilesLoadWithTheirPixelSize) {
  std::string dir = ::testing::TempDir();
  // Unequal sides, 12 and 7, would expose a swapped width and height.
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 10, 200, 30, 255));
  ASSERT_EQ(IMG_SavePNG(img, (dir + "/sprite_table_test.png").c_str()), 0);
  SDL_FreeSurface(img);
  // The file name is relative to the folder passed to Parse.
  SpriteTable table = SpriteTable::Parse(R"({"sprites": {"pic": {"file": "sprite_table_test.png"}}})", dir);
  auto pic = table.Get("pic");
  EXPECT_EQ(pic->nativeSize(), (Vec2{12, 7}));
  EXPECT_FALSE(pic->isPlaceholder());
  Pixel p = PixelOf(pic->surface(), 5, 5);
  EXPECT_EQ(p.g, 200);
  std::remove((dir + "/sprite_table_test.png").c_str());
}

TEST_F(SpriteTableTest, EveryEntryOfTheShippedTableLoadsCleanly) {
  std::string text;
  ASSERT_TRUE(Files::ReadText(engine().contentDir() + "/sprites/sprites.json", text));
  // auto copies the node, so it outlives the parsed temporary. A missing "sprites" key gives null,
  // which counts as empty and stops the test below.
  auto ids = nlohmann::json::parse(text)["sprites"];
  ASSERT_FALSE(ids.empty());
  for (auto it = ids.begin(); it != ids.end(); ++it) {
    auto sprite = Sprite::Load(it.key());
    ASSERT_NE(sprite, nullptr);
    // Asking for the surface forces the file to be read; without it an unreadable image would
    // leave no warning to count.
    EXPECT_NE(sprite->surface(), nullptr) << it.key();
  }
  // This has to come before the unknown id below, which logs a warning of its own.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  // Unknown ids still give something to draw, and say so.
  EXPECT_NE(Sprite::Load("no_such_sprite_id"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_sprite_id"));
}

}  // namespace
}  // namespace eng
