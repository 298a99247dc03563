/*
 * Reads the joystick each frame, turns its direction into a horizontal world vector seen from the
 * camera, and writes that into the unit's movement attribute. Awake finds the attribute once,
 * while OnEnable and OnDisable bracket the subscriptions that keep the joystick and camera handles
 * current. The maths sits in the static WorldAxis, which uses no component state.
 */
#include "Input/Specifics/InputAxisController.h"

#include <glm/geometric.hpp>

#include "Data/Basics/DataManager.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Game/Basics/Constants.h"
#include "Input/Specifics/Joystick.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Input {

namespace {
constexpr std::string_view kJoystickId = "Joystick";
}  // namespace

void InputAxisController::Construct(std::shared_ptr<Data::DataManager> dataManager) { _dataManager = dataManager; }

void InputAxisController::HandleCameraReceiving(Engine::Camera* camera) {
  _mainCamera = Engine::ComponentHandle<Engine::Camera>(camera);
}

void InputAxisController::HandleJoystickReceiving(Joystick* joystick) {
  _joystick = Engine::ComponentHandle<Joystick>(joystick);
}

// Worked example: a camera looking along +x has forward (1, 0, 0) and right (0, 0, -1), so the
// stick (0.6, 0) becomes (1, 0) and the result is (0, 0, -1).
glm::vec3 InputAxisController::WorldAxis(glm::vec2 stick, glm::vec3 cameraForward) {
  // Shorter sticks keep their length: (0, 0.4) stays 0.4 long, while (0, 0.6) becomes (0, 1). The
  // limit also keeps a zero stick away from normalize, which would divide by zero.
  if (glm::length(stick) > kFullDeflection) stick = glm::normalize(stick);
  // Dropping y before normalizing keeps a tilted camera from shortening the forward movement.
  glm::vec3 forward{cameraForward.x, 0.0f, cameraForward.z};
  if (glm::length(forward) < 1e-6f) forward = {0.0f, 0.0f, 1.0f};  // looking straight down: screen up is +z
  forward = glm::normalize(forward);
  // Left-handed, y up: the right of a horizontal forward (x, 0, z) is (z, 0, -x).
  const glm::vec3 right{forward.z, 0.0f, -forward.x};
  // Both axes are horizontal, of unit length and at right angles, so the result is as long as the
  // stick and its y is 0.
  return right * stick.x + forward * stick.y;
}

void InputAxisController::Awake() {
  auto* unit = dynamic_cast<Fundamentals::IAttributable*>(_attributable.Get());
  // Looked up just here: a later SetAttributable, or an attribute added after Awake, does not
  // change the one Update writes to.
  if (unit != nullptr) _inputAxisAttribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::InputAxisAttribute>();
  if (!_inputAxisAttribute)
    Engine::Log::Warning("{}: no movement input, \"_attributable\" needs an InputAxisAttribute under VariablesTag",
                         GetGameObject().Name());
}

// Needs Construct to have run, since without a data manager nothing is fetched or subscribed.
void InputAxisController::OnEnable() {
  auto dataManager = _dataManager.lock();
  if (!dataManager) return;
  // Reads the present joystick; the subscription below covers later changes. The camera call does
  // both at once by passing its handler.
  HandleJoystickReceiving(dataManager->GetData<Joystick>(kJoystickId));
  HandleCameraReceiving(dataManager->GetData<Engine::Camera>(
      Game::Constants::MainCamera,
      Data::DataUpdateHandler<Engine::Camera>(*this, &InputAxisController::HandleCameraReceiving)));
  dataManager->SubscribeToDataUpdates<Joystick>(
      kJoystickId, Data::DataUpdateHandler<Joystick>(*this, &InputAxisController::HandleJoystickReceiving));
}

void InputAxisController::OnDisable() {
  auto dataManager = _dataManager.lock();
  if (!dataManager) return;
  // Each removal names the same id, object and method as in OnEnable, so enabling again does not
  // pile up subscriptions.
  dataManager->UnsubscribeToDataUpdates<Engine::Camera>(
      Game::Constants::MainCamera,
      Data::DataUpdateHandler<Engine::Camera>(*this, &InputAxisController::HandleCameraReceiving));
  dataManager->UnsubscribeToDataUpdates<Joystick>(
      kJoystickId, Data::DataUpdateHandler<Joystick>(*this, &InputAxisController::HandleJoystickReceiving));
}

void InputAxisController::Update() {
  const Joystick* joystick = _joystick.Get();
  if (joystick == nullptr || !_inputAxisAttribute) return;
  const Engine::Camera* camera = _mainCamera.Get();
  // The camera's forward is read every frame, so turning the camera changes the movement even
  // while the stick is held still.
  const glm::vec3 forward = camera ? camera->GetGameObject().GetTransform().Forward() : glm::vec3(0, 0, 1);
  _inputAxisAttribute->SetValue(WorldAxis(joystick->Direction(), forward));
}

void InputAxisController::Serialize(Engine::JsonArchive& archive) { archive.Field("_attributable", _attributable); }

}  // namespace Implementations::Input
