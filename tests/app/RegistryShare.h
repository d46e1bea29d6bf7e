#pragma once
// A share of a walk over the registered classes: the entries of one registry (the series gallery,
// the function gallery, the tool registry...), all of them or, for a lean share (one run under
// valgrind, whose runs are slow), only the classes it names. Each share is a test of its own, so
// that ctest runs it as an entry of its own (tests/app/CMakeLists.txt).
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

struct TRegistryShare {
    const char* Kind;
    const char* Only = nullptr;  // class names, each followed by a space

    bool Takes(const std::string& className) const {
        return !Only || std::string(Only).find(className + " ") != std::string::npos;
    }
    std::string Name() const { return std::string(Kind) + (Only ? "Lean" : ""); }
};

inline std::string RegistryShareName(const ::testing::TestParamInfo<TRegistryShare>& info) {
    return info.param.Name();
}

inline void PrintTo(const TRegistryShare& share, std::ostream* out) { *out << share.Name(); }

// What the share walked, for the lead to cite: its count of the registered, then the names.
inline void ReportShare(const TRegistryShare& share, const std::string& what,
                        const std::vector<std::string>& names, size_t registered) {
    std::cout << share.Name() << ": " << names.size() << " of " << registered << " " << what << ":";
    for (const std::string& name : names) std::cout << " " << name;
    std::cout << std::endl;
    EXPECT_FALSE(names.empty()) << share.Name() << " walked nothing";
}
