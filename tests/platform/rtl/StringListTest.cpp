/*
 * Tests the string list: editing with attached objects and index errors, sorted lists with Find
 * and the duplicate policies, and custom sorting. It also covers delimited text both ways,
 * name=value lines, and splitting at line breaks. Files are saved in Windows-1252 with CR LF and
 * loaded by byte-order mark, and change events fire around nested updates and Assign. Lines
 * flattens a list for comparison; ReadFileBytes gives a file's raw bytes so the encoding on disk
 * can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "tests/support/TempDir.h"

namespace {

// Reads through Get, so any TStrings can be flattened the same way.
std::vector<std::string> Lines(const TStrings& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
    return out;
}

using V = std::vector<std::string>;

// Binary mode keeps CR LF pairs as they lie in the file.
std::string ReadFileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(StringList, EditingAndIndexErrors) {
    TStringList list;
    int marker1 = 0, marker2 = 0;
    // The objects are only stored and compared, so the addresses of two local ints serve as
    // distinct markers.
    auto* o1 = reinterpret_cast<TObject*>(&marker1);
    auto* o2 = reinterpret_cast<TObject*>(&marker2);
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.AddObject("c", o1), 1);
    list.Insert(0, "a");
    // Insert accepts an index equal to Count and appends; Count + 1 raises, as the error cases
    // below show.
    list.Insert(3, "d");  // at Count: appends
    EXPECT_EQ(Lines(list), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(list.Objects(2), o1);
    list.SetObjects(0, o2);
    list.SetStrings(1, "B");
    list.Delete(3);
    EXPECT_EQ(Lines(list), (V{"a", "B", "c"}));
    EXPECT_EQ(list.Objects(0), o2);
    EXPECT_EQ(list[1], "B");
    // "b" finds "B" at 1 because the default comparison ignores case.
    EXPECT_EQ(list.IndexOf("b"), 1);  // without regard to case by default
    EXPECT_EQ(list.IndexOf("x"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("b"), -1);

    // Each entry runs one out-of-range access on the 3-line list and expects EListError naming the
    // index; for Insert, 3 is valid and 4 is the first invalid index.
    struct Op {
        const char* what;
        std::function<void()> run;
        const char* message;
    } ops[] = {
        {"get -1", [&] { (void)list[-1]; }, "List index out of bounds (-1)"},
        {"get Count", [&] { (void)list.Strings(3); }, "List index out of bounds (3)"},
        {"object", [&] { list.Objects(7); }, "List index out of bounds (7)"},
        {"put", [&] { list.SetStrings(3, "x"); }, "List index out of bounds (3)"},
        {"insert past Count", [&] { list.Insert(4, "x"); }, "List index out of bounds (4)"},
        {"delete", [&] { list.Delete(3); }, "List index out of bounds (3)"},
    };
    for (const auto& op : ops) {
        try {
            op.run();
            ADD_FAILURE() << op.what << " did not raise";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), op.message) << op.what;
        }
    }
    // None of the failed calls changed the list.
    EXPECT_EQ(list.Count(), 3);
}

TEST(StringList, SortedListsAndDuplicates) {
    TStringList list;
    list.SetCommaText("pear,Apple,fig,apple");
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (V{"Apple", "apple", "fig", "pear"}));  // stable for equal lines
    int index = -1;
    // Find uses the list's comparison, which ignores case, so "FIG" finds "fig" at 2.
    EXPECT_TRUE(list.Find("FIG", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.Find("grape", index));
    // On a miss, Find sets index to where the line would be inserted: "grape" falls between "fig"
    // and "pear", at 3.
    EXPECT_EQ(index, 3);
    EXPECT_EQ(list.IndexOf("PEAR"), 3);

    EXPECT_EQ(list.Add("Fig"), 2);  // dupIgnore: the existing line's index, nothing added
    EXPECT_EQ(list.Count(), 4);
    list.SetDuplicates(dupAccept);
    // Accepted, "FIG" goes in at 2, ahead of the equal "fig", and Add returns that index.
    EXPECT_EQ(list.Add("FIG"), 2);
    EXPECT_EQ(list.Count(), 5);
    list.SetDuplicates(dupError);
    try {
        list.Add("pear");
        FAIL() << "a duplicate must raise";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "String list does not allow duplicates");
    }
    // Add on a sorted list inserts in order: "banana" goes after the apples and before the figs,
    // at 2.
    EXPECT_EQ(list.Add("banana"), 2);
    EXPECT_THROW(list.Insert(0, "zz"), EListError);  // would break the order
    // Replacing a line in a sorted list raises as well.
    EXPECT_THROW(list.SetStrings(0, "zz"), EListError);

    // Case-sensitive order is by code point: upper case first.
    TStringList cs;
    cs.SetCommaText("b,B,a,A");
    cs.SetCaseSensitive(true);
    cs.SetSorted(true);
    // Code points order 'A' < 'B' < 'a' < 'b'.
    EXPECT_EQ(Lines(cs), (V{"A", "B", "a", "b"}));
    cs.SetCaseSensitive(false);  // the order follows the comparison
    EXPECT_EQ(Lines(cs), (V{"A", "a", "B", "b"}));
}

TEST(StringList, CustomSortSeesTheListByIndex) {
    TStringList list;
    list.SetCommaText("10,9,100,1");
    // The comparison gets the list and two indices and returns negative, zero or positive.
    // Subtracting the numbers orders by value, where string order would put "10" before "9".
    list.CustomSort([](TStringList& l, int a, int b) { return std::stoi(l[a]) - std::stoi(l[b]); });
    EXPECT_EQ(Lines(list), (V{"1", "9", "10", "100"}));
    auto throwing = [](TStringList&, int, int) -> int { throw EConvertError("stop"); };
    // An exception from the comparison leaves CustomSort, and the list keeps its earlier order.
    EXPECT_THROW(list.CustomSort(throwing), EConvertError);
    EXPECT_EQ(Lines(list), (V{"1", "9", "10", "100"}));
}

TEST(StringList, DelimitedTextQuotingAndParsing) {
    // Each case is checked both ways. Lines holding a blank, a delimiter, a quote or a tab are
    // quoted, with inner quotes doubled. A single empty line is written as a pair of quotes, so it
    // differs from an empty list, and the non-ASCII bytes stay unquoted.
    struct Case {
        V lines;
        const char* comma;
    } cases[] = {
        {{"a", "b c", "d,e", "say \"x\""}, "a,\"b c\",\"d,e\",\"say \"\"x\"\"\""},
        {{"", "x", ""}, ",x,"},
        {{""}, "\"\""},
        {{}, ""},
        {{"tab\there", "\xC2\xB5m"}, "\"tab\there\",\xC2\xB5m"},
    };
    for (const auto& c : cases) {
        TStringList list;
        for (const auto& s : c.lines) list.Add(s);
        EXPECT_EQ(list.CommaText(), c.comma);
        TStringList back;
        back.SetCommaText(c.comma);
        EXPECT_EQ(Lines(back), c.lines) << c.comma;
    }
    // Parsing: blanks separate lines too, around delimiters they vanish; text right after a
    // closing quote starts a new line.
    struct Parse {
        const char* text;
        V lines;
    } parses[] = {
        {"  a b , c  ", {"a", "b", "c"}},
        {"\"a\"b", {"a", "b"}},
        {"\"open", {"open"}},
        {"a,", {"a", ""}},
    };
    // These inputs are only parsed, since writing the lines back gives other text.
    for (const auto& p : parses) {
        TStringList list;
        list.SetCommaText(p.text);
        EXPECT_EQ(Lines(list), p.lines) << p.text;
    }

    TStringList strict;
    // With a strict delimiter only ';' separates and blanks are kept; the quote character still
    // protects the ';' in "c;d".
    strict.SetDelimiter(';');
    strict.SetQuoteChar('\'');
    strict.SetStrictDelimiter(true);
    strict.SetDelimitedText(" a b ;'c;d'; e");
    EXPECT_EQ(Lines(strict), (V{" a b ", "c;d", " e"}));
    // In strict mode only the line holding the delimiter needs quotes, so the text round-trips
    // unchanged.
    EXPECT_EQ(strict.DelimitedText(), " a b ;'c;d'; e");
    strict.SetStrictDelimiter(false);
    // Without strict mode, blanks would separate lines, so every line holding one is quoted.
    EXPECT_EQ(strict.DelimitedText(), "' a b ';'c;d';' e'");
}

TEST(StringList, NameValueLines) {
    TStringList list;
    // The final break adds no empty line, so there are three lines.
    list.SetText("Width=10\r\nplain\r\nColor=red=ish\r\n");
    EXPECT_EQ(list.Names(0), "Width");
    // A line without a separator has an empty name and an empty value.
    EXPECT_EQ(list.Names(1), "");
    EXPECT_EQ(list.ValueFromIndex(1), "");
    // The value is everything after the first '=', so the second one stays in it.
    EXPECT_EQ(list.ValueFromIndex(2), "red=ish");
    // Names are matched without regard to case.
    EXPECT_EQ(list.Values("color"), "red=ish");
    EXPECT_EQ(list.Values("plain"), "");
    EXPECT_EQ(list.IndexOfName("WIDTH"), 0);
    list.SetValues("width", "20");  // replaces the line
    list.SetValues("Height", "5");  // appends one
    list.SetValues("Color", "");    // deletes it
    // The replaced line carries the name as passed, "width", not the old "Width".
    EXPECT_EQ(Lines(list), (V{"width=20", "plain", "Height=5"}));
}

TEST(StringList, TextSplitsAtEveryLineBreak) {
    // CR LF counts as one break, while a lone LF or CR is a break of its own. A final break adds
    // no line, and empty text gives no lines.
    struct Case {
        const char* text;
        V lines;
    } cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n\r", {"", ""}},  // LF then CR: two breaks, not one pair
        {"", {}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.SetText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text;
    }
    TStringList list;
    list.SetText("x\ny");
    // Text ends every line with CR LF, the last one included.
    EXPECT_EQ(list.Text(), "x\r\ny\r\n");
}

TEST(StringList, FilesAreWindows1252WithCrLf) {
    const TTempDir dir;
    const std::string name = dir.File("units.txt");

    TStringList list;
    list.Add("\xC2\xB5m");  // µm
    list.Add(
        "20 \xC2\xB0"
        "C");                  // 20 °C
    list.Add("\xE2\x82\xAC");  // €
    // Each character is saved as one byte of the code page, and each line ends in CR LF, as the
    // expected bytes show.
    list.SaveToFile(name);
    EXPECT_EQ(ReadFileBytes(name),
              "\xB5m\r\n20 \xB0"
              "C\r\n\x80\r\n");
    TStringList back;
    back.LoadFromFile(name);
    // Without a mark the file is read in the code page, giving back the original UTF-8 lines.
    EXPECT_EQ(Lines(back), Lines(list));

    // A line the code page cannot hold refuses the save and leaves the file as it was.
    TStringList cjk;
    cjk.Add("\xE4\xB8\xAD");
    EXPECT_THROW(cjk.SaveToFile(name), EConvertError);
    // The file still holds the earlier save's bytes.
    EXPECT_EQ(ReadFileBytes(name),
              "\xB5m\r\n20 \xB0"
              "C\r\n\x80\r\n");

    // LF-only files load as well; a stream loads from its position on.
    TStringStream stream("skip|one\ntwo");
    // Position 5 skips "skip|".
    stream.SetPosition(5);
    back.LoadFromStream(stream);
    EXPECT_EQ(Lines(back), (V{"one", "two"}));
    TMemoryStream out;
    back.SaveToStream(out);
    // Every line is saved with CR LF, although the loaded text had LF and no final break.
    EXPECT_EQ(std::string(out.Memory(), size_t(out.Size())), "one\r\ntwo\r\n");

    // A missing file raises the same open error as a file stream.
    EXPECT_THROW(back.LoadFromFile(dir.File("missing.txt")), EFOpenError);
}

// A byte-order mark decides how a file reads: UTF-8, or UTF-16 in either byte order. Without one
// it reads in the code page the program writes, even where the bytes are valid UTF-8 as well.
TEST(StringList, ByteOrderMarksDecideHowFilesLoad) {
    using namespace std::string_view_literals;
    // Each case pairs raw bytes with the UTF-8 lines they load as. Without a mark, each byte is
    // one code-page character, so every two-byte UTF-8 sequence turns into two characters. A mark
    // alone gives no lines, and a UTF-16 unit cut short loads as the replacement character.
    const struct {
        std::string_view bytes;
        V lines;
    } cases[] = {
        {"\xEF\xBB\xBF\xCE\xA9 sr\r\n\xC2\xB5m\r\n"sv, {"\xCE\xA9 sr", "\xC2\xB5m"}},
        {"\xCE\xA9 sr\n\xC2\xB5m"sv, {"\xC3\x8E\xC2\xA9 sr", "\xC3\x82\xC2\xB5m"}},
        // A mark before bytes that are no UTF-8: the code page.
        {"\xEF\xBB\xBF\xB5m\r\n"sv, {"\xC2\xB5m"}},
        {"\xEF\xBB\xBF"sv, {}},
        {"\xFF\xFE"sv, {}},
        // A character beyond the 16-bit plane (a surrogate pair), then one cut after its first
        // byte.
        {"\xFF\xFE=\0\x3D\xD8\x00\xDE\n\0A"sv, {"=\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}},
        {"\xFE\xFF\0\xB5\0m\0\r\0\n\xD8\x3D"sv, {"\xC2\xB5m", "\xEF\xBF\xBD"}},
    };
    for (const auto& c : cases) {
        // The sv literals keep their embedded zero bytes, which the UTF-16 cases need; building
        // the string from the view keeps them too.
        TStringStream stream{std::string(c.bytes)};
        TStringList list;
        list.LoadFromStream(stream);
        EXPECT_EQ(Lines(list), c.lines) << c.bytes;
    }
}

TEST(StringList, ChangeEventsAndUpdates) {
    TStringList list;
    std::string log;
    list.OnChanging = [&](TStrings* sender) {
        EXPECT_EQ(sender, &list);
        log += '<';
    };
    list.OnChange = [&](TStrings*) { log += '>'; };

    list.Add("a");
    list.Delete(0);
    EXPECT_EQ(log, "<><>");  // each change outside an update
    log.clear();
    list.Clear();  // nothing to clear: no change
    EXPECT_EQ(log, "");

    // With nested updates, OnChanging fires at the first change inside, and OnChange only at the
    // outermost EndUpdate.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("x");
    list.Add("y");
    list.EndUpdate();
    EXPECT_EQ(log, "<");  // before the first change only
    list.EndUpdate();
    EXPECT_EQ(log, "<>");
    log.clear();
    list.BeginUpdate();
    list.EndUpdate();  // nothing changed inside
    EXPECT_EQ(log, "");

    list.SetText("p\r\nq\r\nr");  // bulk setters report once
    list.SetCommaText("1,2");
    TStringList other;
    other.Add("o");
    list.Assign(other);
    // Three bulk operations give three pairs, not one pair per line.
    EXPECT_EQ(log, "<><><>");
    EXPECT_EQ(Lines(list), (V{"o"}));
    // AddStrings appends the other list's lines rather than replacing the list's own.
    list.AddStrings(other);
    EXPECT_EQ(Lines(list), (V{"o", "o"}));
}

TEST(StringList, AssignCopiesObjectsAndSettings) {
    TStringList src;
    int marker = 0;
    src.AddObject("k=v", reinterpret_cast<TObject*>(&marker));
    src.SetDelimiter(';');
    src.SetNameValueSeparator(':');
    TStringList dst;
    dst.Add("old");
    // Assign drops the old lines and takes the source's lines, object pointers, delimiter and
    // name-value separator.
    dst.Assign(src);
    EXPECT_EQ(Lines(dst), (V{"k=v"}));
    EXPECT_EQ(dst.Objects(0), reinterpret_cast<TObject*>(&marker));
    EXPECT_EQ(dst.Delimiter(), ';');
    EXPECT_EQ(dst.NameValueSeparator(), ':');
    dst.Assign(dst);  // self-assignment keeps the lines
    EXPECT_EQ(dst.Count(), 1);
}
