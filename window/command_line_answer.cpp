/*
 * Looks at the arguments in order and answers the first --version or --help, skipping every other
 * word. So "windrake -x --help" prints the usage text, and an empty list gives nothing.
 */
#include "window/command_line_answer.h"

#include <cassert>
#include <string_view>

#include "windrake/version.h"

namespace windrake::window {

std::optional<std::string> CommandLineAnswer(std::span<char* const> arguments) {
    for (const char* argument : arguments) {
        // Every entry must be non-null, as argv's entries before its closing null are.
        assert(argument != nullptr);
        const std::string_view word = argument;
        if (word == "--version") {
            std::string line = "windrake ";
            line += kVersion;
            line += '\n';
            return line;
        }
        if (word == "--help") {
            std::string usage = "usage: windrake [--help | --version]\nWithout options, opens the ";
            usage += kProductName;
            usage += " window.\n"
                     "  --help     prints this text\n"
                     "  --version  prints the version\n";
            return usage;
        }
    }
    return std::nullopt;
}

}  // namespace windrake::window
