#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the spline path component under its stable name ("Engine.SplinePathComponent,
/// Engine"). Call it after `RegisterSceneTypes`.
void RegisterPathTypes(TypeRegistry& registry);

}  // namespace Engine
