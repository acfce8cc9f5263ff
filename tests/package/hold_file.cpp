// Holds a file open as a text viewer does, for the tests of the setup
// program under Wine: for reading, sharing reading only, so that nobody can
// delete, rename or write it until this program ends (it never ends by
// itself; the test kills it).
//
//   hold_file FILE [--after OTHER]
//       opens FILE (with --after: only once OTHER exists, checked every
//       millisecond, to fall between a setup's checks and its removals),
//       then prints "held" on stdout; exit status 1 if FILE cannot be opened
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool after = argc == 4 && std::strcmp(argv[2], "--after") == 0;
    if (argc != 2 && !after) {
        std::fputs("usage: hold_file FILE [--after OTHER]\n", stderr);
        return 64;
    }
    if (after) {
        while (GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES) Sleep(1);
    }
    const HANDLE file = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file: cannot open %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    Sleep(INFINITE);
}
