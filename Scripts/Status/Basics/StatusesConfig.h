#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Status/Basics/StatusData.h"

namespace Implementations::Status {

/// The statuses of the game.
class StatusesConfig : public Engine::Registered<StatusesConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusesConfig, Game";

  const std::vector<std::shared_ptr<StatusData>>& StatusDatas() const { return _statusDatas; }
  std::vector<std::shared_ptr<StatusData>>& StatusDatas() { return _statusDatas; }

  /// Reads or writes "_statusDatas"; a null entry fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<StatusData>> _statusDatas;
};

}  // namespace Implementations::Status
