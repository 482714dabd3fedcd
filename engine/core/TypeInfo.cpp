/*
 * Turns C++ runtime type information into readable names: the compiler's name is demangled, "::"
 * becomes a dot, and the short form then drops the leading namespaces. Full names looked up
 * through a TypeKey are cached for the whole process, while short names are cut anew on each call.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string Dotted(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

// Drops the namespaces, keeping the dots inside template arguments.
std::string Simple(const std::string& full) {
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        else if (full[i] == '>') --depth;
        else if (full[i] == '.' && depth == 0) cut = i + 1;
    }
    return full.substr(cut);
}

}  // namespace

std::string DottedTypeName(const std::type_info& info) { return Dotted(Demangle(info.name())); }

std::string SimpleTypeName(const std::type_info& info) { return Simple(DottedTypeName(info)); }

const std::string& TypeKey::FullName() const {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    auto it = names.find(index_);
    if (it == names.end()) it = names.emplace(index_, Dotted(Demangle(index_.name()))).first;
    // The reference stays valid after the lock is released, since entries are never erased and
    // rehashing doesn't move them.
    return it->second;
}

std::string TypeKey::Name() const { return Simple(FullName()); }

}  // namespace Engine
