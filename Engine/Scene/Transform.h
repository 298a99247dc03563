#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Engine {

/// Position, rotation and scale of an object relative to its parent, and the
/// object's place in the tree. Space is left-handed: +X right, +Y up, +Z forward;
/// the identity rotation looks along +Z with +Y up. Distances in metres, angles
/// at this API in degrees. Euler angles apply Z, then X, then Y (yaw about Y
/// outermost): rotation = Y(y) * X(x) * Z(z). Every object has exactly one
/// transform, its first component.
class Transform final : public Engine::Registered<Transform, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.Transform, Engine";

  glm::vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    MarkChanged();
  }
  glm::quat LocalRotation() const { return _localRotation; }
  /// Sets the local rotation; the quaternion is normalised.
  void SetLocalRotation(glm::quat rotation);
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    MarkChanged();
  }
  /// Local rotation as Euler angles in degrees, each in [0, 360).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  /// World position in metres.
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  /// World rotation.
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  /// World rotation as Euler angles in degrees, each in [0, 360).
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  /// World scale, approximate under rotated non-uniform parent scales.
  glm::vec3 LossyScale() const;
  /// Sets position and rotation in world space at once.
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  /// World +Z, +X and +Y axes of the object.
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  /// Turns the object so that its forward axis points at `worldPoint`, with `up` as a hint.
  void LookAt(glm::vec3 worldPoint, glm::vec3 up = {0.0f, 1.0f, 0.0f});

  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  /// Local point to world space, and back.
  glm::vec3 TransformPoint(glm::vec3 point) const;
  glm::vec3 InverseTransformPoint(glm::vec3 point) const;
  /// Local direction to world space (rotation only), and back.
  glm::vec3 TransformDirection(glm::vec3 direction) const;
  glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

  /// The parent's transform, or null for a root.
  Transform* Parent() const;
  /// Moves the object under `parent` (null: a root of the parent's scene, or of
  /// its own scene), as the last child. With `worldPositionStays` the world pose
  /// is kept by recomputing the local one; without it the local values are kept.
  /// The object joins the parent's scene, and activation follows the new parent.
  /// Parenting an object under itself or a descendant is refused with an error.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// The topmost ancestor (itself for a root).
  Transform& Root() const;
  std::size_t ChildCount() const;
  Transform& GetChild(std::size_t index) const;
  /// Index among the siblings (the scene's roots for a root).
  std::size_t SiblingIndex() const;
  /// Moves the object to `index` among its siblings, clamped to the last place.
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// The descendant at a '/'-separated path of child names, or null.
  Transform* Find(std::string_view path) const;
  /// True when this is `other` or below it.
  bool IsChildOf(const Transform& other) const;

  /// The stamp of the latest change of any transform's local pose or parent; stamps only grow.
  static std::uint64_t LatestChangeStamp();
  /// True when the local pose or parent of this transform or of an ancestor changed after
  /// `stamp` (a value of `LatestChangeStamp`), so that a world pose read then may be stale.
  bool ChangedSince(std::uint64_t stamp) const;

 private:
  friend class GameObject;
  /// Notes a change of the local pose or of the parent.
  void MarkChanged();

  std::uint64_t _changeStamp = NextChangeStamp();  // when the local pose or parent last changed
  static std::uint64_t NextChangeStamp();
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

}  // namespace Engine
