/*
 * Parses a binary data packet held in memory. The constructor reads the header, then the column
 * descriptors (recursing into nested tables), then the table properties, and leaves the position
 * at the first row. The caller then pulls rows in order: BeginRow reads a row's status byte and
 * its packed two-bit column states, each column is consumed by NextNull or a Read function, and
 * EndRow closes the row. A nested table's rows run inside a frame that BeginNested pushes and
 * EndNested pops, so the top frame's column list and counters say which column comes next. Every
 * read goes through Need, which throws EDataPacketError with the offset once bytes run short.
 */
#include "platform/db/DataPacketReader.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

using namespace DataPacket;

// Values are copied straight out of the bytes, so the packet's little-endian numbers come out
// right only on a little-endian host.
static_assert(std::endian::native == std::endian::little);

void TDataPacketReader::Fail(size_t offset, const std::string& what) const {
    throw EDataPacketError("Invalid data packet at byte " + std::to_string(offset) + ": " + what);
}

// Compared against the bytes left rather than FPos + bytes, so a huge request cannot overflow;
// FPos never passes the size, so the subtraction does not wrap.
void TDataPacketReader::Need(size_t bytes) const {
    if (bytes > FBytes.size() - FPos) Fail(FPos, "unexpected end of data");
}

// Copies an unaligned value of T from FPos and moves past it.
template <typename T>
T TDataPacketReader::Get() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, FBytes.data() + FPos, sizeof value);
    FPos += sizeof value;
    return value;
}

std::string_view TDataPacketReader::GetBytes(size_t size) {
    Need(size);
    std::string_view bytes = FBytes.substr(FPos, size);
    FPos += size;
    return bytes;
}

TDataPacketReader::TDataPacketReader(std::string_view bytes) : FBytes(bytes) {
    ReadHeader();

    // The descriptors: top-level columns until the header's count is used up, each followed by
    // the columns of its nested table; then the top-level table properties.
    size_t descriptors = 0, tables = 1;
    // ReadDescriptor also counts every nested descriptor, so with a header count of 5 and one
    // nested column holding 2, this loop reads three top-level columns.
    while (descriptors < FHeader.ColumnCount) {
        FMetadata.Columns.emplace_back();
        ReadDescriptor(FMetadata.Columns.back(), descriptors, tables);
    }
    if (descriptors != FHeader.ColumnCount)
        Fail(FPos, "column count " + std::to_string(FHeader.ColumnCount) +
                       " does not match the descriptors");
    ReadProperties(FMetadata.TableProperties);

    // The offset may only move forward past the metadata, never back into it.
    if (FHeader.Flags & FlagRowOffset) {
        if (FHeader.FirstRowOffset < FPos || FHeader.FirstRowOffset > FBytes.size())
            Fail(22, "first-row offset " + std::to_string(FHeader.FirstRowOffset) +
                         " outside the row data");
        FPos = FHeader.FirstRowOffset;
    }
    // The top-level frame's row count is checked against the bytes after the metadata, so a
    // damaged count fails now rather than midway through the rows.
    FFrames.push_back({&FMetadata.Columns,
                       CheckRowCount(FHeader.RowCount, FMetadata.Columns.size()), false, 0, 0});
}

void TDataPacketReader::ReadHeader() {
    if (FBytes.empty()) Fail(0, "the file is empty");
    // A buffer shorter than the header gets magic 0 and is refused as no packet, before any header
    // field is read.
    const uint32_t magic = FBytes.size() < HeaderSize ? 0 : Get<uint32_t>();
    if (magic != Magic && magic != UncheckedMagic) Fail(0, "not a binary data packet");
    FHeader.MajorVersion = Get<uint16_t>();
    FHeader.MinorVersion = Get<uint16_t>();
    // Only the Magic signature has its version checked; a packet with the other signature is read
    // whatever its version.
    if (magic == Magic && (FHeader.MajorVersion > MaxVersion || FHeader.MinorVersion > MaxVersion))
        Fail(4, "unsupported version " + std::to_string(FHeader.MajorVersion) + "." +
                    std::to_string(FHeader.MinorVersion));
    // The fields sit at fixed offsets: header size at 8, column count at 12, row count at 14,
    // flags at 18, first-row offset at 22, which are the offsets the failures report.
    FHeader.HeaderSize = Get<uint32_t>();
    FHeader.ColumnCount = Get<uint16_t>();
    FHeader.RowCount = Get<uint32_t>();
    FHeader.Flags = Get<uint32_t>();
    FHeader.FirstRowOffset = Get<uint16_t>();
    if (!(FHeader.Flags & FlagPacket)) Fail(18, "flags without the packet bit");
    if (FHeader.HeaderSize < HeaderSize || FHeader.HeaderSize > FBytes.size())
        Fail(8, "header size " + std::to_string(FHeader.HeaderSize));
    // Descriptors start at the declared header size, so any extra bytes of a longer header are
    // skipped.
    FPos = FHeader.HeaderSize;
}

