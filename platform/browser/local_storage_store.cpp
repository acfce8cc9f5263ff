// The registry store of platform/standin/storage_platform.h kept in the
// page's localStorage instead of files: one item per root key holding the
// same REGEDIT4 text as the desktop's store file, under the store's name that
// every platform uses (StoreName), "windrake/registry/HKEY_CURRENT_USER.reg".
// The registry calls above it are the desktop's own, so keys, value names,
// types and value forms are those of the desktop store.
//
// A page runs alone on its thread and localStorage writes synchronously, so
// there is no lock: a change reads the item, applies itself and writes the
// item whole. What a store file's lock and rename give on the desktop, one
// setItem gives here.
//
// An item that cannot be read whole is used for what can be read, as a
// damaged store file is; before it is first replaced its text is kept once
// in the item of the same name with ".damaged" before ".reg", so that nothing
// the user stored is thrown away unseen.

#include <memory>
#include <string>
#include <utility>

#include "platform/browser/local_storage.h"
#include "platform/standin/storage_platform.h"

namespace windrake::registry {

namespace {

std::string DamagedCopyName(const StoreLocation& location) {
    std::string name(kStoreFolder);
    name.append("/").append(location.rootName).append(".damaged.reg");
    return name;
}

// The item's text parsed, or the failure to reach the storage.
struct StoreRead {
    LONG status = ERROR_SUCCESS;
    std::string text;
    std::unique_ptr<ParsedStore> content;
};

StoreRead ReadStore(const StoreLocation& location) {
    const browser::StorageItem item = browser::ReadStorageItem(location.place);
    StoreRead read;
    if (!item.available) {
        read.status = ERROR_ACCESS_DENIED;
        return read;
    }
    read.text = item.text.value_or("");
    // An empty item is a new store, as an empty file is.
    read.content = std::make_unique<ParsedStore>(
        read.text.empty() ? ParsedStore(location.rootName)
                          : ParseRegText(read.text, location.rootName));
    if (read.text.size() > kMaxStoreBytes) read.content->damaged = true;
    return read;
}

void KeepDamagedText(const StoreLocation& location, const std::string& text) {
    const std::string name = DamagedCopyName(location);
    const browser::StorageItem earlier = browser::ReadStorageItem(name);
    if (earlier.available && !earlier.text) browser::WriteStorageItem(name, text);
}

}  // namespace

std::optional<StoreLocation> LocateStore(std::string_view rootName) {
    return StoreLocation{std::string(rootName), StoreName(rootName)};
}

LoadedStore LoadStore(const StoreLocation& location) {
    StoreRead read = ReadStore(location);
    if (read.status != ERROR_SUCCESS) {
        return {read.status, std::make_shared<const ParsedStore>(location.rootName)};
    }
    return {ERROR_SUCCESS, std::shared_ptr<const ParsedStore>(std::move(read.content))};
}

LONG ChangeStore(const StoreLocation& location, const StoreChange& change) {
    StoreRead read = ReadStore(location);
    if (read.status != ERROR_SUCCESS) return read.status;
    ParsedStore& store = *read.content;
    bool changed = false;
    const LONG status = change(store.root, changed);
    if (status != ERROR_SUCCESS || !changed) return status;

    const std::string text = FormatRegText(store.root);
    if (text.size() > kMaxStoreBytes) return ERROR_OUTOFMEMORY;
    if (store.damaged) KeepDamagedText(location, read.text);
    // Full storage: the value is not kept, as on a full disk.
    return browser::WriteStorageItem(location.place, text) ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

}  // namespace windrake::registry
