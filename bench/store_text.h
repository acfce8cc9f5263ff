#pragma once
// Registry store texts of a chosen size for the store's benchmarks: the
// Windrake key with its three parameters, and one other key holding as many
// values as the size allows (texts, numbers and binary data in turn), as a
// hand-kept or shared store can grow.

#include <cstddef>
#include <string>

namespace windrake::bench {

struct StoreText {
    std::string text;
    std::size_t values = 0;  // values in the text, the three parameters included
};

// A REGEDIT4 text for HKEY_CURRENT_USER of at most `bytes` bytes, close to it.
StoreText MakeStoreText(std::size_t bytes);

// The key that holds the many values, below HKEY_CURRENT_USER.
inline constexpr const char* kBigKey = "Software\\Shared\\Catalogue";

}  // namespace windrake::bench
