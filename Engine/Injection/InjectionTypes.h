#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the injection interfaces that content names (the installer
/// interface, "Engine.IInstaller, Engine"). Registering them again does nothing.
void RegisterInjectionTypes(TypeRegistry& registry);

}  // namespace Engine
