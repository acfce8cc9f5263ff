#pragma once
// BitCast<To>(from): the object representation of `from` read as a `To`, in
// constant expressions too, as std::bit_cast does. The project's one way to
// reinterpret a value's bits: the C++ library of the WebAssembly toolchain
// (libc++ 13) has no std::bit_cast, while every compiler we build with has
// the builtin it rests on.

#include <type_traits>

namespace windrake {

template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

}  // namespace windrake
