#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Injection/IDisposable.h"
#include "Engine/Injection/IInitializable.h"
#include "Engine/Injection/Named.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/UI/InputData.h"

namespace Engine {
class Application;
class Camera;
class Interactable;
class PointerSource;
}  // namespace Engine

namespace Implementations::Data {
class DataManager;
}

namespace Implementations::Input {

/// Every touch of the screen, in menus and levels alike: reads the pointer
/// source's reports at the start of each frame (the mouse is touch 0), keeps
/// one `Touch` record per touch id (0 to 10), finds the pointer target under
/// each touch (UI first, then scene colliders through rays from the camera
/// registered as "Main Camera", high-priority layers before the others), tells
/// targets when a touch enters, leaves, presses, drags and releases them, and
/// raises the global pointer events for listeners that want every touch.
/// Per report: the record is updated, then the hit test and enter/exit, then
/// exactly one of down, drag and up. Drags and the release go to the pressed
/// target wherever the finger is; the release is over it only when the finger
/// is still on it and no list under the finger is flicking. One instance for
/// the run, an entry point of the root scope (`InputManagerInstaller`).
class InputManager : public Engine::IInitializable, public Engine::IDisposable {
 public:
  static constexpr std::string_view CameraId = "Main Camera";
  static constexpr int kTouchCount = 11;

  /// Reads nothing until constructed or attached.
  InputManager() = default;
  /// Reads `pointers` at the start of every frame of `loop`; both must outlive the manager.
  InputManager(Engine::FrameLoop& loop, Engine::PointerSource& pointers);
  ~InputManager() override;
  InputManager(const InputManager&) = delete;
  InputManager& operator=(const InputManager&) = delete;

  /// Reads the application's pointers with its frames, takes the layers of scene targets
  /// and follows the camera published as "Main Camera", now and whenever it changes.
  void Construct(Engine::Application& application, std::shared_ptr<Data::DataManager> dataManager,
                 Engine::Named<"raycastLayers", std::uint32_t> raycastLayers,
                 Engine::Named<"highPriorityLayers", std::uint32_t> highPriorityLayers);
  /// Reads `pointers` at the start of every frame of `loop` from now on (instead of any before).
  void Attach(Engine::FrameLoop& loop, Engine::PointerSource& pointers);
  /// Follows the camera published as "Main Camera" in `dataManager`.
  void FollowCamera(const std::shared_ptr<Data::DataManager>& dataManager);
  void Initialize() override {}
  /// Stops reading and lets go of the registry.
  void Dispose() override;
  /// The camera for scene hit tests; a null one tests no scene.
  void OnCameraChangeHandler(Engine::Camera* camera);
  /// The layers of scene pointer targets; `highPriorityLayers` are tried first.
  void SetLayers(std::uint32_t raycastLayers, std::uint32_t highPriorityLayers);

  /// Takes one reading of touch `touchId` (0 to 10; others are ignored).
  void UpdateTouch(const Engine::Pointer& pointer, int touchId);

  /// The record of a touch; null for an id outside 0 to 10.
  std::shared_ptr<const Engine::Touch> GetTouch(int touchId) const;
  Engine::Interactable* GetPreviousInteractable(int touchId) const;
  Engine::Interactable* GetCurrentInteractable(int touchId) const;
  Engine::Interactable* GetSelectedInteractable(int touchId) const;

  Engine::Event<const Engine::InputData&> OnPointerMove;
  Engine::Event<const Engine::InputData&> OnPointerDown;
  Engine::Event<const Engine::InputData&> OnPointerDrag;
  Engine::Event<const Engine::InputData&> OnPointerUp;

 private:
  struct TouchState {
    std::shared_ptr<Engine::Touch> touch = std::make_shared<Engine::Touch>();
    bool isPointerDown = false;
    bool hasEntry = false;  // previous and current were set once
    glm::vec2 lastPosition{0.0f};
    Engine::ComponentHandle<Engine::Interactable> previous;
    Engine::ComponentHandle<Engine::Interactable> current;
    Engine::ComponentHandle<Engine::Interactable> selected;
  };

  void ReadSource();
  void PointerMove(const Engine::Pointer& pointer, TouchState& state);
  void PointerDown(const Engine::Pointer& pointer, TouchState& state);
  void PointerDrag(const Engine::Pointer& pointer, TouchState& state);
  void PointerUp(const Engine::Pointer& pointer, TouchState& state);
  Engine::ComponentHandle<Engine::Interactable> FindTarget(glm::vec2 screenPoint) const;
  const TouchState* Find(int touchId) const;

  void Detach();

  Engine::FrameLoop* _loop = nullptr;
  Engine::PointerSource* _pointers = nullptr;
  Engine::PhaseHandlerId _handler;
  std::uint32_t _raycastLayers = 0xFFFFFFFFu;
  std::uint32_t _highPriorityLayers = 0;
  std::array<TouchState, kTouchCount> _touches;
  Engine::ComponentHandle<Engine::Camera> _camera;
  std::weak_ptr<Data::DataManager> _dataManager;
};

}  // namespace Implementations::Input
