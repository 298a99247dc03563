#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Input/Pointer.h"

namespace Engine {

/// The running state of one touch, brought up to date with each reading. All
/// positions are screen pixels. A reading with contact after one without is a
/// press (start and final position there), one with contact after contact a
/// hold, and one without contact a release (also when there was no contact
/// before, as for a mouse moved with its button up).
class Touch {
 public:
  /// Takes in a reading and raises `Press`, `Hold` or `Release` with the record.
  void Update(const Pointer& reading);

  bool Contact() const { return _contact; }
  glm::vec2 CurrentPosition() const { return _currentPosition; }
  /// Where the current or last contact began.
  glm::vec2 InitPosition() const { return _initPosition; }
  /// Where the last contact ended (or began, while it lasts).
  glm::vec2 FinalPosition() const { return _finalPosition; }
  glm::vec2 Delta() const { return _delta; }
  /// Current position minus where the contact began.
  glm::vec2 AbsoluteDelta() const { return _absoluteDelta; }
  std::optional<float> Pressure() const { return _pressure; }

  Event<const Touch&> Press;
  Event<const Touch&> Hold;
  Event<const Touch&> Release;

 private:
  bool _contact = false;
  glm::vec2 _currentPosition{0.0f};
  glm::vec2 _initPosition{0.0f};
  glm::vec2 _finalPosition{0.0f};
  glm::vec2 _delta{0.0f};
  glm::vec2 _absoluteDelta{0.0f};
  std::optional<float> _pressure;
};

}  // namespace Engine
