/*
 * Counts the stores being read inside one another on each thread, and refuses any store that would
 * go past MaxDepth.
 */
#include "platform/classes/StoreNesting.h"

#include "platform/classes/Filer.h"
#include "platform/rtl/Exceptions.h"

namespace {
thread_local int StoreDepth = 0;
thread_local bool StoreRefusing = false;
}  // namespace

TStoreNesting::TStoreNesting(TRefusal refuse) {
    if (StoreDepth >= MaxDepth) {
        StoreRefusing = true;
        refuse();
        throw EReadError(SInvalidImage);  // a refusal that forgot to raise
    }
    ++StoreDepth;
}

TStoreNesting::~TStoreNesting() {
    // The flag clears only when the outermost store is left, so every reader around a refusal
    // still sees it.
    if (--StoreDepth == 0) StoreRefusing = false;
}

bool TStoreNesting::Refusing() { return StoreRefusing; }
