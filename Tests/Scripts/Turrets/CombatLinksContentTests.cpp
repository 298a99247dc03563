// The shipped combat content holds together: every reference inside a template names an
// object and component that exist, every blast has a provider, a radius and something that
// sets it off, the molotov's burning has its detector, provider and effect, every status id
// that content imposes is defined, and every enemy can take every status the turrets
// impose. A broken link names the template, the component and the field it is in.

#include <gtest/gtest.h>

#include <algorithm>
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
  // Anything that is not an object, or has no "$type", yields an empty string, so callers can
  // compare the result without checking the value first.
  if (!value.is_object() || !value.contains("$type")) return "";
  std::string type = value.at("$type").get<std::string>();
  // Without a comma, find returns npos and substr keeps the whole text.
  type = type.substr(0, type.find(','));
  // Without a dot, rfind returns npos, and npos + 1 wraps to 0, so a name with no namespace comes
  // back whole.
  return type.substr(type.rfind('.') + 1);
}

bool EndsWith(const std::string& text, const std::string& end) { return text.ends_with(end); }

// One prefab of the catalogue: its key and its own copy of the root object. Object, Resolve and
// Components hand out pointers into `root`, so those pointers are valid only while the Template
// lives and `root` is left unchanged.
struct Template {
  std::string key;
  Json root;

  /// The object at a reference path ("Melee Enemy/Claws"), or null.
  const Json* Object(const std::string& path) const {
    const Json* object = &root;
    std::size_t start = 0;
    std::size_t slash = path.find('/');
    // The first segment must be the root's own name. A path without a slash has slash == npos, so
    // the whole path is compared and the root itself is returned.
    if (path.substr(0, slash) != root.value("name", "")) return nullptr;
    // Each pass goes one level down. For "Melee Enemy/Claws" the slash is at 11, start becomes 12
    // and the next find gives npos, so the name is "Claws" and the loop ends after that child.
    while (slash != std::string::npos) {
      start = slash + 1;
      slash = path.find('/', start);
      const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      // The scan does not stop at a match, so among siblings of the same name the last one is
      // taken.
      const Json* found = nullptr;
      if (object->contains("children"))
        for (const Json& child : object->at("children").at("$values"))
          if (child.value("name", "") == name) found = &child;
      if (found == nullptr) return nullptr;
      object = found;
    }
    return object;
  }

  /// The component a reference names (the one of its "$component" type; none names the
  /// transform, returned as the object), or null when the reference is broken.
  const Json* Resolve(const Json& reference) const {
    // The reference must hold "$ref", since `at` throws without it. Callers therefore test for an
    // object, and where needed for "$ref", before they come here.
    const Json* object = Object(reference.at("$ref").get<std::string>());
    if (object == nullptr || !reference.contains("$component")) return object;
    const std::string type = reference.at("$component").get<std::string>();
    if (!object->contains("components")) return nullptr;
    // The full "$type" text is compared here, namespace and assembly part included, not just the
    // class that ClassOf returns.
    const Json* found = nullptr;
    for (const Json& component : object->at("components").at("$values"))
      if (component.value("$type", "") == type) {
        // Two components of the same type on one object make the reference ambiguous, which counts
        // as broken just like no match at all.
        if (found != nullptr) return nullptr;
        found = &component;
      }
    return found;
  }

