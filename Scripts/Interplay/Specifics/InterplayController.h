#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Interplay/Specifics/InterplayBehaviour.h"

namespace Implementations::Interplay {

/// Passes an interplay with an object on to the behaviour registered for the object's
/// exact class; an object of a class without a behaviour is ignored.
/// Content: "_interplayBehaviours", Key/Value pairs of a registered class name
/// ("Implementations.Interplay.DiscoverySpace, Game") and a behaviour component.
class InterplayController : public Engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Interplay.InterplayController, Game";
  using RegisteredBases = Engine::BasesOf<InterplayController, Engine::Component>;

  void Interplay(IInterplayObject& object);
  void Break(IInterplayObject& object);
  void Register(std::string className, Engine::ComponentHandle<InterplayBehaviour> behaviour) {
    _interplayBehaviours.emplace_back(std::move(className), behaviour);
  }
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  InterplayBehaviour* BehaviourFor(const IInterplayObject& object) const;

  std::vector<std::pair<std::string, Engine::ComponentHandle<InterplayBehaviour>>> _interplayBehaviours;
};

}  // namespace Implementations::Interplay
