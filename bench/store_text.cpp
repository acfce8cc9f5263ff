/*
 * Builds a REGEDIT4 text close to a requested size. It starts with a fixed head holding the
 * Windrake parameters and the catalogue key, then appends numbered value lines while they fit,
 * then a closing CRLF. The count starts at 3 for the head's parameters.
 */
#include "store_text.h"

#include <cstdio>

namespace windrake::bench {

namespace {

constexpr const char* kHead =
    "REGEDIT4\r\n"
    "\r\n[HKEY_CURRENT_USER\\Software]\r\n"
    "\r\n[HKEY_CURRENT_USER\\Software\\Orvel]\r\n"
    "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake]\r\n"
    "\r\n[HKEY_CURRENT_USER\\Software\\Orvel\\Windrake\\Parameters]\r\n"
    "\"Language\"=dword:00000001\r\n"
    "\"Capacity\"=dword:00000064\r\n"
    "\"Diameter\"=\" 4.00000000000000E-0001\"\r\n"
    "\r\n[HKEY_CURRENT_USER\\Software\\Shared]\r\n"
    "\r\n[HKEY_CURRENT_USER\\Software\\Shared\\Catalogue]\r\n";

// The i-th value's line, about 25 bytes on average.
std::string ValueLine(std::size_t i) {
    char line[96];
    // The value kind cycles by i mod 3: a text, a dword (the product masked to 32 bits), then two
    // hex bytes.
    switch (i % 3) {
        case 0:
            std::snprintf(line, sizeof line, "\"Item%06zu\"=\"spool %zu\"\r\n", i, i * 7 % 1000);
            break;
        case 1:
            std::snprintf(line, sizeof line, "\"Item%06zu\"=dword:%08zx\r\n", i,
                          (i * 2654435761u) & 0xFFFFFFFFu);
            break;
        default:
            std::snprintf(line, sizeof line, "\"Item%06zu\"=hex:%02zx,%02zx\r\n", i, i & 0xFF,
                          (i >> 8) & 0xFF);
            break;
    }
    return line;
}

}  // namespace

StoreText MakeStoreText(std::size_t bytes) {
    StoreText store{kHead, 3};
    const std::string tail = "\r\n";
    for (std::size_t i = 0;; ++i) {
        const std::string line = ValueLine(i);
        // This keeps room for the closing CRLF. The first line that would not fit ends the loop,
        // so no later line is tried, even a shorter one.
        if (store.text.size() + line.size() + tail.size() > bytes) break;
        store.text += line;
        ++store.values;
    }
    store.text += tail;
    return store;
}

}  // namespace windrake::bench
