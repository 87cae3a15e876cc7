/*
 * Turns the list of playing sounds into JSON and hooks it into the state dump under the key
 * "sound".
 */
#include "engine/audio/SoundDump.h"

#include "engine/audio/AudioSystem.h"
#include "engine/headless/StateDump.h"

namespace engine {

nlohmann::json soundState(Runtime& rt) {
  nlohmann::json out = nlohmann::json::array();
  // Uses the lookup that does not create the service, so taking a dump leaves the runtime's
  // services as they were.
  const AudioSystem* a = audioIfAny(rt);
  if (!a) return out;
  for (const PlayingSound& p : a->playing()) {
    out.push_back({{"clip", p.clip},
                   {"object", p.object},
                   {"oneShot", p.oneShot},
                   {"loop", p.loop},
                   {"volume", p.volume},
                   {"pitch", p.pitch},
                   {"time", p.time}});
  }
  return out;
}

void addSoundStateSection() {
  addStateSection([](Runtime& rt, nlohmann::json& state) { state["sound"] = soundState(rt); });
}

}  // namespace engine
