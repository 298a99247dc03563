#pragma once

#include <string>

#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Database {

/// A filter applied to every text the save store reads, in configured order.
class DatabaseConverter : public Engine::ISerializable {
 public:
  virtual std::string Convert(const std::string& text) = 0;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Database
