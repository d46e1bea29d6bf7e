// The workbench's text files: the 23-character reals, the free-format reader, and the generatrix,
// wavelength and dataset files against literal bytes, read back, and refused when damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/rtl/Cp1252.h"
#include "tests/support/KeptInputs.h"
#include "workbench/DatasetTextFile.h"
#include "workbench/GeneratrixFile.h"
#include "workbench/TextFileFormat.h"

namespace {

TEST(TextFileFormat, RealsHaveTwentyThreeCharacters) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.25L, " 2.50000000000000E-0001"},    {0, " 0.00000000000000E+0000"},
        {-1, "-1.00000000000000E+0000"},       {1e300L, " 1.00000000000000E+0300"},
        {-1e-300L, "-1.00000000000000E-0300"}, {123456789012345678.0L, " 1.23456789012346E+0017"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextReal(c.value), c.text) << double(c.value);
        EXPECT_EQ(TextReal(c.value).size(), 23u);
    }
}

TEST(TextFileFormat, ReaderSkipsBlanksAndLineEndsAndGivesZeroAtTheEnd) {
    TTextReader in("  1.5\t-2e3 rest of line\r\n\r\n   7\r\nabc\r\n");
    long double a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(in.ReadReal(a));
    ASSERT_TRUE(in.ReadReal(b));
    in.SkipLine();
    ASSERT_TRUE(in.ReadReal(c));  // the blank line in between is skipped
    EXPECT_EQ(a, 1.5L);
    EXPECT_EQ(b, -2000.0L);
    EXPECT_EQ(c, 7.0L);
    in.SkipLine();
    EXPECT_FALSE(in.ReadReal(d));  // text that is not a number
    in.SkipLine();
    d = 9;
    EXPECT_TRUE(in.ReadReal(d));
    EXPECT_EQ(d, 0.0L);
    EXPECT_TRUE(in.Eof());
}

TEST(GeneratrixFile, WritesTheStartNodeAndOneLinePerRow) {
    TGeneratrix g{{0, 1}, {{0.25, 1}, {-3, 0}}};
    EXPECT_EQ(GeneratrixFileBytes(g),
              " 0.00000000000000E+0000  1.00000000000000E+0000\r\n"
              " 2.50000000000000E-0001  1.00000000000000E+0000\r\n"
              "-3.00000000000000E+0000  0.00000000000000E+0000\r\n");
    TGeneratrix back;
    std::string message;
    ASSERT_TRUE(ReadGeneratrixFile(GeneratrixFileBytes(g), "g.txt", back, message));
    EXPECT_EQ(back.Start.Y, 1);
    ASSERT_EQ(back.Nodes.size(), 2u);
    EXPECT_EQ(back.Nodes[0].Z, 0.25);
    EXPECT_EQ(back.Nodes[1].Z, -3);
}

TEST(GeneratrixFile, ReadingRulesAndRefusals) {
    auto lines = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += std::to_string(i) + " 1\r\n";
        return s;
    };
    const struct {
        std::string bytes;
        bool ok;
        size_t nodes;
        const char* message;
    } cases[] = {
        {lines(201), true, 200, ""},
        {lines(202), false, 0, "Too many points: 202>201"},
        {"0 1 a comment\r\n2 3 4\r\n", true, 1, ""},  // the rest of a line is ignored
        {"0 1\r\n2 3\r\n\r\n", true, 2, ""},          // a trailing empty line is node (0, 0)
        {"0 1\r\nx 3\r\n", false, 0, "Error reading file f.txt"},
        {"", false, 0, "Error reading file f.txt"},  // no start node
    };
    for (const auto& c : cases) {
        TGeneratrix g;
        g.Nodes.resize(7);  // left alone on a refusal
        std::string message;
        EXPECT_EQ(ReadGeneratrixFile(c.bytes, "f.txt", g, message), c.ok) << c.bytes;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(g.Nodes.size(), c.ok ? c.nodes : 7u) << c.bytes;
    }
    TGeneratrix g;
    std::string message;
    ASSERT_TRUE(ReadGeneratrixFile("0 1\r\n2 3\r\n\r\n", "f.txt", g, message));
    EXPECT_EQ(g.Nodes.back().Z, 0);
    EXPECT_EQ(g.Nodes.back().Y, 0);
}

