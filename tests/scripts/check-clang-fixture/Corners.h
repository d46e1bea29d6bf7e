/*
 * Declares CornerReaders, whose readers return a captured corner plus a name's first character.
 */
#pragma once
#include <functional>
#include <vector>

std::vector<std::function<int()>> CornerReaders();
