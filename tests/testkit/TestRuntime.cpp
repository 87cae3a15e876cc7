/*
 * Creates, seeds and replaces the headless runtime a test owns, and loads named scenes into it.
 */
#include "tests/testkit/TestRuntime.h"

namespace testkit {

RuntimeTest::RuntimeTest() { restart(1); }

RuntimeTest::~RuntimeTest() {
  runtime_.reset();
  engine::log::resetOnce();
}

void RuntimeTest::restart(std::uint64_t seed) {
  // The old runtime goes first, so whatever its teardown hooks log is covered by the reset.
  runtime_.reset();
  engine::log::resetOnce();
  engine::RuntimeOptions o;
  o.seed = seed;
  runtime_ = std::make_unique<engine::Runtime>(std::move(o));
}

void RuntimeTest::loadScene(const std::string& name, engine::SceneRegistry::Builder build) {
  runtime_->scenes().add(name, std::move(build));
  runtime_->loadSceneNow(name);
}

}  // namespace testkit