  /// Every component of every object, with the path of its object.
  std::vector<std::pair<std::string, const Json*>> Components() const {
    // The list runs depth first, an object's own components before those of its children. Its
    // paths are joined with "/" from the root's name, the same form that Object takes.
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
  // The catalogue stays in a local because the loop walks a part of it by reference. A temporary
  // could be gone before the first iteration.
  const Json catalogue = TestSupport::ReadContentJson("catalogue.json");
  for (const auto& [key, file] : catalogue.at("entries").items()) {
    const std::string path = file.get<std::string>();
    // The catalogue lists other assets too, such as animator controllers, so only paths with the
    // prefab ending are loaded.
    if (!EndsWith(path, ".prefab.json")) continue;
    // Copying "root" into the Template lets it outlive the parsed file. A prefab without "root"
    // throws here and so fails whichever test asked for the templates.
    templates.push_back({key, TestSupport::ReadContentJson(path).at("root")});
  }
  return templates;
}

/// Calls `visit` for every object inside `value` whose "$type" is the attribute class `name`.
template <class Visit>
void EachAttribute(const Json& value, const std::string& name, const Visit& visit) {
  // The walk covers every nested object and array. It also goes on inside a match, so `visit` can
  // run several times for one value; callers set a flag, fill a set or keep the last value seen.
  if (value.is_object()) {
    if (ClassOf(value) == name) visit(value);
    for (const auto& [field, member] : value.items()) EachAttribute(member, name, visit);
  } else if (value.is_array()) {
    for (const Json& member : value) EachAttribute(member, name, visit);
  }
}

std::map<std::string, Json> Statuses() {
  // Keyed by "_id". If two statuses share an id, the later one replaces the earlier.
  std::map<std::string, Json> statuses;
  const Json config = TestSupport::ReadContentJson("Configs/StatusesConfig.json");
  for (const Json& status : config.at("_statusDatas").at("$values"))
    statuses[status.at("_id").get<std::string>()] = status;
  return statuses;
}

std::set<std::string> ParticleIds() {
  std::set<std::string> ids;
  const Json config = TestSupport::ReadContentJson("Configs/FactoriesConfig.json");
  // Factories without "_particleContracts" are skipped, and the contract keys of the others are
  // merged into one set. Whether an id is known therefore does not depend on which factory holds
  // it.
  for (const Json& factory : config.at("_factories").at("$values"))
    if (factory.at("Value").contains("_particleContracts"))
      for (const auto& [id, contract] : factory.at("Value").at("_particleContracts").items()) ids.insert(id);
  return ids;
}

/// The "tag/attribute" classes of the stacks of an attributes controller.
std::set<std::string> Stacks(const Json& controller) {
  // Tag and attribute are joined into one key because a stack is identified by the pair: the same
  // attribute under another tag is a different entry. The status test builds its keys in the same
  // form, so both must change together.
  std::set<std::string> stacks;
  if (controller.contains("_attributeControllers"))
    for (const Json& stack : controller.at("_attributeControllers").at("$values"))
      stacks.insert(ClassOf(stack.at("_tag")) + "/" + ClassOf(stack.at("_attribute")));
  return stacks;
}

// Goes by the catalogue key, not by components. An enemy whose key ends otherwise would skip the
// enemy checks, which is why a later test also pins the number of enemies.
bool IsEnemy(const Template& t) { return EndsWith(t.key, "Enemy"); }

}  // namespace

TEST(CombatLinksContent, EveryReferenceInsideATemplateNamesAnObjectOrComponentOfIt) {
  for (const Template& t : PrefabTemplates())
    for (const auto& [path, component] : t.Components())
      for (const auto& [field, value] : component->items()) {
        // A field can hold one reference or a "$values" list of them, and both shapes are gathered
        // here so that one check serves both. List entries that are not references, such as
        // numbers or plain data, are passed over.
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
  // Counted so that the test cannot pass by finding no blasts at all.
  int blasts = 0;
  for (const Template& t : PrefabTemplates())
    for (const auto& [path, component] : t.Components()) {
      if (ClassOf(*component) != "ExplosionEffectHandler") continue;
      SCOPED_TRACE(t.key + ": " + path + " ExplosionEffectHandler");
      ++blasts;
      // The field is tested for presence and for being an object before Resolve reads it, so a
      // missing or null provider ends as a null pointer and a readable failure instead of an
      // exception.
      const Json* provider = component->contains("_damageProvider") && component->at("_damageProvider").is_object()
                                 ? t.Resolve(component->at("_damageProvider"))
                                 : nullptr;
      // ASSERT leaves the whole test at the first broken provider, because the next line
      // dereferences the pointer.
      ASSERT_NE(provider, nullptr) << "\"_damageProvider\" names no component";
      // Matching the ending accepts every specialised provider, for example
      // ExplosiveProjectileDamageProvider.
      EXPECT_TRUE(EndsWith(ClassOf(*provider), "DamageProvider")) << "\"_damageProvider\" is a " << ClassOf(*provider);
      // The layers are a bit mask; a missing field defaults to 0 and fails like an empty mask.
      EXPECT_NE(component->value("_damageLayers", 0), 0) << "\"_damageLayers\" hits no layer";
      bool radius = false;
      // The radius may sit on any object of the template, so the search starts at the root and not
      // at the component with the blast.
      EachAttribute(t.root, "ExplosionRadiusAttribute", [&](const Json&) { radius = true; });
      EXPECT_TRUE(radius) << "no ExplosionRadiusAttribute on the template";
      bool triggered = false;
      // The trigger may also sit on another object than the blast, so all components of the
      // template are looked through.
      for (const auto& [otherPath, other] : t.Components()) triggered |= triggers.contains(ClassOf(*other));
      EXPECT_TRUE(triggered) << "nothing on the template sets the blast off";
    }
  // A lower bound, so new blasts can be added freely while the loss of a shipped one, or a renamed
  // handler class, shows up.
  EXPECT_GE(blasts, 5) << "the mine, piano, burger, rocket and bomber blasts";
}

TEST(CombatLinksContent, TheMolotovAndTheBurgerReachTheirDetectorProviderReceiverAndEffect) {
  // Read once before the loops, since the set is the same for each component checked below.
  const std::set<std::string> particles = ParticleIds();
  struct Link {
    const char* controller;
    const char* field;
    const char* expectedEnd;  // the class the field's component ends with; "" for a transform
  };
  // One row per field that must be linked. The "_meshTransform" row has an empty ending because a
  // transform reference resolves to the object itself, which has no component class to compare.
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
        // Recorded before the link is checked, so a controller with a broken link still counts as
        // found and the failure is about the link.
        seen.insert(link.controller);
        // A missing field becomes a null value, which is no object, so it reports "names nothing"
        // through the same path as a broken reference. The copy is harmless: Resolve returns a
        // pointer into the template, not into `value`.
        const Json& value = component->value(link.field, Json());
        const Json* target = value.is_object() ? t.Resolve(value) : nullptr;
        ASSERT_NE(target, nullptr) << "names nothing";
        // The class is compared only when the row gives an ending; otherwise finding the object is
        // enough.
        if (*link.expectedEnd) EXPECT_TRUE(EndsWith(ClassOf(*target), link.expectedEnd)) << "is a " << ClassOf(*target);
      }
      // Any effect id a component names is a contract of the particles factory.
      if (component->contains("_particleId") && !component->at("_particleId").get<std::string>().empty())
        EXPECT_TRUE(particles.contains(component->at("_particleId").get<std::string>()))
            << t.key << ": " << path << " " << ClassOf(*component) << " names the effect "
            << component->at("_particleId") << ", which the particles factory does not know";
    }
  // A set, so two templates with the same controller count once. The size is 2 only when each of
  // the two controllers occurred somewhere.
  EXPECT_EQ(seen.size(), 2u) << "the molotov and the burger templates were found";
}

