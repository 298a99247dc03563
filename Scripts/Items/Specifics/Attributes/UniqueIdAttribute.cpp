/*
 * Draws the identity text at construction and passes it on as plain text.
 */
#include "Items/Specifics/Attributes/UniqueIdAttribute.h"

#include "Engine/Core/Guid.h"

namespace Implementations::Items {

UniqueIdAttribute::UniqueIdAttribute() { RegenerateValue(); }

void UniqueIdAttribute::RegenerateValue() { _value = Engine::NewGuid(); }

void UniqueIdAttribute::SetValue(std::string) {}

std::shared_ptr<Fundamentals::IAttribute> UniqueIdAttribute::CopyInstance() const {
  auto copy = std::make_shared<Fundamentals::StringAttribute>();
  // The base class setter stores the text; the override above would discard it.
  copy->SetValue(_value);
  return copy;
}

}  // namespace Implementations::Items
