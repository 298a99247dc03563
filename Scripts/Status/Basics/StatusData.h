#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Status/Basics/AttributeOperationData.h"

namespace Implementations::Status {

/// A named bundle of attribute operations: one entry per attribute the status
/// touches, applied in authored order. Its id is the asset's name.
class StatusData : public Engine::Registered<StatusData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusData, Game";

  StatusData() = default;
  StatusData(std::string id, bool isRefreshDuration, std::vector<std::shared_ptr<AttributeOperationData>> attributeDatas)
      : _id(std::move(id)), _isRefreshDuration(isRefreshDuration), _attributeDatas(std::move(attributeDatas)) {}

  const std::string& Id() const { return _id; }
  bool IsRefreshDuration() const { return _isRefreshDuration; }
  const std::vector<std::shared_ptr<AttributeOperationData>>& AttributeDatas() const { return _attributeDatas; }

  /// Reads or writes "_id", "_isRefreshDuration" and "_attributeDatas"; a null entry fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _id;
  bool _isRefreshDuration = false;
  std::vector<std::shared_ptr<AttributeOperationData>> _attributeDatas;
};

}  // namespace Implementations::Status
