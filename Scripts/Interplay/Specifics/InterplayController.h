#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Interplay/Specifics/InterplayBehaviour.h"

namespace Implementations::Interplay {

/// Passes an interplay with an object on to the behaviour registered for the object's
/// exact class; an object of a class without a behaviour is ignored.
/// Content: "_interplayBehaviours", a list of {"_objectClass": a registered class name
/// ("Implementations.Interplay.DiscoverySpace, Game"), "_behaviour": a behaviour component}.
class InterplayController : public Engine::Registered<InterplayController, Engine::Component> {
 public:
  /// One entry of the behaviour map (a list, so references in it are fixed up in place).
  struct Binding {
    std::string _objectClass;
    Engine::ComponentHandle<InterplayBehaviour> _behaviour;
    void Serialize(Engine::JsonArchive& archive);
  };

  static constexpr std::string_view kTypeName = "Implementations.Interplay.InterplayController, Game";

  void Interplay(IInterplayObject& object);
  void Break(IInterplayObject& object);
  void Register(std::string className, Engine::ComponentHandle<InterplayBehaviour> behaviour) {
    _interplayBehaviours.push_back({std::move(className), behaviour});
  }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  InterplayBehaviour* BehaviourFor(const IInterplayObject& object) const;

  std::vector<Binding> _interplayBehaviours;
};

}  // namespace Implementations::Interplay
