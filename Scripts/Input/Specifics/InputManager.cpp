/*
 * Turns raw pointer reports into move, down, drag and up calls on the interactable under each
 * pointer, and raises matching events for general listeners. A frame loop handler runs ReadSource,
 * which works out contact and delta and feeds UpdateTouch; this finds the target first and then
 * picks the press step. Each pointer id has its own TouchState, so several fingers press and drag
 * independently. The camera comes from the data manager and is needed just for scene targets.
 */
#include "Input/Specifics/InputManager.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Ray.h"
#include "Engine/Input/PointerSource.h"
#include <algorithm>
#include <cmath>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Interactable.h"
#include "Engine/UI/PointerHitTest.h"
#include "Engine/UI/ScreenMetrics.h"

namespace Implementations::Input {

InputManager::InputManager(Engine::FrameLoop& loop, Engine::PointerSource& pointers) { Attach(loop, pointers); }

// The frame handler captures this, so it has to be removed before the object goes away.
InputManager::~InputManager() { Dispose(); }

// The two Named strings are the keys under which InputManagerInstaller supplies the masks;
// renaming one side means renaming the other.
void InputManager::Construct(Engine::Application& application, std::shared_ptr<Data::DataManager> dataManager,
                             Engine::Named<"raycastLayers", std::uint32_t> raycastLayers,
                             Engine::Named<"highPriorityLayers", std::uint32_t> highPriorityLayers) {
  Attach(application.Loop(), application.Pointers());
  SetLayers(raycastLayers.Value(), highPriorityLayers.Value());
  FollowCamera(dataManager);
}

void InputManager::Attach(Engine::FrameLoop& loop, Engine::PointerSource& pointers) {
  // Attaching again first removes the old handler; otherwise both would run and each report would
  // be handled twice.
  Detach();
  _loop = &loop;
  _pointers = &pointers;
  // After the source advances, before tasks and components of the frame run.
  _handler =
      loop.AddHandler(Engine::FramePhase::Initialization, Engine::PhaseOrder::Input + 1, [this] { ReadSource(); });
}

void InputManager::Detach() {
  // The loop is held as a raw pointer and used here, so it must live until Detach or Dispose has
  // run.
  if (_loop != nullptr) _loop->RemoveHandler(_handler);
  _loop = nullptr;
  _pointers = nullptr;
}

// Can be called more than once: the first call clears the loop pointer and the weak reference, so
// the destructor's call after an explicit one finds nothing left to do.
void InputManager::Dispose() {
  Detach();
  if (auto dataManager = _dataManager.lock())
    dataManager->UnsubscribeToDataUpdates<Engine::Camera>(
        CameraId, Data::DataUpdateHandler<Engine::Camera>(*this, &InputManager::OnCameraChangeHandler));
  _dataManager.reset();
}

void InputManager::FollowCamera(const std::shared_ptr<Data::DataManager>& dataManager) {
  _dataManager = dataManager;
  // Without a data manager no camera arrives, and FindTarget can then return UI targets only.
  if (!dataManager) return;
  OnCameraChangeHandler(dataManager->GetData<Engine::Camera>(
      CameraId, Data::DataUpdateHandler<Engine::Camera>(*this, &InputManager::OnCameraChangeHandler)));
}

void InputManager::OnCameraChangeHandler(Engine::Camera* camera) { _camera = Engine::ComponentHandle(camera); }

void InputManager::SetLayers(std::uint32_t raycastLayers, std::uint32_t highPriorityLayers) {
  _raycastLayers = raycastLayers;
  _highPriorityLayers = highPriorityLayers;
}

void InputManager::ReadSource() {
  // Pointer positions are screen pixels. The renderer sizes the camera to its viewport of
  // the screen when it draws; a headless run draws nothing, so the rays would be cast on
  // the camera's default size. Size it here the way the renderer does.
  if (Engine::Camera* camera = _camera.Get()) {
    // z and w are the viewport's width and height as fractions of the screen. A width of 0.5 on
    // 1920 pixels gives 960; the lower limit of 1 keeps a tiny or empty viewport from giving a
    // size of 0.
    const glm::vec4 rect = camera->ViewportRect();
    camera->SetPixelSize(std::max(static_cast<int>(std::lround(rect.z * Engine::ScreenMetrics::Width())), 1),
                         std::max(static_cast<int>(std::lround(rect.w * Engine::ScreenMetrics::Height())), 1));
  }
  // Reports are handled in order, so a down and an up arriving in the same frame still run as a
  // full press.
  for (const Engine::PointerReport& report : _pointers->Reports()) {
    // Ids index the fixed touch array; a report outside its range is dropped.
    if (report.pointerId < 0 || report.pointerId >= kTouchCount) continue;
    TouchState& state = _touches[static_cast<std::size_t>(report.pointerId)];
    // Any other phase counts as no contact: it ends a press that is under way, and otherwise only
    // moves the pointer.
    const bool contact = report.phase == Engine::PointerPhase::Down || report.phase == Engine::PointerPhase::Move;
    // A new contact starts its deltas afresh; a hover or drag measures from the last reading.
    const glm::vec2 delta =
        report.phase == Engine::PointerPhase::Down ? glm::vec2(0.0f) : report.positionPixels - state.lastPosition;
    // Stored after the delta is taken, or each delta would be zero. From (100, 200), a move to
    // (110, 195) gives (10, -5).
    state.lastPosition = report.positionPixels;
    UpdateTouch(Engine::Pointer{.contact = contact, .position = report.positionPixels, .delta = delta},
                report.pointerId);
  }
}

// The press step follows from the stored state and the contact flag: up to down presses, down to
// down drags, down to up releases. A reading without contact and without a press is a hover and
// ends after PointerMove.
void InputManager::UpdateTouch(const Engine::Pointer& pointer, int touchId) {
  if (touchId < 0 || touchId >= kTouchCount) return;
  TouchState& state = _touches[static_cast<std::size_t>(touchId)];
  state.touch->Update(pointer);
  // Must come before the press steps: PointerDown takes state.current as its target, and PointerUp
  // compares against it.
  PointerMove(pointer, state);
  if (!state.isPointerDown && pointer.contact)
    PointerDown(pointer, state);
  else if (state.isPointerDown && pointer.contact)
    PointerDrag(pointer, state);
  else if (state.isPointerDown)
    PointerUp(pointer, state);
}

// Tries the UI first, then the scene with the high-priority layers, then with the ordinary ones. A
// high-priority target therefore wins even when an ordinary one lies nearer along the ray.
Engine::ComponentHandle<Engine::Interactable> InputManager::FindTarget(glm::vec2 screenPoint) const {
  // A UI element without a target does not hide the scene behind it.
  if (auto target = Engine::PointerHitTest::UiTarget(screenPoint); target.IsValid()) return target;
  const Engine::Camera* camera = _camera.Get();
  if (camera == nullptr) return {};
  for (std::uint32_t mask : {_highPriorityLayers, _raycastLayers}) {
    // An empty mask names no layers, so its ray is skipped; with both masks at 0 only the UI can
    // answer.
    if (mask == 0) continue;
    // The ray depends on the camera's pixel size, which ReadSource sets before it handles any
    // report.
    const Engine::Ray ray = camera->ScreenPointToRay({screenPoint, 0.0f});
    if (auto target = Engine::PointerHitTest::SceneTarget(ray, mask); target.IsValid()) return target;
  }
  return {};
}

void InputManager::PointerMove(const Engine::Pointer& pointer, TouchState& state) {
  const auto found = FindTarget(pointer.position);
  // The first reading of a pointer only records what lies under it: no exit or enter is sent, and
  // previous and current are the same.
  if (!state.hasEntry) {
    state.hasEntry = true;
    state.previous = state.current = found;
  } else if (found.Get() != state.current.Get()) {
    state.previous = state.current;
    state.current = found;
    // Exit and enter share this data, so the interactable being left is told about the new one,
    // which may be null. Exit comes first.
    const Engine::InputData data{pointer, state.touch, state.current};
    if (Engine::Interactable* previous = state.previous.Get()) previous->PointerExit(data);
    if (Engine::Interactable* current = state.current.Get()) current->PointerEnter(data);
  }
  // Raised for every reading, whether or not the target changed.
  OnPointerMove.Raise(Engine::InputData{pointer, state.touch, state.current});
}

void InputManager::PointerDown(const Engine::Pointer& pointer, TouchState& state) {
  if (state.isPointerDown) return;
  state.isPointerDown = true;
  // Fixes the target for the whole press. Drag and up go to it even after the pointer has moved
  // onto something else.
  state.selected = state.current;
  const Engine::InputData data{pointer, state.touch, state.selected};
  // General listeners hear the press before the target does; drag and up keep the same order.
  OnPointerDown.Raise(data);
  if (Engine::Interactable* target = state.selected.Get()) target->PointerDown(data);
}

void InputManager::PointerDrag(const Engine::Pointer& pointer, TouchState& state) {
  if (!state.isPointerDown) return;
  const Engine::InputData data{pointer, state.touch, state.selected};
  OnPointerDrag.Raise(data);
  if (Engine::Interactable* target = state.selected.Get()) target->PointerDrag(data);
}

// Ends the press and tells the target whether the pointer is still over it. Pressing button A and
// releasing over B gives A an isOverlapped of false, and B gets no PointerUp. The selected handle
// is kept, so GetSelectedInteractable still returns A until the next press.
void InputManager::PointerUp(const Engine::Pointer& pointer, TouchState& state) {
  if (!state.isPointerDown) return;
  // Cleared before listeners run, so they already see the press as ended.
  state.isPointerDown = false;
  const Engine::InputData data{pointer, state.touch, state.selected};
  OnPointerUp.Raise(data);
  // A flick of a list never clicks the item under the finger.
  const bool isOverlapped =
      state.selected.Get() == state.current.Get() && !Engine::PointerHitTest::IsOverScrollingView(pointer.position);
  // The handle is read again after the event, because a listener may have destroyed the target.
  if (Engine::Interactable* target = state.selected.Get()) target->PointerUp(data, isOverlapped);
}

// Gives the getters below one range check: an id outside the touch array yields null from each of
// them.
const InputManager::TouchState* InputManager::Find(int touchId) const {
  if (touchId < 0 || touchId >= kTouchCount) return nullptr;
  return &_touches[static_cast<std::size_t>(touchId)];
}

std::shared_ptr<const Engine::Touch> InputManager::GetTouch(int touchId) const {
  const TouchState* state = Find(touchId);
  return state ? state->touch : nullptr;
}

// Null can also mean that the pointer came from empty space or that the earlier interactable has
// since been destroyed.
Engine::Interactable* InputManager::GetPreviousInteractable(int touchId) const {
  const TouchState* state = Find(touchId);
  return state ? state->previous.Get() : nullptr;
}

Engine::Interactable* InputManager::GetCurrentInteractable(int touchId) const {
  const TouchState* state = Find(touchId);
  return state ? state->current.Get() : nullptr;
}

Engine::Interactable* InputManager::GetSelectedInteractable(int touchId) const {
  const TouchState* state = Find(touchId);
  return state ? state->selected.Get() : nullptr;
}

}  // namespace Implementations::Input
