/*
 * Tests writing component trees to the binary stream format, reading them back, and converting
 * between the binary and text forms. Write and Read wrap the stream functions and leave streams
 * rewound. ToText and ToBinary convert between forms. Dump flattens an object's published values,
 * sub-objects, collection items, references, data and children into lines, so two trees are
 * compared as strings. MakeRoot builds a root that exercises every property kind. The other tests
 * pin exact bytes and text, check error hooks and messages, confirm damaged or cut streams raise,
 * check that a failed read leaves freed parts alone, and cover custom defined properties whose
 * values are lists of objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#include "TestFamily.h"
#include "platform/classes/ClassErrors.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

namespace {

// The whole contents are copied whatever the stream's position is.
std::string Bytes(TMemoryStream& s) { return std::string(s.Memory(), size_t(s.Size())); }

// Rewinding is needed because a caller may already have read the stream, as with the writer test
// that writes straight into its own stream.
std::string ToText(TMemoryStream& binary) {
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    return Bytes(text);
}

// The result comes back rewound, so Read can take it at once.
std::unique_ptr<TMemoryStream> ToBinary(const std::string& text) {
    TMemoryStream in;
    in.WriteBuffer(text.data(), int64_t(text.size()));
    in.SetPosition(0);
    auto out = std::make_unique<TMemoryStream>();
    ObjectTextToBinary(in, *out);
    out->SetPosition(0);
    return out;
}

std::unique_ptr<TMemoryStream> Write(TComponent* root) {
    auto s = std::make_unique<TMemoryStream>();
    WriteComponentToStream(*s, root);
    s->SetPosition(0);
    return s;
}

// The caller owns the returned root.
std::unique_ptr<TTestShape> Read(TStream& s) {
    return std::unique_ptr<TTestShape>(As<TTestShape>(ReadComponentFromStream(s)));
}

// Every published value of an object, its sub-objects, collections, references (by name), the
// custom data and the children, one line each: two objects are equal when their dumps are.
void Dump(const TObject* o, const std::string& prefix, std::ostringstream& out) {
    // Collections are walked item by item with an index in the prefix, and other sub-objects with
    // a dotted prefix. References print the target's name, so copies compare equal even though
    // their pointers differ.
    for (const TPropInfo& p : o->ClassType().Properties()) {
        if (p.Kind == tkClass) {
            TObject* sub = p.GetObject(o);
            if (auto* c = dynamic_cast<const TCollection*>(sub)) {
                for (int i = 0; i < c->Count(); ++i)
                    Dump(c->Items(i), prefix + p.Name + "[" + std::to_string(i) + "].", out);
            } else {
                Dump(sub, prefix + p.Name + ".", out);
            }
        } else if (p.Kind == tkComponent) {
            auto* c = static_cast<TComponent*>(p.GetObject(o));
            out << prefix << p.Name << " -> " << (c ? c->Name() : "none") << "\n";
        } else {
            out << prefix << p.Name << " = " << GetPropValue(o, p).AsString() << "\n";
        }
    }
    // Data and children are not in the property table, so shapes add them here. Each child's lines
    // carry its name and a slash as prefix.
    if (auto* shape = dynamic_cast<const TTestShape*>(o)) {
        out << prefix << "Data =";
        for (uint8_t b : shape->Data) out << ' ' << int(b);
        out << "\n";
        for (int i = 0; i < shape->ComponentCount(); ++i)
            Dump(shape->Components(i), prefix + shape->Components(i)->Name() + "/", out);
    }
}

std::string Dump(const TObject* o) {
    std::ostringstream out;
    Dump(o, "", out);
    return out.str();
}

// A root with every kind of property, a collection, two children, references and binary data.
std::unique_ptr<TTestShape> MakeRoot() {
    auto root = std::make_unique<TTestShape>(nullptr);
    root->SetName("Root");
    root->SetStyle(ssCircle);
    root->SetOptions({soShadow, soRound});
    root->SetAutoAngle(false);
    // A third of 1e-5 as a long double has no short exact decimal, so the round trip has to keep
    // full precision.
    root->SetAngle(1e-5L / 3);
    root->SetRatio(0.1f);
    // The caption holds quotes, a CRLF and 300 repeated characters, more than a one-byte length
    // can count.
    root->SetCaption("It's a \"long\" one:\r\n" + std::string(300, 'x') + " caf\xC3\xA9");
    root->SetColor(clRed);
    // 100000 does not fit in 16 bits, and -300 on the tag below does not fit in a signed byte.
    root->SetCount(100000);
    root->SetCursor(-21);  // written by its name
    root->SetTag(-300);
    root->Pen()->SetColor(0x123456);
    root->Pen()->SetWidth(3);
    root->Border()->SetVisible(true);
    // -2.0 is integral but must still read back as a float.
    for (double v : {1.5, -2.0}) {  // an integral float stays a float in the text form
        auto* item = static_cast<TTestItem*>(root->Items()->Add());
        item->SetValue(v);
        item->SetCaption("item " + std::to_string(int(v)));
    }
    // Values wrap at 256: i = 37 gives 259, stored as 3.
    for (int i = 0; i < 70; ++i) root->Data.push_back(uint8_t(i * 7));
    // The empty middle line must survive as its own line.
    root->Lines()->SetText("first\n\nthird");
    root->BindOnClick("ShapeClick");
    auto* child1 = new TTestShape(root.get());
    child1->SetName("Child1");
    child1->SetCount(-5);
    auto* child2 = new TTestShape(root.get());
    child2->SetName("Child2");
    child2->SetCaption(
        "\xCE\xA9 \xE2\x89\x88 \xF0\x9F\x98\x80");  // not in the single-byte code page
    // 1 << 40 needs more than 32 bits.
    child2->SetCount(1LL << 40);
    // The references form a cycle. The root names Child2, which is read only after the root's own
    // properties, so references must be fixed after the children exist.
    root->SetPartner(child2);
    child1->SetPartner(root.get());
    child2->SetPartner(child1);
    return root;
}

class Streaming : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestFamily(); }
};

}  // namespace

TEST_F(Streaming, BinaryRoundTripGivesAnEqualRootAndLoadsEveryComponent) {
    auto root = MakeRoot();
    auto stream = Write(root.get());
    auto copy = Read(*stream);
    // The reader must consume the stream exactly to its end.
    EXPECT_EQ(stream->Position(), stream->Size());
    EXPECT_EQ(Dump(copy.get()), Dump(root.get()));
    ASSERT_EQ(copy->ComponentCount(), 2);
    for (TTestShape* s :
         {copy.get(), As<TTestShape>(copy->Components(0)), As<TTestShape>(copy->Components(1))}) {
        EXPECT_EQ(s->LoadedCalls, 1) << s->Name();
        // Each component gets exactly one Loaded call, and no reading or writing state flag is
        // left set afterwards.
        EXPECT_TRUE(s->PartnerSeenInLoaded) << s->Name();  // references are fixed before Loaded
        EXPECT_TRUE(s->ComponentState().Empty()) << s->Name();
    }
    EXPECT_EQ(copy->Partner(), copy->Components(1));
    EXPECT_TRUE(root->ComponentState().Empty());  // the writing state is gone
}

TEST_F(Streaming, TextRoundTripAndBinaryToTextToBinaryKeepEveryByte) {
    auto root = MakeRoot();
    auto binary = Write(root.get());
    std::string text = ToText(*binary);
    auto again = ToBinary(text);
    // Converting binary to text and back must reproduce every byte, and converting again must give
    // the same text.
    EXPECT_EQ(Bytes(*again), Bytes(*binary));
    EXPECT_EQ(ToText(*again), text);
    again->SetPosition(0);
    auto copy = Read(*again);
    EXPECT_EQ(Dump(copy.get()), Dump(root.get()));
}

TEST_F(Streaming, WritesTheClassicFormsByteForByte) {
    TTestShape shape(nullptr);
    shape.SetName("Shape1");
    shape.SetOptions({soShadow, soRound});
    shape.SetColor(clRed);
    shape.SetCursor(-21);
    shape.SetCaption("a'b\r");
    shape.Pen()->SetWidth(2);
    static_cast<TTestItem*>(shape.Items()->Add())->SetValue(0.5);
    shape.Items()->Add();
    shape.Data = {0x01, 0xAB};
    shape.Lines()->Add("x");
    shape.Lines()->Add("");
    // Only values that differ from their defaults appear, except Count, which has no default. The
    // second item, with nothing changed, is written as an empty item.
    auto binary = Write(&shape);
    static const char kExpected[] =
        "TPF0\x0ATTestShape\x06Shape1"
        "\x07Options\x0B\x08soShadow\x07soRound\x00"
        "\x07"
        "Caption\x06\x04"
        "a'b\r"
        "\x05"
        "Color\x07\x05"
        "clRed"
        "\x06"
        "Cursor\x07\x0B"
        "crHandPoint"
        "\x05"
        "Count\x02\x00"
        "\x09Pen.Width\x02\x02"
        "\x05Items\x0E\x01\x05Value\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFE\x3F\x00\x01\x00\x00"
        "\x0DLines.Strings\x01\x06\x01x\x06\x00\x00"
        "\x04"
        "Data\x0A\x02\x00\x00\x00\x01\xAB"
        "\x00\x00";
    // Taking sizeof minus one drops the array's terminating zero but keeps the embedded zero
    // bytes, which a plain char-pointer constructor would stop at.
    EXPECT_EQ(Bytes(*binary), std::string(kExpected, sizeof kExpected - 1));
    EXPECT_EQ(ToText(*binary),
              "object Shape1: TTestShape\r\n"
              "  Options = [soShadow, soRound]\r\n"
              "  Caption = 'a'#39'b'#13\r\n"
              "  Color = clRed\r\n"
              "  Cursor = crHandPoint\r\n"
              "  Count = 0\r\n"
              "  Pen.Width = 2\r\n"
              "  Items = <\r\n"
              "    item\r\n"
              "      Value = 0.5\r\n"
              "    end\r\n"
              "    item\r\n"
              "    end>\r\n"
              "  Lines.Strings = (\r\n"
              "    'x'\r\n"
              "    '')\r\n"
              "  Data = {\r\n"
              "    01AB}\r\n"
              "end\r\n");
}

TEST_F(Streaming, TextValuesOfEveryFormReadBack) {
    // Forms our writer does not produce but the text form allows, each through to the binary.
    auto binary = ToBinary(
        "object TTestShape\n"
        "  Caption = 'one' +\n    ' tw\xF3'#$41'\xC3\xA9'\n"
        "  Angle = 1.5E3\n  Ratio = 2s\n  Count = -$10\n  Tag = 2.5c\n"
        "  inherited Child: TTestShape [3]\n  end\nend\n");
    TReader reader(*binary);
    bool handled = false;
    reader.OnError = [&](TReader&, const std::string&, bool& h) { h = handled = true; };
    // The tag does not take a currency value: the error hook skips it.
    std::unique_ptr<TTestShape> shape(As<TTestShape>(reader.ReadRootComponent(nullptr)));
    EXPECT_TRUE(handled);
    // The quoted runs and the #$41 code are joined, with $41 giving "A". "-$10" gives -16, "1.5E3"
    // gives 1500, and the "s" suffix marks a single-precision value.
    EXPECT_EQ(shape->Caption(),
              "one tw\xC3\xB3"
              "A\xC3\xA9");  // a single-byte run, then UTF-8
    EXPECT_EQ(shape->Angle(), 1500);
    EXPECT_EQ(shape->Ratio(), 2.0f);
    EXPECT_EQ(shape->Count(), -16);
    // The object header has no name, so the shape reads with an empty name, and the inherited
    // child with an index still counts as one component.
    EXPECT_EQ(shape->Name(), "");
    EXPECT_EQ(shape->ComponentCount(), 1);
}

TEST_F(Streaming, AnUnknownClassFailsWithTheRegistrysMessage) {
    // An unknown class fails the same way whether it is the root or a nested child.
    for (const char* text :
         {"object A: TNoSuch\nend\n", "object A: TTestShape\n  object B: TNoSuch\n  end\nend\n"}) {
        auto binary = ToBinary(text);
        try {
            Read(*binary);
            ADD_FAILURE() << text;
        } catch (const EClassNotFound& e) {
            EXPECT_EQ(e.Message(), "Class TNoSuch not found");
        }
    }
}

TEST_F(Streaming, UnknownPropertiesAndHandlersGoThroughTheHooks) {
    const std::string text =
        "object A: TTestShape\n"
        "  Bogus = <\n    item\n      X = (1 'two' [a])\n    end>\n"
        "  Pen.Bogus = {00FF}\n"
        "  Style = ssOval\n"
        "  OnClick = MissingHandler\n"
        "  Count = 7\n"
        "end\n";
    struct Case {
        bool skipErrors;
        bool skipMethods;
        std::vector<std::string> messages;  // what the error hook saw
        const char* raised;                 // null: read to the end
    } cases[] = {
        {false, false, {"Property Bogus does not exist"}, "Property Bogus does not exist"},
        {true,
         false,
         {"Property Bogus does not exist", "Property Pen.Bogus does not exist",
          "Invalid property value", "Invalid property value"},
         nullptr},
        {true,
         true,
         {"Property Bogus does not exist", "Property Pen.Bogus does not exist",
          "Invalid property value"},
         nullptr},
    };
    // When the hook does not mark an error handled, the first one raises. When it does, the
    // unknown collection, including its nested list, the unknown binary value, the invalid
    // enumeration name and the missing handler are each skipped, and Count = 7 is still read. With
    // the method hook clearing the error, the handler is dropped without a report.
    for (const auto& c : cases) {
        auto binary = ToBinary(text);
        TReader reader(*binary);
        std::vector<std::string> seen;
        reader.OnError = [&](TReader&, const std::string& message, bool& handled) {
            seen.push_back(message);
            handled = c.skipErrors;
        };
        if (c.skipMethods)
            reader.OnFindMethod = [](TReader&, const std::string& name, bool& error) {
                error = name != "MissingHandler";
            };
        try {
            std::unique_ptr<TComponent> shape(reader.ReadRootComponent(nullptr));
            EXPECT_EQ(c.raised, nullptr);
            EXPECT_EQ(As<TTestShape>(shape.get())->Count(), 7);
            EXPECT_EQ(As<TTestShape>(shape.get())->OnClickName(), "");
        } catch (const EReadError& e) {
            ASSERT_NE(c.raised, nullptr);
            EXPECT_EQ(e.Message(), c.raised);
        }
        EXPECT_EQ(seen, c.messages);
    }
}

TEST_F(Streaming, ReadingIntoAnExistingRootKeepsItsName) {
    auto source = MakeRoot();
    auto binary = Write(source.get());
    TComponent form(nullptr);
    auto* target = new TTestShape(&form);
    target->SetName("Chart1");
    // Reading into an existing component keeps its name "Chart1" instead of "Root". The children
    // and Partner resolve inside it.
    ReadComponentFromStream(*binary, target);
    EXPECT_EQ(target->Name(), "Chart1");
    EXPECT_EQ(target->Caption(), source->Caption());
    ASSERT_EQ(target->ComponentCount(), 2);
    EXPECT_EQ(target->Partner(), target->Components(1));
}

TEST_F(Streaming, DamagedStreamsRaiseInsteadOfMisreading) {
    auto root = MakeRoot();
    std::string good = Bytes(*Write(root.get()));
    // Every truncation fails cleanly.
    for (size_t n = 0; n < good.size(); n += 7) {
        TMemoryStream s;
        s.WriteBuffer(good.data(), int64_t(n));
        s.SetPosition(0);
        EXPECT_THROW(Read(s), Exception) << n;
    }
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"TPF1" + good.substr(4), "Invalid stream format"},
        // A long string claiming four gigabytes.
        {std::string("TPF0\x0ATTestShape\x01"
                     "A\x07"
                     "Caption\x0C\xFF\xFF\xFF\xFF",
                     30),
         "Stream read error"},
        {std::string("TPF0\x0ATTestShape\x01"
                     "A\x05"
                     "Count\x63",
                     25),
         "Invalid property value"},
    };
    for (const auto& c : cases) {
        TMemoryStream s;
        s.WriteBuffer(c.bytes.data(), int64_t(c.bytes.size()));
        s.SetPosition(0);
        try {
            Read(s);
            ADD_FAILURE() << c.message;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // Lists nested without end, as only a damaged or hostile stream has them.
    std::string deep = std::string(
                           "TPF0\x0ATTestShape\x01"
                           "A\x05"
                           "Count",
                           20) +
                       std::string(100000, '\x01');
    // The nesting error must be raised whether or not the hook marks it handled, and by the text
    // converter too.
    for (bool handled : {false, true}) {
        TMemoryStream s;
        s.WriteBuffer(deep.data(), int64_t(deep.size()));
        s.SetPosition(0);
        TReader reader(s);
        reader.OnError = [&](TReader&, const std::string&, bool& h) { h = handled; };
        EXPECT_THROW(reader.ReadRootComponent(nullptr), EReadError);
        s.SetPosition(0);
        TMemoryStream text;
        EXPECT_THROW(ObjectBinaryToText(s, text), EReadError);
    }
    EXPECT_THROW(ToBinary("object A: TTestShape\n  X = " + std::string(100000, '(')), EReadError);
    // Each text must raise a parser error: an empty value, an odd count of hex digits, an
    // unterminated string, and an unknown keyword instead of "object".
    for (const char* text :
         {"object A: TTestShape\n  Count = \nend\n", "object A: TTestShape\n  Data = {0F0}\nend\n",
          "object A: TTestShape\n  Caption = 'open\nend\n", "thing A: TTestShape\nend\n"}) {
        EXPECT_THROW(ToBinary(text), EParserError) << text;
    }
}

namespace {

// Memory of freed parts stays mapped, filled with a mark, until the test ends: a write to a part
// after it was freed shows as a changed byte.
std::vector<std::pair<unsigned char*, size_t>>& FreedParts() {
    // A function-local static is created on first use, so the operator delete below can use it at
    // any time.
    static std::vector<std::pair<unsigned char*, size_t>> blocks;
    return blocks;
}
constexpr unsigned char FreedMark = 0xA5;

// A part read as a holder's child and owned by the stream's owner; the holder frees it.
class TPart : public TComponent {
    KV_DECLARE_CLASS(TPart, TComponent)
public:
    using TComponent::TComponent;
    // Reporting a parent makes the reader hand the part to SetParentComponent with the holder it
    // was read under.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return FHolder; }
    void SetParentComponent(TComponent* parent) override;
    // The class's own new and delete keep a deleted part's memory reserved and filled with the
    // mark. The test releases it later with the global operator delete.
    static void* operator new(size_t size) { return ::operator new(size); }
    static void operator delete(void* p, size_t size) {
        std::memset(p, FreedMark, size);
        FreedParts().emplace_back(static_cast<unsigned char*>(p), size);
    }

private:
    TComponent* FHolder = nullptr;
};

class THolder : public TComponent {
    KV_DECLARE_CLASS(THolder, TComponent)
public:
    using TComponent::TComponent;
    // Destroying a holder frees its part through TObject::Free.
    ~THolder() override { TObject::Free(Part); }
    TPart* Part = nullptr;
};

void TPart::SetParentComponent(TComponent* parent) {
    // Only a THolder parent records the part. Under any other parent, FHolder stays null.
    if (auto* holder = dynamic_cast<THolder*>(parent)) {
        holder->Part = this;
        FHolder = holder;
    }
}

}  // namespace

TEST_F(Streaming, AFailedReadTouchesNothingItFreedOnTheWay) {
    RegisterClasses({&TPart::StaticClass(), &THolder::StaticClass()});
    const std::string whole =
        Bytes(*ToBinary("object A: TTestShape\n  object H: THolder\n    object P: TPart\n"
                        "    end\n  end\nend\n"));
    // Cut after the part: its holder's list of children has no end.
    const std::string cut = whole.substr(0, whole.size() - 2);
    for (bool intoExisting : {true, false}) {
        TComponent form(nullptr);
        auto* root = intoExisting ? new TTestShape(&form) : nullptr;
        TMemoryStream s;
        s.WriteBuffer(cut.data(), int64_t(cut.size()));
        s.SetPosition(0);
        const size_t freedBefore = FreedParts().size();
        EXPECT_THROW(ReadComponentFromStream(s, root, &form), EReadError);
        // The part must be freed exactly once, and its block must still hold only the mark, so
        // nothing wrote to it after the free.
        ASSERT_EQ(FreedParts().size(), freedBefore + 1) << "the part is freed once";
        const auto [block, size] = FreedParts().back();
        EXPECT_EQ(std::count(block, block + size, FreedMark), std::ptrdiff_t(size))
            << "a freed part was written to";
        if (root) {
            // A failed read into an existing root must leave it with no children.
            EXPECT_EQ(root->ComponentCount(), 0);
        }
    }
    // The blocks came from the global operator new, so they are returned the same way.
    for (const auto& [block, size] : FreedParts()) ::operator delete(block, size);
    FreedParts().clear();
    UnRegisterClasses({&TPart::StaticClass(), &THolder::StaticClass()});
}

namespace {

class TBlurFilter : public TPersistent {
    KV_DECLARE_CLASS(TBlurFilter, TPersistent)
public:
    int Steps = 1;
    static void Publish(TPublisher<TBlurFilter>& p) {
        p.Integer(
             "Steps", [](const TBlurFilter& f) { return f.Steps; },
             [](TBlurFilter& f, int v) { f.Steps = v; })
            .Default(1);
    }
};

// A list of objects of several classes kept as one defined property: a collection marker, then
// per object a list with its class name under "ItemClass" and its properties.
class TFilterHost : public TTestShape {
    KV_DECLARE_CLASS(TFilterHost, TTestShape)
public:
    using TTestShape::TTestShape;
    std::vector<std::unique_ptr<TPersistent>> Filters;

    // The last argument is evaluated when DefineProperties runs, so FilterItems is written only
    // when the list is not empty. The reader clears the list first and resolves each class through
    // FindClass, so an unregistered name raises EClassNotFound.
    void DefineProperties(TFiler& filer) override {
        TTestShape::DefineProperties(filer);
        filer.DefineProperty(
            "FilterItems",
            [this](TReader& r) {
                Filters.clear();
                r.CheckValue(vaCollection);
                while (!r.EndOfList()) {
                    r.ReadListBegin();
                    if (r.ReadStr() != "ItemClass") throw EReadError("ItemClass expected");
                    TClass cls = FindClass(r.ReadString());
                    Filters.emplace_back(static_cast<TPersistent*>(cls->Create()));
                    while (!r.EndOfList()) r.ReadProperty(Filters.back().get());
                    r.ReadListEnd();
                }
                r.ReadListEnd();
            },
            [this](TWriter& w) {
                w.WriteValue(vaCollection);
                for (auto& f : Filters) {
                    w.WriteListBegin();
                    w.WriteStr("ItemClass");
                    w.WriteString(f->ClassName());
                    w.WriteProperties(f.get());
                    w.WriteListEnd();
                }
                w.WriteListEnd();
            },
            !Filters.empty());
    }
};

}  // namespace

TEST_F(Streaming, ACustomPropertyCanHoldObjectsOfSeveralClasses) {
    RegisterClasses({&TFilterHost::StaticClass(), &TBlurFilter::StaticClass()});
    TFilterHost host(nullptr);
    host.SetName("Host");
    auto blur = std::make_unique<TBlurFilter>();
    blur->Steps = 5;
    host.Filters.push_back(std::move(blur));
    host.Filters.push_back(std::make_unique<TTestPen>());
    static_cast<TTestPen*>(host.Filters.back().get())->SetWidth(2);
    std::string text = ToText(*Write(&host));
    EXPECT_NE(text.find("  FilterItems = <\r\n"
                        "    item\r\n"
                        "      ItemClass = 'TBlurFilter'\r\n"
                        "      Steps = 5\r\n"
                        "    end\r\n"
                        "    item\r\n"
                        "      ItemClass = 'TTestPen'\r\n"
                        "      Width = 2\r\n"
                        "    end>\r\n"),
              std::string::npos)
        << text;
    std::unique_ptr<TFilterHost> copy(As<TFilterHost>(ReadComponentFromStream(*ToBinary(text))));
    ASSERT_EQ(copy->Filters.size(), 2u);
    EXPECT_EQ(As<TBlurFilter>(copy->Filters[0].get())->Steps, 5);
    EXPECT_EQ(As<TTestPen>(copy->Filters[1].get())->Width(), 2);
    // A class the program does not know fails with the registry's error.
    size_t at = text.find("TBlurFilter'");
    // Replacing the 11 characters of "TBlurFilter" with "TSharpen" names a class that was never
    // registered.
    text.replace(at, 11, "TSharpen");
    EXPECT_THROW(ReadComponentFromStream(*ToBinary(text)), EClassNotFound);
    UnRegisterClasses({&TFilterHost::StaticClass(), &TBlurFilter::StaticClass()});
}

TEST_F(Streaming, AComponentWrittenUnderItsOwnerNamesItsSiblingsPlainly) {
    TComponent form1(nullptr), form2(nullptr);
    auto* chart = new TTestShape(&form1);
    chart->SetName("Chart1");
    auto* other = new TTestShape(&form1);
    other->SetName("Other");
    chart->SetPartner(other);
    TMemoryStream binary;
    TWriter writer(binary);
    // With form1 as the writer's root, the sibling reference is written by its plain name,
    // "Other".
    writer.SetRoot(&form1);
    writer.WriteSignature();
    writer.WriteComponent(chart);
    EXPECT_NE(ToText(binary).find("  Partner = Other\r\n"), std::string::npos);

    auto* chart7 = new TTestShape(&form2);
    chart7->SetName("Chart7");
    auto* other2 = new TTestShape(&form2);
    other2->SetName("Other");
    binary.SetPosition(0);
    // When reading into Chart7, "Other" resolves among form2's components, so the reference lands
    // on other2 and Chart7 keeps its own name.
    ReadComponentFromStream(binary, chart7);
    EXPECT_EQ(chart7->Name(), "Chart7");
    EXPECT_EQ(chart7->Partner(), other2);
}

TEST_F(Streaming, PropertyListsOfPlainObjectsInsideABinaryBlock) {
    // A custom binary property may hold objects' stored properties in the stream's encoding,
    // written and read by a writer and a reader of its own over the block.
    TTestPen pens[2];
    pens[1].SetColor(clRed);
    pens[1].SetVisible(false);
    TMemoryStream block;
    {
        TWriter writer(block);
        int32_t count = 2;
        // The count is raw, outside the property encoding. It is read back below directly from the
        // block, and pens[0], being all defaults, writes an empty list.
        writer.WriteRaw(&count, 4);
        for (const TTestPen& pen : pens) {
            writer.WriteListBegin();
            writer.WriteProperties(&pen);
            writer.WriteListEnd();
        }
    }
    EXPECT_EQ(Bytes(block), std::string("\x02\x00\x00\x00\x01\x00\x01\x05"
                                        "Color\x07\x05"
                                        "clRed\x07Visible\x08\x00",
                                        30));
    block.SetPosition(0);
    TReader reader(block);
    int32_t count;
    block.ReadBuffer(&count, 4);
    std::vector<std::unique_ptr<TTestPen>> read;
    for (int i = 0; i < count; ++i) {
        read.push_back(std::make_unique<TTestPen>());
        reader.ReadListBegin();
        while (!reader.EndOfList()) reader.ReadProperty(read.back().get());
        reader.ReadListEnd();
    }
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->Color(), clBlack);
    EXPECT_EQ(read[1]->Color(), clRed);
    EXPECT_FALSE(read[1]->Visible());
    // Every byte written must be consumed, which means the count and both lists were read back in
    // step.
    EXPECT_EQ(block.Position(), block.Size());
}
