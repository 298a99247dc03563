#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IData.h"
#include "Merge/Basics/IMergeRequirement.h"

namespace Engine {
class Resolver;
}

namespace Implementations::Merge {

/// One place of a merge: the item put there must meet every requirement ("_requirements").
class MergeSlot : public Engine::Registered<MergeSlot, Engine::ISerializable, Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Merge.MergeSlot, Game";

  MergeSlot() = default;
  explicit MergeSlot(std::vector<std::shared_ptr<IMergeRequirement>> requirements) : _requirements(std::move(requirements)) {}
  const std::vector<std::shared_ptr<IMergeRequirement>>& Requirements() const { return _requirements; }

  /// Injects each requirement that needs services.
  void Construct(Engine::Resolver& resolver);
  /// True when the item meets every requirement, tested in order up to the first that fails.
  bool Check(const Items::Item& item) const;
  /// Reads "_requirements"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<std::shared_ptr<IMergeRequirement>> _requirements;
};

}  // namespace Implementations::Merge
