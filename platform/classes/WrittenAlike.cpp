/*
 * Compares two objects by writing each one's properties into its own memory stream and checking
 * that the bytes match.
 */
#include "platform/classes/WrittenAlike.h"

#include <cstring>

#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"

bool WrittenAlike(const TPersistent& a, const TPersistent& b) {
    TMemoryStream sa, sb;
    TWriter(sa).WriteProperties(&a);
    TWriter(sb).WriteProperties(&b);
    return sa.Size() == sb.Size() && std::memcmp(sa.Memory(), sb.Memory(), size_t(sa.Size())) == 0;
}
