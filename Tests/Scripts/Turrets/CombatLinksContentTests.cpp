// The shipped combat content holds together: every reference inside a template names an
// object and component that exist, every blast has a provider, a radius and something that
// sets it off, the molotov's burning has its detector, provider and effect, every status id
// that content imposes is defined, and every enemy can take every status the turrets
// impose. A broken link names the template, the component and the field it is in.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Serialization/JsonArchive.h"
#include "Support/TestContent.h"

namespace {

using Engine::Json;

/// The class part of a "$type" name: "Implementations.Combat.Projectile, Game" -> "Projectile".
std::string ClassOf(const Json& value) {
  if (!value.is_object() || !value.contains("$type")) return "";
  std::string type = value.at("$type").get<std::string>();
  type = type.substr(0, type.find(','));
  return type.substr(type.rfind('.') + 1);
}

bool EndsWith(const std::string& text, const std::string& end) { return text.ends_with(end); }

struct Template {
  std::string key;
  Json root;

  /// The object at a reference path ("Melee Enemy/Claws"), or null.
  const Json* Object(const std::string& path) const {
    const Json* object = &root;
    std::size_t start = 0;
    std::size_t slash = path.find('/');
    if (path.substr(0, slash) != root.value("name", "")) return nullptr;
    while (slash != std::string::npos) {
      start = slash + 1;
      slash = path.find('/', start);
      const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      const Json* found = nullptr;
      if (object->contains("children"))
        for (const Json& child : object->at("children").at("$values"))
          if (child.value("name", "") == name) found = &child;
      if (found == nullptr) return nullptr;
      object = found;
    }
    return object;
  }

  /// The component a reference names ("$index" counts from 1; none names the transform,
  /// returned as the object), or null when the reference is broken.
  const Json* Resolve(const Json& reference) const {
    const Json* object = Object(reference.at("$ref").get<std::string>());
    if (object == nullptr || !reference.contains("$index")) return object;
    const int index = reference.at("$index").get<int>();
    if (!object->contains("components")) return nullptr;
    const Json& components = object->at("components").at("$values");
    if (index < 1 || index > static_cast<int>(components.size())) return nullptr;
    return &components.at(static_cast<std::size_t>(index - 1));
  }

  /// Every component of every object, with the path of its object.
  std::vector<std::pair<std::string, const Json*>> Components() const {
    std::vector<std::pair<std::string, const Json*>> all;
    Collect(root, root.value("name", ""), all);
    return all;
  }

 private:
  static void Collect(const Json& object, const std::string& path, std::vector<std::pair<std::string, const Json*>>& all) {
    if (object.contains("components"))
      for (const Json& component : object.at("components").at("$values")) all.emplace_back(path, &component);
    if (object.contains("children"))
      for (const Json& child : object.at("children").at("$values"))
        Collect(child, path + "/" + child.value("name", ""), all);
  }
};

std::vector<Template> PrefabTemplates() {
  std::vector<Template> templates;
  const Json catalogue = TestSupport::ReadContentJson("catalogue.json");
  for (const auto& [key, file] : catalogue.at("entries").items()) {
    const std::string path = file.get<std::string>();
    if (!EndsWith(path, ".prefab.json")) continue;
    templates.push_back({key, TestSupport::ReadContentJson(path).at("root")});
  }
  return templates;
}

/// Calls `visit` for every object inside `value` whose "$type" is the attribute class `name`.
template <class Visit>
void EachAttribute(const Json& value, const std::string& name, const Visit& visit) {
  if (value.is_object()) {
    if (ClassOf(value) == name) visit(value);
    for (const auto& [field, member] : value.items()) EachAttribute(member, name, visit);
  } else if (value.is_array()) {
    for (const Json& member : value) EachAttribute(member, name, visit);
  }
}

std::map<std::string, Json> Statuses() {
  std::map<std::string, Json> statuses;
  const Json config = TestSupport::ReadContentJson("Configs/StatusesConfig.json");
  for (const Json& status : config.at("_statusDatas").at("$values"))
    statuses[status.at("_id").get<std::string>()] = status;
  return statuses;
}

std::set<std::string> ParticleIds() {
  std::set<std::string> ids;
  const Json config = TestSupport::ReadContentJson("Configs/FactoriesConfig.json");
  for (const Json& factory : config.at("_factories").at("$values"))
    if (factory.at("Value").contains("_particleContracts"))
      for (const auto& [id, contract] : factory.at("Value").at("_particleContracts").items()) ids.insert(id);
  return ids;
}

/// The "tag/attribute" classes of the stacks of an attributes controller.
std::set<std::string> Stacks(const Json& controller) {
  std::set<std::string> stacks;
  if (controller.contains("_attributeControllers"))
    for (const Json& stack : controller.at("_attributeControllers").at("$values"))
      stacks.insert(ClassOf(stack.at("_tag")) + "/" + ClassOf(stack.at("_attribute")));
  return stacks;
}

bool IsEnemy(const Template& t) { return EndsWith(t.key, "Enemy"); }

}  // namespace