// Reads name, type word, attributes and properties, then for a nested table its child descriptors
// and its table properties. descriptors counts every descriptor read so far in the packet; tables
// counts tables, the top one included.
void TDataPacketReader::ReadDescriptor(TPacketColumn& column, size_t& descriptors, size_t& tables) {
    const size_t start = FPos;
    ++descriptors;
    const uint8_t length = Get<uint8_t>();
    if (length == 0) Fail(start, "empty column name");
    // A longer name is read whole but kept cut to its first MaxNameLength bytes.
    column.Name = GetBytes(length).substr(0, MaxNameLength);
    const size_t typeOffset = FPos;
    column.TypeWord = Get<uint32_t>();
    const uint32_t size = TypeSize(column.TypeWord);
    if (column.TypeWord & ArrayBit) Fail(typeOffset, "array column " + column.Name);
    // Structured kinds other than a nested table are refused; plain columns need a type code up to
    // 18, a nonzero size, and, when varying, a length prefix of 1, 2 or 4 bytes.
    if ((column.TypeWord & StructMask) && !column.IsNested())
        Fail(typeOffset, "unsupported column type of " + column.Name);
    if (!column.IsNested()) {
        if (TypeCode(column.TypeWord) > 18 || size == 0 ||
            ((column.TypeWord & VaryingBit) && size != 1 && size != 2 && size != 4))
            Fail(typeOffset, "invalid column type of " + column.Name);
    }
    column.Attributes = Get<uint16_t>();
    ReadProperties(column.Properties);
    if (!column.IsNested()) return;

    // tables starts at 1 for the top-level table, so at most 62 nested tables pass.
    if (++tables > MaxTables) Fail(start, "too many nested tables");
    // The size field counts the descriptors that belong to the nested table, its own nested
    // tables' columns included.
    const size_t end = descriptors + size;
    // Example: a nested column read as the 3rd descriptor with size 4 ends once descriptors
    // reaches 7, so the header's count must be at least 7.
    if (end > FHeader.ColumnCount) Fail(typeOffset, "nested table " + column.Name + " too large");
    while (descriptors < end) {
        column.Columns.emplace_back();
        ReadDescriptor(column.Columns.back(), descriptors, tables);
    }
    // A child table's size is checked only against the header's count, so it can carry descriptors
    // past this table's end; that is caught here.
    if (descriptors != end) Fail(FPos, "nested table " + column.Name + " overruns its size");
    ReadProperties(column.TableProperties);
}

// Each property is a name length byte, the name, a type word and a value; Value keeps the value
// bytes with any count or length prefix, so they can be written back unchanged.
void TDataPacketReader::ReadProperties(std::vector<TPacketProperty>& properties) {
    const uint16_t count = Get<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        TPacketProperty p;
        const uint8_t length = Get<uint8_t>();
        p.Name = GetBytes(length);
        p.TypeWord = Get<uint32_t>();
        const size_t valueStart = FPos;
        const uint32_t size = TypeSize(p.TypeWord);
        // An array value is a u32 element count followed by that many elements of the type's size.
        if (p.TypeWord & ArrayBit) {
            const uint32_t n = Get<uint32_t>();
            GetBytes(size_t(n) * size);  // at most 2^48, checked against the bytes left
        } else if (p.TypeWord & VaryingBit) {
            uint32_t n = 0;
            switch (size) {
                case 1:
                    n = Get<uint8_t>();
                    break;
                case 2:
                    n = Get<uint16_t>();
                    break;
                case 4:
                    n = Get<uint32_t>();
                    break;
                default:
                    // The offset given is that of the property's type word, four bytes before its
                    // value.
                    Fail(valueStart - 4, "invalid type of property " + p.Name);
            }
            GetBytes(n);
        } else {
            GetBytes(size);
        }
        p.Value = FBytes.substr(valueStart, FPos - valueStart);
        properties.push_back(std::move(p));
    }
}

uint32_t TDataPacketReader::CheckRowCount(int64_t count, size_t columns) {
    // A row takes its status byte and its state bytes at the least, so a count the remaining
    // bytes cannot hold is a damaged file, refused before anything is sized by it.
    const size_t minimum = 1 + (columns + 3) / 4;
    // Only a nested table's signed count can be negative; it is read as no rows.
    if (count < 0) return 0;
    // Example: 10 columns need at least 1 + 3 = 4 bytes a row, so 100 bytes left allow at most 25
    // rows.
    if (uint64_t(count) > (FBytes.size() - FPos) / minimum)
        Fail(FPos, "row count " + std::to_string(count) + " beyond the end of data");
    return uint32_t(count);
}

// Returns the status byte; the state bytes, one per four columns, are skipped here and read later
// by NextNull through StateOffset. With 5 columns that is 2 state bytes.
uint8_t TDataPacketReader::BeginRow() {
    TFrame& f = FFrames.back();
    assert(!f.InRow && f.RowsLeft > 0 && "no row left in this table");
    --f.RowsLeft;
    f.InRow = true;
    f.Column = 0;
    const uint8_t status = Get<uint8_t>();
    f.StateOffset = FPos;
    GetBytes((f.Columns->size() + 3) / 4);
    return status;
}

