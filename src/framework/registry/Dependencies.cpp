#include "framework/registry/Dependencies.h"

namespace Nerith::Core {

void DependencySerialized::Describe(Type<DependencySerialized>& type) {
    type.Field("dependency", &DependencySerialized::dependency);
    type.Field("key", &DependencySerialized::key);
}

std::string DependencySerialized::EffectiveKey() const {
    if (key != ownName) {
        return key;
    }
    if (const Ref<Component> component = dependency.As<Component>()) {
        return component->Name();
    }
    if (const Ref<Node> node = dependency.As<Node>()) {
        return node->Name();
    }
    const Ref<Asset> asset = dependency.As<Asset>();
    return asset ? asset->Name() : key;
}

void Dependencies::Add(Ref<Object> dependency, std::string_view key) {
    const auto isSame = [&](const DependencyRuntime& entry) {
        return entry.dependency == dependency && entry.key == key;
    };
    if (dependency && std::ranges::none_of(_entries, isSame)) {
        _entries.push_back({std::string(key), dependency});
    }
}

void Dependencies::AddAuthored(const std::vector<DependencySerialized>& references) {
    for (const DependencySerialized& reference : references) {
        Add(reference.dependency, reference.EffectiveKey());
    }
}

} // namespace Nerith::Core
