/*
 * Buffers pointer reports and, at the start of a frame, replays them in order against the list of
 * pressed pointers to build the frame's report list. Reports that do not fit the pressed state are
 * turned into moves or dropped.
 */
#include "Engine/Input/PointerSource.h"

#include <algorithm>

namespace Engine {

PointerSource::PointerSource(FrameLoop& loop) : _loop(loop) {
  _handler = _loop.AddHandler(FramePhase::Initialization, PhaseOrder::Input, [this] { Advance(); });
}

PointerSource::~PointerSource() { _loop.RemoveHandler(_handler); }

void PointerSource::Report(const PointerReport& report) { _recorded.push_back(report); }

void PointerSource::Advance() {
  _frameReports.clear();
  for (const PointerReport& report : _recorded) {
    auto held = std::find_if(_pressed.begin(), _pressed.end(),
                             [&](const PointerReport& p) { return p.pointerId == report.pointerId; });
    const bool isDown = held != _pressed.end();
    switch (report.phase) {
      case PointerPhase::Down:
        // A second down of a held pointer (a lost up) moves it instead of doubling it.
        if (isDown) {
          held->positionPixels = report.positionPixels;
          _frameReports.push_back({report.pointerId, PointerPhase::Move, report.positionPixels});
          // Skips the push after the switch, which would also hand on the original `Down`.
          continue;
        }
        // Keeps the phase `Down`, since later moves update only the position.
        _pressed.push_back(report);
        break;
      case PointerPhase::Hover:
        if (isDown) {
          held->positionPixels = report.positionPixels;
          _frameReports.push_back({report.pointerId, PointerPhase::Move, report.positionPixels});
          continue;
        }
        break;
      case PointerPhase::Move:
        if (!isDown) continue;
        held->positionPixels = report.positionPixels;
        break;
      case PointerPhase::Up:
        if (!isDown) continue;
        // `held` is invalid from here on; the next report looks its pointer up afresh.
        _pressed.erase(held);
        break;
    }
    _frameReports.push_back(report);
  }
  _recorded.clear();
}

}  // namespace Engine
