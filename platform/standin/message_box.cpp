// The user32 calls of the Win32-style layer: MessageBoxA and CharLowerA.
#include "platform/standin/message_box.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/standin/ansi_case.h"

namespace windrake {

namespace {

MessageBoxHandler& InstalledHandler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace windrake

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const windrake::MessageBoxHandler& handler = windrake::InstalledHandler();
    if (handler) return handler(owner, text, caption, type);
    // Windows captions a box without a caption "Error".
    std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "Error",
                 text != nullptr ? text : "");
    std::fflush(stderr);
    return IDOK;
}

LPSTR CharLowerA(LPSTR text) {
    // As on Windows, an argument whose high-order bits are zero is a single
    // character in its low byte, and the result is that character lowered.
    const auto bits = reinterpret_cast<std::uintptr_t>(text);
    if ((bits >> 16) == 0) {
        const auto lowered = static_cast<unsigned char>(
            windrake::LowerAnsi(static_cast<char>(static_cast<unsigned char>(bits & 0xFF))));
        return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(lowered));
    }
    for (char* p = text; *p != '\0'; ++p) *p = windrake::LowerAnsi(*p);
    return text;
}
