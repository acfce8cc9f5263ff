// The registry store of platform/standin/storage_platform.h kept in the
// page's localStorage instead of files: one item per root key holding the
// same REGEDIT4 text as the desktop's store file, under the store's name that
// every platform uses (StoreName), "windrake/registry/HKEY_CURRENT_USER.reg".
// The registry calls above it are the desktop's own, so keys, value names,
// types and value forms are those of the desktop store.
//
// A page runs alone on its thread and localStorage writes synchronously, so
// there is no lock: a change applies itself to the store and writes the item
// whole. What a store file's lock and rename give on the desktop, one setItem
// gives here. The item is parsed once and kept parsed; each call only asks
// whether the item still holds the text this page last read or wrote, and
// reads and parses it again when another tab of the page changed it.
//
// An item that cannot be read whole is used for what can be read, as a
// damaged store file is, and is replaced only once its text is kept whole in
// an item of its own beside it, named as the desktop names its backups
// (DamagedStoreName): once for each different damaged text, and at most
// kMaxDamagedCopies of them. When that copy cannot be written (the storage is
// full, or the copies reach their bound) the item stays as it is and the
// change fails as on a full disk: the page goes on and its values are not
// kept, and nothing the user stored is thrown away unseen.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/browser/local_storage.h"
#include "platform/standin/storage_platform.h"

namespace windrake::registry {

namespace {

// A browser's storage for a whole origin holds a few megabytes: as many
// copies of damaged items as a user would look through.
constexpr std::size_t kMaxDamagedCopies = 5;

// The item as this page last read or wrote it.
struct KnownItem {
    std::shared_ptr<ParsedStore> content;
    std::string damagedText;  // the item's text while it is damaged, for its copy
};

// Never destroyed: a large tree freed node by node would only delay the
// page's end.
std::map<std::string, KnownItem>& KnownItems() {
    static auto* const items = new std::map<std::string, KnownItem>;
    return *items;
}

void Forget(const StoreLocation& location) { KnownItems().erase(location.place); }

// The item's content, read and parsed only when it is not the one known;
// null when the storage cannot be reached.
KnownItem* CurrentItem(const StoreLocation& location) {
    auto& items = KnownItems();
    const auto known = items.find(location.place);
    if (known != items.end() && browser::StorageItemUnchanged(location.place)) {
        return &known->second;
    }
    browser::StorageItem item = browser::ReadStorageItem(location.place);
    if (!item.available) {
        Forget(location);
        return nullptr;
    }
    std::string text = std::move(item.text).value_or("");
    KnownItem read;
    // An empty item is a new store, as an empty file is.
    read.content = std::make_shared<ParsedStore>(
        text.empty() ? ParsedStore(location.rootName) : ParseRegText(text, location.rootName));
    if (text.size() > kMaxStoreBytes) read.content->damaged = true;
    if (read.content->damaged) read.damagedText = std::move(text);
    return &items.insert_or_assign(location.place, std::move(read)).first->second;
}

bool IsDamagedCopyName(const StoreLocation& location, std::string_view name) {
    std::string prefix(kStoreFolder);
    // The edition before kept its one copy as ROOT.damaged.reg.
    prefix.append("/").append(location.rootName).append(".damaged");
    constexpr std::string_view suffix = ".reg";
    return name.size() >= prefix.size() + suffix.size() &&
           name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

// Keeps the damaged item's text in a copy of its own, unless a copy holds it
// already; false when it cannot be kept.
bool KeepDamagedCopy(const StoreLocation& location, const std::string& text) {
    const auto names = browser::StorageItemNames();
    if (!names) return false;
    std::vector<std::string> copies;
    std::copy_if(names->begin(), names->end(), std::back_inserter(copies),
                 [&](const std::string& name) { return IsDamagedCopyName(location, name); });
    for (const std::string& copy : copies) {
        if (browser::ReadStorageItem(copy).text == text) return true;
    }
    if (copies.size() >= kMaxDamagedCopies) return false;
    // Each copy takes at most one of the names tried.
    for (std::size_t attempt = 1; attempt <= copies.size() + 1; ++attempt) {
        std::string name(kStoreFolder);
        name.append("/").append(DamagedStoreName(location.rootName, static_cast<int>(attempt)));
        if (std::find(copies.begin(), copies.end(), name) == copies.end()) {
            return browser::WriteStorageItem(name, text);
        }
    }
    return false;
}

}  // namespace

std::optional<StoreLocation> LocateStore(std::string_view rootName) {
    return StoreLocation{std::string(rootName), StoreName(rootName)};
}

LoadedStore LoadStore(const StoreLocation& location) {
    const KnownItem* item = CurrentItem(location);
    if (item == nullptr) {
        return {ERROR_ACCESS_DENIED, std::make_shared<const ParsedStore>(location.rootName)};
    }
    return {ERROR_SUCCESS, item->content};
}

LONG ChangeStore(const StoreLocation& location, const StoreChange& change) {
    KnownItem* item = CurrentItem(location);
    if (item == nullptr) return ERROR_ACCESS_DENIED;
    const bool damaged = item->content->damaged;
    // A damaged item's readable part is changed apart from it, so that the
    // item as read stays known until its text is kept.
    std::shared_ptr<ParsedStore> store =
        damaged ? std::make_shared<ParsedStore>(
                      ParseRegText(FormatRegText(item->content->root), location.rootName))
                : item->content;
    bool changed = false;
    const LONG status = change(store->root, changed);
    if (status != ERROR_SUCCESS || !changed) return status;

    const std::string text = FormatRegText(store->root);
    if (text.size() > kMaxStoreBytes) {
        Forget(location);
        return ERROR_OUTOFMEMORY;
    }
    if (damaged && !KeepDamagedCopy(location, item->damagedText)) return ERROR_DISK_FULL;
    // Full storage: the value is not kept, as on a full disk, and the item
    // is read afresh at the next call.
    if (!browser::WriteStorageItem(location.place, text)) {
        Forget(location);
        return ERROR_DISK_FULL;
    }
    *item = KnownItem{std::move(store), {}};
    return ERROR_SUCCESS;
}

}  // namespace windrake::registry
