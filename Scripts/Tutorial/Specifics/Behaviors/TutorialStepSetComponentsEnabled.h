#pragma once

#include <string_view>
#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Implementations::Tutorial {

/// Enables (`kEnable` true) or disables every component of "_behaviours" when its step
/// begins; with the revert flag ("_autoDeactive" for enabling, "_autoReactive" for
/// disabling) sets them back when the step completes, or when its anchor goes while the
/// step is still current. Content names the two kinds `TutorialStepEnableComponents` and
/// `TutorialStepDisableComponents`; a component is referenced as {"$ref", "$component"}:
/// its object's path and its registered type.
template <bool kEnable>
class TutorialStepSetComponentsEnabled final : public Engine::ISerializable, public ITutorialStepBehavior {
 public:
  static constexpr std::string_view kTypeName = kEnable ? "Implementations.Tutorial.TutorialStepEnableComponents, Game"
                                                        : "Implementations.Tutorial.TutorialStepDisableComponents, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepSetComponentsEnabled, Engine::ISerializable, ITutorialStepBehavior>;
  static constexpr std::string_view kRevertField = kEnable ? "_autoDeactive" : "_autoReactive";

  void AddBehaviour(Engine::Component& component) { _behaviours.emplace_back(&component); }
  void SetRevert(bool revert) { _revert = revert; }
  void Activate() override { SetAll(kEnable); }
  void Deactivate() override {
    if (_revert) SetAll(!kEnable);
  }
  void Serialize(Engine::JsonArchive& archive) override {
    archive.Field("_behaviours", _behaviours);
    archive.Field(kRevertField, _revert);
  }

 private:
  void SetAll(bool enabled) {
    for (const auto& handle : _behaviours)
      if (Engine::Component* component = handle.Get()) component->SetEnabled(enabled);
  }

  std::vector<Engine::ComponentHandle<Engine::Component>> _behaviours;
  bool _revert = false;
};

using TutorialStepEnableComponents = TutorialStepSetComponentsEnabled<true>;
using TutorialStepDisableComponents = TutorialStepSetComponentsEnabled<false>;

}  // namespace Implementations::Tutorial
