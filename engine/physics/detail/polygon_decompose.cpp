#include "engine/physics/detail/polygon_decompose.h"

#include <algorithm>
#include <cmath>

namespace eng::physics_detail {
namespace {

// Turn tolerance, relative to the lengths of the two edges: below it a corner
// counts as straight. Keeps float noise from making near-straight corners
// "reflex" and splitting a convex outline.
constexpr float kStraightTolerance = 1e-5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// >0 left turn, <0 right turn, 0 straight (within tolerance) at b.
int Turn(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 e1 = b - a, e2 = c - b;
  float cr = Cross(e1, e2);
  float scale = e1.Length() * e2.Length();
  if (std::fabs(cr) <= kStraightTolerance * scale) return 0;
  return cr > 0 ? 1 : -1;
}

float Extent(const std::vector<Vec2>& pts) {
  float ext = 0;
  for (auto& p : pts) ext = std::max({ext, std::fabs(p.x), std::fabs(p.y)});
  return ext;
}

// Drops repeated points and straight corners until none is left.
std::vector<Vec2> Clean(std::vector<Vec2> pts) {
  float weld = std::max(Extent(pts), 1.0f) * 1e-6f;
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      size_t n = pts.size();
      Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
      if (Vec2::Distance(prev, cur) <= weld || Turn(prev, cur, next) == 0) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        --i;
      }
    }
  }
  if (pts.size() < 3) pts.clear();
  return pts;
}

bool IsConvex(const std::vector<Vec2>& pts) {
  size_t n = pts.size();
  for (size_t i = 0; i < n; ++i)
    if (Turn(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < 0) return false;
  return true;
}

// Inside or on the boundary of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

using Piece = std::vector<int>;  // indices into the cleaned outline

bool EarClip(const std::vector<Vec2>& v, std::vector<Piece>& triangles) {
  std::vector<int> ring(v.size());
  for (size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() > 3) {
    bool clipped = false;
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      int ip = ring[(i + n - 1) % n], ic = ring[i], in = ring[(i + 1) % n];
      if (Turn(v[ip], v[ic], v[in]) <= 0) continue;
      bool blocked = false;
      for (int k : ring) {
        if (k == ip || k == ic || k == in) continue;
        if (v[k] == v[ip] || v[k] == v[ic] || v[k] == v[in]) continue;
        if (InTriangle(v[k], v[ip], v[ic], v[in])) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      triangles.push_back({ip, ic, in});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) return false;  // self-crossing outline: no ear left
  }
  triangles.push_back({ring[0], ring[1], ring[2]});
  return true;
}

std::vector<Vec2> PointsOf(const Piece& p, const std::vector<Vec2>& v) {
  std::vector<Vec2> out;
  out.reserve(p.size());
  for (int i : p) out.push_back(v[i]);
  return out;
}

// Drops straight corners from a piece (they would waste Box2D's 8 slots).
Piece DropStraight(Piece p, const std::vector<Vec2>& v) {
  for (size_t i = 0; i < p.size() && p.size() > 3;) {
    size_t n = p.size();
    if (Turn(v[p[(i + n - 1) % n]], v[p[i]], v[p[(i + 1) % n]]) == 0) p.erase(p.begin() + static_cast<long>(i));
    else ++i;
  }
  return p;
}

// The union of two pieces across a shared edge, or empty when they share
// none or the union would be concave or too long.
Piece TryMerge(const Piece& a, const Piece& b, const std::vector<Vec2>& v) {
  for (size_t i = 0; i < a.size(); ++i) {
    int u = a[i], w = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      if (b[j] != w || b[(j + 1) % b.size()] != u) continue;
      // a walked from w round to u, then b's vertices strictly between u and w.
      Piece merged;
      for (size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
      for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
      merged = DropStraight(merged, v);
      if (merged.size() > static_cast<size_t>(kMaxPieceVertices)) return {};
      if (!IsConvex(PointsOf(merged, v))) return {};
      return merged;
    }
  }
  return {};
}

void MergePieces(std::vector<Piece>& pieces, const std::vector<Vec2>& v) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        Piece m = TryMerge(pieces[i], pieces[j], v);
        if (m.empty()) continue;
        pieces[i] = std::move(m);
        pieces.erase(pieces.begin() + static_cast<long>(j));
        merged = true;
      }
  }
}

}  // namespace

float SignedDoubleArea(const std::vector<Vec2>& outline) {
  float sum = 0;
  for (size_t i = 0; i < outline.size(); ++i) sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return sum;
}

std::vector<std::vector<Vec2>> DecomposeToConvex(const std::vector<Vec2>& outline) {
  std::vector<Vec2> v = Clean(outline);
  if (v.size() < 3) return {};
  float area2 = SignedDoubleArea(v);
  float ext = std::max(Extent(v), 1e-6f);
  if (std::fabs(area2) <= 1e-9f * ext * ext) return {};
  if (area2 < 0) std::reverse(v.begin(), v.end());
  if (IsConvex(v) && v.size() <= static_cast<size_t>(kMaxPieceVertices)) return {v};

  std::vector<Piece> pieces;
  if (!EarClip(v, pieces)) return {};
  MergePieces(pieces, v);
  std::vector<std::vector<Vec2>> out;
  for (auto& p : pieces) out.push_back(PointsOf(p, v));
  return out;
}

}  // namespace eng::physics_detail
