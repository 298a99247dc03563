#pragma once

// Conversions between the engine's glm values and Bullet's. Positions and
// quaternions pass through unchanged: the rotation of a vector by a quaternion
// is the same arithmetic in either handedness, so no axis is flipped.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::Detail {

inline btVector3 ToBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(glm::vec3 position, glm::quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

}  // namespace Engine::Detail
