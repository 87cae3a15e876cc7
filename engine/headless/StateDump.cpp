/*
 * Builds a JSON picture of the running scene and writes it to a file. Other code registers
 * callbacks up front; each dump runs the state callbacks once and the object callbacks once per
 * object, in the order of registration. The two lists are shared by the whole process and last
 * until they are cleared.
 */
#include "engine/headless/StateDump.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
std::vector<StateSection>& sections() {
  static std::vector<StateSection> s;
  return s;
}
std::vector<ObjectSection>& objectSections() {
  static std::vector<ObjectSection> s;
  return s;
}
}  // namespace

void addStateSection(StateSection fill) { sections().push_back(std::move(fill)); }
void addObjectSection(ObjectSection fill) { objectSections().push_back(std::move(fill)); }
void clearStateSections() {
  sections().clear();
  objectSections().clear();
}

nlohmann::json dumpState(Runtime& rt) {
  nlohmann::json out;
  out["scene"] = rt.sceneName();
  out["buildIndex"] = rt.sceneBuildIndex();
  out["frame"] = rt.time().frameCount;
  out["time"] = rt.time().time;
  // The state sections first: they may bring what the objects show up to date.
  nlohmann::json state = nlohmann::json::object();
  for (const auto& fill : sections()) fill(rt, state);
  out["state"] = std::move(state);
  nlohmann::json objects = nlohmann::json::array();
  for (SceneObject* o : rt.objects()) {
    const Vec3 p = o->transform().position();
    nlohmann::json entry{{"name", o->name()},
                         {"active", o->activeInHierarchy()},
                         {"tag", o->tag()},
                         {"position", {p.x, p.y, p.z}},
                         {"parent", o->parent() ? nlohmann::json(o->parent()->name()) : nlohmann::json(nullptr)}};
    // Runs after the common fields are set, so a section can read them and could also overwrite
    // them.
    for (const auto& fill : objectSections()) fill(rt, *o, entry);
    objects.push_back(std::move(entry));
  }
  out["objects"] = std::move(objects);
  return out;
}

bool writeStateDump(Runtime& rt, const std::filesystem::path& file, std::string& error) {
  const std::string text = dumpState(rt).dump(2) + '\n';
  // Cleared first so that a leftover value from an earlier call is not reported as the cause.
  errno = 0;
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  // Flushing here makes a late write error, such as a full disk, show up in the check below.
  if (f) f << text << std::flush;
  if (!f) {
    error = "cannot write state dump " + file.string() + ": " +
            (errno != 0 ? std::strerror(errno) : "write failed");
    return false;
  }
  return true;
}

}  // namespace engine
