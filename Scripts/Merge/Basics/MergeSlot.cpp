/*
 * Tests an item against a slot's requirements, after Construct has injected those that ask for
 * services.
 */
#include "Merge/Basics/MergeSlot.h"

#include <algorithm>

#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Merge {

void MergeSlot::Construct(Engine::Resolver& resolver) {
  // The cast gives null for a requirement that is not injectable, which is then skipped.
  for (const auto& requirement : _requirements)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(requirement.get())) resolver.Inject(*injectable);
}

bool MergeSlot::Check(const Items::Item& item) const {
  // An empty list is true, so a slot without requirements accepts any item; a null requirement
  // rejects.
  return std::all_of(_requirements.begin(), _requirements.end(),
                     [&](const auto& requirement) { return requirement && requirement->Check(item); });
}

void MergeSlot::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_requirements", _requirements);
  if (!archive.IsReading()) return;
  for (std::size_t i = 0; i < _requirements.size(); ++i)
    if (!_requirements[i]) archive.Fail("expected a requirement in \"_requirements\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Merge
