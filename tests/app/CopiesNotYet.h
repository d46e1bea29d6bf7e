#pragma once
// The copies the walk of every setting through every copy (CopiesWalkTest.cpp) still finds
// losing something, each named by a part of the element's name and of the fault's line, with what
// is lost: the walk prints them instead of failing, so that the rest of the walk guards every
// other class. A row goes when its class's Assign is mended.
#include <string>

// The reason when the fault of that element is one the walk knows; empty otherwise.
std::string CopyNotYetMended(const std::string& element, const std::string& fault);
