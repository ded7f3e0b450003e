// Pictures that keep their shape: where Fit and Cover put a picture in a
// rect of another shape, and what such an image draws.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/image_fit.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

struct AspectCase {
  const char* what;
  Rect rect;
  Vec2 picture;
  ImageAspect aspect;
  AspectPlacement expected;
};

std::string Describe(const AspectPlacement& p) {
  std::ostringstream os;
  os << "drawn (" << p.drawn.x << ", " << p.drawn.y << ", " << p.drawn.width << " x " << p.drawn.height << ") uv ["
     << p.u0 << ", " << p.u1 << "] x [" << p.v0 << ", " << p.v1 << "]";
  return os.str();
}

void ExpectPlacement(const AspectPlacement& got, const AspectPlacement& want, const char* what) {
  constexpr float eps = 1e-3f;
  EXPECT_NEAR(got.drawn.x, want.drawn.x, eps) << what << ": " << Describe(got);
  EXPECT_NEAR(got.drawn.y, want.drawn.y, eps) << what << ": " << Describe(got);
  EXPECT_NEAR(got.drawn.width, want.drawn.width, eps) << what << ": " << Describe(got);
  EXPECT_NEAR(got.drawn.height, want.drawn.height, eps) << what << ": " << Describe(got);
  EXPECT_NEAR(got.u0, want.u0, 1e-5f) << what << ": " << Describe(got);
  EXPECT_NEAR(got.u1, want.u1, 1e-5f) << what << ": " << Describe(got);
  EXPECT_NEAR(got.v0, want.v0, 1e-5f) << what << ": " << Describe(got);
  EXPECT_NEAR(got.v1, want.v1, 1e-5f) << what << ": " << Describe(got);
}

// A 16:9 picture over full screens of 5:4 and 21:9, and the cases where
// there is no shape to keep.
const AspectCase kAspectCases[] = {
    {"stretch fills the rect", {0, 0, 1280, 1024}, {1280, 720}, ImageAspect::Stretch, {{0, 0, 1280, 1024}}},
    {"fit at 5:4 leaves bands above and below", {0, 0, 1280, 1024}, {1280, 720}, ImageAspect::Fit,
     {{0, 152, 1280, 720}}},
    {"fit at 21:9 leaves bands left and right", {0, 0, 2560, 1080}, {1280, 720}, ImageAspect::Fit,
     {{320, 0, 1920, 1080}}},
    {"fit of an offset rect stays in it", {100, 50, 400, 400}, {200, 100}, ImageAspect::Fit, {{100, 150, 400, 200}}},
    {"cover at 5:4 cuts the sides", {0, 0, 1280, 1024}, {1280, 720}, ImageAspect::Cover,
     {{0, 0, 1280, 1024}, 0.1484375f, 0, 0.8515625f, 1}},
    {"cover at 21:9 cuts top and bottom", {0, 0, 2560, 1080}, {1280, 720}, ImageAspect::Cover,
     {{0, 0, 2560, 1080}, 0, 0.125f, 1, 0.875f}},
    {"a picture of the rect's shape is unchanged", {0, 0, 1920, 1080}, {1280, 720}, ImageAspect::Cover,
     {{0, 0, 1920, 1080}}},
    {"no picture size stretches", {0, 0, 1280, 1024}, {0, 0}, ImageAspect::Fit, {{0, 0, 1280, 1024}}},
    {"an empty rect stays empty", {0, 0, 0, 1024}, {1280, 720}, ImageAspect::Cover, {{0, 0, 0, 1024}}},
};

TEST(ImageAspectPlacementTest, FitAndCoverKeepThePicturesShapeCentredOnTheRect) {
  for (const AspectCase& c : kAspectCases)
    ExpectPlacement(PlaceWithAspect(c.rect, c.picture, c.aspect), c.expected, c.what);
}

class ImageAspectDrawTest : public test::UiTest {
 protected:
  // A 2:1 red picture over the whole 400x300 screen.
  Image* WideRedPicture() {
    Image* img = MakeImage(MakeCanvas(), "picture", {0, 0}, {kW, kH});
    img->sprite = Sprite::MakePlaceholder("wide", PlaceholderArt{PlaceholderShape::Rect, {1, 0, 0, 1}, 200, 100, ""});
    return img;
  }
  int RedPixels(int x0, int y0, int x1, int y1) {
    test::FrameProbe f(render());
    return f.Count(x0, y0, x1, y1, [](Pixel p) { return p.r > 120; });
  }
};

TEST_F(ImageAspectDrawTest, FitLeavesTheBackdropBeyondThePictureAndCoverLeavesNone) {
  Image* img = WideRedPicture();
  img->aspect = ImageAspect::Fit;
  Frames(1);
  // 400 x 200 in the middle: 50 screen rows of backdrop above and below.
  EXPECT_EQ(RedPixels(0, 0, kW, 45), 0);
  EXPECT_EQ(RedPixels(0, 255, kW, kH), 0);
  EXPECT_GT(RedPixels(0, 55, kW, 245), kW * 180);

  img->aspect = ImageAspect::Cover;
  Frames(1);
  EXPECT_EQ(RedPixels(0, 0, kW, kH), kW * kH);
}

// A bar cut from a picture that keeps its shape fills from the picture's
// edge, not the rect's.
TEST_F(ImageAspectDrawTest, AFilledFitPictureFillsFromThePicturesOwnEdge) {
  Image* img = MakeImage(MakeCanvas(), "bar", {0, 0}, {200, 200});
  img->sprite = Sprite::MakePlaceholder("bar", PlaceholderArt{PlaceholderShape::Rect, {1, 0, 0, 1}, 100, 100, ""});
  img->aspect = ImageAspect::Fit;
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Vertical;
  img->fillOrigin = 1;
  img->fillAmount = 0.5f;
  Frames(1);
  // The square picture fills the square rect: the top half is lit.
  EXPECT_GT(RedPixels(0, 105, 200, 195), 190 * 85);
  EXPECT_EQ(RedPixels(0, 205, 200, 300), 0);

  img->gameObject()->GetComponent<RectTransform>()->sizeDelta = {200, 100};
  Frames(1);
  // Now the picture is 100 x 100 in the middle of 200 x 100: x 50..150,
  // its upper half screen rows 200..250.
  EXPECT_EQ(RedPixels(0, 200, 45, 300), 0);
  EXPECT_EQ(RedPixels(155, 200, 200, 300), 0);
  EXPECT_EQ(RedPixels(50, 255, 150, 300), 0);
  EXPECT_GT(RedPixels(55, 202, 145, 248), 85 * 42);
}

}  // namespace
}  // namespace eng
