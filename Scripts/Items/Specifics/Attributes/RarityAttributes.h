#pragma once

#include <string_view>

#include "Fundamentals/Basics/Cloneable.h"

// The rarities of item kinds. They hold nothing but their sorting order, so they
// share this catalogue header.
namespace Implementations::Items {

/// The base of the rarities: asking a container for it finds a kind's rarity,
/// whichever it is. Writes its read-only "SortingOrder"; `SetInstance` does nothing.
class RarityAttribute : public Fundamentals::Cloneable<RarityAttribute, Fundamentals::IAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.RarityAttribute, Game";
  /// Lower rarities sort first.
  virtual int SortingOrder() const = 0;
  void SetInstance(const Fundamentals::IAttribute*) override {}
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  RarityAttribute() = default;
};

class CommonRarityAttribute : public Fundamentals::Cloneable<CommonRarityAttribute, RarityAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.CommonRarityAttribute, Game";
  int SortingOrder() const override { return 0; }
};

class RareRarityAttribute : public Fundamentals::Cloneable<RareRarityAttribute, RarityAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.RareRarityAttribute, Game";
  int SortingOrder() const override { return 1; }
};

class EpicRarityAttribute : public Fundamentals::Cloneable<EpicRarityAttribute, RarityAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Items.EpicRarityAttribute, Game";
  int SortingOrder() const override { return 2; }
};

}  // namespace Implementations::Items