// A number written with more than 64 characters (fixed notation with many decimals) is refused
// whole rather than cut in two, its tail becoming the next value.
TEST(GeneratrixFile, ALongNumberIsNeverSplitInTwo) {
    const std::string z = "2." + std::string(70, '0') + "1";  // 73 characters
    TGeneratrix g;
    g.Nodes.resize(7);  // left alone on a refusal
    std::string message;
    EXPECT_FALSE(ReadGeneratrixFile("0 1\r\n" + z + " 5\r\n", "f.txt", g, message));
    EXPECT_EQ(message, "Error reading file f.txt");
    EXPECT_EQ(g.Nodes.size(), 7u);
    std::vector<double> w{42};
    EXPECT_FALSE(ReadWavelengthFile("1\r\n" + z + "\r\n", "w.txt", w, message));
    EXPECT_EQ(w, std::vector<double>{42});
    // 64 characters are still one number.
    const std::string longest = "2." + std::string(61, '0') + "1";
    ASSERT_TRUE(ReadGeneratrixFile("0 1\r\n" + longest + " 5\r\n", "f.txt", g, message));
    ASSERT_EQ(g.Nodes.size(), 1u);
    EXPECT_EQ(g.Nodes[0].Z, 2);
    EXPECT_EQ(g.Nodes[0].Y, 5);
}

TEST(WavelengthFile, OneValuePerLineAtMost201) {
    EXPECT_EQ(WavelengthFileBytes({0.5, 10}),
              " 5.00000000000000E-0001\r\n 1.00000000000000E+0001\r\n");
    std::vector<double> w{42};
    std::string message;
    ASSERT_TRUE(ReadWavelengthFile(WavelengthFileBytes({0.5, 10}), "w.txt", w, message));
    EXPECT_EQ(w, (std::vector<double>{0.5, 10}));
    std::string many;
    for (int i = 1; i <= 202; ++i) many += std::to_string(i) + "\r\n";
    EXPECT_FALSE(ReadWavelengthFile(many, "w.txt", w, message));
    EXPECT_EQ(message, "Error reading file w.txt");
    EXPECT_FALSE(ReadWavelengthFile("1\r\none\r\n", "w.txt", w, message));
    EXPECT_EQ(w, (std::vector<double>{0.5, 10}));
}

// A number beyond the double range reads as a long double, but its double is infinite and would
// be written as "INF", which no reader takes: the generatrix and wavelength files refuse it, and
// what they take they write back readably, up to the largest 15-digit number within the range
// (the largest double itself is written rounded up, beyond it).
TEST(TextFileFormat, NumbersBeyondTheDoubleRangeAreRefusedAndTheRestWritesBack) {
    const struct {
        const char* number;
        bool ok;
    } cases[] = {
        {"1e381", false},
        {"-1e400", false},
        {"1.7976931348623157e308", false},
        {"1.79769313486231E+0308", true},
        {"-1.79769313486231e308", true},
        {"1e-400", true},  // a double of 0, written and read back as 0
        {"2.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        TGeneratrix g;
        std::string message;
        EXPECT_EQ(ReadGeneratrixFile("0 1\r\n2 " + std::string(c.number), "g.txt", g, message),
                  c.ok);
        if (c.ok) {
            TGeneratrix back;
            ASSERT_TRUE(ReadGeneratrixFile(GeneratrixFileBytes(g), "g.txt", back, message));
            EXPECT_EQ(back.Nodes.at(0).Y, g.Nodes.at(0).Y);
        } else {
            EXPECT_EQ(message, "Error reading file g.txt");
        }
        std::vector<double> w;
        EXPECT_EQ(ReadWavelengthFile(std::string("1\r\n") + c.number, "w.txt", w, message), c.ok);
        if (c.ok) {
            std::vector<double> back;
            ASSERT_TRUE(ReadWavelengthFile(WavelengthFileBytes(w), "w.txt", back, message));
            EXPECT_EQ(back, w);
        } else {
            EXPECT_EQ(message, "Error reading file w.txt");
        }
    }
    EXPECT_EQ(TextReal(MaxTextReal), " 1.79769313486231E+0308");
}

// A value the readers would refuse is never written: each writer refuses it by its value and row,
// and what it does write reads back.
TEST(TextFileFormat, WritersRefuseByNameWhatTheyCouldNotReadBack) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity(),
                 largest = std::numeric_limits<double>::max();
    auto refusal = [](const std::function<std::string()>& write) {
        try {
            write();
        } catch (const EUnwritableValue& e) {
            return e.Message();
        }
        return std::string("(written)");
    };
    const struct {
        double Value;
        const char* Text;
    } values[] = {{nan, "NAN"}, {inf, "INF"}, {-inf, "-INF"}, {largest, "1.79769313486232E308"}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.Text);
        const std::string tail = " cannot be written: the file could not be read back.";
        const std::string value = std::string("The value ") + v.Text + " of ";
        EXPECT_EQ(refusal([&] {
                      return GeneratrixFileBytes({{0, 1}, {{2, 3}, {4, v.Value}}});
                  }),
                  value + "row 2 (Y)" + tail);
        EXPECT_EQ(refusal([&] {
                      return GeneratrixFileBytes({{v.Value, 1}, {}});
                  }),
                  value + "Z0" + tail);
        EXPECT_EQ(refusal([&] {
                      return WavelengthFileBytes({1, v.Value});
                  }),
                  value + "row 2" + tail);
        TDatasetText d;
        d.Conditions = {{0, 0, 0}};
        d.TempPoints = {{0.5, 0, 0, 1, 300}, {1, 0, 0, 1, v.Value}};
        EXPECT_EQ(refusal([&] { return DatasetFileBytes(d); }),
                  value + "temperature row 2 (T)" + tail);
    }
    // The extremes that are written read back.
    for (double y : {1e300, -1e300, double(MaxTextReal), 1e-300}) {
        TGeneratrix back;
        std::string message;
        ASSERT_TRUE(
            ReadGeneratrixFile(GeneratrixFileBytes({{0, 1}, {{2, y}}}), "g", back, message));
        EXPECT_EQ(back.Nodes.at(0).Y, y);
    }
}

