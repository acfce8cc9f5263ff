#include "settings/registry/registry_tree.h"

#include <iterator>

namespace windrake::registry {

RegistryValue MakeValue(DWORD type, std::string data) {
    if (type == REG_SZ && (data.empty() || data.back() != '\0')) data.push_back('\0');
    return RegistryValue{type, std::move(data)};
}

const RegistryKey* RegistryKey::FindChild(std::string_view name) const {
    const auto it = children_.find(FoldCase(name));
    return it == children_.end() ? nullptr : it->second.get();
}

RegistryKey* RegistryKey::FindChild(std::string_view name) {
    const auto it = children_.find(FoldCase(name));
    return it == children_.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::Child(std::string_view name, bool& created) {
    auto& slot = children_[FoldCase(name)];
    if (!slot) {
        slot = std::make_unique<RegistryKey>(std::string(name));
        created = true;
    }
    return *slot;
}

void RegistryKey::RemoveChild(std::string_view name) { children_.erase(FoldCase(name)); }

const RegistryKey* RegistryKey::Find(const KeyPath& path) const {
    const RegistryKey* key = this;
    for (const auto& part : path) {
        key = key->FindChild(part);
        if (key == nullptr) return nullptr;
    }
    return key;
}

RegistryKey* RegistryKey::Find(const KeyPath& path) {
    RegistryKey* key = this;
    for (const auto& part : path) {
        key = key->FindChild(part);
        if (key == nullptr) return nullptr;
    }
    return key;
}

RegistryKey& RegistryKey::CreatePath(const KeyPath& path, bool& created) {
    RegistryKey* key = this;
    for (const auto& part : path) key = &key->Child(part, created);
    return *key;
}

const RegistryValue* RegistryKey::FindValue(std::string_view name) const {
    const auto it = valueIndex_.find(FoldCase(name));
    return it == valueIndex_.end() ? nullptr : &it->second->value;
}

bool RegistryKey::SetValue(std::string_view name, RegistryValue value) {
    // One lookup whether the value is new or not: a store is read by setting
    // each of its values in turn.
    const auto [slot, added] = valueIndex_.try_emplace(FoldCase(name), values_.end());
    if (!added) {
        RegistryValue& stored = slot->second->value;
        if (stored == value) return false;
        stored = std::move(value);
        return true;
    }
    values_.push_back({slot->first, std::string(name), std::move(value)});
    slot->second = std::prev(values_.end());
    return true;
}

void RegistryKey::RemoveValue(std::string_view name) {
    const auto it = valueIndex_.find(FoldCase(name));
    if (it == valueIndex_.end()) return;
    values_.erase(it->second);
    valueIndex_.erase(it);
}

bool operator==(const RegistryKey& a, const RegistryKey& b) {
    if (a.name_ != b.name_ || a.children_.size() != b.children_.size() || a.values_ != b.values_) {
        return false;
    }
    for (auto ia = a.children_.begin(), ib = b.children_.begin(); ia != a.children_.end();
         ++ia, ++ib) {
        if (ia->first != ib->first || !(*ia->second == *ib->second)) return false;
    }
    return true;
}

}  // namespace windrake::registry
