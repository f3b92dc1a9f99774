#pragma once

#include "engine/base/Table.h"
#include "framework/Prelude.h"

namespace engine {
class AudioClip;
class Font;
class Material;
class ParticleSystem;
class Sprite;
class Texture;
} // namespace engine

namespace Nerith::Core {

/// A table of an asset, written in content as a map. `At` throws for a missing key, and `Find`
/// gives null.
template <class TValue>
using SerializedDictionary = Table<TValue>;

using SerializedGameObjectDictionary = SerializedDictionary<Ref<Node>>;
using SerializedParticleSystemDictionary = SerializedDictionary<Ref<ParticleSystem>>;
using SerializedSpriteDictionary = SerializedDictionary<Ref<Sprite>>;
using SerializedTextureDictionary = SerializedDictionary<Ref<Texture>>;
using SerializedMaterialDictionary = SerializedDictionary<Ref<Material>>;
using SerializedFontAssetDictionary = SerializedDictionary<Ref<Font>>;
using SerializedAudioClipDictionary = SerializedDictionary<Ref<AudioClip>>;

/// Resource kinds belong to the game, so here they are plain assets.
using SerializedResourceDataDictionary = SerializedDictionary<Ref<Asset>>;

} // namespace Nerith::Core
