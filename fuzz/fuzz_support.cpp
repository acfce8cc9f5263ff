#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/extended.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    windrake::StartFloatingPointEnvironment();
    return 0;
}

namespace windrake::fuzz {

void Fail(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\nProperty failed: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    if (!detail.empty()) {
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    }
    std::abort();
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out.push_back(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out.append(hex);
        }
    }
    return out;
}

}  // namespace windrake::fuzz
