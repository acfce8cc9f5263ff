#pragma once
// Sets or removes an environment variable for a scope, and puts back what was
// there before when the scope ends. Tests point the configuration directory
// and the home directory somewhere of their own with it, so that no test
// reads or writes the user's settings. Header only.

#include <cstdlib>
#include <optional>
#include <string>

namespace windrake::testing {

class EnvironmentOverride {
public:
    // No value removes the variable.
    EnvironmentOverride(const char* name, const std::optional<std::string>& value)
        : name_(name), saved_(Get(name)) {
        Set(name_, value);
    }
    ~EnvironmentOverride() { Set(name_, saved_); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
        _putenv_s(name, value ? value->c_str() : "");
#else
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
#endif
    }

    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace windrake::testing
