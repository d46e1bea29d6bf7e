#pragma once
// Windows-1252, the single-byte encoding of every file the program reads and writes. Text in
// memory is UTF-8; these routines convert at the file boundary.
#include <string>
#include <string_view>

// Every byte maps to a character. The five bytes without a character in the code page (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so that any byte
// string survives a round trip through UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

// The text of a file read as a whole, in UTF-8. A byte-order mark decides (dropped): UTF-8,
// UTF-32 or UTF-16 in either byte order as the system's editors save "Unicode". Without one the
// file is read in the code page the program writes, so that its own files read back as saved,
// even code-page text whose bytes happen to be valid UTF-8 ("Ø 20 mm" with a no-break space).
// Unchanged gives the bytes of a file without a mark back as they are, for a reader that holds
// no code-page text of its own writing and decides piece by piece.
enum class TUnmarkedText { CodePage, Unchanged };
std::string TextFileToUtf8(std::string_view bytes,
                           TUnmarkedText unmarked = TUnmarkedText::CodePage);

// The bytes of a text file that TextFileToUtf8 reads back as `text`: the code page, or, when
// those bytes would begin like a byte-order mark ("ÿþ", "þÿ", "ï»¿"), the text in UTF-8 behind
// its mark. Raises EConvertError, as Utf8ToCp1252 does, for a character the code page lacks.
std::string Utf8ToTextFile(std::string_view text);

// Converts UTF-8 text; false (with out holding the bytes converted so far) when the text holds a
// character the code page lacks or is not valid UTF-8.
bool Utf8ToCp1252(std::string_view text, std::string& out);
// The same, raising EConvertError that names the first character that cannot be written.
std::string Utf8ToCp1252(std::string_view text);

bool CanEncodeCp1252(std::string_view text);

// The text with each character the code page lacks (and each byte that is no UTF-8) replaced by
// `with`: for text shown for what it is, a file name say, where refusing it would help nobody.
std::string WithCp1252Characters(std::string_view text, char with = '?');
