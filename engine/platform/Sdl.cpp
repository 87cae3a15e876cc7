#include "engine/platform/Sdl.h"

#include <SDL.h>

namespace engine::sdl {

namespace {
int g_users = 0;
}

bool acquire(std::uint32_t subsystems, std::string& error) {
  // Controllers keep reporting while another window has the focus: a party shares one
  // screen, and a menu on top must not freeze the pads.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Touches arrive as finger events; synthesised mouse clicks would click twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(subsystems) != 0) {
    error = std::string("SDL start-up failed: ") + SDL_GetError();
    return false;
  }
  ++g_users;
  return true;
}

void release(std::uint32_t subsystems) {
  SDL_QuitSubSystem(subsystems);
  if (--g_users <= 0) {
    g_users = 0;
    SDL_Quit();
  }
}

}  // namespace engine::sdl
