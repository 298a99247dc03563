#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Fundamentals/Basics/IAttributable.h"

namespace Engine {
class Transform;
}

namespace Implementations::Combat {
class MovePositionAttribute;
class RotationSpeedAttribute;
}  // namespace Implementations::Combat

namespace Implementations::AI::Detail {

/// The unit's attribute of exactly class T under the tag class TTag. A state built on a
/// unit without it would read through null every frame, so building it fails with
/// `std::invalid_argument` naming the state and the attribute.
template <class TTag, class T>
std::shared_ptr<T> RequireAttribute(const Fundamentals::IAttributable& unit, std::string_view state,
                                    std::string_view attribute) {
  const T exemplar;
  std::shared_ptr<T> found = unit.GetAttribute<TTag, T>(nullptr, &exemplar);
  if (!found)
    throw std::invalid_argument(std::string(state) + " needs a " + std::string(attribute) +
                                " on the unit when it is built; add it to the unit's template");
  return found;
}

/// True when the two positions are apart by a squared distance of at least 1e-10.
bool Differ(glm::vec3 a, glm::vec3 b);

/// Blends the unit's rotation towards facing `point` on the ground plane by the
/// rotation speed times the frame's scaled time step.
void TurnTowards(Engine::Transform& transform, glm::vec3 point, const Combat::RotationSpeedAttribute& rotationSpeed);

/// Stops the unit: its move position becomes where it stands.
void Stop(Combat::MovePositionAttribute& movePosition, const Engine::Transform& transform);

}  // namespace Implementations::AI::Detail
