#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <typeindex>

#include "Events/Basics/IEventObserver.h"

namespace Implementations::Events {

/// Writes one line per event fired on the bus: the frame number, the event's class and
/// its fields in a fixed order ("412 GameplayLevelUp Level=2"), so that two runs of one
/// seed can be compared line by line. Each event class has a describer that writes its
/// fields; the game's own records (`GameEvents.h`) are described from the start, other
/// modules add theirs with `Describe`. A class without a describer is written by its
/// class name alone. Describers write no addresses: an object is written by its name.
class EventLog : public IEventObserver {
 public:
  /// Writes the fields of one event record after its class name (each with a leading space).
  using Describer = std::function<void(std::ostream& out, const void* event)>;

  /// Writes to `out`, which must outlive the log (or its detachment from the bus).
  explicit EventLog(std::ostream& out);

  /// Names the class of `T` and how its fields are written; replaces an earlier describer.
  template <class T>
  void Describe(std::string name, std::function<void(std::ostream&, const T&)> fields) {
    _describers[typeid(T)] = Entry{std::move(name), [fields = std::move(fields)](std::ostream& out, const void* event) {
                                     if (fields) fields(out, *static_cast<const T*>(event));
                                   }};
  }

  void OnEventFired(std::type_index type, const void* event) override;

  /// Lines written so far.
  std::size_t Lines() const { return _lines; }

 private:
  struct Entry {
    std::string name;
    Describer fields;
  };

  std::ostream* _out;
  std::map<std::type_index, Entry> _describers;
  std::size_t _lines = 0;
};

}  // namespace Implementations::Events
