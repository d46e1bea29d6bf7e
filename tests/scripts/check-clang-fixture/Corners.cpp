// Lambdas that capture the values of a structured binding, the way clang takes them.
#include "Corners.h"

std::vector<std::function<int()>> CornerReaders() {
    const std::pair<const char*, int> corners[] = {{"Lower", 1}, {"Upper", 2}};
    std::vector<std::function<int()>> readers;
    for (const auto& [name, corner] : corners)
        readers.push_back([corner = corner, name = name] { return corner + name[0]; });
    return readers;
}
