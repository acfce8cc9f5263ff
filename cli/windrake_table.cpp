// windrake-table: the capacity tables on the command line, read exactly as the
// window's Calculate button reads its two texts, and optionally of what still
// fits over line already on the spool.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "calc/error_report.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/input_values.h"
#include "languages/language_table.h"
#include "languages/messages.h"
#include "windrake/version.h"

namespace {

// The window's messages for the same faults, in English.
constexpr const windrake::Language& kEnglish = windrake::kLanguages[0];

constexpr int kExitParseError = 2;
constexpr int kExitArithmeticFault = 3;
constexpr int kExitBadLayer = 4;
constexpr int kExitOverfullSpool = 5;
constexpr int kExitUsage = 64;

constexpr const char* kUsage =
    "Usage: windrake-table CAPACITY DIAMETER [--detail K]\n"
    "                      [--layer LENGTH:DIAMETER]...\n"
    "       windrake-table --help | --version\n"
    "\n"
    "Prints how many whole metres of each line diameter fit on a spool that\n"
    "holds CAPACITY metres of DIAMETER millimetres: the main table from 0.05 to\n"
    "1.50 mm, or with --detail K the 0.01 mm rows around main row K (0 to 29).\n"
    "One row per line: the diameter, a TAB, the capacity.\n"
    "\n"
    "Each --layer is line already on the spool, LENGTH metres of DIAMETER mm,\n"
    "in the order it was wound; the tables then show what still fits.\n"
    "\n"
    "Exit status: 0 table printed, 2 a number could not be read, 3 arithmetic\n"
    "fault, 4 a layer is not LENGTH:DIAMETER with a length of 0 or more and a\n"
    "diameter above 0, 5 the layers take more than the spool holds, 64 usage.\n";

struct Arguments {
    std::string_view capacity;
    std::string_view diameter;
    std::optional<std::int32_t> detailRow;
    std::vector<std::string_view> layers;  // LENGTH:DIAMETER, in winding order
};

// K is a main-row index as the list reports it: plain decimal digits, 0 to 29.
std::optional<std::int32_t> ParseRowIndex(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= windrake::kMainRowCount) return std::nullopt;
    return value;
}

// The two numbers are positional and may start with "-" (a negative
// capacity), so only the exact words "--detail", "--layer", "--help" and
// "--version" are options.
std::optional<Arguments> ParseArguments(const std::vector<std::string_view>& args) {
    std::vector<std::string_view> positional;
    Arguments parsed{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--detail") {
            if (parsed.detailRow || i + 1 == args.size()) return std::nullopt;
            parsed.detailRow = ParseRowIndex(args[++i]);
            if (!parsed.detailRow) return std::nullopt;
        } else if (args[i] == "--layer") {
            if (i + 1 == args.size()) return std::nullopt;
            parsed.layers.push_back(args[++i]);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return std::nullopt;
    parsed.capacity = positional[0];
    parsed.diameter = positional[1];
    return parsed;
}

// A layer that cannot be read ends the run with its own status; EOverflow of
// a text beyond the double range is left to the caller, as for the inputs.
std::optional<std::vector<windrake::SpoolLayer>> ReadLayers(const Arguments& args) {
    std::vector<windrake::SpoolLayer> layers;
    for (std::size_t i = 0; i < args.layers.size(); ++i) {
        const std::string_view layer = args.layers[i];
        std::string message;
        const std::size_t colon = layer.find(':');
        if (colon == std::string_view::npos) {
            message = "'";
            message += layer;
            message += "' is not LENGTH:DIAMETER";
        } else {
            try {
                layers.push_back(windrake::ParseSpoolLayer(layer.substr(0, colon), layer.substr(colon + 1)));
                continue;
            } catch (const windrake::EBadLayer& bad) {
                message = windrake::BadLayerMessage(kEnglish, bad);
            }
        }
        std::string report = windrake::ErrorReportText(windrake::LayerNumberPrefix(kEnglish, i + 1) + message);
        report += '\n';
        std::fputs(report.c_str(), stderr);
        return std::nullopt;
    }
    return layers;
}

int Run(const Arguments& args) {
    try {
        const auto inputs = windrake::ParseSpoolInputs(args.capacity, args.diameter);
        if (!inputs) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(kEnglish.errorText.size()),
                         kEnglish.errorText.data());
            return kExitParseError;
        }
        const auto layers = ReadLayers(args);
        if (!layers) return kExitBadLayer;
        const std::vector<windrake::CapacityRow> rows =
            args.detailRow ? windrake::BuildDetailRows(*args.detailRow, inputs->diameter,
                                                       inputs->capacity, *layers)
                           : windrake::BuildMainRows(inputs->diameter, inputs->capacity, *layers);
        std::string out;
        for (const auto& row : rows) {
            out += windrake::RowText(row);
            out += '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    } catch (const windrake::EMathError& fault) {
        std::fprintf(stderr, "%s\n", windrake::ErrorReportText(fault.Message()).c_str());
        return kExitArithmeticFault;
    } catch (const windrake::EOverfullSpool& overfull) {
        const std::string message = windrake::OverfullSpoolMessage(kEnglish, overfull);
        std::fprintf(stderr, "%s\n", windrake::ErrorReportText(message).c_str());
        return kExitOverfullSpool;
    }
}

}  // namespace

int main(int argc, char** argv) {
    windrake::StartFloatingPointEnvironment();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    for (const auto arg : args) {
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("windrake-table %s\n", windrake::kVersion);
            return 0;
        }
    }
    const std::optional<Arguments> parsed = ParseArguments(args);
    if (!parsed) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    return Run(*parsed);
}
