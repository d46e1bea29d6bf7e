// A test program is left to the normal build: this one captures a structured binding.
#include <utility>

int main() {
    auto [a, b] = std::pair{1, 2};
    return [a] { return a; }() - 1 + b - 2;
}
