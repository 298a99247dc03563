#include "Events/Basics/EventsManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Implementations::Events {

namespace {
// Event records are not registered types: their C++ name is what a reader recognises.
std::string ReadableName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}
}  // namespace

void EventsManager::RefuseHandler(const std::type_info& event, const char* what) {
  throw std::invalid_argument(std::string("cannot subscribe ") + what + " to the event " + ReadableName(event) +
                              ": pass a callable handler");
}

}  // namespace Implementations::Events
