/*
 * Drives a state machine built from the controller and, when asked, writes the poses of its
 * current clips to the objects below. Parameter and playback calls go straight to the machine;
 * LateUpdate advances it and then poses layer by layer, the base layer first. Posing relies on two
 * caches: the objects by name, and for each layer the objects its clip moves. A counter raised
 * whenever the names are gathered again tells the second cache that its transforms are out of
 * date.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneRevision.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// Gives Clips() something lasting to return by reference when there is no controller.
const std::vector<AnimationClip> kNoClips;

// The hierarchy under `object`, parent first, with each object's name.
void CollectInOrder(GameObject& object, std::vector<std::pair<Transform*, std::string>>& nodes) {
  // SameHierarchy walks in this same order, parent before children, so the two must change
  // together. The name is copied so that a later rename can be noticed.
  nodes.emplace_back(&object.GetTransform(), object.Name());
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectInOrder(object.Child(i), nodes);
}

// True when the hierarchy under `object` still is `nodes` from `next` on, object for object and name for
// name; `next` moves past the nodes compared.
bool SameHierarchy(const GameObject& object, const std::vector<std::pair<Transform*, std::string>>& nodes,
                   std::size_t& next) {
  // Stored transforms are compared by address only and never dereferenced, because their objects
  // may have been destroyed since. The bounds check has to come first.
  if (next >= nodes.size() || nodes[next].first != &object.GetTransform() || nodes[next].second != object.Name())
    return false;
  ++next;
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    if (!SameHierarchy(object.Child(i), nodes, next)) return false;
  return true;
}

}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = AssetPtr<AnimatorController>(std::move(controller));
  _machine.reset();
  // The cached entries point at clips of the previous controller. A new clip could occupy the same
  // address and pass for the old one, so they are dropped along with the machine.
  _posed.clear();
  if (!_controller) return;
  _machine = std::make_shared<AnimatorStateMachine>(_controller.Shared(), GetGameObject().Name());
  // Subscribers stay with the component when the controller changes.
  _machine->OnAnimationEvent.Subscribe([this](const AnimationEventInfo& e) { OnAnimationEvent.Raise(e); });
  // Each controller gets a new machine, so these forwards are added once per machine and do not
  // pile up.
  _machine->OnStateEntered.Subscribe([this](const AnimatorStateChange& c) { OnStateEntered.Raise(c); });
  _machine->OnStateExited.Subscribe([this](const AnimatorStateChange& c) { OnStateExited.Raise(c); });
}

void Animator::OnEnable() {
  // The first enable skips the rebind, so parameters or states set before it are kept.
  if (_enabledBefore) Rebind();
  _enabledBefore = true;
}

void Animator::LateUpdate() {
  // This local reference keeps the machine alive through Advance even if an event handler calls
  // SetController, which resets the member.
  auto machine = _machine;
  if (!machine) return;
  machine->Advance(_useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  // Runs after the advance and reads the members again, so if a handler has swapped the
  // controller, the new one supplies the pose.
  if (_applyPoses) ApplyCurrentPose();
}

void Animator::ApplyCurrentPose() {
  const auto& controller = Controller();
  if (!controller) return;
  const auto& layers = controller->Layers();
  for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
    const float weight = layer == 0 ? 1.0f : LayerWeight(layer);
    if (weight <= 0.0f) continue;
    // During a cross-fade this is the source state, so the model keeps the source's pose until the
    // machine makes the target current.
    const AnimatorStateInfo state = CurrentState(layer);
    for (const AnimatorStateDefinition& definition : layers[static_cast<std::size_t>(layer)].states) {
      if (definition.name != state.name) continue;
      // A state without a clip ends the search for this layer, which leaves the bones as the
      // layers below set them.
      if (definition.clipIndex < 0) break;
      const AnimationClip& clip = controller->Clips()[static_cast<std::size_t>(definition.clipIndex)];
      if (clip.Bones().empty()) break;
      float normalized = state.normalizedTime;
      // A normalized time of 2.25 becomes 0.25 in a looping clip, or 0.5 s if the clip lasts 2 s.
      // A clip that does not loop is held at 1, its final pose.
      normalized = clip.IsLooping() ? normalized - std::floor(normalized) : std::min(normalized, 1.0f);
      PoseHierarchy(clip, normalized * clip.LengthSeconds(), weight, static_cast<std::size_t>(layer));
      break;
    }
  }
}

void Animator::Serialize(JsonArchive& archive) {
  // The archive works on a copy, so writing leaves the running machine alone, while reading goes
  // through SetController and starts a new machine even for the same controller.
  AssetPtr<AnimatorController> controller = _controller;
  archive.Field("_controller", controller);
  archive.Field("_useUnscaledTime", _useUnscaledTime);
  archive.Field("_applyPoses", _applyPoses);
  if (archive.IsReading()) SetController(controller.Shared());
}

void Animator::SetTrigger(std::string_view name) {
  if (_machine) _machine->SetTrigger(name);
}
void Animator::ResetTrigger(std::string_view name) {
  if (_machine) _machine->ResetTrigger(name);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (_machine) _machine->SetBool(name, value);
}
bool Animator::GetBool(std::string_view name) const { return _machine && _machine->GetBool(name); }
void Animator::SetFloat(std::string_view name, float value) {
  if (_machine) _machine->SetFloat(name, value);
}
float Animator::GetFloat(std::string_view name) const { return _machine ? _machine->GetFloat(name) : 0.0f; }
void Animator::SetInteger(std::string_view name, int value) {
  if (_machine) _machine->SetInteger(name, value);
}
int Animator::GetInteger(std::string_view name) const { return _machine ? _machine->GetInteger(name) : 0; }

int Animator::LayerCount() const { return _machine ? _machine->LayerCount() : 0; }
std::string Animator::LayerName(int layer) const { return _machine ? _machine->LayerName(layer) : std::string(); }
int Animator::LayerIndex(std::string_view name) const { return _machine ? _machine->LayerIndex(name) : -1; }
void Animator::SetLayerWeight(int layer, float weight) {
  if (_machine) _machine->SetLayerWeight(layer, weight);
}
float Animator::LayerWeight(int layer) const { return _machine ? _machine->LayerWeight(layer) : 0.0f; }
bool Animator::IsInTransition(int layer) const { return _machine && _machine->IsInTransition(layer); }
AnimatorStateInfo Animator::CurrentState(int layer) const {
  return _machine ? _machine->CurrentState(layer) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::NextState(int layer) const {
  return _machine ? _machine->NextState(layer) : AnimatorStateInfo{};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // Holds its own reference for the length of the call, as LateUpdate does, in case a handler
  // replaces the controller meanwhile.
  if (auto machine = _machine) machine->Play(state, layer, normalizedTime);
}
void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset) {
  if (auto machine = _machine) machine->CrossFade(state, normalizedDuration, layer, normalizedTimeOffset);
}
void Animator::Rebind() {
  if (_machine) _machine->Rebind();
}
void Animator::Advance(float deltaSeconds) {
  if (auto machine = _machine) machine->Advance(deltaSeconds);
}

const std::vector<AnimationClip>& Animator::Clips() const { return _controller ? _controller->Clips() : kNoClips; }

std::vector<BonePose> Animator::SampleClip(std::string_view clip, float timeSeconds) const {
  return _machine ? _machine->SampleClip(clip, timeSeconds) : std::vector<BonePose>{};
}

const std::unordered_multimap<std::string, Transform*>& Animator::BonesByName() {
  // Objects are made, destroyed or moved every few frames somewhere in a level, rarely under one
  // animated character: when the tree's shape changed, the hierarchy is compared with the one the
  // names were gathered from, which costs no allocation, and gathered again only when it differs.
  const std::uint64_t revision = SceneRevision::ShapeValue();
  // The usual path: nothing in the scene changed shape, so the names are returned without walking
  // the tree. Zero is kept for "never gathered".
  if (_bonesRevision != 0 && revision == _bonesRevision) return _bonesByName;
  std::size_t next = 0;
  // The order of the tests matters, since SameHierarchy advances `next` before it is compared with
  // the size. If the last of four objects was removed, the walk matches three and succeeds, and
  // only the count shows that one is gone.
  if (_bonesRevision == 0 || !SameHierarchy(GetGameObject(), _bonesInOrder, next) || next != _bonesInOrder.size()) {
    _bonesInOrder.clear();
    CollectInOrder(GetGameObject(), _bonesInOrder);
    _bonesByName.clear();
    for (const auto& [transform, name] : _bonesInOrder) _bonesByName.emplace(name, transform);
    // Makes every layer's list of posed objects stale, so PoseHierarchy rebuilds each one before
    // using its transforms again.
    ++_bonesGathered;
  }
  // Stored even when the tree proved unchanged, so the next call can take the short path.
  _bonesRevision = revision;
  return _bonesByName;
}

int Animator::SampleClipOnHierarchy(std::string_view clip, float timeSeconds) {
  const AnimationClip* found = _controller ? _controller->FindClip(clip) : nullptr;
  if (found == nullptr) {
    (void)SampleClip(clip, timeSeconds);  // warns once about the unknown clip
    return 0;
  }
  // Uses full weight and slot 0, which the base layer uses too. Sampling a different clip here
  // replaces that layer's list, and the next base pose builds it again.
  return PoseHierarchy(*found, timeSeconds);
}

int Animator::PoseHierarchy(const AnimationClip& clip, float timeSeconds, float weight, std::size_t slot) {
  // Has to run before the cache is checked, because it may gather the names again and raise
  // `_bonesGathered`.
  const auto& byName = BonesByName();
  // Growing the vector can move its elements, so the reference below is taken only afterwards.
  if (_posed.size() <= slot) _posed.resize(slot + 1);
  PosedClip& posed = _posed[slot];
  // Every frame poses the same objects: they are looked up by name only when the clip or the
  // hierarchy changed, and each bone is sampled without building its name.
  if (posed.clip != &clip || posed.gathered != _bonesGathered) {
    posed.bones.clear();
    for (std::size_t bone = 0; bone < clip.Bones().size(); ++bone) {
      // Every object with the bone's name is added, one after another; a bone without a matching
      // object adds nothing.
      auto [first, last] = byName.equal_range(clip.Bones()[bone].bone);
      for (auto it = first; it != last; ++it) posed.bones.push_back({bone, it->second});
    }
    posed.clip = &clip;
    posed.gathered = _bonesGathered;
  }
  BonePose pose;
  // The bone count is no valid index, so the first entry always samples.
  std::size_t sampled = clip.Bones().size();  // no bone sampled yet
  for (const PosedBone& bone : posed.bones) {
    // Objects sharing a bone are adjacent in the list, so each bone is sampled once however many
    // objects it moves.
    if (bone.bone != sampled) {
      pose = clip.SampleBone(bone.bone, timeSeconds);
      sampled = bone.bone;
    }
    Transform& transform = *bone.transform;
    if (weight >= 1.0f) {
      transform.SetLocalPosition(pose.position);
      transform.SetLocalRotation(pose.rotation);
      transform.SetLocalScale(pose.scale);
    } else {
      // Starts from the object's present pose, which lower layers may have just written: from 0
      // towards 4 at weight 0.25 gives 1. Layers must therefore be posed in ascending order.
      transform.SetLocalPosition(glm::mix(transform.LocalPosition(), pose.position, weight));
      transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), pose.rotation, weight));
      transform.SetLocalScale(glm::mix(transform.LocalScale(), pose.scale, weight));
    }
  }
  // Counts objects rather than bones: a bone matching two objects adds 2, and one matching none
  // adds 0.
  return static_cast<int>(posed.bones.size());
}

}  // namespace Engine