// A list longer than its reader takes is never written: at the readers' limits (the start node and
// 200 generatrix rows, 201 wavelengths) the file reads back whole; one row more is refused by its
// length.
TEST(TextFileFormat, WritersRefuseMoreRowsThanTheirReadersTake) {
    TGeneratrix g{{0, 0}, {}}, back;
    for (int i = 1; i <= 200; ++i) g.Nodes.push_back({double(i), 1});
    std::vector<double> w(201, 1.5), wBack;
    std::string message;
    ASSERT_TRUE(ReadGeneratrixFile(GeneratrixFileBytes(g), "g", back, message)) << message;
    EXPECT_EQ(back.Nodes.size(), 200u);
    ASSERT_TRUE(ReadWavelengthFile(WavelengthFileBytes(w), "w", wBack, message)) << message;
    EXPECT_EQ(wBack, w);

    g.Nodes.push_back({201, 1});
    w.push_back(2.5);
    auto refusal = [](const std::function<std::string()>& write) {
        try {
            write();
        } catch (const EUnwritableValue& e) {
            return e.Message();
        }
        return std::string("(written)");
    };
    const std::string tail = ", and a longer one could not be read back.";
    EXPECT_EQ(refusal([&] { return GeneratrixFileBytes(g); }),
              "A generatrix of 201 rows cannot be written: its file holds the start node and at "
              "most 200 rows" +
                  tail);
    EXPECT_EQ(refusal([&] { return WavelengthFileBytes(w); }),
              "A list of 202 wavelengths cannot be written: its file holds at most 201" + tail);
}

// The inputs that once made these readers refuse their own writing: each is refused, or what it
// reads is written back, read again and written the same.
TEST(TextFileFormat, KeptGeneratrixAndWavelengthInputsWriteBackWhatTheyRead) {
    const std::filesystem::path kept(KV_FUZZ_REGRESSIONS);
    int seen = 0;
    for (const TKeptInput& input : KeptInputs(kept / "generatrix")) {
        SCOPED_TRACE(input.Name);
        ++seen;
        TGeneratrix g, back;
        std::string message;
        if (!ReadGeneratrixFile(input.Bytes, "f", g, message)) continue;
        const std::string written = GeneratrixFileBytes(g);
        ASSERT_TRUE(ReadGeneratrixFile(written, "f", back, message)) << message;
        EXPECT_EQ(GeneratrixFileBytes(back), written);
    }
    for (const TKeptInput& input : KeptInputs(kept / "wavelengths")) {
        SCOPED_TRACE(input.Name);
        ++seen;
        std::vector<double> w, back;
        std::string message;
        if (!ReadWavelengthFile(input.Bytes, "f", w, message)) continue;
        ASSERT_TRUE(ReadWavelengthFile(WavelengthFileBytes(w), "f", back, message)) << message;
        EXPECT_EQ(back, w);
    }
    EXPECT_GE(seen, 2);
}

