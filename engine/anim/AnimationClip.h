#pragma once
// A key-framed clip: tracks that set values on the animated object or a child of it.
//
// Each track names a target by path below the controller's object ("" = the object
// itself, "Panel/Title" = a grandchild; inactive children are found too) and one
// property. Values between keys are interpolated linearly; the active flag steps (the
// value of the last key at or before the time). Before the first key a track holds
// the first value, after the last key the last value.
//
// Properties and what they set:
//   Position  local position; on an object with a RectTransform its anchored position (x, y)
//   Rotation  local Euler angles in degrees (interpolated per angle, so 0 → 360 spins)
//   Scale     local scale
//   Color     the colour of the Image or Text (any ui::Graphic) on the target
//   Alpha     only the alpha of that colour
//   Active    the target's active flag (value > 0.5 = active)

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::anim {

enum class TrackProperty { Position, Rotation, Scale, Color, Alpha, Active };

struct Keyframe {
  float time = 0.0f;  ///< seconds from the clip's start
  Vec4 value{0.0f};   ///< x, y, z, w as the property needs (Alpha and Active: x)
};

struct Track {
  std::string path;
  TrackProperty property = TrackProperty::Position;
  std::vector<Keyframe> keys;  ///< sorted by time (the builders sort)

  /// The value at `t` seconds.
  Vec4 sample(float t) const;
  /// The same value, the search for the keys around `t` starting at `key`, which is left at
  /// the last key at or before `t`: a clip played forwards finds its keys in a step or two.
  Vec4 sample(float t, size_t& key) const;
};

/// What a player of a clip keeps per track from one frame to the next, so that a playing
/// state does no repeated work: the target (found on first use), the key the last sample
/// fell on, and the last Euler angles of a rotation track with the rotation made of them.
struct TrackCursor {
  Ref<SceneObject> target;
  size_t key = 0;
  bool hasRotation = false;
  Vec3 euler{0.0f};
  Quat rotation = identityRotation();
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, float duration = 1.0f, bool loop = false)
      : name(std::move(name)), duration(duration), loop(loop) {}

  std::string name;
  float duration;  ///< seconds; 0 for a pose
  bool loop;
  /// The clip's tracks only change how things look (the parts they move carry no collider
  /// and nothing the game reads, no flag or colour a rule depends on): while no service
  /// draws, a controller does not apply it. Its state time, transitions and behaviours run
  /// as always, and once something draws, the next advance sets the pose of that moment.
  bool drawnOnly = false;
  std::vector<Track> tracks;

  // Builders; each adds one track and returns the clip for chaining.
  AnimationClip& position(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& rotation(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& color(std::string path, std::vector<std::pair<float, Vec4>> keys);
  AnimationClip& alpha(std::string path, std::vector<std::pair<float, float>> keys);
  AnimationClip& active(std::string path, std::vector<std::pair<float, bool>> keys);
  AnimationClip& track(Track t);

  /// Sets every track's value at `t` seconds (the caller wraps or clamps t) on the
  /// targets below `root`. A missing target or a target without the needed component
  /// is a set-up error: logged once with the object's name, that track skipped.
  void apply(SceneObject& root, float t) const;
  /// The same, with one cursor per track in `cursors` (sized on first use): a controller
  /// passes its own, so a playing state finds its children once rather than on every frame.
  /// The values set are exactly those of apply(root, t).
  void apply(SceneObject& root, float t, std::vector<TrackCursor>& cursors) const;

 private:
  void applyTracks(SceneObject& root, float t, std::vector<TrackCursor>* cursors) const;

 public:
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine::anim
