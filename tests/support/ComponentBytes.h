#pragma once
// The bytes of a component's stream: equal bytes, equal published state. ReadBack reads them into
// a fresh component, as a file written now is read again.
#include <memory>
#include <string>

#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"

inline std::string Bytes(TComponent* c) {
    TMemoryStream s;
    WriteComponentToStream(s, c);
    return std::string(s.Memory(), size_t(s.Size()));
}

// A new T (no owner) read from c's stream.
template <class T>
std::unique_ptr<T> ReadBack(TComponent* c) {
    TMemoryStream s;
    WriteComponentToStream(s, c);
    s.SetPosition(0);
    auto copy = std::make_unique<T>(nullptr);
    ReadComponentFromStream(s, copy.get());
    return copy;
}
