#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the audio content types (clips) under their stable names, with
/// `Engine.ISerializable` as their base. Registering twice does nothing.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Engine
