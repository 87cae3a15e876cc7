#pragma once
// Reference-counted SDL subsystem start-up shared by the window and the input backend,
// so that each can come and go on its own (tests open and close them many times).

#include <cstdint>
#include <string>

namespace engine::sdl {

/// SDL_InitSubSystem with a count per subsystem; false with `error` set on failure.
bool acquire(std::uint32_t subsystems, std::string& error);
void release(std::uint32_t subsystems);

}  // namespace engine::sdl
