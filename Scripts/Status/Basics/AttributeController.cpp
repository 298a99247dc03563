/*
 * Keeps a list of operations over one attribute and recomputes that attribute from a stored base,
 * so taking an operation away needs no inverse arithmetic. `Initialize` finds the attribute in the
 * container and captures the base, or subscribes until the attribute is added. `AddOperationInfo`,
 * `RemoveOperation` and `Tick` edit the list, and `CalculateAttribute` writes the result.
 * Multiply, Increment and Add operations stay in the list, while Remove and the imposed kinds act
 * once on the container. The last written value is remembered so that a later `Initialize` can
 * tell the stack's own output from a fresh base.
 */
#include "Status/Basics/AttributeController.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Time/Time.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Fundamentals/Specifics/Attributes/IntAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Status {

using Fundamentals::AttributeCast;
using Fundamentals::FloatAttribute;
using Fundamentals::IAttributable;
using Fundamentals::IAttribute;
using Fundamentals::IntAttribute;
using Fundamentals::ITag;
using Gameplay::StatusesTag;

namespace {

/// The nearest integer, halves to even, saturated at the 32-bit range (NaN gives 0).
int RoundHalfToEven(float value) {
  // `nearbyint` follows the current rounding mode, by default to nearest with ties to even: 2.5
  // gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (std::isnan(rounded)) return 0;
  // Casting a double outside the int range is undefined behaviour, so both ends are clamped before
  // the cast.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

// Merges into the list the container already holds, or inserts a new attribute and fills it. Held
// ids {a, b} with payload {b, c} become {a, b, c}.
template <class T>
void AddImposedIds(IAttributable& container, const T& payload) {
  if (std::shared_ptr<T> held = container.GetAttribute<StatusesTag, T>()) {
    held->AddElements(payload.Value());
    return;
  }
  std::shared_ptr<T> inserted = Fundamentals::InsertAttribute<StatusesTag, T>(container);
  if (inserted) inserted->SetValue(payload.Value());
}

// The attribute stays in the container even when its list becomes empty.
template <class T>
void RemoveImposedIds(IAttributable& container, const T& payload) {
  if (std::shared_ptr<T> held = container.GetAttribute<StatusesTag, T>()) held->RemoveElements(payload.Value());
}

}  // namespace

AttributeController::AttributeController() = default;

AttributeController::AttributeController(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute)
    : _tag(std::move(tag)), _attribute(std::move(attribute)) {}

// A live container is told nothing: the subscription's liveness check skips a gone stack.
AttributeController::~AttributeController() = default;

void AttributeController::Initialize(IAttributable& container) {
  // What was written into another container says nothing about this one, so the base must be
  // captured anew.
  if (_attributable != &container) _hasWritten = false;
  // Must run before `_attributable` changes, because it unsubscribes from the container stored
  // there.
  Unsubscribe();
  _attributable = &container;

  std::shared_ptr<IAttribute> found =
      _tag && _attribute ? container.GetAttribute<ITag, IAttribute>(_tag.get(), _attribute.get()) : nullptr;
  if (found) {
    // Another object under the same key was not written by this stack, so its number counts as a
    // new base.
    if (found != _attribute) _hasWritten = false;
    _attribute = found;
    _isInitialized = true;
    // Example: base 10 with a held multiplier of 2 writes 20. A second call that still finds 20
    // keeps the base 10; capturing 20 would lead to 40.
    if (!HoldsWrittenValue()) {
      if (const auto* value = AttributeCast<FloatAttribute>(_attribute.get())) _baseValue = value->Value();
      else if (const auto* value = AttributeCast<IntAttribute>(_attribute.get())) _baseValue = static_cast<float>(value->Value());
    }
    _currentValue = _baseValue;
    CalculateAttribute();
    return;
  }

  _isInitialized = false;
  if (!_tag || !_attribute) return;
  std::weak_ptr<bool> alive = _lifetime;
  IAttributable* watched = &container;
  // Once the awaited key appears, `Initialize` runs again to capture its value and apply the
  // operations held in the meantime.
  _addedToken = container.OnAttributeAdded.Subscribe(
      [this, watched](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
        // Skips an event from a container that has since been replaced, or one that comes after
        // the attribute was found.
        if (watched != _attributable || _isInitialized) return;
        if (!tag || !attribute || !tag->Equals(*_tag) || !attribute->Equals(*_attribute)) return;
        Unsubscribe();
        Initialize(*watched);
      },
      [alive] { return !alive.expired(); });
}

void AttributeController::Unsubscribe() {
  if (_attributable != nullptr && _addedToken != Engine::SubscriptionToken{})
    _attributable->OnAttributeAdded.Unsubscribe(_addedToken);
  // A default token means no subscription, so a repeated call does nothing.
  _addedToken = {};
}

bool AttributeController::HoldsWrittenValue() const {
  if (!_hasWritten) return false;
  if (const auto* value = AttributeCast<FloatAttribute>(_attribute.get()))
    return value->Value() == _writtenValue && value->MaxValue() == _writtenValue;
  if (const auto* value = AttributeCast<IntAttribute>(_attribute.get())) {
    // `_writtenValue` keeps the unrounded result, so it is rounded again for the comparison: 12.5
    // was stored in the integer attribute as 12.
    const int written = RoundHalfToEven(_writtenValue);
    return value->Value() == written && value->MaxValue() == written;
  }
  return false;
}

void AttributeController::AddOperationInfo(OperationInfo operation) {
  const auto type = static_cast<std::int32_t>(operation.GetOperationType());
  if (!IsKnownOperationType(type)) throw std::out_of_range("operation type " + std::to_string(type) + " is not 0 to 5");

  // An equal operation already in the list is either refreshed in place or removed to make room
  // for the new one.
  for (std::size_t i = 0; i < _operationInfos.size();) {
    if (!_operationInfos[i].Equals(operation)) {
      ++i;
      continue;
    }
    if (operation.IsRefreshDuration()) {
      // The duration is replaced, not extended: with 1 second left and a new duration of 3, 3
      // remain. The held value stays as it was, so no recompute is needed.
      if (!operation.IsConstant()) _operationInfos[i].SetDuration(operation.Duration());
      return;
    }
    RemoveAt(i);  // the list shrank: look at the same index again
  }

  switch (operation.GetOperationType()) {
    case OperationType::Multiply:
    case OperationType::Increment:
      _operationInfos.push_back(std::move(operation));
      break;
    case OperationType::Add: {
      // `key` refers into `operation`, so it must be used before the move below.
      const AttributeKey& key = operation.Attribute();
      if (_attributable != nullptr && key.tag && key.attribute)
        _attributable->AddAttribute<ITag, IAttribute>(key.tag.get(), key.attribute->CopyInstance());
      _operationInfos.push_back(std::move(operation));
      break;
    }
    case OperationType::Remove:
      if (_attributable != nullptr && _tag && _attribute) _attributable->RemoveAttribute<ITag, IAttribute>(_tag.get(), _attribute.get());
      break;
    case OperationType::AddImposed:
      ApplyImposed(operation, true);
      break;
    case OperationType::RemoveImposed:
      ApplyImposed(operation, false);
      break;
  }
  CalculateAttribute();
}

void AttributeController::ApplyImposed(const OperationInfo& operation, bool add) {
  const IAttribute* payload = operation.Attribute().attribute.get();
  const auto* selected = AttributeCast<ImposedStatusesSelectedAttribute>(payload);
  const auto* imposed = AttributeCast<ImposedStatusesAttribute>(payload);
  if (selected == nullptr && imposed == nullptr) {
    Engine::Log::Error(add ? "Try add not imposed attribute" : "Try remove not imposed attribute");
    return;
  }
  // Imposed operations are not held, so ids that arrive before a container is set are dropped
  // rather than applied later.
  if (_attributable == nullptr) return;
  if (selected != nullptr) {
    add ? AddImposedIds(*_attributable, *selected) : RemoveImposedIds(*_attributable, *selected);
  } else {
    add ? AddImposedIds(*_attributable, *imposed) : RemoveImposedIds(*_attributable, *imposed);
  }
}

// One call drops one entry, so two operations held under the same id need two calls. An unknown id
// changes nothing and skips the recompute.
void AttributeController::RemoveOperation(const std::string& id) {
  for (std::size_t i = 0; i < _operationInfos.size(); ++i) {
    if (_operationInfos[i].Id() != id) continue;
    RemoveAt(i);
    CalculateAttribute();
    return;
  }
}

void AttributeController::RemoveAt(std::size_t index) {
  // The kind has to be read before the erase, which destroys the entry.
  const bool wasAdd = _operationInfos[index].GetOperationType() == OperationType::Add;
  _operationInfos.erase(_operationInfos.begin() + static_cast<std::ptrdiff_t>(index));
  if (!wasAdd || _attributable == nullptr || !_tag || !_attribute) return;
  // Another held Add still stands for the attribute: it stays until the last one goes.
  for (const OperationInfo& held : _operationInfos)
    if (held.GetOperationType() == OperationType::Add) return;
  _attributable->RemoveAttribute<ITag, IAttribute>(_tag.get(), _attribute.get());
}

void AttributeController::Update() { Tick(Engine::Time::DeltaTime()); }

void AttributeController::Tick(float deltaTime) {
  bool removed = false;
  // Walks from the back, so an erase shifts only entries that were already counted down and none
  // is skipped or counted twice.
  for (std::size_t i = _operationInfos.size(); i-- > 0;) {
    if (i >= _operationInfos.size()) continue;  // an undo above removed more than one
    OperationInfo& operation = _operationInfos[i];
    operation.ReduceDuration(deltaTime);
    // Exactly 0 counts as expired. Constant operations are counted down too, but their duration
    // never removes them. `operation` dangles after `RemoveAt` and must not be used past it.
    if (operation.Duration() <= 0.0f && !operation.IsConstant()) {
      RemoveAt(i);
      removed = true;
    }
  }
  if (removed) CalculateAttribute();
}

// The order of the list does not matter to the formula: base 10 with increments 2 and 3 and
// multipliers 2 and 1.5 gives (5 + 10) x 3 = 45.
void AttributeController::CalculateAttribute() {
  float product = 1.0f;
  float sum = 0.0f;
  for (const OperationInfo& operation : _operationInfos) {
    if (operation.GetOperationType() == OperationType::Multiply) product *= operation.Value();
    else if (operation.GetOperationType() == OperationType::Increment) sum += operation.Value();
  }
  _currentValue = (sum + _baseValue) * product;
  // While the attribute is still awaited, only `_currentValue` is updated and nothing is written.
  if (!_isInitialized) return;

  if (auto* value = AttributeCast<FloatAttribute>(_attribute.get())) {
    _writtenValue = _currentValue;
    _hasWritten = true;
    value->SetMaxValue(_currentValue);
    value->SetValue(_currentValue);
  } else if (auto* value = AttributeCast<IntAttribute>(_attribute.get())) {
    const int rounded = RoundHalfToEven(_currentValue);
    _writtenValue = _currentValue;
    _hasWritten = true;
    value->SetMaxValue(rounded);
    value->SetValue(rounded, true);
  }
}

void AttributeController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_tag", _tag);
  archive.Field("_attribute", _attribute);
  // Checked on reading only; the methods above tolerate a missing tag or attribute.
  if (archive.IsReading()) {
    if (!_tag) archive.Fail("expected \"_tag\": the tag of the controlled attribute");
    if (!_attribute) archive.Fail("expected \"_attribute\": the controlled attribute");
  }
}

}  // namespace Implementations::Status
