/*
 * Holds a font's name, height, colour, style, character set and orientation. Each setter ignores a
 * value equal to the current one and otherwise calls Changed, which fires OnChange. Publish
 * registers the properties for streaming, and the character set is written as an identifier from
 * the table when one matches. Size is not stored but derived from the height and FPixelsPerInch.
 * FontFamilyFor turns a requested face name into the family to load.
 */
#include "platform/graphics/Font.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/PrivateFonts.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StrUtils.h"

// This is a function-local static, so it is built once on first use.
const TEnumInfo& FontStyleNames() {
    static const TEnumInfo names{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    return names;
}

namespace {
// The character sets' names, as form files give them ("Font.Charset = DEFAULT_CHARSET").
const std::pair<int64_t, const char*> kCharsetNames[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

// This is an exact numeric search. An unlisted value such as 3 returns false and leaves ident
// untouched.
bool CharsetToIdent(int64_t value, std::string& ident) {
    for (const auto& [number, name] : kCharsetNames)
        if (number == value) {
            ident = name;
            return true;
        }
    return false;
}

// Identifiers are matched ignoring case through SameText. An unknown name returns false and leaves
// value untouched.
bool IdentToCharset(std::string_view ident, int64_t& value) {
    for (const auto& [number, name] : kCharsetNames)
        if (SameText(ident, name)) {
            value = number;
            return true;
        }
    return false;
}

const TIdentConverter kCharsetIdents{&CharsetToIdent, &IdentToCharset};
}  // namespace

TFont::TFont() = default;
TFont::~TFont() = default;

// Height has no default, so it is always written. Size is not stored because it is Height read
// another way.
void TFont::Publish(TPublisher<TFont>& p) {
    p.Integer("Charset", &TFont::Charset, &TFont::SetCharset)
        .Default(DEFAULT_CHARSET)
        .Idents(kCharsetIdents);
    p.Color("Color", &TFont::Color, &TFont::SetColor).Default(clWindowText);
    p.Integer("Height", &TFont::Height, &TFont::SetHeight).NoDefault();
    p.String("Name", &TFont::Name, &TFont::SetName).NoDefault();
    p.Integer("Orientation", &TFont::Orientation, &TFont::SetOrientation).Default(0);
    p.Integer("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    p.Set("Style", FontStyleNames(), &TFont::Style, &TFont::SetStyle);
}

// For example, height -16 at 96 pixels per inch gives -(-16 * 72 / 96) = 12. A positive height
// gives a negative size.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

// For example, size 12 at 96 pixels per inch gives height -16.
void TFont::SetSize(int value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }

// An empty name is ignored, so the previous face is kept.
void TFont::SetName(const std::string& value) {
    if (value.empty() || value == FName) return;
    FName = value;
    Changed();
}

void TFont::SetHeight(int value) {
    if (value == FHeight) return;
    FHeight = value;
    Changed();
}

void TFont::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    Changed();
}

void TFont::SetStyle(TFontStyles value) {
    if (value == FStyle) return;
    FStyle = value;
    Changed();
}

void TFont::SetCharset(TFontCharset value) {
    if (value == FCharset) return;
    FCharset = value;
    Changed();
}

void TFont::SetOrientation(int value) {
    if (value == FOrientation) return;
    FOrientation = value;
    Changed();
}

// Any source that is not a font goes to the base class. The fields are copied directly rather than
// through the setters, so OnChange fires once, at the end. FPixelsPerInch itself is not copied.
// For example, size 12 from a 96 ppi font assigned to a 300 ppi one gives -MulDiv(12, 300, 72) =
// -50.
void TFont::Assign(const TPersistent* source) {
    const TFont* font = dynamic_cast<const TFont*>(source);
    if (!font) return TPersistent::Assign(source);
    FName = font->FName;
    // Keep the point size when the resolutions differ, as a font moved to a printer should.
    FHeight = font->FPixelsPerInch == FPixelsPerInch ? font->FHeight
                                                     : -MulDiv(font->Size(), FPixelsPerInch, 72);
    FColor = font->FColor;
    FStyle = font->FStyle;
    FCharset = font->FCharset;
    FOrientation = font->FOrientation;
    Changed();
}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

std::string FontFamilyFor(const std::string& name) {
    struct TMapping {
        const char* Name;
        const char* Family;
    };
    // The dialog font the forms were laid out for is narrow: the Arial-compatible face keeps
    // their texts within the sizes they were given, where the wider DejaVu Sans cut them off.
    static constexpr TMapping mappings[] = {
        {"arial", "Liberation Sans"},         {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},   {"calibri", "Carlito"},
        {"ms sans serif", "Liberation Sans"}, {"tahoma", "Liberation Sans"},
    };
    // The program's own faces go first: their names are the program's to choose.
    if (std::string family = PrivateFontFamily(name); !family.empty()) return family;
    // The cast to unsigned char keeps tolower defined for bytes above 127. For example, "Arial"
    // becomes "arial", which maps to Liberation Sans. Names not in the table come back unchanged.
    std::string lower;
    for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const TMapping& m : mappings)
        if (lower == m.Name) return m.Family;
    return name;
}