void TDataPacketReader::EndRow() {
    TFrame& f = FFrames.back();
    // Every column must have been consumed; this is checked only in debug builds.
    assert(f.InRow && f.Column == f.Columns->size() && "columns left unread");
    f.InRow = false;
}

const TPacketColumn& TDataPacketReader::Column() const {
    const TFrame& f = FFrames.back();
    assert(f.InRow && f.Column < f.Columns->size());
    return (*f.Columns)[f.Column];
}

// Consumes the column only when it holds no value; otherwise the caller must read it with a Read
// function, which advances. Example: column 5 has its two bits in state byte 1 at bits 2-3.
bool TDataPacketReader::NextNull() {
    TFrame& f = FFrames.back();
    assert(f.InRow && f.Column < f.Columns->size() && "no column left in this row");
    // Either state bit (null, or unchanged in a change log) means the row carries no value.
    const uint8_t state = uint8_t(FBytes[f.StateOffset + f.Column / 4]) >> (2 * (f.Column % 4));
    if (!(state & 3)) return false;
    ++f.Column;
    return true;
}

// Advances to the next column; the kind check is a debug assertion only, so a release build reads
// whatever the caller asks for.
const TPacketColumn& TDataPacketReader::NextColumn(TValueKind kind) {
    TFrame& f = FFrames.back();
    assert(f.InRow && f.Column < f.Columns->size() && "no column left in this row");
    const TPacketColumn& column = (*f.Columns)[f.Column++];
    (void)kind;
    assert((kind == TValueKind::Raw || ValueKindOf(column.TypeWord) == kind) &&
           "value does not suit the column's kind");
    return column;
}

int64_t TDataPacketReader::ReadInt() {
    // The width comes from the type's size; any size other than 1, 2 or 4 reads eight bytes.
    switch (TypeSize(NextColumn(TValueKind::Int).TypeWord)) {
        case 1:
            return Get<int8_t>();
        case 2:
            return Get<int16_t>();
        case 4:
            return Get<int32_t>();
        default:
            return Get<int64_t>();
    }
}

double TDataPacketReader::ReadFloat() {
    NextColumn(TValueKind::Float);
    return Get<double>();
}

double TDataPacketReader::ReadDateTimeMSecs() {
    NextColumn(TValueKind::DateTime);
    // Rounds the stored double to a whole millisecond.
    return std::nearbyint(Get<double>());
}

double TDataPacketReader::ReadDateTime() { return PacketMSecsToDateTime(ReadDateTimeMSecs()); }

// The length prefix is as wide as the type's size, four bytes for any size but 1 or 2; with a
// short prefix a value of one zero byte reads as empty text.
std::string_view TDataPacketReader::ReadText() {
    const TPacketColumn& c = NextColumn(TValueKind::Text);
    uint32_t length;
    switch (TypeSize(c.TypeWord)) {
        case 1:
            length = Get<uint8_t>();
            break;
        case 2:
            length = Get<uint16_t>();
            break;
        default:
            length = Get<uint32_t>();
            break;
    }
    std::string_view text = GetBytes(length);
    if (TypeSize(c.TypeWord) < 4 && text == std::string_view("\0", 1)) return {};
    return text;
}

std::string_view TDataPacketReader::ReadRaw() {
    const TPacketColumn& c = NextColumn(TValueKind::Raw);
    assert(!c.IsNested() && !(c.TypeWord & VaryingBit));
    return GetBytes(TypeSize(c.TypeWord));
}

// A null nested column is consumed by NextNull and gets a frame with no rows; a present one is
// consumed here and its signed row count read, so the caller follows both cases with the same row
// loop and EndNested.
uint32_t TDataPacketReader::BeginNested() {
    const TFrame& outer = FFrames.back();
    const bool null = NextNull();
    // After a null, NextNull has already moved past the column, hence the step back.
    const TPacketColumn& c = (*outer.Columns)[null ? outer.Column - 1 : outer.Column];
    assert(c.IsNested());
    uint32_t rows = 0;
    if (!null) {
        ++FFrames.back().Column;
        rows = CheckRowCount(Get<int32_t>(), c.Columns.size());
    }
    FFrames.push_back({&c.Columns, rows, false, 0, 0});
    return rows;
}

// All of the nested table's rows must have been read before its frame is dropped.
void TDataPacketReader::EndNested() {
    assert(FFrames.size() > 1 && FFrames.back().RowsLeft == 0 && !FFrames.back().InRow &&
           "nested rows left unread");
    FFrames.pop_back();
}

// Consumes the current column whatever its kind, walking a nested table's rows and columns, so the
// reader stays in step with the data.
void TDataPacketReader::SkipValue() {
    const TPacketColumn& c = Column();
    if (c.IsNested()) {
        const uint32_t rows = BeginNested();
        for (uint32_t i = 0; i < rows; ++i) {
            BeginRow();
            for (size_t j = 0; j < c.Columns.size(); ++j) SkipValue();
            EndRow();
        }
        EndNested();
    } else if (!NextNull()) {
        if (c.TypeWord & VaryingBit)
            ReadText();
        else
            ReadRaw();
    }
}
