/*
 * Owns the window or off-screen surface, the renderer and the frame size, and draws one frame at a
 * time. With a window, a frame first matches its size to the output, is drawn into a texture and
 * is then copied letterboxed to the window; headless it goes straight into a surface. Drawing
 * clears to the camera's background, merges sprites and layer items by sorting order, and then
 * lets the layers draw in screen space. A change of size rebuilds the targets and the texture
 * cache, so cached textures must not be kept across it.
 */
#include "engine/render/render_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/sdl_event_hub.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

// Where the frame sits in an output of ow x oh pixels, keeping its aspect.
SDL_Rect LetterboxRect(int frameW, int frameH, int ow, int oh) {
  if (frameW <= 0 || frameH <= 0 || ow <= 0 || oh <= 0) return {0, 0, ow, oh};
  // The smaller ratio fits both sides: a 1280x720 frame in 1000x1000 scales by 0.78125 to
  // 1000x562, leaving the top bar (1000 - 562) / 2 = 219 pixels high.
  float scale = std::min(static_cast<float>(ow) / frameW, static_cast<float>(oh) / frameH);
  int w = std::max(1, static_cast<int>(frameW * scale));
  int h = std::max(1, static_cast<int>(frameH * scale));
  return {(ow - w) / 2, (oh - h) / 2, w, h};
}

constexpr int kIconSide = 64;

}  // namespace

// Keeps the frame between 5:4 and 16:9 by trimming the side that is too long. An output of
// 2560x1080 is too wide (23040 > 17280) and gives 1920x1080; 1000x1000 is too tall (4000 < 5000)
// and gives 1000x800; a shape in between is used as it is.
FrameSize FrameSizeForOutput(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {RenderSystem::kDefaultWidth, RenderSystem::kDefaultHeight};
  // Integer cross-multiplication, so a 1280x720 output is 16:9 exactly.
  if (outputWidth * 9 > outputHeight * 16) return {outputHeight * 16 / 9, outputHeight};
  if (outputWidth * 4 < outputHeight * 5) return {outputWidth, outputWidth * 4 / 5};
  return {outputWidth, outputHeight};
}

// Tries the window first and falls back to the off-screen target, so a missing display does not
// stop the start-up. Without an Engine it counts as headless.
RenderSystem::RenderSystem() {
  bool headless = !Engine::exists() || Engine::current().config().headless;
  if (!headless && OpenWindow() && MakeWindowTarget()) {
    eventListener_ = SdlEventHub::AddListener([this](const SDL_Event& e) { return HandleWindowEvent(e); });
    FollowOutputSize();
    Platform::SetFrameSize(width_, height_);
    return;
  }
  if (!headless) Log::Error("render: no window could be opened; drawing off-screen instead");
  // A failed window attempt may have left a window or renderer behind; both must go first, because
  // MakeHeadlessTarget tests renderer_ to see whether it succeeded and other methods test window_
  // to tell the two modes apart.
  DestroyTargets();
  MakeHeadlessTarget();
  Platform::SetFrameSize(width_, height_);
}

