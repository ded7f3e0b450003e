#pragma once
// RenderSystem: the SDL video device and the frame's drawing (step 8 of the
// frame).
//
// One drawing path, two targets:
//  - windowed: a resizable window; the frame is drawn at the window's own
//    pixel size (what the renderer really outputs, read every frame and on
//    every window event), its shape followed between 5:4 and 16:9 and
//    letterboxed outside that range (see FrameSizeForOutput). F11 and
//    Alt+Enter toggle fullscreen (see HandleWindowEvent). The window is made
//    hidden and shown just before the first present, so the GL driver's
//    start-up and the first scene's loading happen before it appears, not
//    while it stands empty. Without vsync, presents are held to 60 a second
//    (PresentPacer).
//  - headless (EngineConfig::headless): a software renderer on a plain
//    surface; nothing touches a display, and the surface is what
//    SaveScreenshot writes.
// A drawn frame: clear to the main camera's background, draw the
// SpriteRenderers (sortingOrder, then hierarchy order) with the layers' world
// items among them (world-space canvases, after the sprites of their
// sortingOrder), then the layers' screen items (overlay canvases). The world is drawn through the camera's drawn view, and sprites
// at their drawn placement: what moves in fixed steps is placed between its
// last two steps (step_motion.h), so it moves on every frame. A window draws every frame; headless, nobody looks at a frame
// unless asked, so only requested frames are drawn (RequestFrame, RenderNow):
// the software blending of a full frame costs far more than the game's logic.
// The frame's size is what Platform::screenWidth/Height report, so cameras,
// canvases and screen-fit rules read what is drawn.
//
// SVG sprites are rasterised at the size they are drawn: in the first drawn
// frame after the set of loaded scenes changes or the frame size changes,
// every drawn sprite gets a raster for its size; in the frames between (play)
// only sprites never drawn before do, and others use their nearest raster.
//
// The system owns SDL video start-up; the input system owns event pumping and
// offers each event to HandleWindowEvent through SdlEventHub.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/render/present_pacer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace eng {

// Something drawn among the world sprites and over the world: the UI
// registers one.
class RenderLayer {
 public:
  virtual ~RenderLayer() = default;
  // The sorting orders it draws world items at in this frame; asked once a
  // frame, before the world is drawn, and only when there is a camera.
  virtual std::vector<int> WorldSortingOrders() { return {}; }
  // Its world items of one of those orders, drawn after every sprite of that
  // order and before the sprites of a higher one. worldToScreen is the main
  // camera's view.
  virtual void DrawWorld(Painter& painter, const Affine2& worldToScreen, int sortingOrder) {}
  // On top of the world, in game-screen pixels.
  virtual void DrawScreen(Painter& painter) {}
};

struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

struct FrameSize {
  int width = 0, height = 0;
  bool operator==(const FrameSize&) const = default;
};

// The frame drawn into an output of that many pixels: the output itself when
// its shape is between 5:4 and 16:9, else the largest frame of the nearest of
// those shapes that fits (the rest is letterbox).
FrameSize FrameSizeForOutput(int outputWidth, int outputHeight);

class RenderSystem : public EngineSystem {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  RenderSystem();
  ~RenderSystem() override;
  int order() const override { return 1000; }
  // Step 8 of the frame: draws when DrawsThisFrame, else does nothing.
  void Render() override;
  void Shutdown() override;

  // True when this frame's Render draws: always in a window, headless only
  // once RequestFrame asked for it.
  bool DrawsThisFrame() const { return window_ || frameRequested_; }
  // Headless: the next frame's Render draws (then the request is spent).
  void RequestFrame() { frameRequested_ = true; }
  // Draws the world as it is now, outside the frame loop (and presents it
  // in a window); what screenshots and pixel reads see afterwards.
  void RenderNow();

  bool headless() const { return !window_; }
  // The frame's size, in which cameras and canvases lay out. Sizes are
  // clamped to 16..8192; the headless surface is remade at the new size. In
  // a window the frame follows the output again at the next frame.
  void SetResolution(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // What the renderer outputs to the window, in pixels; 0 x 0 headless. In a
  // window the frame follows it every frame (FrameSizeForOutput), so a size
  // set here holds only until the next frame.
  FrameSize outputSize() const;

  // Window and key events: F11 and Alt+Enter toggle fullscreen (and are
  // consumed: true is returned, so they never reach the game as keys), a lost
  // render device is recovered. Other events are ignored (false). Does
  // nothing headless. A windowed RenderSystem registers this with
  // SdlEventHub itself, so the input system's pump delivers every event.
  bool HandleWindowEvent(const SDL_Event& event);
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  void SetWindowTitle(const std::string& title);
  // The window's icon from a sprite's pixels (an SVG sprite at 64 px).
  void SetWindowIcon(const std::shared_ptr<Sprite>& sprite);

  // A window position (SDL window coordinates, what pointer events carry)
  // to game-screen pixels, undoing the letterbox. The identity headless.
  Vec2 WindowToScreen(Vec2 windowPoint) const;

  // Writes the last drawn frame as a PNG. False (with a logged error) when it
  // cannot; an empty frame is written if nothing was drawn yet.
  bool SaveScreenshot(const std::string& path);
  // One pixel of the last drawn frame; false outside it.
  bool ReadPixel(int x, int y, Pixel& out);
  // A copy of the last drawn frame (ARGB8888); the caller frees it.
  SDL_Surface* CaptureFrame();

  // Layers are held weakly: a layer that is gone is skipped and forgotten.
  void AddLayer(std::weak_ptr<RenderLayer> layer);
  long long framesRendered() const { return framesRendered_; }

 private:
  bool OpenWindow();
  bool MakeHeadlessTarget();
  bool MakeWindowTarget();
  void RemakeWindowTarget();
  void DrawFrame();
  // The sprites by sortingOrder, with the layers' world items among them.
  void DrawWorld(Painter& painter, const Affine2& worldToScreen,
                 const std::vector<std::weak_ptr<RenderLayer>>& layers);
  void PresentToWindow();
  void CopyFrameToWindow();
  // Once, before the first present: finishes the frame, then maps the window.
  void ShowWindowWithFrame();
  void DestroyTargets();
  // Windowed: follows the renderer's output size; true when the frame changed.
  bool FollowOutputSize();
  void ApplyResolution(int width, int height);
  bool ScenesChanged();

  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;   // windowed: the game-resolution frame
  SDL_Surface* frameSurface_ = nullptr;   // headless: the software target
  std::unique_ptr<TextureCache> cache_;
  std::vector<std::weak_ptr<RenderLayer>> layers_;
  bool videoStarted_ = false;
  bool fullscreen_ = false;
  long long framesRendered_ = 0;
  int eventListener_ = -1;
  WarnOnce warnedNoCamera_;
  std::vector<const void*> lastScenes_;  // the loaded scenes the last drawn frame saw
  FrameSize lastFrameSize_;              // and its size
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the window before fullscreen
  bool frameRequested_ = false;
  bool windowShown_ = false;
  bool vsync_ = false;
  PresentPacer pacer_;
};

}  // namespace eng
