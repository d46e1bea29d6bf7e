#pragma once
// A percentage setting as a saved text stream holds it: every value written for it, and the check
// that one given beyond 0..100 (as a file may give it) was saved within that range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Every value written as "Name = N" in Text, in the order written.
inline std::vector<long> SavedValues(const std::string& Text, const std::string& Name) {
    std::vector<long> found;
    const std::string key = Name + " = ";
    for (size_t at = Text.find(key); at != std::string::npos; at = Text.find(key, at + 1))
        found.push_back(std::stol(Text.substr(at + key.size())));
    return found;
}

// Saved holds only percentages; Given above the top is saved once as 100, one below the bottom
// is the default 0, which is not written.
inline void ExpectSavedAsPercentage(const std::vector<long>& Saved, int Given) {
    for (const long value : Saved) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100);
    }
    EXPECT_EQ(std::count(Saved.begin(), Saved.end(), 100L), Given > 0 ? 1 : 0);
}