TEST(CombatLinksContent, EveryReferenceInsideATemplateNamesAnObjectOrComponentOfIt) {
  for (const Template& t : PrefabTemplates())
    for (const auto& [path, component] : t.Components())
      for (const auto& [field, value] : component->items()) {
        std::vector<const Json*> references;
        if (value.is_object() && value.contains("$ref")) references.push_back(&value);
        if (value.is_object() && value.contains("$values"))
          for (const Json& entry : value.at("$values"))
            if (entry.is_object() && entry.contains("$ref")) references.push_back(&entry);
        for (const Json* reference : references)
          EXPECT_NE(t.Resolve(*reference), nullptr)
              << t.key << ": " << path << " " << ClassOf(*component) << "." << field << " names " << reference->dump();
      }
}

TEST(CombatLinksContent, EveryBlastHasAProviderARadiusAndATrigger) {
  // What sets a blast off: a landing controller, a hit that marks it, or a death.
  const std::set<std::string> triggers = {"MineController", "BurgerController", "ExplosiveProjectileDamageProvider",
                                          "ExplodeOnDeathEffectHandler", "ExplodeOnHitEffectHandler",
                                          "BomberEnemyController"};
  int blasts = 0;
  for (const Template& t : PrefabTemplates())
    for (const auto& [path, component] : t.Components()) {
      if (ClassOf(*component) != "ExplosionEffectHandler") continue;
      SCOPED_TRACE(t.key + ": " + path + " ExplosionEffectHandler");
      ++blasts;
      const Json* provider = component->contains("_damageProvider") && component->at("_damageProvider").is_object()
                                 ? t.Resolve(component->at("_damageProvider"))
                                 : nullptr;
      ASSERT_NE(provider, nullptr) << "\"_damageProvider\" names no component";
      EXPECT_TRUE(EndsWith(ClassOf(*provider), "DamageProvider")) << "\"_damageProvider\" is a " << ClassOf(*provider);
      EXPECT_NE(component->value("_damageLayers", 0), 0) << "\"_damageLayers\" hits no layer";
      bool radius = false;
      EachAttribute(t.root, "ExplosionRadiusAttribute", [&](const Json&) { radius = true; });
      EXPECT_TRUE(radius) << "no ExplosionRadiusAttribute on the template";
      bool triggered = false;
      for (const auto& [otherPath, other] : t.Components()) triggered |= triggers.contains(ClassOf(*other));
      EXPECT_TRUE(triggered) << "nothing on the template sets the blast off";
    }
  EXPECT_GE(blasts, 5) << "the mine, piano, burger, rocket and bomber blasts";
}

TEST(CombatLinksContent, TheMolotovAndTheBurgerReachTheirDetectorProviderReceiverAndEffect) {
  const std::set<std::string> particles = ParticleIds();
  struct Link {
    const char* controller;
    const char* field;
    const char* expectedEnd;  // the class the field's component ends with; "" for a transform
  };
  const Link links[] = {{"MolotovController", "_overlapSphereDetector", "OverlapSphereDetector"},
                        {"MolotovController", "_damageProvider", "DamageProvider"},
                        {"MolotovController", "_meshTransform", ""},
                        {"BurgerController", "_damageReceiver", "DamageReceiver"},
                        {"BurgerController", "_burgerAggroController", "BurgerAggroController"},
                        {"BurgerController", "_selectInteraction", "SelectInteraction"}};
  std::set<std::string> seen;
  for (const Template& t : PrefabTemplates())
    for (const auto& [path, component] : t.Components()) {
      for (const Link& link : links) {
        if (ClassOf(*component) != link.controller) continue;
        SCOPED_TRACE(t.key + ": " + path + " " + link.controller + "." + link.field);
        seen.insert(link.controller);
        const Json& value = component->value(link.field, Json());
        const Json* target = value.is_object() ? t.Resolve(value) : nullptr;
        ASSERT_NE(target, nullptr) << "names nothing";
        if (*link.expectedEnd) EXPECT_TRUE(EndsWith(ClassOf(*target), link.expectedEnd)) << "is a " << ClassOf(*target);
      }
      // Any effect id a component names is a contract of the particles factory.
      if (component->contains("_particleId") && !component->at("_particleId").get<std::string>().empty())
        EXPECT_TRUE(particles.contains(component->at("_particleId").get<std::string>()))
            << t.key << ": " << path << " " << ClassOf(*component) << " names the effect "
            << component->at("_particleId") << ", which the particles factory does not know";
    }
  EXPECT_EQ(seen.size(), 2u) << "the molotov and the burger templates were found";
}

