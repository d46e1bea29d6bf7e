#pragma once
// Stores read inside one another on this thread: a chart kept in a picture kept in a chart, a
// sub-chart's chart inside the chart that holds it. Each inner store is read by a reader of its
// own, whose count of nesting starts afresh, so the depth of the stores is carried here, across
// the readers. A file whose stores nest beyond MaxDepth is refused as a whole, with the message
// of the store that meets the bound, before its depth costs time, memory and stack.

class TStoreNesting {
public:
    static constexpr int MaxDepth = 16;
    // Raises the store's own message for a file it cannot read.
    using TRefusal = void (*)();

    // Enters one more store; when MaxDepth are being read already, calls refuse instead.
    explicit TStoreNesting(TRefusal refuse);
    ~TStoreNesting();
    TStoreNesting(const TStoreNesting&) = delete;
    TStoreNesting& operator=(const TStoreNesting&) = delete;

    // True while such a refusal unwinds, until the outermost store is left: the readers of the
    // stores around it do not pass it by as one property they could not read, which would leave
    // the file read without its deepest part.
    static bool Refusing();
};
