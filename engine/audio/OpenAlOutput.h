#pragma once
// The OpenAL Soft sound output (library torva_engine_audio_openal): the program opens
// it with `audio(rt).useDevice(engine::openOpenAlDevice)`.

#include <memory>
#include <string>

#include "engine/audio/SoundOutput.h"

namespace engine {

/// Opens the OpenAL device `deviceName` (empty: the default one); null with `error` set
/// (naming the device) when it cannot open.
std::unique_ptr<SoundOutput> openOpenAlDevice(const std::string& deviceName, std::string& error);

}  // namespace engine
