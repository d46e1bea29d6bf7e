#pragma once
// Error diffusion written the plain way, to check the ditherers against: a whole error plane
// per channel, the kernel as a table of weights, rows walked in serpentine order. A transparent
// pixel takes no error and gives none; shares that fall outside the image are lost.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "gif/ColorLookup.h"

struct TDitherKernel {
    int Divisor;
    // Rows below, columns ahead (mirrored on right-to-left rows), weight.
    std::vector<std::array<int, 3>> Taps;
};

// The kernels as tabled for the codec's ditherers, in their dither mode order: nearest,
// Floyd-Steinberg, Stucki, Sierra, Jarvis-Judice-Ninke, Stevenson-Arce, Burkes.
inline const std::vector<TDitherKernel>& DitherKernels() {
    static const std::vector<TDitherKernel> kernels = {
        {1, {}},
        {16, {{0, 1, 7}, {1, -1, 3}, {1, 0, 5}, {1, 1, 1}}},
        {42,
         {{0, 1, 8},
          {0, 2, 4},
          {1, -2, 2},
          {1, -1, 4},
          {1, 0, 8},
          {1, 1, 4},
          {1, 2, 2},
          {2, -2, 1},
          {2, -1, 2},
          {2, 0, 4},
          {2, 1, 2},
          {2, 2, 1}}},
        {32,
         {{0, 1, 5},
          {0, 2, 3},
          {1, -2, 2},
          {1, -1, 4},
          {1, 0, 5},
          {1, 1, 4},
          {1, 2, 2},
          {2, -1, 2},
          {2, 0, 3},
          {2, 1, 2}}},
        {48,
         {{0, 1, 7},
          {0, 2, 5},
          {1, -2, 3},
          {1, -1, 5},
          {1, 0, 7},
          {1, 1, 5},
          {1, 2, 3},
          {2, -2, 1},
          {2, -1, 3},
          {2, 0, 5},
          {2, 1, 3},
          {2, 2, 1}}},
        {200,
         {{0, 2, 32},
          {1, -3, 12},
          {1, -1, 26},
          {1, 1, 30},
          {1, 3, 16},
          {2, -2, 12},
          {2, 0, 26},
          {2, 2, 12},
          {3, -3, 5},
          {3, -1, 12},
          {3, 1, 12},
          {3, 3, 5}}},
        {32, {{0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4}, {1, 2, 2}}},
    };
    return kernels;
}

// Indices of a width × height image of (red, green, blue) pixels, row by row; transparent
// pixels (where skip is true) keep index 0.
inline std::vector<uint8_t> ReferenceDither(const std::vector<std::array<uint8_t, 3>>& pixels,
                                            const std::vector<bool>& skip, int width, int height,
                                            const TDitherKernel& kernel, TColorLookup& lookup) {
    std::vector<uint8_t> indices(pixels.size(), 0);
    std::vector<std::array<int, 3>> errors(pixels.size(), {0, 0, 0});
    for (int y = 0; y < height; ++y) {
        const int d = y % 2 == 0 ? 1 : -1;
        for (int k = 0; k < width; ++k) {
            const int x = d > 0 ? k : width - 1 - k;
            const size_t at = size_t(y) * size_t(width) + size_t(x);
            if (skip[at]) continue;
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = std::clamp(pixels[at][size_t(c)] +
                                      (errors[at][size_t(c)] + kernel.Divisor / 2) / kernel.Divisor,
                                  0, 255);
            uint8_t out[3];
            indices[at] =
                lookup.Lookup(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), out[0], out[1], out[2]);
            for (const auto& [row, offset, weight] : kernel.Taps) {
                const int tx = x + offset * d, ty = y + row;
                if (tx < 0 || tx >= width || ty >= height) continue;
                const size_t to = size_t(ty) * size_t(width) + size_t(tx);
                for (int c = 0; c < 3; ++c) errors[to][size_t(c)] += weight * (v[c] - out[c]);
            }
        }
    }
    return indices;
}
