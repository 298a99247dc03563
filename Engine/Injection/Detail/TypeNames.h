#pragma once

#include <string>
#include <typeindex>

namespace Engine::Detail {

/// The name of a type for messages: its registered name in the type registry,
/// else its demangled C++ name.
std::string TypeNameOf(std::type_index type);

}  // namespace Engine::Detail
