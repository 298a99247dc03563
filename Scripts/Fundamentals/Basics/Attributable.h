#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Fundamentals {

/// The plain-object container: records built at run time and saved by their
/// managers (owned items, offers, quests, attack records). It saves "_attributes"
/// in the Key/Value pair form; a loaded record gets a new map in saved order,
/// with new tags and attributes, no subscribers and no events raised.
class Attributable : public IAttributable, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.Attributable, Game";
  using RegisteredBases = Engine::BasesOf<Attributable, IAttributable>;

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  Attributable() = default;
};

}  // namespace Implementations::Fundamentals
