/*
 * Sets a list of scene objects active or inactive when a tutorial step begins and can reverse that
 * when it completes. AddObject or Serialize fills the list, and both ends of the step go through
 * SetAll, which gets the template flag or its opposite.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Tutorial/Basics/ITutorialStepBehavior.h"

namespace Implementations::Tutorial {

/// Sets the scene objects of "_objects" active (`kActive` true) or inactive when its step
/// begins; with "_autoDeactive", sets them back when it completes. Content names the two kinds
/// `TutorialStepEnableObjects` and `TutorialStepDisableObjects`.
template <bool kActive>
class TutorialStepSetObjectsActive final : public Engine::ISerializable, public ITutorialStepBehavior {
 public:
  // Each instantiation needs a type name of its own, as both are registered and read from content.
  static constexpr std::string_view kTypeName = kActive ? "Implementations.Tutorial.TutorialStepEnableObjects, Game"
                                                        : "Implementations.Tutorial.TutorialStepDisableObjects, Game";
  using RegisteredBases = Engine::BasesOf<TutorialStepSetObjectsActive, Engine::ISerializable, ITutorialStepBehavior>;

  void AddObject(Engine::ObjectHandle object) { _objects.push_back(object); }
  void SetAutoDeactive(bool autoDeactive) { _autoDeactive = autoDeactive; }
  void Activate() override { SetAll(kActive); }
  // Applies the opposite of the kind, not the states found at the start: for
  // TutorialStepDisableObjects, kActive is false, so the objects end up active, even one that was
  // inactive before the step.
  void Deactivate() override {
    if (_autoDeactive) SetAll(!kActive);
  }
  void Serialize(Engine::JsonArchive& archive) override {
    archive.Field("_objects", _objects);
    archive.Field("_autoDeactive", _autoDeactive);
  }

 private:
  // Goes through the list in order and passes over empty handles.
  void SetAll(bool active) {
    for (const Engine::ObjectHandle& object : _objects)
      if (object) object->SetActive(active);
  }

  std::vector<Engine::ObjectHandle> _objects;
  // Both kinds read this same field name, although for the disabling kind it means switching the
  // objects on again.
  bool _autoDeactive = false;
};

using TutorialStepEnableObjects = TutorialStepSetObjectsActive<true>;
using TutorialStepDisableObjects = TutorialStepSetObjectsActive<false>;

}  // namespace Implementations::Tutorial
