/*
 * Turns one template entry of a status into a runtime `OperationInfo`. `GetOperationInfo` gathers
 * the payload, the value and the duration, each taken from the template or looked up in the origin
 * container at the moment of the call. The two numbers are snapshots, so a later change in the
 * origin does not reach an operation already made.
 */
#include "Status/Basics/AttributeOperationData.h"

#include <utility>

#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

using Fundamentals::FloatAttribute;
using Fundamentals::IAttributable;
using Fundamentals::IAttribute;
using Fundamentals::IntAttribute;
using Fundamentals::ITag;

namespace {

/// The number held at the key in the origin: a float's value, an integer's as float, else 0.
float ReadNumber(const IAttributable* origin, const AttributeKey& key) {
  // A null origin or an incomplete key ends here, so callers need no checks of their own.
  if (origin == nullptr || !key.tag || !key.attribute) return 0.0f;
  const std::shared_ptr<IAttribute> found = origin->GetAttribute<ITag, IAttribute>(key.tag.get(), key.attribute.get());
  if (const auto* value = Fundamentals::AttributeCast<FloatAttribute>(found.get())) return value->Value();
  if (const auto* value = Fundamentals::AttributeCast<IntAttribute>(found.get())) return static_cast<float>(value->Value());
  return 0.0f;
}

}  // namespace

AttributeOperationData::AttributeOperationData(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute,
                                               std::shared_ptr<OperationData> operationData)
    : _tag(std::move(tag)), _attribute(std::move(attribute)), _operationData(std::move(operationData)) {}

float AttributeOperationData::GetValue(const IAttributable* origin) const {
  // Kinds that do no arithmetic have no number, whatever the template holds. For the others a
  // specific value wins over the origin: the origin is not even looked at.
  if (!_operationData || !_operationData->IsMathOperation()) return 0.0f;
  if (_operationData->IsSpecificValue()) return _operationData->SpecificValue();
  return ReadNumber(origin, _operationData->ValueAttribute());
}

float AttributeOperationData::GetDuration(const IAttributable* origin) const {
  // A Remove operation is applied at once and never held by the stack, so it has no time to count
  // down.
  if (!_operationData || _operationData->RemoveOperation()) return 0.0f;
  if (_operationData->IsSpecificDuration()) return _operationData->SpecificDuration();
  return ReadNumber(origin, _operationData->DurationAttribute());
}

std::shared_ptr<IAttribute> AttributeOperationData::GetPayload(const IAttributable* origin) const {
  const bool carriesPayload = _operationData && (_operationData->AddOperation() || _operationData->ImposedOperation());
  // For the other kinds the attribute serves only as part of the key, so the template's own object
  // is handed out without a copy.
  if (!carriesPayload) return _attribute;
  if (_operationData->TakeValueFromOrigin() && origin != nullptr && _attribute) {
    const Gameplay::StatusesTag statuses;
    // The lookup uses `StatusesTag`, not `_tag`. What comes back is the origin's own object and
    // not a copy, so whoever receives the payload should read it and not change it.
    if (std::shared_ptr<IAttribute> own = origin->GetAttribute<ITag, IAttribute>(&statuses, _attribute.get())) return own;
  }
  // Also the fallback when the origin lacks the attribute. The copy keeps the operation from
  // sharing the template's object.
  return _attribute ? _attribute->CopyInstance() : nullptr;
}

OperationInfo AttributeOperationData::GetOperationInfo(const std::string& id, bool isRefreshDuration,
                                                       const IAttributable* origin) const {
  const OperationType type = _operationData ? _operationData->GetOperationType() : OperationType::Multiply;
  const bool isConstant = _operationData && _operationData->IsConstant();
  return OperationInfo(id, AttributeKey{_tag, GetPayload(origin)}, type, GetValue(origin), isConstant, GetDuration(origin),
                       isRefreshDuration);
}

void AttributeOperationData::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tag", _tag);
  archive.Field("_attribute", _attribute);
  archive.Field("_operationData", _operationData);
  if (archive.IsReading()) {
    if (!_tag) archive.Fail("expected \"_tag\": the tag of the attribute to change");
    if (!_attribute) archive.Fail("expected \"_attribute\": the attribute to change");
    if (!_operationData) archive.Fail("expected \"_operationData\": how to change the attribute");
  }
}

}  // namespace Implementations::Status