RenderSystem::~RenderSystem() {
  Platform::SetFrameSize(0, 0);
  // The listener captures this, so it is removed before the targets it uses are destroyed.
  if (eventListener_ >= 0) SdlEventHub::RemoveListener(eventListener_);
  DestroyTargets();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderSystem::Shutdown() {}

bool RenderSystem::OpenWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("render: video start-up failed: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  // Created hidden; ShowWindowWithFrame shows it once the first frame is drawn.
  window_ = SDL_CreateWindow("Cat Islands", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    Log::Error(std::string("render: cannot open the window: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                  SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::Error(std::string("render: no renderer for the window: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  // Read back from the renderer rather than assumed, since the software one is requested without
  // vsync; PresentToWindow uses the pacer when this is false.
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  return true;
}

bool RenderSystem::MakeWindowTarget() {
  // SDL reads this hint when a texture is created, so it must be set before the frame texture and
  // the cached ones for them to scale smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!frameTexture_) {
    Log::Error(std::string("render: cannot make the frame texture: ") + SDL_GetError());
    return false;
  }
  cache_ = std::make_unique<TextureCache>(renderer_);
  return true;
}

bool RenderSystem::MakeHeadlessTarget() {
  frameSurface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  // This renderer draws directly into frameSurface_, which is why CaptureFrame can read the
  // surface without asking the renderer.
  if (frameSurface_) renderer_ = SDL_CreateSoftwareRenderer(frameSurface_);
  if (!renderer_) {
    Log::Error(std::string("render: cannot make the off-screen target: ") + SDL_GetError());
    cache_ = std::make_unique<TextureCache>(nullptr);
    return false;
  }
  // Start from opaque black so a screenshot taken before any frame is valid.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  cache_ = std::make_unique<TextureCache>(renderer_);
  return true;
}

void RenderSystem::RemakeWindowTarget() {
  cache_.reset();
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  frameTexture_ = nullptr;
  if (!MakeWindowTarget()) cache_ = std::make_unique<TextureCache>(renderer_);  // draws straight to the window
}

void RenderSystem::DestroyTargets() {
  cache_.reset();  // textures go before their renderer
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  frameTexture_ = nullptr;
  // The renderer goes before the surface or window it draws to. Each pointer is nulled, so calling
  // this again does nothing.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (frameSurface_) SDL_FreeSurface(frameSurface_);
  frameSurface_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

// With a window the request holds only until the next FollowOutputSize, which RenderNow starts
// with and which derives the size from the output again.
void RenderSystem::SetResolution(int width, int height) {
  int w = std::clamp(width, kMinSide, kMaxSide), h = std::clamp(height, kMinSide, kMaxSide);
  if (w != width || h != height)
    Log::Warning("render: resolution " + std::to_string(width) + "x" + std::to_string(height) + " clamped to " +
                 std::to_string(w) + "x" + std::to_string(h));
  ApplyResolution(w, h);
}

void RenderSystem::ApplyResolution(int width, int height) {
  int w = std::clamp(width, kMinSide, kMaxSide), h = std::clamp(height, kMinSide, kMaxSide);
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  if (window_) {
    RemakeWindowTarget();
  } else {
    // The software renderer is bound to a surface of fixed size, so all of it is made again; with
    // a window only the textures are.
    DestroyTargets();
    MakeHeadlessTarget();
  }
  Platform::SetFrameSize(width_, height_);
}

FrameSize RenderSystem::outputSize() const {
  int ow = 0, oh = 0;
  if (!window_ || !renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return {};
  return {ow, oh};
}

bool RenderSystem::FollowOutputSize() {
  FrameSize out = outputSize();
  if (out.width <= 0 || out.height <= 0) return false;
  FrameSize frame = FrameSizeForOutput(out.width, out.height);
  if (frame.width == width_ && frame.height == height_) return false;
  ApplyResolution(frame.width, frame.height);
  return true;
}

bool RenderSystem::ScenesChanged() {
  std::vector<const void*> scenes;
  for (Scene* scene : LoadedScenes()) scenes.push_back(scene);
  if (scenes == lastScenes_) return false;
  lastScenes_ = std::move(scenes);
  return true;
}

void RenderSystem::AddLayer(std::weak_ptr<RenderLayer> layer) { layers_.push_back(std::move(layer)); }

void RenderSystem::Render() {
  if (!DrawsThisFrame()) return;
  // Cleared before drawing, so a request raised while the frame is drawn counts for the next call.
  frameRequested_ = false;
  RenderNow();
}

void RenderSystem::RenderNow() {
  FollowOutputSize();
  bool resized = FrameSize{width_, height_} != lastFrameSize_;
  lastFrameSize_ = {width_, height_};
  bool loaded = ScenesChanged();
  if (!renderer_ || !cache_) return;
  cache_->SetRasterising(resized || loaded || framesRendered_ == 0);
  if (window_ && frameTexture_) SDL_SetRenderTarget(renderer_, frameTexture_);
  DrawFrame();
  if (window_) PresentToWindow();
  else SDL_RenderPresent(renderer_);  // the software target draws its queue here
  // Sweep(2) frees an owner texture last stamped 0, since 0 < 2 - 1, and makes 3 the stamp for the
  // next frame, so the count must rise by one after each sweep.
  cache_->Sweep(framesRendered_);
  ++framesRendered_;
}

void RenderSystem::DrawFrame() {
  Camera* camera = Camera::main();
  Color bg = camera ? camera->backgroundColor : Color::Black();
  // Rounds to nearest: 0.47 gives 119.85 + 0.5, which truncates to 120.
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderClear(renderer_);

  Painter painter(renderer_, *cache_, width_, height_);
  Affine2 worldToScreen;
  // Without a view the world is skipped, but the layers below still draw in screen space.
  bool hasView = camera && camera->DrawnWorldToScreenMatrix(width_, height_, worldToScreen);
  if (camera && !hasView)
    warnedNoCamera_("render: camera '" + camera->name() + "' has a non-positive orthographicSize; world not drawn");
  layers_.erase(std::remove_if(layers_.begin(), layers_.end(), [](auto& l) { return l.expired(); }), layers_.end());
  auto layers = layers_;  // a layer may add layers while drawing
  if (hasView) DrawWorld(painter, worldToScreen, layers);
  for (auto& weak : layers)
    if (auto layer = weak.lock()) layer->DrawScreen(painter);
}

void RenderSystem::DrawWorld(Painter& painter, const Affine2& worldToScreen,
                             const std::vector<std::weak_ptr<RenderLayer>>& layers) {
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* s : FindObjectsOfType<SpriteRenderer>())
    if (s->enabled()) sprites.push_back(s);
  // Stable, so sprites of equal order keep the order FindObjectsOfType returned them in.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
  // The layers' world items, each after the last sprite of its order.
  struct LayerDraw {
    int sortingOrder;
    // Owning, so a layer released elsewhere during the pass lives until its last item is drawn.
    std::shared_ptr<RenderLayer> layer;
  };
  std::vector<LayerDraw> layerDraws;
  for (const auto& weak : layers)
    if (auto layer = weak.lock())
      for (int order : layer->WorldSortingOrders()) layerDraws.push_back({order, layer});
  std::stable_sort(layerDraws.begin(), layerDraws.end(),
                   [](const LayerDraw& a, const LayerDraw& b) { return a.sortingOrder < b.sortingOrder; });
  // Merges the two sorted lists. Sprites of order 0, 0, 5 and layer items of order 0, 3 draw as
  // sprite 0, sprite 0, item 0, item 3, sprite 5: the strict comparison lets sprites go before
  // items of the same order.
  size_t next = 0;
  auto drawNextLayerItem = [&] {
    const LayerDraw& d = layerDraws[next++];
    d.layer->DrawWorld(painter, worldToScreen, d.sortingOrder);
  };
  for (SpriteRenderer* s : sprites) {
    while (next < layerDraws.size() && layerDraws[next].sortingOrder < s->sortingOrder) drawNextLayerItem();
    s->Draw(painter, worldToScreen);
  }
  while (next < layerDraws.size()) drawNextLayerItem();
}

void RenderSystem::PresentToWindow() {
  if (frameTexture_) CopyFrameToWindow();  // else the frame went straight to the window
  if (!windowShown_) ShowWindowWithFrame();
  if (!vsync_) pacer_.WaitForSlot();
  SDL_RenderPresent(renderer_);
}

void RenderSystem::CopyFrameToWindow() {
  // Stops drawing into the frame texture so that it can serve as the source of the copy; the black
  // clear shows as the bars beside the frame.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect dst = LetterboxRect(width_, height_, ow, oh);
  SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, frameTexture_, nullptr, &dst);
}

void RenderSystem::ShowWindowWithFrame() {
  // The renderer batches its commands and a GL driver may compile shaders
  // and rasterise only when made to: reading one pixel back makes it finish
  // the first frame now, so the window maps with the frame ready to present
  // instead of standing empty while that work runs.
  SDL_Rect one{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  SDL_ShowWindow(window_);
  windowShown_ = true;
}

bool RenderSystem::HandleWindowEvent(const SDL_Event& event) {
  if (!window_) return false;
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    SDL_Keycode key = event.key.keysym.sym;
    bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
    if (key != SDLK_F11 && !altEnter) return false;
    // Key repeat is ignored, so holding F11 switches once.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) SetFullscreen(!fullscreen_);
    return true;  // both edges, so the game never sees half a key
  }
  // A lost device takes every texture with it; they are all made again
  // lazily. A resize makes the frame follow the new output size at once (and
  // every frame reads it again, for outputs that change without an event).
  if (event.type == SDL_RENDER_DEVICE_RESET) RemakeWindowTarget();
  if (event.type == SDL_WINDOWEVENT) FollowOutputSize();
  return false;
}

void RenderSystem::SetFullscreen(bool on) {
  if (!window_) return;
  // The window's own flags say what it is, whatever an earlier request asked
  // for; a refused switch leaves them (and the output size) as they were.
  fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (on == fullscreen_) return;
  // Taken before the switch, as the window reports the display's size afterwards.
  if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("render: fullscreen switch failed: ") + SDL_GetError());
  fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Some video drivers (SDL's dummy one among them) leave the window at
  // the display's size when fullscreen ends; it gets its windowed size back.
  if (!on && !fullscreen_ && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  FollowOutputSize();
}

void RenderSystem::SetWindowTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void RenderSystem::SetWindowIcon(const std::shared_ptr<Sprite>& sprite) {
  if (!window_ || !sprite) return;
  Vec2 native = sprite->nativeSize();
  // Scales the longer side to 64: a 128x256 sprite gets 64 / 256 = 0.25. A sprite without a native
  // size keeps scale 1.
  float scale = native.x > 0 && native.y > 0 ? kIconSide / std::max(native.x, native.y) : 1;
  int step = 0;
  if (SDL_Surface* pixels = sprite->RasterFor(scale, true, step)) SDL_SetWindowIcon(window_, pixels);
}

// Goes from window points to output pixels, then through the inverse of the letterbox. With window
// and output 1000x1000 and a 1000x800 frame the box starts at y 100, so (500, 100) gives (500, 0)
// and (500, 50) gives (500, -50): points on the bars fall outside the frame and are not clamped.
Vec2 RenderSystem::WindowToScreen(Vec2 windowPoint) const {
  if (!window_ || !renderer_) return windowPoint;
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (ww <= 0 || wh <= 0) return windowPoint;
  // Window coordinates are points; the output may have more pixels (HiDPI).
  Vec2 output{windowPoint.x * ow / ww, windowPoint.y * oh / wh};
  SDL_Rect box = LetterboxRect(width_, height_, ow, oh);
  return {(output.x - box.x) * width_ / static_cast<float>(box.w),
          (output.y - box.y) * height_ / static_cast<float>(box.h)};
}

// Returns a new surface that the caller must free, or null when there is no frame to read, as when
// the frame is drawn straight to the window.
SDL_Surface* RenderSystem::CaptureFrame() {
  if (frameSurface_) return SDL_ConvertSurfaceFormat(frameSurface_, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!renderer_ || !frameTexture_) return nullptr;
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return nullptr;
  SDL_SetRenderTarget(renderer_, frameTexture_);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch);
  // Reset before rc is checked, so a failed read does not leave the texture as the target.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) {
    Log::Error(std::string("render: cannot read the frame back: ") + SDL_GetError());
    SDL_FreeSurface(copy);
    return nullptr;
  }
  return copy;
}

bool RenderSystem::ReadPixel(int x, int y, Pixel& out) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  // Copies the whole frame for one pixel, so reading many is better done on one CaptureFrame.
  SDL_Surface* frame = CaptureFrame();
  if (!frame) return false;
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch);
  Uint8 r, g, b, a;
  SDL_GetRGBA(row[x], frame->format, &r, &g, &b, &a);
  SDL_FreeSurface(frame);
  out = {r, g, b, a};
  return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  SDL_Surface* frame = CaptureFrame();
  if (!frame) {
    Log::Error("render: no frame to save to " + path);
    return false;
  }
  int rc = IMG_SavePNG(frame, path.c_str());
  SDL_FreeSurface(frame);
  if (rc != 0) {
    Log::Error("render: cannot write screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  Log::Info("render: screenshot written to " + path);
  return true;
}

}  // namespace eng
