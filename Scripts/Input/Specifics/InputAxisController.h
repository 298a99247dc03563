#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Camera;
}
namespace Implementations::Combat {
class InputAxisAttribute;
}

namespace Implementations::Input {

class Joystick;

/// Turns the stick into the player's wanted movement each frame: the joystick
/// registered as "Joystick" gives a screen direction d (longer than 0.5 counts as
/// full deflection, length 1); d.x goes along the horizontal right of the camera
/// registered as "Main Camera" and d.y along its horizontal forward, and the
/// result is written to the unit's `InputAxisAttribute` (`VariablesTag`) every
/// frame. Without a camera the world's +x and +z stand in. Content: "_attributable".
class InputAxisController : public Engine::Registered<InputAxisController, Engine::Component>,
                            public Engine::Injectable<InputAxisController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.InputAxisController, Game";

  /// Above this stick length the character moves at full speed.
  static constexpr float kFullDeflection = 0.5f;

  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  void HandleCameraReceiving(Engine::Camera* camera);
  void HandleJoystickReceiving(Joystick* joystick);
  void SetAttributable(Engine::Component* attributable) {
    _attributable = Engine::ComponentHandle<Engine::Component>(attributable);
  }

  /// The world movement of a stick direction seen through a camera of forward `cameraForward`.
  static glm::vec3 WorldAxis(glm::vec2 stick, glm::vec3 cameraForward);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  std::weak_ptr<Data::DataManager> _dataManager;
  Engine::ComponentHandle<Engine::Camera> _mainCamera;
  Engine::ComponentHandle<Joystick> _joystick;
  std::shared_ptr<Combat::InputAxisAttribute> _inputAxisAttribute;
};

}  // namespace Implementations::Input
