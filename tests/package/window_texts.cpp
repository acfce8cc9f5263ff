// Reads and presses the windows of other programs, for the tests of the
// setup program under Wine: its pages and message boxes are ordinary
// dialogs, whose texts any program may ask for and whose buttons any
// program may press, with no display needed.
//
//   window_texts list
//       every visible top-level window as "window<TAB>CAPTION", followed by
//       each control in it as "<TAB>CLASS<TAB>TEXT" (line breaks as \n)
//   window_texts press TEXT BUTTON
//       in the first visible top-level window that shows TEXT (in its caption
//       or a control), presses the enabled button labelled BUTTON (access-key
//       marks ignored); exit status 1 if there is none
//   window_texts close CAPTION
//       asks every visible top-level window captioned CAPTION to close; exit
//       status 1 if there is none
//
// Texts are read and written in UTF-8.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Another program's window answers within this time or counts as empty.
constexpr UINT kAnswerMs = 2000;

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length)) {
        return {};
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kAnswerMs, &copied)) {
        return {};
    }
    text.resize(copied);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::string OneLine(const std::wstring& text) {
    std::string line;
    for (const char c : Utf8(text)) {
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window)) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Controls(HWND window) {
    std::vector<HWND> controls;
    EnumChildWindows(
        window,
        [](HWND control, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(control);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    return controls;
}

std::wstring WithoutAccessMarks(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

int List() {
    for (HWND window : TopLevelWindows()) {
        std::printf("window\t%s\n", OneLine(TextOf(window)).c_str());
        for (HWND control : Controls(window)) {
            std::printf("\t%s\t%s\n", OneLine(ClassOf(control)).c_str(), OneLine(TextOf(control)).c_str());
        }
    }
    return 0;
}

bool Shows(HWND window, const std::wstring& text) {
    if (TextOf(window).find(text) != std::wstring::npos) {
        return true;
    }
    for (HWND control : Controls(window)) {
        if (TextOf(control).find(text) != std::wstring::npos) {
            return true;
        }
    }
    return false;
}

int Press(const std::wstring& shown, const std::wstring& label) {
    for (HWND window : TopLevelWindows()) {
        if (!Shows(window, shown)) {
            continue;
        }
        for (HWND control : Controls(window)) {
            if (ClassOf(control) == L"Button" && IsWindowEnabled(control) &&
                WithoutAccessMarks(TextOf(control)) == label) {
                // What a click sends: the dialog acts on it, whichever
                // process it belongs to.
                PostMessageW(GetParent(control), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                             reinterpret_cast<LPARAM>(control));
                return 0;
            }
        }
        return 1;
    }
    return 1;
}

int Close(const std::wstring& caption) {
    int asked = 0;
    for (HWND window : TopLevelWindows()) {
        if (TextOf(window) == caption) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            ++asked;
        }
    }
    return asked > 0 ? 0 : 1;
}

}  // namespace

int main() {
    // The arguments as typed, whatever the locale's code page: wide.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> args(arguments + 1, arguments + count);
    LocalFree(arguments);
    // UTF-8 bytes as they are, without CR LF line ends.
    _setmode(_fileno(stdout), _O_BINARY);

    if (args.size() == 1 && args[0] == L"list") {
        return List();
    }
    if (args.size() == 3 && args[0] == L"press") {
        return Press(args[1], args[2]);
    }
    if (args.size() == 2 && args[0] == L"close") {
        return Close(args[1]);
    }
    std::fputs("usage: window_texts list | press TEXT BUTTON | close CAPTION\n", stderr);
    return 64;
}
