#pragma once
// State dumps: the current scene, every object, and a "state" object that the
// game fills through sections registered at start-up.

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

/// Adds `fill` to every dump's "state" object (the game registers its shared state here).
using StateSection = std::function<void(Runtime&, nlohmann::json& state)>;
void addStateSection(StateSection fill);
/// Adds `fill` to every object's entry of every dump (after name, active, tag, position,
/// parent): services add what they know of an object, such as its place on screen.
class SceneObject;
using ObjectSection = std::function<void(Runtime&, SceneObject&, nlohmann::json& entry)>;
void addObjectSection(ObjectSection fill);
/// Forgets every registered section, state and object ones (tests).
void clearStateSections();

/// {"scene", "buildIndex", "frame", "time", "objects": [...], "state": {...}}
nlohmann::json dumpState(Runtime& runtime);
/// Writes the dump as indented JSON; false with a message naming the file on failure.
bool writeStateDump(Runtime& runtime, const std::filesystem::path& file, std::string& error);

}  // namespace engine
