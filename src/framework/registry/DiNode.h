#pragma once

#include "framework/registry/DiNodeExternal.h"

namespace Nerith::Core {

/// Looks objects up in a list of its own, or in the stage's registry.
class IDiNode {
public:
    virtual ~IDiNode() = default;

    template <class T>
    Ref<T> Get(Dependencies::Key name = {}) const {
        return OwnDependencies().Get<T>(name);
    }

    template <class T>
    Ref<T> GetExternal(Dependencies::Key name = {}) const {
        return DiNodeExternal::Get<T>(name);
    }

private:
    virtual const Dependencies& OwnDependencies() const = 0;
};

/// The same lookups, for those who hand links on.
class IInjector : public IDiNode {
public:
    template <class T>
    Ref<T> GetExternalLink(Dependencies::Key name = {}) const {
        return GetExternal<T>(name);
    }

    template <class T>
    Ref<T> GetInternalLink(Dependencies::Key name = {}) const {
        return Get<T>(name);
    }
};

class IDiNodeExtender {
public:
    virtual ~IDiNodeExtender() = default;

    virtual void AddDependency(Ref<Object> dependency, std::string_view key) = 0;
};

/// A registry that belongs to one node.
class DiNode final : public Component, public IDiNodeExtender, public IInjector {
public:
    static void Describe(Type<DiNode>& type);

    void AddDependency(Ref<Object> dependency, std::string_view key) override;

private:
    void OnCreate() override;
    const Dependencies& OwnDependencies() const override { return _dependencies; }

    std::vector<DependencySerialized> _references;
    Dependencies _dependencies;
};

} // namespace Nerith::Core
