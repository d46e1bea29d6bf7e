/*
 * A window over part of another stream, holding only the source pointer, an offset into it and a
 * length. Each read positions the source itself, so one source can carry several windows at once.
 */
#include "platform/rtl/StreamWindow.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

TStreamWindow::TStreamWindow(TStream& source, int64_t start, int64_t count)
    : FSource(&source), FStart(start), FCount(std::max<int64_t>(count, 0)) {
    if (auto* outer = dynamic_cast<TStreamWindow*>(&source)) {
        // The nested window is cut to what remains of the outer one past start. Outer length 100,
        // start 80 and count 50 give 20 bytes, and a start past the outer end gives 0. Then the
        // offsets are added so reads reach the innermost source directly.
        FCount = std::clamp<int64_t>(outer->FCount - start, 0, FCount);
        FSource = outer->FSource;
        FStart += outer->FStart;
    }
}

int64_t TStreamWindow::Read(void* buffer, int64_t count) {
    // At or past the end, n is zero or negative and nothing is read.
    const int64_t n = std::min(count, FCount - FPosition);
    if (n <= 0) return 0;
    // Positioning before every read matters because other readers may have moved the shared source
    // since.
    FSource->SetPosition(FStart + FPosition);
    const int64_t got = FSource->Read(buffer, n);
    FPosition += got;
    return got;
}

int64_t TStreamWindow::Write(const void*, int64_t) { return 0; }

int64_t TStreamWindow::Seek(int64_t offset, TSeekOrigin origin) {
    int64_t target = offset;
    if (origin == soCurrent) target += FPosition;
    if (origin == soEnd) target += FCount;
    FPosition = CheckedTarget(target);
    return FPosition;
}

void TStreamWindow::SetSize(int64_t) { throw EWriteError(SWriteError); }