// A small Directional dataset and its file, byte for byte (cp1252: µ is 0xB5, ° is 0xB0).
TDatasetText SmallDirectional() {
    TDatasetText d;
    d.Name = "Cone";
    d.Kind = 1;
    d.Z0 = 0;
    d.Y0 = 1;
    d.Surfaces = {{2, 0, 0.9, 0.5}};
    d.Wavelengths = {10};
    d.Tref = 1000;
    d.Tbg = 0;
    d.TempPoints = {{0.5, 1, 0.5, 1, 900}};
    d.Conditions = {{1, 0.5, 20}};
    d.NRF = 1000;
    d.Threshold = 0;
    d.Comments = {"first", ""};
    return d;
}

const char* const SmallDirectionalFile =
    "   DatasetName:\r\n"
    "Cone\r\n"
    "1   // Number of surfaces\r\n"
    "1   // Number of points in tempereature distribution\r\n"
    "1   // Number of wavelengths\r\n"
    "1   // ViewIndex\r\n"
    "1   // Number of viewing conditions\r\n"
    "   Cavity:\r\n"
    "                 z                       y              Emissivity               Diffusity\r\n"
    " 0.00000000000000E+0000  1.00000000000000E+0000\r\n"
    " 2.00000000000000E+0000  0.00000000000000E+0000  9.00000000000000E-0001 "
    " 5.00000000000000E-0001\r\n"
    "   Wavelengths in \xB5m:\r\n"
    " 1.00000000000000E+0001\r\n"
    " 1.00000000000000E+0003    // Reference temperature (K)\r\n"
    " 0.00000000000000E+0000    // Background temperature (K)\r\n"
    "   Temperature distribution:\r\n"
    "                 Xi                      Z                       Y      Surface #          "
    "     T (K)\r\n"
    " 5.00000000000000E-0001  1.00000000000000E+0000  5.00000000000000E-0001        1 "
    " 9.00000000000000E+0002\r\n"
    "   Viewing conditions: Directional Effective Emissivity\r\n"
    "     #                  ZB                     RB                     b (\xB0)"
    "                     \r\n"
    "     1  1.00000000000000E+0000  5.00000000000000E-0001  2.00000000000000E+0001\r\n"
    " 1.00000000000000E+0003   // Number of tays traced\r\n"
    " 0.00000000000000E+0000   // Radiance threshold\r\n"
    "   Comments:\r\n"
    "first\r\n"
    "\r\n";

TEST(DatasetTextFile, GoldenFileOfADirectionalDataset) {
    EXPECT_EQ(DatasetFileBytes(SmallDirectional()), SmallDirectionalFile);
}

TEST(DatasetTextFile, EveryKindReadsBackWhatWasWritten) {
    for (int kind = 0; kind < 5; ++kind) {
        TDatasetText d = SmallDirectional();
        d.Kind = kind;
        // Only the kind's own parameters are written (Xi alone for kind 4).
        d.Conditions = {{1, 2, 3}, {4, 5, 6}};
        if (kind == 0) d.Conditions = {{1, 2, 0}, {4, 5, 0}};
        if (kind == 4) d.Conditions = {{0.25, 0, 0}, {0.75, 0, 0}};
        // More than 101 comment lines: every file the writer makes can be read back.
        d.Comments.assign(150, "a line");
        TDatasetText back;
        std::string message;
        ASSERT_TRUE(ReadDatasetFile(DatasetFileBytes(d), back, message)) << kind;
        EXPECT_EQ(back.Name, d.Name);
        EXPECT_EQ(back.Kind, kind);
        EXPECT_EQ(back.Y0, 1);
        ASSERT_EQ(back.Surfaces.size(), 1u);
        EXPECT_EQ(back.Surfaces[0].Emissivity, 0.9);
        EXPECT_EQ(back.Wavelengths, d.Wavelengths);
        EXPECT_EQ(back.Tref, 1000);
        ASSERT_EQ(back.TempPoints.size(), 1u);
        EXPECT_EQ(back.TempPoints[0].Surface, 1);
        EXPECT_EQ(back.TempPoints[0].T, 900);
        EXPECT_EQ(back.Conditions, d.Conditions) << kind;
        EXPECT_EQ(back.NRF, 1000);
        EXPECT_EQ(back.Comments, d.Comments);
    }
}

