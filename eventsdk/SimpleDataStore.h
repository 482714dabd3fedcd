/*
 * Keeps a map in memory and mirrors it to a text file. Put and Clear change the map and then
 * rewrite the whole file through Save, while Load merges the file's lines into the map. Subclasses
 * supply the parsing and the formatting of a line.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Application.h"

namespace TavrickDL {

/// A key-value text file in the engine's cache folder under "/trd/": one line per entry, the
/// key, the separator and the value.
template <class K, class V>
class SimpleDataStore {
public:
    SimpleDataStore(std::string directory, std::string storename, char separator)
        : storename(std::move(storename)), paramSeparator(separator) {
        location = Engine::Application::temporaryCachePath() + "/trd/" + directory;
        // Save and Load append the file name directly, so the folder must end in a slash.
        if (location.empty() || location.back() != '/') location.push_back('/');
    }
    virtual ~SimpleDataStore() = default;

    void Put(const K& key, const V& value) {
        {
            std::lock_guard lock(LOCK);
            data[key] = value;
        }
        // LOCK is not recursive and Save takes it again, so the block above has to release it
        // first.
        Save();
    }
    V GetOrDefault(const K& key, const V& fallback) const {
        auto it = data.find(key);
        return it == data.end() ? fallback : it->second;
    }
    /// Writes every entry, replacing the file.
    void Save() {
        std::lock_guard lock(LOCK);
        std::error_code ec;
        std::filesystem::create_directories(location, ec);
        std::ofstream out(location + storename, std::ios::trunc);
        for (const auto& [k, v] : data) out << createLine(k, v) << '\n';
    }
    void Clear() {
        {
            std::lock_guard lock(LOCK);
            data.clear();
        }
        Save();
    }

protected:
    /// Reads the file into the map; subclasses call it once they can parse.
    void Load() {
        std::lock_guard lock(LOCK);
        std::error_code ec;
        std::filesystem::create_directories(location, ec);
        std::ifstream in(location + storename);
        std::string line;
        while (std::getline(in, line)) {
            // Splits at the first separator, so a value may contain it but a key may not: with '='
            // the line "a=b=c" gives "a" and "b=c".
            auto at = line.find(paramSeparator);
            if (at == std::string::npos) continue;
            K key;
            V value;
            // Both halves must parse, and a later line replaces an earlier one with the same key.
            if (parseKey(line.substr(0, at), key) && parseValue(line.substr(at + 1), value)) data[key] = value;
        }
    }
    virtual bool parseKey(const std::string& text, K& out) const = 0;
    virtual bool parseValue(const std::string& text, V& out) const = 0;
    virtual std::string createLine(const K& key, const V& value) const = 0;

    // One mutex for each pair of K and V, shared by the stores of that pair whatever their files.
    static inline std::mutex LOCK;
    std::string location;
    std::string storename;
    std::map<K, V> data;
    char paramSeparator;
};

}  // namespace TavrickDL
