/*
 * Computes world poses on demand from the local position, rotation and scale of a transform and
 * its ancestors, and moves objects within the scene tree. World getters walk up through Parent(),
 * while world setters convert into the parent's space and store the local value, so a parent's
 * move reaches its children without touching them. Pose setters take a fresh number from one
 * shared counter, and ChangedSince compares those numbers up the chain. Tree edits move the owning
 * pointer between lists held by game objects or scenes, then tell the manager's scheduler.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "Engine/Core/EulerAngles.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneRevision.h"

namespace Engine {
namespace {

// Builds translation * rotation * scale by scaling the rotation's columns. With no rotation, scale
// 2 and position (5, 0, 0), the point (1, 0, 0) maps to (7, 0, 0).
glm::mat4 Trs(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

// A divisor of practically zero gives 0 rather than infinity, which keeps SetParent's local scale
// finite under a flattened parent.
float SafeDivide(float a, float b) { return std::abs(b) < 1e-12f ? 0.0f : a / b; }

std::uint64_t latestChangeStamp = 0;  // transforms live on the main thread only

}  // namespace

// The first stamp handed out is 1, so a reader that starts from 0 sees every transform as changed.
std::uint64_t Transform::NextChangeStamp() { return ++latestChangeStamp; }

std::uint64_t Transform::LatestChangeStamp() { return latestChangeStamp; }

void Transform::MarkChanged() { _changeStamp = NextChangeStamp(); }

// Ancestors count because their moves leave this stamp alone: if a reader saw stamp 7 and the
// parent then takes 8, a child still at 5 reports a change.
bool Transform::ChangedSince(std::uint64_t stamp) const {
  for (const Transform* node = this; node != nullptr; node = node->Parent())
    if (node->_changeStamp > stamp) return true;
  return false;
}

void Transform::SetLocalRotation(glm::quat rotation) {
  _localRotation = glm::normalize(rotation);
  MarkChanged();
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerAngles::FromRotation(_localRotation); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  _localRotation = EulerAngles::ToRotation(degrees);
  MarkChanged();
}

// The link is read from the game object each time; the transform keeps no copy that could fall out
// of step.
Transform* Transform::Parent() const {
  GameObject* parent = GetGameObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

// Nothing is cached: each call recurses to the root, so the cost grows with depth.
glm::mat4 Transform::LocalToWorldMatrix() const {
  const glm::mat4 local = Trs(_localPosition, _localRotation, _localScale);
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix() * local : local;
}

// The inverse exists only if no scale between this transform and the root has a zero axis.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? glm::vec3(parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* parent = Parent();
  _localPosition = parent ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position;
  MarkChanged();
}

glm::quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

// Solves parent * local = rotation for the local part, hence the inverse on the left.
void Transform::SetRotation(glm::quat rotation) {
  const Transform* parent = Parent();
  _localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  MarkChanged();
}

glm::vec3 Transform::EulerAngles() const { return EulerAngles::FromRotation(Rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerAngles::ToRotation(degrees)); }

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about Z still reports (2, 1, 1), though the stretch runs along its own Y.
glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * _localScale : _localScale;
}

// Either order gives the same pose, since both setters read just the parent chain.
void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 up) {
  const glm::vec3 direction = worldPoint - Position();
  // Within about a millionth of a metre there is no usable direction to normalise, so the rotation
  // stays as it is.
  if (glm::dot(direction, direction) < 1e-12f) return;
  // glm's look rotation follows the handedness the engine is built with (left).
  SetRotation(glm::quatLookAt(glm::normalize(direction), up));
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
  return glm::inverse(Rotation()) * direction;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = GetGameObject();
  // Naming the current parent again changes nothing, not even the place among the siblings.
  if (parent == Parent()) return;
  SceneRevision::Bump();
  if (self.IsDestroyed()) {
    Log::Error("Cannot re-parent '{}': it was destroyed", self.Name());
    return;
  }
  // IsChildOf is also true for the object itself. A loop in the tree would make every walk towards
  // the root endless.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent '{}' under '{}': it is the object itself or below it", self.Name(),
               parent->GetGameObject().Name());
    return;
  }
  // The world pose must be read before detaching, while Parent() still leads through the old
  // ancestors.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();

  Scene* scene = parent ? &parent->GetGameObject().GetScene() : &self.GetScene();
  self._manager->MarkDirty(self);  // the tree it leaves
  // The local pointer owns the object while it is in no list, which keeps `self` valid until a new
  // list takes it.
  std::unique_ptr<GameObject> owned = self.DetachFromOwner();
  if (parent != nullptr) {
    GameObject& newParent = parent->GetGameObject();
    owned->_parent = &newParent;
    newParent._children.push_back(std::move(owned));
    SceneRevision::BumpShape();
    // An object placed under a destroyed parent takes on the destroyed mark as well.
    if (newParent.IsDestroyed()) self.MarkDestroyed();
  } else {
    scene->_roots.push_back(std::move(owned));
  }
  if (&self.GetScene() != scene) self.SetSceneRecursive(scene);

  // Parent() now gives the new parent, so these setters convert the saved world values into its
  // space.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
    MarkChanged();
  }
  self._manager->MarkDirty(self);  // the tree it joins
  // Activation is refreshed last, once links, scene and pose are those of the new place.
  self.RefreshActiveInHierarchy();
}

Transform& Transform::Root() const {
  const Transform* node = this;
  while (const Transform* parent = node->Parent()) node = parent;
  return const_cast<Transform&>(*node);
}

std::size_t Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform& Transform::GetChild(std::size_t index) const { return GetGameObject().Child(index).GetTransform(); }

std::size_t Transform::SiblingIndex() const {
  const GameObject& self = GetGameObject();
  const auto& siblings = self.Parent() ? self.Parent()->_children : self.GetScene()._roots;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &self) return i;
  return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  SceneRevision::Bump();
  SceneRevision::BumpShape();
  GameObject& self = GetGameObject();
  auto& siblings = self.Parent() ? self.Parent()->_children : self.GetScene()._roots;
  const std::size_t from = SiblingIndex();
  // The list holds at least this object, so size() - 1 cannot wrap.
  const std::size_t to = std::min(index, siblings.size() - 1);
  if (from == to) return;
  std::unique_ptr<GameObject> owned = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // `to` counts in the list after the removal: moving A to 2 in A B C D leaves B C D, then gives B
  // C A D.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
  self._manager->MarkDirty(self);
}

// The cast yields the largest index, which SetSiblingIndex clamps to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// Takes one name per round: "Arm/Hand" looks for "Arm" among the children, then for "Hand" below
// it. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const GameObject* node = &GetGameObject();
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    // The first live child of the name wins and there is no backtracking: if a second "Arm" holds
    // the "Hand", the search still ends in null.
    for (std::size_t i = 0; i < node->ChildCount() && next == nullptr; ++i)
      if (!node->Child(i).IsDestroyed() && node->Child(i).Name() == name) next = &node->Child(i);
    if (next == nullptr) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return &node->GetTransform();
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* node = this; node != nullptr; node = node->Parent())
    if (node == &other) return true;
  return false;
}

}  // namespace Engine