// Files other programs write: other line ends, tabs for blanks, blanks after the values, a byte
// order mark before the first (skipped) line, no line end after the last line.
TEST(DatasetTextFile, OtherProgramsLineEndsAndBlanksReadTheSame) {
    auto replaced = [](std::string s, const std::string& from, const std::string& to) {
        for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
            s.replace(p, from.size(), to);
        return s;
    };
    const std::string crlf = SmallDirectionalFile;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"LF", replaced(crlf, "\r\n", "\n")},
        {"CR", replaced(crlf, "\r\n", "\r")},
        {"tabs", replaced(crlf, "  ", "\t")},
        {"byte order mark", "\xEF\xBB\xBF" + crlf},
        {"no last line end", crlf.substr(0, crlf.size() - 2)},
    };
    TDatasetText expected;
    std::string message;
    ASSERT_TRUE(ReadDatasetFile(crlf, expected, message));
    for (const auto& c : cases) {
        TDatasetText d;
        ASSERT_TRUE(ReadDatasetFile(c.bytes, d, message)) << c.what;
        EXPECT_EQ(d.Name, expected.Name) << c.what;
        EXPECT_EQ(d.Z0, expected.Z0) << c.what;
        EXPECT_EQ(d.Wavelengths, expected.Wavelengths) << c.what;
        EXPECT_EQ(d.Conditions, expected.Conditions) << c.what;
        EXPECT_EQ(d.NRF, expected.NRF) << c.what;
        EXPECT_EQ(d.Threshold, expected.Threshold) << c.what;
        EXPECT_EQ(d.Comments.front(), "first") << c.what;
    }
}

TEST(DatasetTextFile, RefusalsAndTheRowNumberStop) {
    const std::string good = SmallDirectionalFile;
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    std::string withoutRows = replaced("1   // Number of viewing", "0   // Number of viewing");
    withoutRows.erase(withoutRows.find("     1  1.0"),
                      withoutRows.find(" 1.00000000000000E+0003   // Number of tays") -
                          withoutRows.find("     1  1.0"));
    const struct {
        std::string bytes;
        const char* why;
    } refused[] = {
        {replaced("1   // ViewIndex", "5   // ViewIndex"), "kind outside 0..4"},
        {replaced("1   // ViewIndex", "-1   // ViewIndex"), "negative kind"},
        {replaced("1   // Number of surfaces", "203   // Number of surfaces"), "203 rows"},
        {replaced("1   // Number of surfaces", "300   // Number of surfaces"), "above 255"},
        {replaced("1   // Number of points", "102   // Number of points"), "102 points"},
        {replaced("1   // Number of wavelengths", "1.5   // Number of wavelengths"), "1.5"},
        {replaced("1   // Number of viewing", "202   // Number of viewing"), "202 conditions"},
        {replaced(" 1.00000000000000E+0001\r\n", "ten\r\n"), "a wavelength not a number"},
        {replaced(" 1.00000000000000E+0001\r\n", "1." + std::string(70, '0') + "1\r\n"),
         "a wavelength of 73 characters"},
        {replaced("1.00000000000000E+0003    // Ref", "1e381    // Ref"),
         "beyond the double range"},
        {replaced("5.00000000000000E-0001  2.00000000000000E+0001", "5e-1  -1e400"), "a -1e400"},
        {replaced("     1  1.0", "   202  1.0"), "row number 202"},
        // No viewing-condition row, so no dataset: the first row is always read.
        {"", "empty file"},
        {"   DatasetName:\r\n", "one line"},
        {"   DatasetName:\r\nCone\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", "cut after the counts"},
        {withoutRows, "count 0 and no row (the next number, 1000, is no row number)"},
        // The writer gives no row for a count of 0, so such a file could not be read back.
        {replaced("1   // Number of viewing", "0   // Number of viewing"), "count 0 and a row"},
        // Surface numbers no integer can hold (the fuzzer's input first).
        {std::string("x\r\nn\r\n0\r\n1\r\n0\r\n0\r\n0\r\nc\r\nh\r\n0 0\r\nw\r\n1\r\n1\r\nt\r\nh"
                     "\r\n0 0 0 1e10 1\r\n"),
         "surface 1e10, file cut short"},
        {replaced("        1  9.0", "     1e10  9.0"), "surface 1e10"},
        {replaced("        1  9.0", "      3e9  9.0"), "surface 3e9"},
        {replaced("        1  9.0", "     -3e9  9.0"), "surface -3e9"},
        {replaced("        1  9.0", "      NAN  9.0"), "surface NaN"},
    };
    for (const auto& c : refused) {
        TDatasetText d;
        d.Name = "untouched";
        std::string message;
        EXPECT_FALSE(ReadDatasetFile(c.bytes, d, message)) << c.why;
        EXPECT_EQ(message, "Error reading file") << c.why;
        EXPECT_EQ(d.Name, "untouched");
    }
    // A row numbered 5 in a file declaring 3 rows ends the rows at once.
    std::string s = replaced("1   // Number of viewing", "3   // Number of viewing");
    s = s.substr(0, s.find("     1  1.0")) +
        "     5  7.00000000000000E+0000  1.00000000000000E+0000  2.00000000000000E+0000\r\n" +
        s.substr(s.find(" 1.00000000000000E+0003   // Number of tays"));
    TDatasetText d;
    std::string message;
    ASSERT_TRUE(ReadDatasetFile(s, d, message)) << message;
    ASSERT_EQ(d.Conditions.size(), 3u);
    EXPECT_EQ(d.Conditions[0][0], 0);  // rows 1..3 were never given
    EXPECT_EQ(d.NRF, 1000);
    EXPECT_EQ(d.Comments, (std::vector<std::string>{"first", ""}));
}

