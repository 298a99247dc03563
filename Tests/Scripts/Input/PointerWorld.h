#pragma once

// A tiny world for pointer tests: physics, scenes, a pointer source read by an
// input manager, a 1080 x 1920 overlay canvas and a camera at z = -10 looking
// along +z, so the screen centre (540, 960) looks at the world origin.

#include <string>
#include <vector>

#include "Engine/Input/PointerSource.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Interactable.h"
#include "Engine/UI/RectTransform.h"
#include "Input/Specifics/InputManager.h"

namespace InputTests {

inline constexpr glm::vec2 kCentre{540.0f, 960.0f};

struct PointerWorld {
  Engine::FrameLoop loop;
  Engine::PhysicsSystem physics{loop};
  Engine::SceneManager scenes{loop};
  Engine::PointerSource pointers{loop};
  Implementations::Input::InputManager input{loop, pointers};
  Engine::GameObject* canvas = nullptr;
  Engine::Camera* camera = nullptr;

  PointerWorld() {
    canvas = &Make("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::CanvasScaler>();
    canvas->AddComponent<Engine::Canvas>();
    camera = &Make("Camera", {0, 0, -10}).AddComponent<Engine::Camera>();
    camera->SetPixelSize(1080, 1920);
    input.OnCameraChangeHandler(camera);
  }

  void Step(int count = 1) { loop.RunVirtualFrames(count); }
  /// Reports a pointer and runs one frame.
  void Report(int id, Engine::PointerPhase phase, glm::vec2 position) {
    pointers.Report({id, phase, position});
    Step();
  }

  Engine::GameObject& Make(std::string name, glm::vec3 position = glm::vec3(0.0f), int layer = 0,
                           Engine::GameObject* parent = nullptr, bool active = true) {
    return scenes.CreateObject(Engine::ObjectDef{.name = std::move(name),
                                                 .parent = parent ? &parent->GetTransform() : nullptr,
                                                 .active = active,
                                                 .layer = layer,
                                                 .localPosition = position});
  }
  /// A raycast-target image of `size` canvas units centred `offset` from the canvas centre.
  Engine::GameObject& MakeImage(std::string name, glm::vec2 offset, glm::vec2 size = {200, 200},
                                Engine::GameObject* parent = nullptr, bool active = true) {
    Engine::GameObject& object = Make(std::move(name), glm::vec3(0.0f), 0, parent ? parent : canvas, active);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    object.AddComponent<Engine::Image>();
    return object;
  }
  /// A sphere collider of radius 1 m at `position`, on `layer`.
  Engine::GameObject& MakeBall(std::string name, glm::vec3 position, int layer = 0) {
    Engine::GameObject& object = Make(std::move(name), position, layer);
    object.AddComponent<Engine::SphereCollider>().SetRadius(1.0f);
    return object;
  }
};

}  // namespace InputTests
