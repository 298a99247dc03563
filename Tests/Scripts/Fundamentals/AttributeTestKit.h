#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Characteristics/Installers/CharacteristicsTypes.h"
#include "Characters/Installers/CharactersTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Equipments/Installers/EquipmentsTypes.h"
#include "Fundamentals/Basics/AbstractAttribute.h"
#include "Fundamentals/Basics/AbstractAttributeVariable.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Vocabulary/Installers/GameplayTypes.h"

// Small helpers shared by the attribute-model tests.
namespace AttributeTestKit {

using namespace Implementations::Fundamentals;

/// Markers and a variable of the test's own, built on the generic bases.
class TestMarker : public AbstractAttribute<TestMarker> {};
class OtherMarker : public AbstractAttribute<OtherMarker> {};
class TestVariable : public AbstractAttributeVariable<TestVariable, float> {};

/// The program's registry with the attribute model and the test classes in it.
inline Engine::TypeRegistry& Registry() {
  static Engine::TypeRegistry& registry = [] () -> Engine::TypeRegistry& {
    Engine::TypeRegistry& r = Engine::TypeRegistry::Instance();
    Engine::RegisterEngineTypes(r);
    Implementations::Characteristics::RegisterCharacteristicsTypes(r);
    // The feature folders' tags, so that every tag of the game is known.
    Implementations::Gameplay::RegisterGameplayTypes(r);
    Implementations::Equipments::RegisterEquipmentsTypes(r);
    Implementations::Characters::RegisterCharactersTypes(r);
    r.Register<TestMarker>("Tests.TestMarker, Tests", Engine::Bases<IAttribute>{});
    r.Register<OtherMarker>("Tests.OtherMarker, Tests", Engine::Bases<IAttribute>{});
    r.Register<TestVariable>("Tests.TestVariable, Tests", Engine::Bases<IAttribute>{});
    return r;
  }();
  return registry;
}

inline std::string Text(int v) { return std::to_string(v); }
inline std::string Text(bool v) { return v ? "true" : "false"; }
inline std::string Text(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
inline std::string Text(const std::string& v) { return "'" + v + "'"; }
inline std::string Text(const glm::vec3& v) { return "(" + Text(v.x) + "," + Text(v.y) + "," + Text(v.z) + ")"; }
inline std::string Text(const glm::vec4& v) {
  return "(" + Text(v.r) + "," + Text(v.g) + "," + Text(v.b) + "," + Text(v.a) + ")";
}

/// Records an attribute's events as "changed" and "value=<v>", in order.
class EventLog {
 public:
  template <class TAttribute>
  void Watch(TAttribute& attribute) {
    attribute.OnChanged.Subscribe([this, &attribute](IAttribute& changed) {
      _lines.push_back(&changed == &attribute ? "changed" : "changed(other)");
    });
    attribute.OnValueChanged.Subscribe([this](const auto& value) { _lines.push_back("value=" + Text(value)); });
  }
  void Add(std::string line) { _lines.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return _lines; }
  void Clear() { _lines.clear(); }

 private:
  std::vector<std::string> _lines;
};

/// Records a container's add and remove events as "added <Class>" / "removed <Class>"
/// with the object's address kept for identity checks.
struct ContainerEvent {
  std::string kind;
  std::shared_ptr<ITag> tag;
  std::shared_ptr<IAttribute> attribute;
};

inline std::vector<ContainerEvent>& WatchContainer(IAttributable& container, std::vector<ContainerEvent>& log) {
  container.OnAttributeAdded.Subscribe(
      [&log](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& a) { log.push_back({"added", tag, a}); });
  container.OnAttributeRemoved.Subscribe(
      [&log](const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& a) { log.push_back({"removed", tag, a}); });
  return log;
}

/// The attribute's JSON text ("$type" first, then its saved members).
inline std::string JsonText(const std::shared_ptr<IAttribute>& attribute) {
  return Engine::ToJson(attribute, Registry()).dump();
}

}  // namespace AttributeTestKit
