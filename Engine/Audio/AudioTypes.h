#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the audio types under their stable names: clips (as `Engine.ISerializable`)
/// and the `AudioSource` component. Call it after `RegisterSceneTypes`, which registers
/// those bases. Registering twice does nothing.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Engine