// What a tap can select shows the target marker: next to every tap target sits a marker target
// on the same container, and that container carries the unique id the marker is found by.
TEST(CombatLinksContent, EveryTapTargetHasAMarkerOnAContainerWithAnId) {
  int tapTargets = 0;
  for (const Template& t : PrefabTemplates()) {
    // Marks and tap targets are gathered first and compared after the loop, because a marker may
    // come later in the component order than the tap target that needs it.
    std::set<std::string> marked;
    std::vector<std::pair<std::string, std::string>> tapped;  // the tap target's path, its container's path
    for (const auto& [path, component] : t.Components()) {
      const std::string kind = ClassOf(*component);
      if (kind != "SelectInteraction" && kind != "MarkerTarget") continue;
      SCOPED_TRACE(t.key + ": " + path + " " + kind + "._attributable");
      // Both kinds point at their container through "_attributable". A component of either kind
      // without that field throws here and fails the test.
      const Json* container = t.Resolve(component->at("_attributable"));
      ASSERT_NE(container, nullptr) << "names nothing";
      // The serialised reference serves as the container's identity: a tap target and a marker
      // match when their references have the same object path and component type.
      const std::string where = component->at("_attributable").dump();
      if (kind == "MarkerTarget") {
        marked.insert(where);
        bool hasId = false;
        // Searches inside the resolved container alone, so an id held by another container of the
        // template does not count.
        EachAttribute(*container, "UniqueIdAttribute", [&](const Json&) { hasId = true; });
        EXPECT_TRUE(hasId) << "the marked container " << where << " has no UniqueIdAttribute";
      } else {
        tapped.emplace_back(path, where);
      }
    }
    for (const auto& [path, where] : tapped) {
      // Counted per tap target and not per template, so a template with two of them adds 2.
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
  // Shared by the upgrade config and the templates. It covers the two ways content names a status:
  // the list in ImposedStatusesAttribute and the single id in SkillScaleStatusIdAttribute.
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
  // Upgrades can bring in statuses that no template mentions, so their config goes through the
  // same check.
  check("GameplayUpgradeConfig.json", TestSupport::ReadContentJson("Configs/GameplayUpgradeConfig.json"));
  // Held in a local because it is walked twice: the turrets' statuses must be complete before the
  // first enemy is compared with them, whatever the order of the catalogue.
  const std::vector<Template> templates = PrefabTemplates();
  for (const Template& t : templates) {
    check(t.key, t.root);
    if (EndsWith(t.key, "Turret"))
      EachAttribute(t.root, "ImposedStatusesAttribute", [&](const Json& imposed) {
        // A set, so a status that several turrets impose is checked once per enemy.
        for (const Json& id : imposed.at("_value").at("$values")) turretStatuses.insert(id.get<std::string>());
      });
  }
  // Two known ids prove that the collection worked. With an empty set the loop over the turret
  // statuses below would pass without checking anything.
  EXPECT_TRUE(turretStatuses.contains("Fire Gun Burn") && turretStatuses.contains("Megaphone Slow"));

  for (const Template& t : templates) {
    if (!IsEnemy(t)) continue;
    SCOPED_TRACE(t.key);
    // Looks at the components on the enemy's root object alone; the same classes on a child would
    // not satisfy the checks below.
    const Json& components = t.root.at("components").at("$values");
    std::set<std::string> stacks;
    std::set<std::string> classes;
    bool statusesLinked = false;
    for (const Json& component : components) {
      const std::string name = ClassOf(component);
      classes.insert(name);
      if (name == "AttributesController") stacks = Stacks(component);
      // Asks only that the field is present. Whether it points at something real is covered by the
      // reference test at the top.
      if (name == "StatusesController") statusesLinked = component.contains("_attributesController");
      if (name == "DamageReceiverLinker")
        for (const Json& linked : component.at("_linkedList").at("$values")) {
          // Resolve gives null for a broken entry, so the check and its message both test the
          // pointer before reading the class.
          const Json* target = t.Resolve(linked);
          EXPECT_TRUE(target && ClassOf(*target) == "StatusesDamageReceiver") << "the linker hands the hits to "
                                                                             << (target ? ClassOf(*target) : "nothing");
        }
    }
    EXPECT_TRUE(statusesLinked) << "the StatusesController names no attributes controller";
    EXPECT_TRUE(classes.contains("StatusesDamageReceiver") && classes.contains("DamageReceiverLinker"))
        << "the hits' statuses reach no statuses controller";
    // `at` throws for an id that is not defined, which ends the test here. The check above has
    // already reported that id with the name of the turret.
    for (const std::string& id : turretStatuses)
      for (const Json& entry : statuses.at(id).at("_attributeDatas").at("$values")) {
        // Built as Stacks builds its entries, tag class, slash, attribute class, so the two can be
        // compared as plain strings.
        const std::string key = ClassOf(entry.at("_tag")) + "/" + ClassOf(entry.at("_attribute"));
        EXPECT_TRUE(stacks.contains(key)) << "status \"" << id << "\" changes " << key << ", which has no stack";
        // A stack alone only holds the burn's value. The enemy also needs the handler component
        // that turns it into damage.
        if (ClassOf(entry.at("_attribute")) == "FireGunBurnAttribute")
          EXPECT_TRUE(classes.contains("FireGunBurnAttributeHandler")) << "nothing deals the burn of \"" << id << "\"";
      }
  }
}

namespace {

/// The component of class `kind` on the object a reference names, or null.
const Json* ComponentOn(const Template& t, const Json& reference, const std::string& kind) {
  // Unlike Resolve, this ignores "$component" and uses only the object path, then picks the first
  // component of the wanted class there. A reference to an object's transform or to a sibling
  // component therefore works too. Null and missing references give null, not an exception.
  if (!reference.is_object() || !reference.contains("$ref")) return nullptr;
  const Json* object = t.Object(reference.at("$ref").get<std::string>());
  if (object == nullptr || !object->contains("components")) return nullptr;
  for (const Json& component : object->at("components").at("$values"))
    if (ClassOf(component) == kind) return &component;
  return nullptr;
}

// Checks the object's own components and not those of its children, so a collider on a child does
// not count for its parent.
bool HasComponentEndingWith(const Json& object, const std::string& end) {
  if (!object.contains("components")) return false;
  for (const Json& component : object.at("components").at("$values"))
    if (EndsWith(ClassOf(component), end)) return true;
  return false;
}

/// The animator controller an `Animator` component plays (an asset of the catalogue).
Json ControllerOf(const Json& animator) {
  // Takes two steps: the animator holds an asset key, the catalogue maps that key to a file, and
  // the file is parsed. The result is a fresh value, so callers keep it in a local while they use
  // pointers into it.
  const Json catalogue = TestSupport::ReadContentJson("catalogue.json");
  const std::string key = animator.at("_controller").at("$asset").get<std::string>();
  return TestSupport::ReadContentJson(catalogue.at("entries").at(key).get<std::string>());
}

bool HasState(const Json& controller, const std::string& state) {
  // Controller files store plain arrays, without the "$values" wrapper that lists in prefabs have.
  for (const Json& layer : controller.at("_layers"))
    for (const Json& entry : layer.at("_states"))
      if (entry.at("_name") == state) return true;
  return false;
}

}  // namespace

// Every enemy dies the way its death handler says, and what that way needs is there: a ragdoll
// death names a ragdoll whose hips, bodies and bones exist (each body with its collider) and
// whose get-up states its animator knows; an animation death names an animator with the trigger.
// Every enemy flinches through a hit impact that listens to its damage receiver and tilts a part of it.
TEST(CombatLinksContent, EveryEnemyDiesByItsRagdollOrAnimationAndFlinchesWhenHit) {
  int ragdolls = 0;
  int enemies = 0;
  for (const Template& t : PrefabTemplates()) {
    if (!IsEnemy(t)) continue;
    ++enemies;
    // Both are looked for on all objects of the template, and the last one found is kept.
    const Json* death = nullptr;
    const Json* impact = nullptr;
    for (const auto& [path, component] : t.Components()) {
      if (ClassOf(*component) == "DeathAttributeHandler") death = component;
      if (ClassOf(*component) == "EnemyHitImpactController") impact = component;
    }
    SCOPED_TRACE(t.key);
    ASSERT_NE(death, nullptr) << "no DeathAttributeHandler";
    // A missing flag counts as false, so the enemy must then pass the animation branch.
    const bool ragdollDeath = death->value("_ragdollDeath", false);
    if (ragdollDeath) {
      ++ragdolls;
      const Json* ragdoll = ComponentOn(t, death->value("_ragdollController", Json()), "RagdollController");
      ASSERT_NE(ragdoll, nullptr) << "DeathAttributeHandler._ragdollController names no RagdollController";
      // A missing "$ref" turns into an empty path, which no named root matches, so it ends as null
      // and is reported by the ASSERT.
      const Json* hips = t.Object(ragdoll->at("hips").value("$ref", ""));
      ASSERT_NE(hips, nullptr) << "RagdollController.hips names nothing";
      EXPECT_TRUE(HasComponentEndingWith(*hips, "RigidBody")) << "RagdollController.hips has no RigidBody";
      // An empty list must fail by itself, since the loop after it would otherwise pass without
      // checking a body.
      ASSERT_FALSE(ragdoll->at("rigidbodies").at("$values").empty()) << "RagdollController.rigidbodies is empty";
      for (const Json& body : ragdoll->at("rigidbodies").at("$values")) {
        const Json* object = t.Object(body.value("$ref", ""));
        ASSERT_NE(object, nullptr) << "RagdollController.rigidbodies names " << body.dump();
        // The ending is compared, so any class ending in RigidBody or Collider will do, for
        // instance a box or a sphere collider.
        EXPECT_TRUE(HasComponentEndingWith(*object, "RigidBody")) << body.dump() << " has no RigidBody";
        EXPECT_TRUE(HasComponentEndingWith(*object, "Collider")) << body.dump() << " has no collider to fall on";
      }
      // Bones need only exist as objects; unlike the bodies they need no physics components.
      for (const Json& bone : ragdoll->at("bones").at("$values"))
        EXPECT_NE(t.Object(bone.value("$ref", "")), nullptr) << "RagdollController.bones names " << bone.dump();
      const Json* animator = ComponentOn(t, ragdoll->at("animator"), "Animator");
      ASSERT_NE(animator, nullptr) << "RagdollController.animator names no Animator";
      const Json controller = ControllerOf(*animator);
      // Both sets of names are checked because the ragdoll can get up from either side, and each
      // names its own state.
      for (const char* names : {"forwardAnimatorNames", "backwardAnimatorNames"})
        EXPECT_TRUE(HasState(controller, ragdoll->at(names).at("state").get<std::string>()))
            << "RagdollController." << names << " plays a state its animator does not have";
      EXPECT_NE(ragdoll->value("groundLayerMask", 0), 0) << "RagdollController.groundLayerMask finds no ground";
    } else {
      // Reached when the ragdoll flag is off. With neither flag set the enemy has no way to die,
      // so the test stops here.
      ASSERT_TRUE(death->value("_animatorDeath", false)) << "the death handler plays neither a ragdoll nor an animation";
      const Json* animator = ComponentOn(t, death->value("_animationsController", Json()), "Animator");
      ASSERT_NE(animator, nullptr) << "DeathAttributeHandler._animationsController names no Animator";
      bool trigger = false;
      const Json controller = ControllerOf(*animator);
      // Name and kind must match on the same parameter: a Bool with the right name does not count
      // as the trigger.
      for (const Json& parameter : controller.at("_parameters"))
        trigger |= parameter.at("_name") == death->value("_deathReactionParam", "") && parameter.at("_type") == "Trigger";
      EXPECT_TRUE(trigger) << "DeathAttributeHandler._deathReactionParam is no trigger of its animator";
    }

    ASSERT_NE(impact, nullptr) << "no EnemyHitImpactController: hits do not tilt it";
    EXPECT_NE(ComponentOn(t, impact->value("_enemy", Json()), "Unit"), nullptr)
        << "EnemyHitImpactController._enemy names no Unit";
    // The object test comes first, so a missing or null receiver gives a null pointer, which the
    // message prints as "nothing".
    const Json* receiver = impact->value("_damageReceiver", Json()).is_object() ? t.Resolve(impact->at("_damageReceiver")) : nullptr;
    EXPECT_TRUE(receiver && EndsWith(ClassOf(*receiver), "DamageReceiver"))
        << "EnemyHitImpactController._damageReceiver names " << (receiver ? ClassOf(*receiver) : "nothing");
    EXPECT_NE(t.Object(impact->value("_rotationSource", Json()).value("$ref", "")), nullptr)
        << "EnemyHitImpactController._rotationSource names nothing to tilt";
    // The flag is stored on two components, and both must hold the same value so that the flinch
    // and the death treat the body in the same way.
    EXPECT_EQ(impact->value("_ragdollDeath", false), ragdollDeath)
        << "the hit impact and the death handler disagree on the ragdoll death";
    if (impact->value("_ragdollDeath", false))
      EXPECT_NE(ComponentOn(t, impact->value("_ragdollController", Json()), "RagdollController"), nullptr)
          << "EnemyHitImpactController._ragdollController names no RagdollController";
  }
  // An exact number: adding or removing an enemy template means changing it here, along with the
  // counts in the tap target and animation tests.
  EXPECT_EQ(enemies, 6);
  EXPECT_GE(ragdolls, 1) << "some enemy dies as a ragdoll";
}

// The thrown skill projectiles fly the arc and land where their controllers start their effect;
// the laser turret, the kind that chains, carries its ricochet count and reach.
TEST(CombatLinksContent, LobbedProjectilesFlyAnArcAndTheLaserChains) {
  // These are catalogue keys, compared with the keys met in the loop at the end of the test.
  const std::set<std::string> lobbed = {"BurgerProjectile", "MineProjectile", "MolotovProjectile"};
  // All the mover classes that count, not just the arc, so that a second mover beside the arc is
  // found and fails the count of one.
  const std::set<std::string> movers = {"ProjectileMovementController", "ExplosiveProjectileMovementController",
                                        "ProjectileArcMovementController", "ProjectileBallisticMovementController",
                                        "ProjectileTargetMovementController"};
  std::set<std::string> seen;
  bool laser = false;
  for (const Template& t : PrefabTemplates()) {
    if (lobbed.contains(t.key)) {
      SCOPED_TRACE(t.key);
      seen.insert(t.key);
      std::vector<const Json*> found;
      for (const auto& [path, component] : t.Components())
        if (movers.contains(ClassOf(*component))) found.push_back(component);
      // ASSERT, because the next lines read found.front(), which needs an element.
      ASSERT_EQ(found.size(), 1u) << "one mover flies the projectile";
      EXPECT_EQ(ClassOf(*found.front()), "ProjectileArcMovementController");
      // A missing "_height" reads as 0 and fails, since the comparison is strict.
      EXPECT_GT(found.front()->value("_height", 0.0), 0.0) << "the arc has no height";
    }
    if (t.key == "LaserTurret") {
      laser = true;
      // Both start at 0, so an attribute that is absent fails the checks below in the same way as
      // one set to zero.
      int amount = 0;
      double distance = 0.0;
      EachAttribute(t.root, "RicochetAmountAttribute", [&](const Json& a) { amount = a.value("_value", 0); });
      EachAttribute(t.root, "RicochetDistanceAttribute", [&](const Json& a) { distance = a.value("_value", 0.0); });
      EXPECT_GT(amount, 0) << "LaserTurret: RicochetAmountAttribute chains to no further target";
      EXPECT_GT(distance, 0.0) << "LaserTurret: RicochetDistanceAttribute reaches no further target";
    }
  }
  // Comparing whole sets shows which projectile is missing from the catalogue, and it catches a
  // renamed key that would otherwise skip its checks.
  EXPECT_EQ(seen, lobbed);
  EXPECT_TRUE(laser);
}

namespace {

/// The parameter of `controller` named `name`, or null.
const Json* ParameterOf(const Json& controller, const std::string& name) {
  // The pointer leads into `controller`, so the caller must keep that value alive while it uses
  // the result.
  for (const Json& parameter : controller.at("_parameters"))
    if (parameter.at("_name") == name) return &parameter;
  return nullptr;
}

// Looks through the events of all clips, whichever state plays them. Clips without "_events" are
// passed over.
bool RaisesEvent(const Json& controller, const std::string& name) {
  for (const Json& clip : controller.at("_clips"))
    if (clip.contains("_events"))
      for (const Json& event : clip.at("_events"))
        if (event.at("_name") == name) return true;
  return false;
}

/// The bones the clip of `state` keys, empty when it has no clip or no such state.
std::set<std::string> BonesOfState(const Json& controller, const std::string& state) {
  // Works in two steps, from the state to the name of its clip, then from that name to the bones
  // the clip keys. An empty result thus covers a missing state, a state without a clip and a clip
  // without bones.
  std::string clipName;
  for (const Json& layer : controller.at("_layers"))
    for (const Json& entry : layer.at("_states"))
      if (entry.at("_name") == state) clipName = entry.value("_clip", "");
  std::set<std::string> bones;
  for (const Json& clip : controller.at("_clips"))
    if (clip.at("_name") == clipName && clip.contains("_bones"))
      for (const Json& bone : clip.at("_bones")) bones.insert(bone.at("_bone").get<std::string>());
  return bones;
}

// Searches by name at any depth, the root included, because clips name a bone without its path.
bool HasObjectNamed(const Json& object, const std::string& name) {
  if (object.value("name", "") == name) return true;
  if (object.contains("children"))
    for (const Json& child : object.at("children").at("$values"))
      if (HasObjectNamed(child, name)) return true;
  return false;
}

}  // namespace

// Every animated unit attacks on screen, and walks, flinches and dies when it moves, can be hit
// or can die: its animator has those states, each playing a clip that moves a part the
// template has; every unit and turret kind is animated. Every parameter a handler
// of the unit sets on that animator exists with its kind, every clip event a handler waits
// for is raised by a clip, and the hits its receiver (if it can be hit) reports reach the animator.
TEST(CombatLinksContent, EveryAnimatedUnitWalksAttacksFlinchesAndDiesAndHasWhatItsHandlersSet) {
  // One row is one parameter that one handler sets, so a handler that sets two, such as Move and
  // Velocity, has two rows.
  struct Setting {
    const char* handler;
    const char* field;  // the animator reference
    const char* name;   // the parameter's fixed name; empty: read from `nameField`
    const char* nameField;
    const char* fallback;  // the handler's default for `nameField`
    const char* kind;
  };
  // A row either fixes the parameter's name or names the field that holds it. A new handler that
  // drives the animator needs a row here, or its parameters go unchecked.
  const std::vector<Setting> settings = {
      {"MovePointAttributeHandler", "_animationsController", "Move", "", "", "Bool"},
      {"MovePointAttributeHandler", "_animationsController", "Velocity", "", "", "Float"},
      {"WaveMovePointAttributeHandler", "_animationsController", "Move", "", "", "Bool"},
      {"DashAttributeHandler", "_animationsController", "Start Dash", "", "", "Trigger"},
      {"DashAttributeHandler", "_animationsController", "Dash", "", "", "Bool"},
      {"DeathAttributeHandler", "_animationsController", "", "_deathReactionParam", "", "Trigger"},
      {"UnitAutohitAttackAttributeHandler", "_animator", "", "_triggerId", "Attack", "Trigger"},
      {"UnitHitboxAttackAttributeHandler", "_animator", "Attack", "", "", "Trigger"},
      {"UnitShootAttributeHandler", "_animator", "Shoot", "", "", "Trigger"},
      {"UnitUseBuffEffectAttributeHandler", "_animator", "Buff", "", "", "Trigger"},
      {"NavigationMoveDirectionHandler", "_animationsController", "", "_moveVelocityKey", "", "Float"},
      {"UnitDamagedAnimationHandler", "_animator", "", "_triggerId", "Hit", "Trigger"},
      {"ShotAnimationHandler", "_animator", "", "_triggerId", "Shoot", "Trigger"},
  };
  int animated = 0;
  for (const Template& t : PrefabTemplates()) {
    SCOPED_TRACE(t.key);
    // Only an Animator with "_applyPoses" on counts as animating the template. A template without
    // one, such as a projectile, is skipped, and the count at the end guards against skipping too
    // many.
    const Json* animator = nullptr;
    for (const auto& [path, component] : t.Components())
      if (ClassOf(*component) == "Animator" && component->value("_applyPoses", false)) animator = component;
    if (animator == nullptr) continue;
    ++animated;
    const Json controller = ControllerOf(*animator);
    // Every kind attacks; what walks, can be hit or dies shows that too.
    std::vector<std::string> states = {"Attack"};
    for (const auto& [path, component] : t.Components()) {
      const std::string kind = ClassOf(*component);
      // The lookup avoids adding a state twice when a unit has several matching components, for
      // instance two classes ending in DamageReceiver.
      if (kind == "NavMeshAgent" && std::find(states.begin(), states.end(), "Run") == states.end()) states.push_back("Run");
      if (EndsWith(kind, "DamageReceiver") && std::find(states.begin(), states.end(), "Hit") == states.end())
        states.push_back("Hit");
      // Added for ragdoll enemies as well: the state must exist even when "_animatorDeath" is off.
      if (kind == "DeathAttributeHandler") states.push_back("Death");
    }
    for (const std::string& state : states) {
      const std::set<std::string> bones = BonesOfState(controller, state);
      // The empty set has to fail here, because the loop over the bones would then check nothing.
      EXPECT_FALSE(bones.empty()) << "the animator's state " << state << " moves nothing";
      for (const std::string& bone : bones)
        EXPECT_TRUE(HasObjectNamed(t.root, bone)) << "the state " << state << " moves a " << bone << " the unit lacks";
    }

    bool attacks = false;
    bool hitsReachTheAnimator = false;
    bool canBeHit = false;
    for (const auto& [path, component] : t.Components()) {
      const std::string kind = ClassOf(*component);
      canBeHit |= EndsWith(kind, "DamageReceiver");
      for (const Setting& s : settings) {
        // A handler whose animator field is missing or null is passed over, not failed. If it was
        // the unit's only attack handler, the check on `attacks` below still catches it.
        if (kind != s.handler || !component->contains(s.field) || component->at(s.field).is_null()) continue;
        // Without an animation death the handler does not need its death trigger, so its row is
        // skipped.
        if (kind == "DeathAttributeHandler" && !component->value("_animatorDeath", false)) continue;
        // Compares addresses, not contents: the handler must reach the very Animator that applies
        // the poses, and not another one on the template.
        EXPECT_EQ(ComponentOn(t, component->at(s.field), "Animator"), animator)
            << kind << "." << s.field << " names no Animator of the unit";
        // A fixed name wins; otherwise the field is read, with the handler's default if it is
        // absent. UnitAutohitAttackAttributeHandler without "_triggerId" gives "Attack", while one
        // that sets it gives the stored text.
        const std::string name = *s.name ? s.name : component->value(s.nameField, std::string(s.fallback));
        // The damage handler is left out because its trigger name is free: a flinch set up to fire
        // "Attack" must not pass for an attack.
        attacks |= kind != "UnitDamagedAnimationHandler" && (name == "Attack" || name == "Shoot" || name == "Buff");
        const Json* parameter = ParameterOf(controller, name);
        EXPECT_TRUE(parameter && parameter->at("_type") == s.kind)
            << kind << " sets \"" << name << "\", no " << s.kind << " of the animator";
      }
      // The handler waits for a clip event, not just for the trigger, so a clip that plays without
      // raising the event would leave the attack without effect.
      if (kind == "UnitAutohitAttackAttributeHandler")
        EXPECT_TRUE(RaisesEvent(controller, component->value("_eventId", std::string("Attack"))))
            << "UnitAutohitAttackAttributeHandler waits for an event no clip raises";
      if (kind == "UnitDamagedAnimationHandler") {
        const Json* receiver = component->contains("_damageReceiver") ? t.Resolve(component->at("_damageReceiver")) : nullptr;
        // Assigned, not accumulated, so with several such handlers the last one decides.
        hitsReachTheAnimator = receiver && EndsWith(ClassOf(*receiver), "DamageReceiver");
        EXPECT_TRUE(hitsReachTheAnimator) << "UnitDamagedAnimationHandler._damageReceiver names "
                                          << (receiver ? ClassOf(*receiver) : "nothing");
      }
    }
    EXPECT_TRUE(attacks) << "no handler plays the attack";
    // Turrets and supports that cannot be hit need no flinch, so the link is required only where a
    // damage receiver exists.
    if (canBeHit) EXPECT_TRUE(hitsReachTheAnimator) << "no UnitDamagedAnimationHandler: hits do not play the Hit state";
  }
  // 6 + 1 + 3 + 5 = 15. A lower bound, so further animated templates do not break it.
  EXPECT_GE(animated, 15) << "the six enemies, the player, the three supports and the five turrets are animated";
}
