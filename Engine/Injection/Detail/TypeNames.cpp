/*
 * Finds a readable type name for messages, trying the type registry first and the C++ ABI
 * demangler next.
 */
#include "Engine/Injection/Detail/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/TypeRegistry.h"

namespace Engine::Detail {

std::string TypeNameOf(std::type_index type) {
  if (const TypeInfo* info = TypeRegistry::Instance().Find(type)) return info->name;
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Engine::Detail
