// cat-svg-sheet OUT.png HEIGHT FILE.svg...: every file rasterised HEIGHT
// pixels high (keeping its shape) side by side, wrapped at 1600 pixels, on a
// grey checker so that transparent parts show.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 8;

SDL_Surface* Checker(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; y += 16)
    for (int x = 0; x < w; x += 16) {
      SDL_Rect r{x, y, 16, 16};
      // The sum of the tile indices picks the shade, so neighbours differ: the tile at (0,0) gets
      // 190, those at (16,0) and (0,16) get 150.
      Uint8 v = ((x + y) / 16) % 2 ? 150 : 190;
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, v, v, v));
    }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: cat-svg-sheet OUT.png HEIGHT FILE.svg...\n");
    return 2;
  }
  // Text that is not a number reads as 0 and is raised to 4 here.
  int height = std::max(4, std::atoi(argv[2]));
  std::vector<SDL_Surface*> pictures;
  for (int i = 3; i < argc; ++i) {
    SDL_RWops* rw = SDL_RWFromFile(argv[i], "rb");
    // Width 0 lets SDL_image work the width out from the picture's shape. The call leaves the
    // stream open, so it is closed below whether or not loading worked.
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 0, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) std::fprintf(stderr, "cat-svg-sheet: %s: %s\n", argv[i], IMG_GetError());
    else pictures.push_back(s);
  }
  // Lay out in rows.
  int x = kGap, y = kGap, rowH = 0, sheetH = kGap;
  std::vector<SDL_Rect> at;
  for (SDL_Surface* s : pictures) {
    // Three 700-pixel pictures: the first sits at 8, the second at 716 (716 + 700 + 8 = 1424
    // fits), the third would reach 2132 and wraps. The x > kGap test keeps an overwide picture on
    // its row instead of leaving an empty one above it; its right side is clipped.
    if (x + s->w + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowH + kGap;
      rowH = 0;
    }
    at.push_back({x, y, s->w, s->h});
    x += s->w + kGap;
    rowH = std::max(rowH, s->h);
    sheetH = y + rowH + kGap;
  }
  // The sheet can only be made now, because its height comes from the finished layout.
  SDL_Surface* sheet = Checker(kSheetWidth, sheetH);
  for (size_t i = 0; i < pictures.size(); ++i) {
    SDL_SetSurfaceBlendMode(pictures[i], SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(pictures[i], nullptr, sheet, &at[i]);
    SDL_FreeSurface(pictures[i]);
  }
  int rc = IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  // Only the save decides the exit code; pictures that failed to load were just reported and
  // skipped.
  return rc == 0 ? 0 : 1;
}
