#pragma once

#include "Fundamentals/Specifics/Attributes/Detail/StringKind.h"

namespace Implementations::Fundamentals {

/// A text (empty when created). A set of the text already held raises nothing
/// unless it is empty; `SetInstance` sets through `SetValue`. Saves "_value".
class StringAttribute : public Detail::StringKind<StringAttribute> {};

}  // namespace Implementations::Fundamentals
