#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/IData.h"

namespace Implementations::Converters {

/// Turns one kind of data object into another (an owned item or a reward into the item
/// definition a view shows, for example).
class IConvertor {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Converters.IConvertor, Game";
  using RegisteredBases = Engine::BasesOf<IConvertor>;

  virtual ~IConvertor() = default;

  /// The class it converts from; a source of this class or one derived from it is accepted.
  virtual std::type_index SourceType() const = 0;
  /// The class it converts to.
  virtual std::type_index TargetType() const = 0;
  /// The converted object, or null when the convertor does not know the source.
  virtual std::shared_ptr<Implementations::Fundamentals::IData> Convert(
      const std::shared_ptr<Implementations::Fundamentals::IData>& data) = 0;
};

}  // namespace Implementations::Converters
