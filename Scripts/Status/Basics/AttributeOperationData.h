#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Status/Basics/OperationData.h"
#include "Status/Basics/OperationInfo.h"

namespace Implementations::Status {

/// One entry of a status: the attribute to change (and, for the adding and
/// imposed kinds, the template payload) and how to change it.
class AttributeOperationData : public Engine::Registered<AttributeOperationData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.AttributeOperationData, Game";

  AttributeOperationData() = default;
  AttributeOperationData(std::shared_ptr<Fundamentals::ITag> tag, std::shared_ptr<Fundamentals::IAttribute> attribute,
                         std::shared_ptr<OperationData> operationData);

  const std::shared_ptr<Fundamentals::ITag>& Tag() const { return _tag; }
  const std::shared_ptr<Fundamentals::IAttribute>& Attribute() const { return _attribute; }
  const std::shared_ptr<OperationData>& GetOperationData() const { return _operationData; }

  /// A new runtime operation with the caller's id and refresh flag; values read
  /// from the origin when the template says so. The origin may be null: what it
  /// would give then reads as 0, or the template's payload.
  OperationInfo GetOperationInfo(const std::string& id, bool isRefreshDuration, const Fundamentals::IAttributable* origin) const;
  float GetValue(const Fundamentals::IAttributable* origin) const;
  float GetDuration(const Fundamentals::IAttributable* origin) const;

  /// Reads or writes "_tag", "_attribute" and "_operationData".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::shared_ptr<Fundamentals::IAttribute> GetPayload(const Fundamentals::IAttributable* origin) const;

  std::shared_ptr<Fundamentals::ITag> _tag;
  std::shared_ptr<Fundamentals::IAttribute> _attribute;
  std::shared_ptr<OperationData> _operationData = std::make_shared<OperationData>();
};

}  // namespace Implementations::Status
