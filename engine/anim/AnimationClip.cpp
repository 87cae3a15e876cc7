/*
 * Builds key-framed tracks and writes their values at a given time onto a scene object or its
 * children. Each typed builder packs its keys into Vec4 keys sorted by time, so one sampling
 * routine and one apply loop serve all properties. Both apply overloads run that loop: with
 * cursors, the found target, the key position and the converted rotation carry over between calls;
 * without them, each track starts from a blank cursor.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::anim {
namespace {

template <class V, class F>
Track makeTrack(std::string path, TrackProperty p, std::vector<std::pair<float, V>> keys, F toVec4) {
  Track t;
  t.path = std::move(path);
  t.property = p;
  for (auto& [time, v] : keys) t.keys.push_back({time, toVec4(v)});
  // Stable, so keys given for the same time keep their order and make a jump. Keys (0, 0), (1, 5),
  // (1, 9), (2, 9) rise towards 5 just before 1 s and give 9 at 1 s, as sample moves on to the
  // last of the equal keys.
  std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return t;
}

const char* propertyName(TrackProperty p) {
  switch (p) {
    case TrackProperty::Position: return "position";
    case TrackProperty::Rotation: return "rotation";
    case TrackProperty::Scale: return "scale";
    case TrackProperty::Color: return "colour";
    case TrackProperty::Alpha: return "alpha";
    case TrackProperty::Active: return "active";
  }
  return "?";
}

}  // namespace

Vec4 Track::sample(float t) const {
  size_t key = 0;
  return sample(t, key);
}

Vec4 Track::sample(float t, size_t& key) const {
  if (keys.empty()) return Vec4(0.0f);
  // Past these two tests a numeric t lies strictly between the first and last key, so there are at
  // least two keys. That keeps size() - 2 from wrapping and both searches below inside the list.
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The last key at or before t (keys.front() is one, keys.back() is not), from the hint.
  size_t lo = std::min(key, keys.size() - 2);
  while (lo > 0 && keys[lo].time > t) --lo;
  while (keys[lo + 1].time <= t) ++lo;
  key = lo;
  const Keyframe& a = keys[lo];
  const Keyframe& b = keys[lo + 1];
  // Blending would flip the flag early: with on at 0 s and off at 1 s, the value at 0.6 s would be
  // 0.4, below the 0.5 test in applyTracks.
  if (property == TrackProperty::Active) return a.value;
  const float span = b.time - a.time;
  // Keys (1, 10) and (3, 20) at t = 1.5 give u = 0.25 and the value 12.5.
  const float u = span > 0.0f ? (t - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * u;
}

AnimationClip& AnimationClip::position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  return track(makeTrack(std::move(path), TrackProperty::Position, std::move(keys), [](Vec3 v) { return Vec4(v, 0.0f); }));
}
AnimationClip& AnimationClip::rotation(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  return track(makeTrack(std::move(path), TrackProperty::Rotation, std::move(keys), [](Vec3 v) { return Vec4(v, 0.0f); }));
}
AnimationClip& AnimationClip::scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  return track(makeTrack(std::move(path), TrackProperty::Scale, std::move(keys), [](Vec3 v) { return Vec4(v, 0.0f); }));
}
AnimationClip& AnimationClip::color(std::string path, std::vector<std::pair<float, Vec4>> keys) {
  return track(makeTrack(std::move(path), TrackProperty::Color, std::move(keys), [](Vec4 v) { return v; }));
}
AnimationClip& AnimationClip::alpha(std::string path, std::vector<std::pair<float, float>> keys) {
  return track(makeTrack(std::move(path), TrackProperty::Alpha, std::move(keys), [](float v) { return Vec4(v, 0, 0, 0); }));
}
AnimationClip& AnimationClip::active(std::string path, std::vector<std::pair<float, bool>> keys) {
  return track(makeTrack(std::move(path), TrackProperty::Active, std::move(keys),
                         [](bool v) { return Vec4(v ? 1.0f : 0.0f, 0, 0, 0); }));
}
// Takes the keys as given: a hand-made track must already be sorted by time, as sample searches on
// that order.
AnimationClip& AnimationClip::track(Track t) {
  tracks.push_back(std::move(t));
  return *this;
}

void AnimationClip::apply(SceneObject& root, float t) const { applyTracks(root, t, nullptr); }

void AnimationClip::apply(SceneObject& root, float t, std::vector<TrackCursor>& cursors) const {
  // Only the count is compared, so a caller that moves to another clip or root must clear its
  // cursors itself.
  if (cursors.size() != tracks.size()) cursors.assign(tracks.size(), {});
  applyTracks(root, t, &cursors);
}

void AnimationClip::applyTracks(SceneObject& root, float t, std::vector<TrackCursor>* cursors) const {
  TrackCursor scratch;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Track& tr = tracks[i];
    if (tr.keys.empty()) continue;
    // Blank for each track, or the previous track's target would be used for this one.
    TrackCursor& cursor = cursors ? (*cursors)[i] : (scratch = TrackCursor{});
    SceneObject* target = cursor.target.get();
    if (!target) {
      target = tr.path.empty() ? &root : root.findChild(tr.path);
      if (cursors) cursor.target = target;
    }
    // A failed lookup is repeated on each call, so a child added later is picked up.
    if (!target) {
      log::warnOnce("anim.path." + root.name() + "/" + tr.path + "/" + name,
                    "animation clip \"" + name + "\" on \"" + root.name() + "\": no child \"" + tr.path + "\"");
      continue;
    }
    const Vec4 v = tr.sample(t, cursor.key);
    Transform& tf = target->transform();
    switch (tr.property) {
      case TrackProperty::Position:
        if (auto* rt = target->get<ui::RectTransform>()) rt->anchoredPosition = {v.x, v.y};
        else if (tf.localPosition() != Vec3(v)) tf.setLocalPosition(Vec3(v));
        break;
      case TrackProperty::Rotation: {
        // The same angles as last time make the same rotation: only new ones are converted.
        if (!cursor.hasRotation || cursor.euler != Vec3(v)) {
          cursor.euler = Vec3(v);
          cursor.rotation = fromEuler(cursor.euler);
          cursor.hasRotation = true;
        }
        // Unchanged values are not written: a write counts as a teleport for the physics.
        if (cursor.rotation != tf.localRotation()) tf.setLocalRotation(cursor.rotation);
        break;
      }
      case TrackProperty::Scale:
        if (tf.localScale() != Vec3(v)) tf.setLocalScale(Vec3(v));
        break;
      case TrackProperty::Color:
      case TrackProperty::Alpha: {
        ui::Graphic* g = target->get<ui::Graphic>();
        if (!g) {
          log::warnOnce("anim.graphic." + target->name() + "/" + name,
                        "animation clip \"" + name + "\": \"" + target->name() + "\" has no image or text for its " +
                            propertyName(tr.property) + " track");
          break;
        }
        // Writes all four channels, so an alpha track on the same target counts only if it comes
        // later in the list.
        if (tr.property == TrackProperty::Color) g->color = v;
        else g->color.a = v.x;
        break;
      }
      case TrackProperty::Active: {
        const bool on = v.x > 0.5f;
        if (target->activeSelf() != on) target->setActive(on);
        break;
      }
    }
  }
}

}  // namespace engine::anim