// Number files as other editors save them: with the UTF-8 byte-order mark, in UTF-16 with or
// without one. Each reads as its numbers or is refused; none reads with a value it does not hold
// (a UTF-16 file without its mark is code-page text with a NUL after every character: refused,
// not read with a phantom 0 row; "2<NUL>5" is no 2).
TEST(TextFileFormat, NumberFilesFromOtherEditorsReadAsTheirNumbersOrAreRefused) {
    auto utf16 = [](const std::string& ascii) {
        std::string bytes;
        for (char c : ascii) bytes += std::string{c, '\0'};
        return bytes;
    };
    const struct {
        const char* what;
        std::string generatrix;
        std::string wavelengths;
        bool read;  // else refused
    } cases[] = {
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "0 1\r\n2 3\r\n",
         "\xEF\xBB\xBF"
         "0.5\r\n10\r\n",
         true},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16("0 1\r\n2 3\r\n"),
         "\xFF\xFE" + utf16("0.5\r\n10\r\n"), true},
        {"UTF-16 without a mark", utf16("0 1\r\n2 3\r\n"), utf16("0.5\r\n10\r\n"), false},
        {"a NUL byte inside a number",
         std::string("0 1\r\n2 3\0"
                     "5\r\n",
                     11),
         std::string("0.5\r\n1\0"
                     "0\r\n",
                     9),
         false},
    };
    for (const auto& c : cases) {
        TGeneratrix g;
        std::vector<double> w;
        std::string message;
        const bool gotG = ReadGeneratrixFile(c.generatrix, "g.txt", g, message);
        const bool gotW = ReadWavelengthFile(c.wavelengths, "w.txt", w, message);
        if (!c.read) {
            EXPECT_FALSE(gotG) << c.what << ": read as " << g.Nodes.size() << " nodes";
            EXPECT_FALSE(gotW) << c.what << ": read as " << w.size() << " wavelengths";
            continue;
        }
        std::vector<std::pair<double, double>> nodes{{g.Start.Z, g.Start.Y}};
        for (const auto& n : g.Nodes) nodes.emplace_back(n.Z, n.Y);
        EXPECT_TRUE(gotG) << c.what;
        EXPECT_EQ(nodes, (std::vector<std::pair<double, double>>{{0, 1}, {2, 3}})) << c.what;
        EXPECT_TRUE(gotW) << c.what;
        EXPECT_EQ(w, (std::vector<double>{0.5, 10})) << c.what;
    }
}

// A dataset file the user edited in an editor that saves UTF-8 with the byte-order mark: the name
// and the comments read as they show there, not "CÃ´ne", which the database would take and the
// next save write for good. (Without the mark the file reads in the code page the program
// writes, as every text file does.)
TEST(DatasetTextFile, AFileSavedInUtf8KeepsItsNameAndComments) {
    // The whole file as the editor saves it: its headers' µ and ° in UTF-8 as well.
    std::string utf8 = Cp1252ToUtf8(SmallDirectionalFile);
    utf8.replace(utf8.find("\r\nCone\r\n"), 8, "\r\nC\xC3\xB4ne\r\n");
    utf8.replace(utf8.find("first\r\n"), 7,
                 "20 \xC2\xB0"
                 "C\r\n");
    TDatasetText d;
    std::string message;
    ASSERT_TRUE(ReadDatasetFile("\xEF\xBB\xBF" + utf8, d, message)) << message;
    EXPECT_EQ(d.Name, "C\u00f4ne");
    ASSERT_FALSE(d.Comments.empty());
    EXPECT_EQ(d.Comments.front(), "20 \u00b0C");
}

}  // namespace
