// The child that the process runner's tests start: exits with the code given
// as its first argument after writing BULK bytes (second argument) to each
// stream, then every further argument in brackets on a line of its own to
// standard output and one line to standard error.

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) return 100;
    const int code = std::atoi(argv[1]);
    const std::size_t bulk = static_cast<std::size_t>(std::atol(argv[2]));
    const std::string block(1024, '.');
    for (std::size_t written = 0; written < bulk; written += block.size()) {
        const std::size_t n = bulk - written < block.size() ? bulk - written : block.size();
        std::fwrite(block.data(), 1, n, stdout);
        std::fwrite(block.data(), 1, n, stderr);
    }
    for (int i = 3; i < argc; ++i) std::printf("[%s]\n", argv[i]);
    std::fputs("to stderr\n", stderr);
    return code;
}
