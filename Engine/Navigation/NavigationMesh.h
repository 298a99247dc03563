#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Builds the navigation mesh of its scene when the scene starts (before its first
/// update), from the scene's `NavigationStatic` geometry and the authored
/// settings; drops it when destroyed. Content: "_settings" (`NavMeshBuildSettings`).
class NavigationMesh : public Engine::Registered<NavigationMesh, Component> {
 public:
  static constexpr std::string_view kTypeName = "Engine.NavigationMesh, Engine";

  void Start() override;
  void OnDestroy() override;

  const NavMeshBuildSettings& Settings() const { return _settings; }
  void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }
  /// Builds now from the scene as it stands; false when the build failed (logged).
  bool Build();

  void Serialize(JsonArchive& archive) override;

 private:
  NavMeshBuildSettings _settings;
  std::uint64_t _builtMesh = 0;  // the system's id of the mesh this component made, to drop only its own
};

}  // namespace Engine
