// The shipped skill content holds together: every row of the draw table has a merge chain,
// every level of a chain names a definition, every unit definition has a units factory
// contract and a units definition of the same category, and every factory contract's
// template is in the catalogue. A broken link names the row, level or contract it is in.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Bootstrap/Installers/GameTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Skills/Basics/GachaConfig.h"
#include "Skills/Basics/GameplayUpgradeConfig.h"
#include "Skills/Basics/SkillsConfig.h"
#include "Skills/Basics/SpecializationData.h"
#include "Support/TestContent.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsConfig.h"
#include "Vocabulary/Attributes/AbilityTypeAttribute.h"
#include "Vocabulary/Attributes/SupportTypeAttribute.h"
#include "Vocabulary/Attributes/TurretTypeAttribute.h"
#include "Vocabulary/Attributes/UnitTypeAttribute.h"
#include "Vocabulary/Attributes/WeaponAbilityTypeAttribute.h"

using namespace Implementations;

namespace {

// The registry is one shared instance, so types registered here stay known to the rest of the test
// program. Both sets go in before any configuration is loaded with it.
Engine::TypeRegistry& Registry() {
  Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  Engine::RegisterEngineTypes(registry);
  Bootstrap::RegisterGameTypes(registry);
  return registry;
}

// A definition without an id attribute gives an empty text instead of a null dereference.
std::string IdOf(const Fundamentals::IAttributable& data) {
  const auto id = data.GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  return id ? id->Value() : "";
}

// The category word of a unit type attribute, "" for none.
std::string Category(const Units::UnitTypeAttribute* type) {
  // The type is reduced to a word so that a merge chain, a skill definition and a units definition
  // can be compared with each other.
  if (type == nullptr) return "";
  if (Fundamentals::IsInstance<Units::TurretTypeAttribute>(*type)) return "turret";
  if (Fundamentals::IsInstance<Units::SupportTypeAttribute>(*type)) return "support";
  // A weapon line's type is a kind of ability type: tested first.
  if (Fundamentals::IsInstance<Units::WeaponAbilityTypeAttribute>(*type)) return "weapon";
  if (Fundamentals::IsInstance<Units::AbilityTypeAttribute>(*type)) return "ability";
  // Still a non-empty word, so a chain of such a type passes the category check and its levels are
  // then tested as units.
  return "other";
}

std::string CategoryOf(const Fundamentals::IAttributable& data) {
  // Looks the attribute up by its base type. The raw pointer is used only within this expression,
  // while the temporary that owns it is alive.
  return Category(data.GetAttribute<Fundamentals::StaticsTag, Units::UnitTypeAttribute>().get());
}

/// Contract id to template asset, per factory section ("_unitContracts", ...).
std::map<std::string, std::map<std::string, std::string>> FactoryTemplates() {
  // Sections with the same name in several factories are merged into one map; if section and id
  // both repeat, the later contract replaces the earlier.
  std::map<std::string, std::map<std::string, std::string>> sections;
  const Engine::Json factories = TestSupport::ReadContentJson("Configs/FactoriesConfig.json");
  // `at` throws on a missing key, so a changed layout fails the test instead of giving an empty
  // result that would pass unnoticed.
  for (const Engine::Json& factory : factories.at("_factories").at("$values"))
    for (const auto& [section, contracts] : factory.at("Value").items()) {
      // Leaves out plain values and keys without a leading underscore, which do not hold
      // contracts.
      if (!contracts.is_object() || section.front() != '_') continue;
      for (const auto& [id, contract] : contracts.items()) {
        if (!contract.is_object() || !contract.contains("_assetReference")) continue;
        const Engine::Json& reference = contract.at("_assetReference");
        // A contract whose reference names no asset is kept with an empty text rather than
        // dropped, so it still reaches the catalogue test.
        sections[section][id] = reference.is_object() && reference.contains("$asset")
                                    ? reference.at("$asset").get<std::string>()
                                    : std::string();
      }
    }
  return sections;
}

}  // namespace

