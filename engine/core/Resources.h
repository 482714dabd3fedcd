#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Record.h"

namespace Engine {

class GameObject;
class Transform;

/// Base of data assets: records stored among the built-in resources as JSON files. Subclasses
/// list their fields with TAVRICK_ASSET_RECORD(Base, fields...).
class ScriptableObject : public Object {
public:
    template <class TavrickVisitor>
    void VisitFields(TavrickVisitor&&) {}
    template <class TavrickVisitor>
    void VisitFields(TavrickVisitor&&) const {}

    /// The asset's fields as JSON, in declared order.
    virtual Json::OrderedValue ToJsonValue() const;
    /// Overwrites fields from a JSON object (record rules); false leaves the asset untouched.
    virtual bool OverwriteFromJsonValue(const Json::Value& j, std::string* error);

    std::string ToJson(bool indented = false) const;
    [[nodiscard]] bool FromJsonOverwrite(std::string_view text, std::string* error = nullptr);
};

/// A text resource.
class TextAsset : public Object {
public:
    std::string text;
    /// The text's bytes.
    const std::string& bytes() const { return text; }
};

/// A prefab: a builder that fills a fresh root object with its children and components.
/// Instantiate runs it inside a build, so the objects wake after their fields are set.
class Prefab : public Object {
public:
    Prefab() = default;
    Prefab(std::string prefabName, std::function<void(GameObject& root)> build) : builder(std::move(build)) {
        name = std::move(prefabName);
    }
    std::function<void(GameObject& root)> builder;
    /// Makes the root object (a UI prefab's root carries a rectangle transform); null: a plain
    /// object with a transform.
    std::function<GameObject*(std::string name, Transform* parent)> createRoot;
};

/// Built-in resources by path (without extension) under the assets folder: records from
/// `<path>.json`, texts from `<path>.txt` / `.json` / `.xml` / `.csv`, and registered prefabs and
/// assets. A loaded asset is cached: later loads of the same path return the same instance.
class Resources {
public:
    /// The assets folder: $TAVRICK_ASSETS_DIR, else the source tree's assets/.
    static std::string AssetsRoot();
    static void SetAssetsRoot(std::string root);

    /// The asset at `path` as T, or null with one warning naming the path. T is a
    /// ScriptableObject record (read from JSON), a TextAsset, a Prefab, or any registered type.
    template <class T>
    static T* Load(std::string_view path) {
        Object* o = LoadAs(path, typeid(T), &Factory<T>::Make);
        return dynamic_cast<T*>(o);
    }
    /// As Load, but silent when the asset is missing.
    template <class T>
    static T* TryLoad(std::string_view path) {
        Object* o = LoadAs(path, typeid(T), &Factory<T>::Make, /*quiet=*/true);
        return dynamic_cast<T*>(o);
    }

    /// Every asset of type T directly in `folder` (not in its subfolders): the registered ones
    /// and the files the assets folder holds for T (its file reader's extension, else records
    /// in ".json"), ordered by path. Each is cached as `Load` caches it.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAllAs(folder, typeid(T), &Factory<T>::Make))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }

    /// Makes an asset from a file's bytes (null when the bytes are not one); `name` is the file
    /// name without its extension.
    using FileReader = std::unique_ptr<Object> (*)(const std::string& name, const std::string& bytes);
    /// Assets of type T are read from files with `extension` (".png") by `reader`.
    template <class T>
    static void RegisterFileReader(std::string extension, FileReader reader) {
        RegisterReader(typeid(T), std::move(extension), reader);
    }

    /// The raw text of `path` (with its extension) under the assets folder.
    static std::optional<std::string> ReadText(std::string_view pathWithExtension);

    /// Registers an asset made in code under a path (prefabs, sprites, clips).
    static void Register(std::string path, std::unique_ptr<Object> asset);
    static void RegisterPrefab(std::string path, std::function<void(GameObject& root)> builder);
    /// Drops what was registered under `path` (tests: an asset one test made must not stay for
    /// the next); later loads read the assets folder again.
    static void Unregister(std::string_view path);
    /// Registers a record type so `Load<Base>` of a path can make it (a record read through its
    /// base class, such as a configuration asset, needs its concrete class).
    template <class T>
    static void RegisterType(std::string path) {
        RegisterFactory(std::move(path), &Factory<T>::Make);
    }

    /// The paths of every asset registered in code, in path order (tools and tests that check
    /// all templates).
    static std::vector<std::string> RegisteredPaths();

    /// Drops cached records and texts (registered assets stay).
    static void UnloadAll();

private:
    using MakeFn = std::unique_ptr<Object> (*)();
    template <class T>
    struct Factory {
        static std::unique_ptr<Object> Make() {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) return std::make_unique<T>();
            else return nullptr;
        }
    };
    static Object* LoadAs(std::string_view path, const std::type_info& type, MakeFn make, bool quiet = false);
    static void RegisterFactory(std::string path, MakeFn make);
    static void RegisterReader(const std::type_info& type, std::string extension, FileReader reader);
    static std::vector<Object*> LoadAllAs(std::string_view folder, const std::type_info& type, MakeFn make);
};

}  // namespace Engine
