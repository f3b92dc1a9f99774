#pragma once

#include "framework/registry/Dependencies.h"

namespace Nerith::Core {

/// Marks a component as one of a stage's services. The registry finds every one in the scene,
/// active or not, before any other creation step, so no file has to list them.
class IStageService {
public:
    virtual ~IStageService() = default;
};

/// The registry through which the objects of a stage find each other, by class or interface:
///
///     const Ref<ILevelInfo> stage = DiNodeExternal::Get<ILevelInfo>();
///     for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) ...
///
/// Each stage has one of these components, and the registry is emptied when that is torn down.
class DiNodeExternal final : public Component {
public:
    static void Describe(Type<DiNodeExternal>& type);

    static void Add(Ref<Object> dependency, std::string_view key) {
        _dependencies->Add(dependency, key);
    }

    template <class T>
    static void Add(std::vector<Ref<T>> list, std::string_view key) {
        _dependencies->AddList(std::move(list), key);
    }

    /// The first that is a `T`; empty when there is none.
    template <class T>
    static Ref<T> Get(Dependencies::Key key = {}) {
        return _dependencies->Get<T>(key);
    }

    /// The first list of exactly `T`, good until the scene ends; empty when there is none.
    template <class T>
    static const std::vector<Ref<T>>& GetList(Dependencies::Key key = {}) {
        return _dependencies->GetList<T>(key);
    }

    static std::size_t Count() { return _dependencies->Count(); }

private:
    void OnCreate() override;
    void OnTeardown() override;

    inline static Resettable<Dependencies> _dependencies;

    /// Listed ahead of the services that are found.
    std::vector<DependencySerialized> _references;
};

} // namespace Nerith::Core