// Follows each key of the draw table to its merge chain, each level to its skill definition, and
// each unit definition to a factory contract and a units definition. An ASSERT that fails ends the
// whole test, so rows after it go unreported, while an EXPECT lets the walk go on.
TEST(SkillChainContent, EveryDrawRowLeadsThroughItsChainAndDefinitionToASpawnableTemplate) {
  Engine::TypeRegistry& registry = Registry();
  const auto gacha = TestSupport::LoadContent<Skills::GachaConfig>("Configs/GachaConfig.json", registry);
  const auto upgrades =
      TestSupport::LoadContent<Skills::GameplayUpgradeConfig>("Configs/GameplayUpgradeConfig.json", registry);
  const auto skills = TestSupport::LoadContent<Skills::SkillsConfig>("Configs/SkillsConfig.json", registry);
  const auto units = TestSupport::LoadContent<Units::UnitsConfig>("Configs/UnitsConfig.json", registry);
  // The four pointers are dereferenced below without further checks.
  ASSERT_TRUE(gacha && upgrades && skills && units);
  std::map<std::string, std::string> unitCategories;  // units definition id to category
  for (const auto& data : units->PlayerUnitsData()) unitCategories[IdOf(*data)] = CategoryOf(*data);
  // Must stay a named local: `unitContracts` refers into this map and would dangle if the call
  // were written in its place.
  const auto templates = FactoryTemplates();
  const std::map<std::string, std::string>& unitContracts = templates.at("_unitContracts");

  std::set<std::string> drawnUnits;
  for (const std::string& key : gacha->GetBasicSkillsIds()) {
    SCOPED_TRACE("draw row \"" + key + "\"");
    const auto* chain = upgrades->GetMergeDatas(key);
    ASSERT_NE(chain, nullptr) << "no merge chain";
    // A chain has three to five levels, both ends included. This also guarantees that front()
    // below has an element.
    ASSERT_GE(chain->size(), 3u);
    ASSERT_LE(chain->size(), 5u);
    // Only the first level is asked for its type; that category then holds for the whole chain.
    const std::string category = Category(chain->front()->UnitType().get());
    ASSERT_FALSE(category.empty()) << "the first level names no category";
    for (const auto& level : *chain) {
      SCOPED_TRACE("level \"" + level->Id() + "\" names skill \"" + level->SkillId() + "\"");
      const auto& definitions = skills->GetSkills();
      const auto found = std::find_if(definitions.begin(), definitions.end(),
                                      [&](const auto& entry) { return entry.first == level->SkillId(); });
      ASSERT_NE(found, definitions.end()) << "no definition in SkillsConfig";
      // A weapon level is not a unit: it needs specialization data only, so it skips the contract
      // and units checks and never enters `drawnUnits`.
      if (category == "weapon") {
        EXPECT_NE(std::dynamic_pointer_cast<Skills::SpecializationData>(found->second), nullptr);
        continue;
      }
      // The cast gives null for a definition of another class, so the next check also catches a
      // skill id that leads to weapon data.
      const auto unit = std::dynamic_pointer_cast<Units::UnitData>(found->second);
      ASSERT_NE(unit, nullptr) << "a " << category << " is a unit definition";
      EXPECT_EQ(CategoryOf(*unit), category) << "the definition's category differs from the chain's";
      const std::string unitId = IdOf(*unit);
      EXPECT_TRUE(unitContracts.contains(unitId)) << "no units factory contract \"" << unitId << "\"";
      // An ASSERT, unlike the contract check above, because the `at` that follows would throw for
      // an absent id.
      ASSERT_TRUE(unitCategories.contains(unitId)) << "no units definition \"" << unitId << "\"";
      EXPECT_EQ(unitCategories.at(unitId), category) << "units definition \"" << unitId << "\"";
      // Levels of one chain may name the same unit; the set absorbs the repeats.
      drawnUnits.insert(unitId);
    }
  }
  // Every companion the units factory can make is reached by some draw row.
  for (const auto& [id, category] : unitCategories) {
    // The reverse direction: a unit that can be made but is never drawn is reported. Units of
    // other categories, or of none, are exempt.
    if (category == "turret" || category == "support" || category == "ability") {
      EXPECT_TRUE(drawnUnits.contains(id)) << "the " << category << " \"" << id << "\" is in no draw row";
    }
  }
}

// Covers the contracts of every collected section, not only the units. Each asset must be a key of
// the catalogue, and the path stored under that key must exist on disk.
TEST(SkillChainContent, EveryFactoryContractNamesATemplateOfTheCatalogue) {
  const Engine::Json catalogue = TestSupport::ReadContentJson("catalogue.json");
  const Engine::Json& entries = catalogue.at("entries");
  for (const auto& [section, contracts] : FactoryTemplates())
    for (const auto& [id, asset] : contracts) {
      SCOPED_TRACE(section + " \"" + id + "\" names \"" + asset + "\"");
      // Stops here for an unknown asset, since the lookup in the next check would throw.
      ASSERT_TRUE(entries.contains(asset)) << "not in the catalogue";
      EXPECT_TRUE(std::filesystem::exists(TestSupport::ContentPath(entries.at(asset).get<std::string>())))
          << "the catalogue's file is missing";
    }
}
