#pragma once

#include <typeinfo>

#include "Converters/Basics/IConvertor.h"

namespace Implementations::Converters {

/// Base of convertors from `TSource` to `TTarget`; a subclass supplies `Convert`.
template <class TSource, class TTarget>
class Convertor : public IConvertor {
 public:
  std::type_index SourceType() const final { return typeid(TSource); }
  std::type_index TargetType() const final { return typeid(TTarget); }
};

}  // namespace Implementations::Converters
