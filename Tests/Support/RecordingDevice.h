#pragma once

// A device that records every call it gets, for the tests of the device handlers,
// the devices factory and the attributes that hold devices.

#include <string>
#include <vector>

#include "Combat/Specifics/Devices/UsableDevice.h"

namespace TestSupport {

/// A `UsableDevice` (so it binds to its owner and shows itself while held) that
/// appends "<label> use", "<label> refresh", "<label> activate" and
/// "<label> deactivate" to a shared log, when one is set.
class RecordingDevice : public Implementations::Combat::UsableDevice {
 public:
  RecordingDevice() = default;
  RecordingDevice(std::vector<std::string>& log, std::string label) : _log(&log), _label(std::move(label)) {}

  void Use() override { Note("use"); }
  void Refresh() override { Note("refresh"); }
  void AlternativeUse() override { Note("alternative use"); }
  void Activate(Implementations::Fundamentals::IAttributable& owner) override {
    Note("activate");
    UsableDevice::Activate(owner);
  }
  void Deactivate() override {
    Note("deactivate");
    UsableDevice::Deactivate();
  }

 private:
  void Note(const char* call) {
    if (_log) _log->push_back(_label + " " + call);
  }

  std::vector<std::string>* _log = nullptr;
  std::string _label;
};

}  // namespace TestSupport
