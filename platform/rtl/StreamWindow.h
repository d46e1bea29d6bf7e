#pragma once
// A part of another stream, read in place: its position 0 is the part's first byte and its size
// the part's length. Nothing is copied; each read goes to the other stream at the window's own
// position, moving that stream's position. Writing is refused.
//
// A block kept inside a stream (a picture's data in a component's property, a chart inside that
// picture) is read through a window rather than copied out: a copy stays alive while what it
// holds is read, and blocks nested in blocks would each be held again at every level.
#include <cstdint>

#include "platform/rtl/Streams.h"

class TStreamWindow : public TStream {
public:
    // count bytes of source from start. A window on a window reads the first one's source.
    TStreamWindow(TStream& source, int64_t start, int64_t count);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return FCount; }
    void SetSize(int64_t newSize) override;

private:
    TStream* FSource;
    int64_t FStart;
    int64_t FCount;
    int64_t FPosition = 0;
};
