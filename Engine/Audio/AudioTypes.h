#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the audio content types under their stable names: clips (as
/// `Engine.ISerializable`) and the `AudioSource` component (as `Engine.Component`,
/// registered here too when it is not yet). Registering twice does nothing.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Engine
