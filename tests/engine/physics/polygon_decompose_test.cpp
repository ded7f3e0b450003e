// Convex decomposition of authored outlines.
#include "engine/physics/detail/polygon_decompose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace eng::physics_detail {
namespace {

// Takes the cross product of each pair of neighboring edges, wrapping around at the end. It is
// positive for a left turn: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 0 = 1. Zero fails too, so
// straight and repeated points are not accepted.
bool StrictlyConvexCcw(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b - a).x * (c - b).y - (b - a).y * (c - b).x <= 0) return false;
  }
  return true;
}

// Starts at (r, 0) and goes counterclockwise; the last point does not repeat the first.
std::vector<Vec2> RegularPolygon(int n, float r) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    float a = i * 2 * 3.14159265f / n;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

struct Case {
  std::string name;
  std::vector<Vec2> outline;
  // An upper limit, not an exact count: a split into fewer pieces passes too.
  size_t maxPieces;
};

class DecomposeTest : public ::testing::TestWithParam<Case> {};

TEST_P(DecomposeTest, PiecesAreConvexSmallAndTileTheOutline) {
  const Case& c = GetParam();
  auto pieces = DecomposeToConvex(c.outline);
  ASSERT_FALSE(pieces.empty());
  EXPECT_LE(pieces.size(), c.maxPieces);
  // Counterclockwise pieces have positive area, so a lost piece lowers the sum and an overlap
  // raises it. The lShape must add up to 3 + 2 = 5.
  float area = 0;
  for (auto& p : pieces) {
    EXPECT_GE(p.size(), 3u);
    EXPECT_LE(p.size(), static_cast<size_t>(kMaxPieceVertices));
    EXPECT_TRUE(StrictlyConvexCcw(p));
    area += SignedDoubleArea(p) * 0.5f;
  }
  // The outline may run clockwise, which makes its signed area negative, hence the fabs.
  EXPECT_NEAR(area, std::fabs(SignedDoubleArea(c.outline)) * 0.5f, 1e-3f);
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) { return {v.rbegin(), v.rend()}; }

// Both ends of a cut belong to both pieces, so each cut adds two corners: the twelveGon in two
// pieces has 14 to share, 7 each. This is why large convex outlines need several pieces.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTest,
    ::testing::Values(
        Case{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        Case{"clockwiseSquare", Reversed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1},
        Case{"straightAndRepeatedPoints", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        Case{"lShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
        Case{"uShape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
        Case{"star", {{0, 2}, {0.5f, 0.5f}, {2, 0}, {0.5f, -0.5f}, {0, -2}, {-0.5f, -0.5f}, {-2, 0}, {-0.5f, 0.5f}},
             4},
        Case{"twelveGon", RegularPolygon(12, 1), 2},
        Case{"fortyGon", RegularPolygon(40, 3), 7}),
    [](const auto& info) { return info.param.name; });

TEST(DecomposeRejects, FlatTinyAndSelfCrossingOutlines) {
  EXPECT_TRUE(DecomposeToConvex({}).empty());
  EXPECT_TRUE(DecomposeToConvex({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(DecomposeToConvex({{0, 0}, {1, 0}, {2, 0}}).empty());
  // The two loops wind in opposite directions, so their signed areas of -4 and +4 (doubled) cancel
  // to zero.
  EXPECT_TRUE(DecomposeToConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).empty());  // bow tie
}

}  // namespace
}  // namespace eng::physics_detail
