#pragma once
// The game window: an SDL2 window with an OpenGL 3.3 core context (libepoxy loads
// the functions). Works under X11/Wayland, Xvfb, and SDL_VIDEODRIVER=offscreen (EGL
// pbuffers, no display server).

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "TORVA Party";
  int width = 1280;   ///< pixels
  int height = 720;
  bool fullscreen = false;  ///< desktop-sized full screen
  bool hidden = false;      ///< never shown (screenshots, tests)
  bool resizable = true;
  bool vsync = true;
};

class Window {
 public:
  /// Opens a window; null with `error` set when SDL video or the GL context fails.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Drawable size in pixels.
  Vec2 drawableSize() const;
  /// Window size in window coordinates (what mouse events use).
  Vec2 size() const;
  void setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  void toggleFullscreen() { setFullscreen(!fullscreen_); }
  /// Presents the drawn frame.
  void swap();
  /// Vsync is on and the driver honours it (the loop then need not sleep).
  bool vsyncActive() const { return vsync_; }
  SDL_Window* handle() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
};

}  // namespace engine
