#pragma once
// Test helpers: a headless runtime with scripted input and a memory store, and a
// probe component that records the hooks it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace testkit {

/// A fresh headless runtime per test. Scenes may be registered before the first load.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest();
  ~RuntimeTest() override;

  engine::Runtime& rt() { return *runtime_; }
  engine::ScriptedInput& pads() { return *runtime_->input().scripted(); }
  /// Registers `build` as scene `name` and loads it at once.
  void loadScene(const std::string& name, engine::SceneRegistry::Builder build);
  /// Game seconds of 1/60 s frames.
  void advance(double seconds) { runtime_->advance(seconds); }
  void frames(int n) { runtime_->frames(n); }
  /// Starts over with another seed.
  void restart(std::uint64_t seed);

  /// Where probes record (outlives the runtime, whose teardown runs hooks too).
  std::vector<std::string> hooks;
  std::unique_ptr<engine::Runtime> runtime_;
};

/// Records "<object>:<hook>" for every hook it gets into a shared list.
class Probe : public engine::Component {
 public:
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void onCreate() override { note("create"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onPhysicsStep() override { note("step"); }
  void onActivate() override { note("activate"); }
  void onDeactivate() override { note("deactivate"); }
  void onRemove() override { note("remove"); }

 private:
  void note(const char* hook) { log_->push_back(object().name() + ":" + hook); }
  std::vector<std::string>* log_;
};

}  // namespace testkit
