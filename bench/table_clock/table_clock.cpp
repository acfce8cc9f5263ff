// windrake-table-clock [CAPACITY DIAMETER [ROUNDS]]: how long the main table
// takes, as Calculate computes it (30 rows and their texts), with nothing but
// the standard clock, so that the same program runs natively and in
// WebAssembly under node and the two can be compared in one run
// (run-web-table-bench). Prints the fastest round's time per table in
// nanoseconds, by the steady clock. Rounds are short (200 tables, about a
// millisecond), so that on a busy machine some of them run undisturbed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/capacity.h"
#include "calc/extended.h"
#include "calc/input_values.h"

namespace {

constexpr int kTablesPerRound = 200;

// The texts' total length, so that no table can be left uncomputed.
std::size_t MainTableLength(const windrake::SpoolInputs& inputs) {
    std::size_t length = 0;
    for (const windrake::CapacityRow& row :
         windrake::BuildMainRows(inputs.diameter, inputs.capacity)) {
        length += windrake::RowText(row).size();
    }
    return length;
}

}  // namespace

int main(int argc, char** argv) {
    windrake::StartFloatingPointEnvironment();
    const char* capacity = argc > 1 ? argv[1] : "100";
    const char* diameter = argc > 2 ? argv[2] : "0.40";
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 100;
    const std::optional<windrake::SpoolInputs> inputs =
        windrake::ParseSpoolInputs(capacity, diameter);
    if (!inputs || rounds < 1) {
        std::fputs("usage: windrake-table-clock [CAPACITY DIAMETER [ROUNDS]]\n", stderr);
        return 64;
    }

    volatile std::size_t sink = 0;
    double fastest = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTablesPerRound; ++i) sink = sink + MainTableLength(*inputs);
        const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - start;
        const double perTable = elapsed.count() / kTablesPerRound;
        if (round == 0 || perTable < fastest) fastest = perTable;
    }
    std::printf("%.1f\n", fastest);
    return 0;
}
