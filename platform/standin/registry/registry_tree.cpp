#include "platform/standin/registry/registry_tree.h"

#include <algorithm>
#include <functional>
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

namespace {

constexpr std::size_t kFirstIndexSize = 8;

std::size_t NameHash(std::string_view name) {
    const std::size_t hash = std::hash<std::string>{}(FoldCase(name));
    return hash == 0 ? 1 : hash;
}

}  // namespace

std::size_t RegistryKey::FindSlot(std::string_view name, std::size_t hash) const {
    const std::size_t mask = valueIndex_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const IndexSlot& slot = valueIndex_[i];
        if (slot.hash == 0 || (slot.hash == hash && SameName(slot.value->name, name))) return i;
    }
}

void RegistryKey::GrowIndex() {
    std::vector<IndexSlot> old(std::max(kFirstIndexSize, valueIndex_.size() * 2));
    old.swap(valueIndex_);
    const std::size_t mask = valueIndex_.size() - 1;
    for (const IndexSlot& slot : old) {
        if (slot.hash == 0) continue;
        std::size_t i = slot.hash & mask;
        while (valueIndex_[i].hash != 0) i = (i + 1) & mask;
        valueIndex_[i] = slot;
    }
}

// Backward-shift deletion: the entries after the freed slot that would no
// longer be found from their home slot move up into it.
void RegistryKey::EraseSlot(std::size_t slot) {
    const std::size_t mask = valueIndex_.size() - 1;
    for (std::size_t next = (slot + 1) & mask; valueIndex_[next].hash != 0;
         next = (next + 1) & mask) {
        const std::size_t home = valueIndex_[next].hash & mask;
        const bool reachable = slot <= next ? (slot < home && home <= next)
                                            : (slot < home || home <= next);
        if (reachable) continue;
        valueIndex_[slot] = valueIndex_[next];
        slot = next;
    }
    valueIndex_[slot] = IndexSlot{};
}

const RegistryValue* RegistryKey::FindValue(std::string_view name) const {
    if (valueIndex_.empty()) return nullptr;
    const IndexSlot& slot = valueIndex_[FindSlot(name, NameHash(name))];
    return slot.hash == 0 ? nullptr : &slot.value->value;
}

bool RegistryKey::SetValue(std::string_view name, RegistryValue value) {
    if ((values_.size() + 1) * 2 > valueIndex_.size()) GrowIndex();
    const std::size_t hash = NameHash(name);
    IndexSlot& slot = valueIndex_[FindSlot(name, hash)];
    if (slot.hash != 0) {
        RegistryValue& stored = slot.value->value;
        if (stored == value) return false;
        stored = std::move(value);
        return true;
    }
    values_.push_back({std::string(name), std::move(value)});
    slot = IndexSlot{hash, std::prev(values_.end())};
    return true;
}

void RegistryKey::RemoveValue(std::string_view name) {
    if (valueIndex_.empty()) return;
    const std::size_t slot = FindSlot(name, NameHash(name));
    if (valueIndex_[slot].hash == 0) return;
    values_.erase(valueIndex_[slot].value);
    EraseSlot(slot);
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
