#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exceptions.h"

TEST(Cp1252, KnownCharactersBothWays) {
    struct Case {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"\xC2\xB5m", "\xB5m"},            // µm
        {"\xC2\xB0", "\xB0"},              // °
        {"\xE2\x82\xAC", "\x80"},          // €
        {"\xC5\xB8\xC3\xBF", "\x9F\xFF"},  // Ÿ ÿ
        {"\xE2\x80\x94", "\x97"},          // em dash
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_TRUE(Utf8ToCp1252(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out, c.bytes);
        EXPECT_EQ(Utf8ToCp1252(std::string(c.utf8)), c.bytes);
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(CanEncodeCp1252(utf8));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    // The undefined bytes stand for the control characters of the same number.
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

TEST(Cp1252, RefusesWhatThePageLacks) {
    struct Case {
        const char* utf8;
        const char* message;
    } cases[] = {
        {"a\xE4\xB8\xAD", "Character U+4E2D cannot be written in Windows-1252"},  // CJK
        {"\xC4\x80", "Character U+0100 cannot be written in Windows-1252"},       // Ā
        {"\xC2\x80",
         "Character U+0080 cannot be written in Windows-1252"},  // a C1 control the page uses for €
        {"\xF0\x9F\x98\x80",
         "Character U+1F600 cannot be written in Windows-1252"},  // beyond the BMP
        {"ab\xB5", "Invalid UTF-8 text at byte 3"},               // a raw single byte
        {"\xC0\xB5", "Invalid UTF-8 text at byte 1"},             // overlong form
        {"\xE2\x82", "Invalid UTF-8 text at byte 1"},             // cut short
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_FALSE(Utf8ToCp1252(c.utf8, out)) << c.utf8;
        EXPECT_FALSE(CanEncodeCp1252(c.utf8));
        try {
            Utf8ToCp1252(std::string(c.utf8));
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// A text file the program writes reads back as its text. Text whose code-page bytes would begin
// like a byte-order mark goes in UTF-8 behind its mark; every other text keeps the code page's
// bytes, as files written before hold it.
TEST(Cp1252, TextFilesReadBackAsWritten) {
    using namespace std::string_literals;
    const struct {
        std::string text, bytes;
    } cases[] = {
        {"\u00b5m\r\n", "\xB5m\r\n"},
        {"a\u00ff\u00fe", "a\xFF\xFE"},
        {"\u00ff", "\xFF"},
        {"\u00ff\u00fe x", "\xEF\xBB\xBF\u00ff\u00fe x"},
        {"\u00fe\u00ff", "\xEF\xBB\xBF\u00fe\u00ff"},
        {"\u00ef\u00bb\u00bf", "\xEF\xBB\xBF\u00ef\u00bb\u00bf"},
        {"\0\0\u00fe\u00ff"s, "\xEF\xBB\xBF\0\0\u00fe\u00ff"s},
        {"\0\0\u00fe"s, "\0\0\xFE"s},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8ToTextFile(c.text), c.bytes);
        EXPECT_EQ(TextFileToUtf8(c.bytes), c.text);
    }
    EXPECT_THROW(Utf8ToTextFile("\u00ff\u00fe\u03a9"), EConvertError);
}

// UTF-32 by its mark, either byte order; what is no character (a surrogate, a number beyond
// Unicode, a file cut inside its last one) reads as the replacement character.
TEST(Cp1252, Utf32FilesReadByTheirMark) {
    using namespace std::string_literals;
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"\xFF\xFE\0\0\x00\xF6\x01\0A\0\0\0"s, "\U0001F600A"},
        {"\0\0\xFE\xFF\0\x01\xF6\x00\0\0\0A"s, "\U0001F600A"},
        {"\0\0\xFE\xFF\0\0\xD8\x00\0\x11\0\0"s, "\uFFFD\uFFFD"},
        {"\0\0\xFE\xFF\0\0\0A\0B"s, "A\uFFFD"},
        {"\xFF\xFE\0\0"s, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextFileToUtf8(c.bytes), c.text);
    }
}

// A UTF-16 file whose text begins with U+0000 and whose bytes can be no UTF-32 (a unit past
// Unicode, a cut unit) reads as UTF-16 rather than as replacement characters.
TEST(Cp1252, AUtf16FileBeginningWithANulThatIsNoUtf32ReadsAsUtf16) {
    using namespace std::string_literals;
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"\xFF\xFE\0\0A\0B\0"s, "\0AB"s},
        {"\xFF\xFE\0\0A\0"s, "\0A"s},
        {"\xFF\xFE\0\0\xB5\0m\0\r\0\n\0"s, "\0\u00b5m\r\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextFileToUtf8(c.bytes), c.text);
    }
}
