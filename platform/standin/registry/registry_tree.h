#pragma once
// The store's content in memory: a tree of keys, each with values of a type
// and raw bytes. Lookups go by case-folded names while the spelling first
// given is what gets written. Children are kept in the order of their folded
// names, values in the order they were first set, as the registry lists them.
// Finding, setting or removing a value takes constant time whatever the key
// holds, so that reading a store is linear in its size.

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standin/registry/key_names.h"
#include "platform/win32_api.h"

namespace windrake::registry {

struct RegistryValue {
    DWORD type = REG_NONE;
    std::string data;  // raw bytes; a REG_SZ always ends with its terminator

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// A REG_SZ given without its terminating zero gets one, so that every reader
// receives a terminated text.
RegistryValue MakeValue(DWORD type, std::string data);

class RegistryKey {
public:
    struct NamedValue {
        std::string name;
        RegistryValue value;

        friend bool operator==(const NamedValue&, const NamedValue&) = default;
    };

    explicit RegistryKey(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    const RegistryKey* FindChild(std::string_view name) const;
    RegistryKey* FindChild(std::string_view name);
    // Returns the child, creating it when missing; `created` tells which.
    RegistryKey& Child(std::string_view name, bool& created);
    void RemoveChild(std::string_view name);

    // Walks a path below this key; null when any part is missing.
    const RegistryKey* Find(const KeyPath& path) const;
    RegistryKey* Find(const KeyPath& path);
    // Walks a path, creating what is missing; `created` tells whether any
    // key was added.
    RegistryKey& CreatePath(const KeyPath& path, bool& created);

    const RegistryValue* FindValue(std::string_view name) const;
    // Returns false when the value was already exactly this.
    bool SetValue(std::string_view name, RegistryValue value);
    void RemoveValue(std::string_view name);

    // In order of their folded names: the order the text form lists them in.
    const std::map<std::string, std::unique_ptr<RegistryKey>>& Children() const {
        return children_;
    }
    // In the order they were first set.
    const std::list<NamedValue>& Values() const { return values_; }

    friend bool operator==(const RegistryKey& a, const RegistryKey& b);

private:
    std::string name_;
    // An open-addressing table over values_ (linear probing, at most half
    // full, a power of two long or empty): far smaller than a node-based map
    // for keys of many values, and list entries stay put when others are
    // added or removed.
    struct IndexSlot {
        std::size_t hash = 0;  // of the folded name, never 0 in a used slot
        std::list<NamedValue>::iterator value;
    };
    // The slot that holds the name, or the free slot where it would go.
    std::size_t FindSlot(std::string_view name, std::size_t hash) const;
    void GrowIndex();
    void EraseSlot(std::size_t slot);

    std::list<NamedValue> values_;
    std::vector<IndexSlot> valueIndex_;
    std::map<std::string, std::unique_ptr<RegistryKey>> children_;
};

}  // namespace windrake::registry
