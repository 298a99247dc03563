#include "Units/Specifics/Components/Unit.h"

#include <vector>

#include "Combat/Specifics/Attributes/DeathAttribute.h"
#include "Fundamentals/Specifics/Tags/DynamicsTag.h"
#include "Fundamentals/Specifics/Tags/StaticsTag.h"
#include "Gameplay/Specifics/Tags/EffectsTag.h"

namespace Implementations::Units {

using Fundamentals::IAttribute;
using Fundamentals::ITag;

void Unit::ApplyDataAttributes(const Fundamentals::IAttributable& unitData) {
  const Fundamentals::AttributeMap& map = unitData.Attributes();
  for (std::size_t i = 0; i < map.Size(); ++i) {
    const std::shared_ptr<ITag> tag = map.TagAt(i);
    if (tag->Id() == Fundamentals::TagOf<Fundamentals::StaticsTag>() ||
        tag->Id() == Fundamentals::TagOf<Fundamentals::DynamicsTag>())
      continue;
    // A copy: subscribers to the unit's events may edit lists while this walks.
    const std::vector<std::shared_ptr<IAttribute>> attributes(map.ListAt(i).begin(), map.ListAt(i).end());
    for (const auto& attribute : attributes) {
      if (auto held = GetAttribute<ITag, IAttribute>(tag.get(), attribute.get()))
        held->SetInstance(attribute.get());
      else
        AddAttribute<ITag, IAttribute>(tag.get(), attribute->CopyInstance());
    }
  }
}

void Unit::OnEnable() {
  _addedToken = OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
        if (tag->Id() == Fundamentals::TagOf<Gameplay::EffectsTag>() && Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute))
          OnDead.Raise(*this);
      },
      Liveness());
}

void Unit::OnDisable() {
  OnAttributeAdded.Unsubscribe(_addedToken);
  _addedToken = {};
  Release();
}

}  // namespace Implementations::Units
