// The store's tree in memory: values found by name without regard to case,
// listed in the order first set, through any mix of sets and removals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/standin/registry/registry_tree.h"

namespace {

using windrake::registry::MakeValue;
using windrake::registry::RegistryKey;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Against a plain list of (name, text) in first-set order, many thousands of
// random sets and removals over names that collide in case and in the
// index's slots (enough of them to make it grow several times).
TEST(RegistryTree, ValuesMatchAPlainListThroughSetsAndRemovals) {
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("Name" + std::to_string(i));
    names.push_back("");  // the unnamed value

    RegistryKey key("k");
    std::vector<std::pair<std::string, std::string>> model;  // spelling first given, text
    auto inModel = [&model](const std::string& name) {
        return std::find_if(model.begin(), model.end(),
                            [&](const auto& entry) { return Lower(entry.first) == Lower(name); });
    };
    for (int step = 0; step < 20000; ++step) {
        std::string name = names[random() % names.size()];
        if (random() % 2 == 0) name = Lower(name);
        if (random() % 3 == 0) {
            key.RemoveValue(name);
            if (const auto it = inModel(name); it != model.end()) model.erase(it);
        } else {
            const std::string text = "v" + std::to_string(random() % 4);
            const bool changed = key.SetValue(name, MakeValue(REG_SZ, text));
            const auto it = inModel(name);
            EXPECT_EQ(it == model.end() || it->second != text, changed) << "seed " << seed;
            if (it == model.end()) {
                model.emplace_back(name, text);
            } else {
                it->second = text;
            }
        }
    }
    for (const auto& name : names) {
        const auto* value = key.FindValue(Lower(name));
        const auto it = inModel(name);
        ASSERT_EQ(it != model.end(), value != nullptr) << name << ", seed " << seed;
        if (value != nullptr) {
            EXPECT_EQ(MakeValue(REG_SZ, it->second), *value) << name;
        }
    }
    ASSERT_EQ(model.size(), key.Values().size()) << "seed " << seed;
    auto listed = key.Values().begin();
    for (const auto& [name, text] : model) {
        EXPECT_EQ(name, listed->name) << "seed " << seed;
        EXPECT_EQ(MakeValue(REG_SZ, text), listed->value);
        ++listed;
    }
}

}  // namespace
