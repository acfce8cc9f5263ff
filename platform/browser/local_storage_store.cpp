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

#include <memory>
#include <string>
#include <utility>

#include <emscripten.h>

#include "platform/browser/js_text.h"
#include "platform/browser/local_storage.h"
#include "platform/standin/storage_platform.h"

namespace windrake::registry {

namespace {

// A browser's storage for a whole origin holds a few megabytes: as many
// copies of damaged items as a user would look through.
constexpr std::size_t kMaxDamagedCopies = 5;

// The local time as DamagedStoreName takes it, from the browser: the C
// library's own time zones would add more to the module than all of this.
EM_JS(char*, windrake_time_stamp, (), {
    var now = new Date();
    var two = function (n) { return n < 10 ? "0" + n : String(n); };
    return windrake_text_to_c(now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
                              two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds()));
});

// The item as this page last read or wrote it: one at a time, that of the
// one root key a page uses.
struct KnownItem {
    std::string place;  // empty: none
    std::shared_ptr<ParsedStore> content;
    std::string damagedText;  // the item's text while it is damaged, for its copy
};

// Never destroyed: a large tree freed node by node would only delay the
// page's end.
KnownItem& Known() {
    static auto* const known = new KnownItem;
    return *known;
}

void Forget() { Known() = KnownItem{}; }

// The item's content, read and parsed only when it is not the one known;
// null when the storage cannot be reached.
KnownItem* CurrentItem(const StoreLocation& location) {
    KnownItem& known = Known();
    if (known.place == location.place && browser::StorageItemUnchanged(location.place)) {
        return &known;
    }
    Forget();
    browser::StorageItem item = browser::ReadStorageItem(location.place);
    if (!item.available) return nullptr;
    std::string text = std::move(item.text).value_or("");
    // An empty item is a new store, as an empty file is.
    known.content = std::make_shared<ParsedStore>(
        text.empty() ? ParsedStore(location.rootName) : ParseRegText(text, location.rootName));
    if (text.size() > kMaxStoreBytes) known.content->damaged = true;
    if (known.content->damaged) known.damagedText = std::move(text);
    known.place = location.place;
    return &known;
}

// Keeps the damaged item's text in a copy of its own, unless a copy holds it
// already; false when it cannot be kept.
bool KeepDamagedCopy(const StoreLocation& location, const std::string& text) {
    std::string prefix(kStoreFolder);
    // The edition before kept its one copy as ROOT.damaged.reg.
    prefix.append("/").append(location.rootName).append(".damaged");
    const auto copies = browser::FindStorageItems(prefix, ".reg", text);
    if (!copies || copies->oneHoldsText) return copies.has_value();
    if (copies->count >= kMaxDamagedCopies) return false;
    const std::string stamp = browser::TextFromJs(windrake_time_stamp()).value_or("");
    // Each copy takes at most one of the names tried.
    for (std::size_t attempt = 1; attempt <= copies->count + 1; ++attempt) {
        std::string name(kStoreFolder);
        name.append("/").append(
            DamagedStoreName(location.rootName, stamp, static_cast<int>(attempt)));
        const browser::StorageItem taken = browser::ReadStorageItem(name);
        if (!taken.text) return taken.available && browser::WriteStorageItem(name, text);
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
    bool changed = false;
    const LONG status = change(item->content->root, changed);
    if (status != ERROR_SUCCESS || !changed) return status;

    // From here a change that is not written leaves the tree ahead of the
    // item, which is read afresh at the next call.
    const std::string text = FormatRegText(item->content->root);
    LONG written = ERROR_SUCCESS;
    if (text.size() > kMaxStoreBytes) {
        written = ERROR_OUTOFMEMORY;
    } else if (item->content->damaged && !KeepDamagedCopy(location, item->damagedText)) {
        written = ERROR_DISK_FULL;
    } else if (!browser::WriteStorageItem(location.place, text)) {
        // Full storage: the value is not kept, as on a full disk.
        written = ERROR_DISK_FULL;
    }
    if (written != ERROR_SUCCESS) {
        Forget();
        return written;
    }
    item->content->damaged = false;
    item->damagedText.clear();
    return ERROR_SUCCESS;
}

}  // namespace windrake::registry
