#pragma once

#include "engine/types/Type.h"

#include <string>
#include <string_view>

namespace engine {

/// Authored data that is shared by everything that refers to it, and lives as long as the app.
class Asset : public Object {
public:
    /// The last piece of its path, unless it was given another.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Below content/, without the extension. Empty for an asset made in code or written inline.
    const std::string& Path() const { return _path; }

    const TypeInfo& GetType() const { return *_type; }
    std::string Label() const override;

    /// Does now whatever it puts off until its first use and could fail at. Throws `DataError`.
    virtual void Check() {}

private:
    friend class AssetStore;

    /// Once its fields are set. A `DataError` thrown here is an error in the asset's file.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    const TypeInfo* _type = nullptr;
    std::string _name;
    std::string _path;
};

/// Loads assets by path, within the folder that their type names; see docs/content.md.
class Assets {
public:
    /// Loads it at first use. Throws `DataError` when it is missing, wrong or of another type.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return static_cast<T*>(Load(TypeOf<T>(), path));
    }

    /// The same, but a missing asset gives an empty reference.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Exists(TypeOf<T>(), path) ? Load<T>(path) : nullptr;
    }

    /// A new asset with default values. Given an owner, it is freed some time after that is gone.
    template <class T>
    static Ref<T> Create(Ref<Object> owner = {}) {
        return static_cast<T*>(Create(TypeOf<T>(), owner));
    }

    /// A new asset with the original's name and described fields.
    template <class T>
    static Ref<T> Copy(const Ref<T>& original, Ref<Object> owner = {}) {
        return static_cast<T*>(CopyAsset(*original, owner));
    }

    /// Empties every reference to an asset that was made in code; it is freed after the frame.
    static void Release(Ref<Asset> asset);

    static Asset* Load(const TypeInfo& type, std::string_view path);
    static bool Exists(const TypeInfo& type, std::string_view path);

private:
    static Asset* Create(const TypeInfo& type, Ref<Object> owner);
    static Asset* CopyAsset(const Asset& original, Ref<Object> owner);
};

} // namespace engine
