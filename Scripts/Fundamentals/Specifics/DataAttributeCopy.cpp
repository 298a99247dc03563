/*
 * Walks a definition's attribute map tag by tag and merges each list into the target, updating
 * what the target holds and adding copies of the rest.
 */
#include "Fundamentals/Specifics/DataAttributeCopy.h"

#include <memory>
#include <vector>

#include "Fundamentals/Basics/AttributeMap.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"

namespace Implementations::Fundamentals {

void CopyDataAttributes(const IAttributable& data, IAttributable& target) {
  const AttributeMap& map = data.Attributes();
  for (std::size_t i = 0; i < map.Size(); ++i) {
    const std::shared_ptr<ITag> tag = map.TagAt(i);
    if (tag->Id() == TagOf<StaticsTag>() || tag->Id() == TagOf<DynamicsTag>()) continue;
    // A copy: subscribers to the target's events may edit lists while this walks.
    const std::vector<std::shared_ptr<IAttribute>> attributes(map.ListAt(i).begin(), map.ListAt(i).end());
    for (const auto& attribute : attributes) {
      // The definition's attribute serves as the sample to match. A match is updated in place, so
      // references to it and subscriptions on it stay good.
      if (auto held = target.GetAttribute<ITag, IAttribute>(tag.get(), attribute.get()))
        held->SetInstance(attribute.get());
      else
        target.AddAttribute<ITag, IAttribute>(tag.get(), attribute->CopyInstance());
    }
  }
}

}  // namespace Implementations::Fundamentals