// What a tap can select shows the target marker: next to every tap target sits a marker target
// on the same container, and that container carries the unique id the marker is found by.
TEST(CombatLinksContent, EveryTapTargetHasAMarkerOnAContainerWithAnId) {
  int tapTargets = 0;
  for (const Template& t : PrefabTemplates()) {
    std::set<std::string> marked;
    std::vector<std::pair<std::string, std::string>> tapped;  // the tap target's path, its container's path
    for (const auto& [path, component] : t.Components()) {
      const std::string kind = ClassOf(*component);
      if (kind != "SelectInteraction" && kind != "MarkerTarget") continue;
      SCOPED_TRACE(t.key + ": " + path + " " + kind + "._attributable");
      const Json* container = t.Resolve(component->at("_attributable"));
      ASSERT_NE(container, nullptr) << "names nothing";
      const std::string where = component->at("_attributable").dump();
      if (kind == "MarkerTarget") {
        marked.insert(where);
        bool hasId = false;
        EachAttribute(*container, "UniqueIdAttribute", [&](const Json&) { hasId = true; });
        EXPECT_TRUE(hasId) << "the marked container " << where << " has no UniqueIdAttribute";
      } else {
        tapped.emplace_back(path, where);
      }
    }
    for (const auto& [path, where] : tapped) {
      ++tapTargets;
      EXPECT_TRUE(marked.contains(where)) << t.key << ": the tap target at " << path << " selects " << where
                                          << ", which has no MarkerTarget";
    }
  }
  EXPECT_GE(tapTargets, 7) << "the six enemies and the burger can be tapped";
}

TEST(CombatLinksContent, EveryImposedStatusIsDefinedAndEveryEnemyCanTakeTheTurretsStatuses) {
  const std::map<std::string, Json> statuses = Statuses();
  std::set<std::string> turretStatuses;
  const auto check = [&](const std::string& where, const Json& content) {
    EachAttribute(content, "ImposedStatusesAttribute", [&](const Json& imposed) {
      for (const Json& id : imposed.at("_value").at("$values"))
        EXPECT_TRUE(statuses.contains(id.get<std::string>())) << where << " imposes the unknown status " << id;
    });
    EachAttribute(content, "SkillScaleStatusIdAttribute", [&](const Json& scale) {
      EXPECT_TRUE(statuses.contains(scale.at("_value").get<std::string>()))
          << where << " names the unknown scale status " << scale.at("_value");
    });
  };
  check("GameplayUpgradeConfig.json", TestSupport::ReadContentJson("Configs/GameplayUpgradeConfig.json"));
  const std::vector<Template> templates = PrefabTemplates();
  for (const Template& t : templates) {
    check(t.key, t.root);
    if (EndsWith(t.key, "Turret"))
      EachAttribute(t.root, "ImposedStatusesAttribute", [&](const Json& imposed) {
        for (const Json& id : imposed.at("_value").at("$values")) turretStatuses.insert(id.get<std::string>());
      });
  }
  EXPECT_TRUE(turretStatuses.contains("Fire Gun Burn") && turretStatuses.contains("Megaphone Slow"));

  for (const Template& t : templates) {
    if (!IsEnemy(t)) continue;
    SCOPED_TRACE(t.key);
    const Json& components = t.root.at("components").at("$values");
    std::set<std::string> stacks;
    std::set<std::string> classes;
    bool statusesLinked = false;
    for (const Json& component : components) {
      const std::string name = ClassOf(component);
      classes.insert(name);
      if (name == "AttributesController") stacks = Stacks(component);
      if (name == "StatusesController") statusesLinked = component.contains("_attributesController");
      if (name == "DamageReceiverLinker")
        for (const Json& linked : component.at("_linkedList").at("$values")) {
          const Json* target = t.Resolve(linked);
          EXPECT_TRUE(target && ClassOf(*target) == "StatusesDamageReceiver") << "the linker hands the hits to "
                                                                             << (target ? ClassOf(*target) : "nothing");
        }
    }
    EXPECT_TRUE(statusesLinked) << "the StatusesController names no attributes controller";
    EXPECT_TRUE(classes.contains("StatusesDamageReceiver") && classes.contains("DamageReceiverLinker"))
        << "the hits' statuses reach no statuses controller";
    for (const std::string& id : turretStatuses)
      for (const Json& entry : statuses.at(id).at("_attributeDatas").at("$values")) {
        const std::string key = ClassOf(entry.at("_tag")) + "/" + ClassOf(entry.at("_attribute"));
        EXPECT_TRUE(stacks.contains(key)) << "status \"" << id << "\" changes " << key << ", which has no stack";
        if (ClassOf(entry.at("_attribute")) == "FireGunBurnAttribute")
          EXPECT_TRUE(classes.contains("FireGunBurnAttributeHandler")) << "nothing deals the burn of \"" << id << "\"";
      }
  }
}
