#pragma once
// The main table for the inputs the window starts with, 100 m of 0.40 mm
// line: the one copy every test of the whole start-up table compares with,
// whether it reads the calculation, a list or windrake-table's output.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace windrake::testing {

struct StartUpRow {
    const char* label;
    std::int64_t capacity;
};

inline constexpr std::array<StartUpRow, 30> kStartUpTable = {{
    {"0.05", 6400}, {"0.10", 1600}, {"0.15", 711}, {"0.20", 400}, {"0.25", 256},
    {"0.30", 177},  {"0.35", 130},  {"0.40", 100}, {"0.45", 79},  {"0.50", 64},
    {"0.55", 52},   {"0.60", 44},   {"0.65", 37},  {"0.70", 32},  {"0.75", 28},
    {"0.80", 25},   {"0.85", 22},   {"0.90", 19},  {"0.95", 17},  {"1.00", 16},
    {"1.05", 14},   {"1.10", 13},   {"1.15", 12},  {"1.20", 11},  {"1.25", 10},
    {"1.30", 9},    {"1.35", 8},    {"1.40", 8},   {"1.45", 7},   {"1.50", 7},
}};

// Each row as the lists and windrake-table write it: label, TAB, capacity.
inline std::vector<std::string> StartUpLines() {
    std::vector<std::string> lines;
    for (const StartUpRow& row : kStartUpTable) {
        std::string line = row.label;
        line += '\t';
        line += std::to_string(row.capacity);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace windrake::testing
