#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "Engine/Time/FrameLoop.h"

namespace Engine {

/// What happened to one pointer (a touch, or the mouse as touch 0). `Hover` is a
/// move without contact (the mouse with its button up); for a pointer that is
/// down it counts as a move.
enum class PointerPhase { Down, Move, Up, Hover };

/// One report of a pointer: its id, what it did and where, in pixels from the
/// screen's bottom-left corner.
struct PointerReport {
  int pointerId = 0;  ///< 0 for the mouse, 1 and up for touches
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 positionPixels{0.0f};
};

/// The pointers of a run, fed by the window (or a test) with down, move and up
/// reports per pointer id. Reports take effect at the start of the next frame of
/// its loop, beside the key state, so every reader of a frame sees the same list.
class PointerSource {
 public:
  /// Advances at the start of every frame of `loop`, which must outlive the source.
  explicit PointerSource(FrameLoop& loop);
  /// Stops advancing with the loop.
  ~PointerSource();
  PointerSource(const PointerSource&) = delete;
  PointerSource& operator=(const PointerSource&) = delete;

  /// Records a report; shows from the next frame. A move or up of a pointer that is not down is dropped;
  /// a hover of one passes.
  void Report(const PointerReport& report);

  /// The reports of this frame, in the order recorded; valid until the next frame.
  std::span<const PointerReport> Reports() const { return _frameReports; }
  /// The pointers down now, with their latest positions (phase `Down`).
  std::span<const PointerReport> Pressed() const { return _pressed; }

  /// Moves the recorded reports into this frame; the loop calls it.
  void Advance();

 private:
  FrameLoop& _loop;
  PhaseHandlerId _handler;
  std::vector<PointerReport> _recorded;  // since the last advance
  std::vector<PointerReport> _frameReports;
  std::vector<PointerReport> _pressed;
};

}  // namespace Engine
