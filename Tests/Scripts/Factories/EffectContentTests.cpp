/*
 * Holds the shipped content and the particles factory to each other. The test loads the
 * catalogue's factories config, gathers the ids named in JSON files below the Prefabs and Scenes
 * folders, and looks each one up in the factory's contract map. It then goes the other way,
 * spawning and releasing an effect for each contract, so an entry that no template names is still
 * tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Factories/Specifics/ParticlesFactory.h"
#include "FactoryTestWorld.h"
#include "Support/ContentFolder.h"

using namespace Implementations;

namespace {

/// Every particle id a shipped template or scene names: the string fields whose name ends
/// in "particleId" or "ParticleId" and the entries of "_decalIds", with the file and JSON path they stand at.
struct NamedId {
  std::string file;
  std::string path;
  std::string id;
};

void CollectIds(const nlohmann::json& node, const std::string& file, const std::string& path,
                std::vector<NamedId>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      const std::string here = path + "." + key;
      // Leaving out the first letter makes one test cover both spellings. The size check comes
      // first because a shorter key would make the subtraction wrap around.
      const bool idField = key.size() >= 9 && key.compare(key.size() - 9, 9, "articleId") == 0;
      if (idField && value.is_string() && !value.get<std::string>().empty())
        out.push_back({file, here, value.get<std::string>()});
      // These entries are recorded under the path of the key, without an index. The recursion
      // below visits the same array but adds nothing twice, since bare strings carry no key.
      if (key == "_decalIds" && value.contains("$values"))
        for (const auto& id : value["$values"]) out.push_back({file, here, id.get<std::string>()});
      CollectIds(value, file, here, out);
    }
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) CollectIds(node[i], file, path + "[" + std::to_string(i) + "]", out);
  }
}

}  // namespace

// Each particle id the templates and scenes name is in the shipped particles factory map,
// and each entry of the map spawns an effect with its particle system.
TEST(EffectContent, EveryNamedParticleIdSpawnsAnEffectWithItsSystem) {
  FactoryTests::FactoryWorld w;
  Engine::AssetCatalogue& catalogue = w.assets.world.content.Assets();
  const std::string content = TestSupport::SampleContentDir();
  catalogue.LoadIndex(content + "/catalogue.json");
  const auto config = catalogue.Load<Factories::FactoriesConfig>("FactoriesConfig");
  const auto particles = config->GetFactory<Factories::ParticlesFactory>();
  particles->Construct(w.assetsManager);

  std::vector<NamedId> named;
  for (const char* folder : {"Prefabs", "Scenes"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content + "/" + folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      CollectIds(nlohmann::json::parse(in), entry.path().lexically_relative(content).string(), "$", named);
    }
  std::set<std::string> used;
  for (const NamedId& n : named) {
    EXPECT_TRUE(particles->ParticleContracts().contains(n.id))
        << n.file << " at " << n.path << " names the particle id \"" << n.id << "\", which the factory lacks";
    used.insert(n.id);
  }
  // Without these known ids the loop above would also pass if the collector found nothing at all.
  for (const char* id : {"Blood", "ShotgunBlood", "Death", "Shell", "BloodDecal"})
    EXPECT_TRUE(used.contains(id)) << "no template shows the particle id \"" << id << "\"";

  for (const auto& [id, contract] : particles->ParticleContracts()) {
    const auto effect = w.assets.Await(particles->SpawnParticle(id, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr));
    // Stops the test here, because the next line reads through the effect.
    ASSERT_TRUE(effect.IsValid()) << "particle id \"" << id << "\" spawns nothing";
    EXPECT_NE(effect->Particles(), nullptr) << "particle id \"" << id << "\" has no particle system";
    Factories::ParticlesFactory::ReleaseParticle(effect);
  }
}
