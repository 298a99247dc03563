#pragma once

#include <string>
#include <string_view>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Database {

/// A filter applied to every text the save store reads, in configured order.
class DatabaseConverter : public Engine::Registered<DatabaseConverter, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Database.DatabaseConverter, Game";

  virtual std::string Convert(const std::string& text) = 0;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Database
