/*
 * Tests the reflection layer over the registered test family. It checks that a class's property
 * table lists inherited entries before its own, that values are set and read by case-insensitive
 * name through variants, with enumerations and sets read back as names, and that bad names or
 * values raise with fixed messages. It also checks that defaults and stored rules decide what a
 * writer would write, and that AssignPublished copies a whole table. TRedShape re-publishes an
 * inherited property with a new default, and TPaddedPen puts another base ahead of its TObject
 * part. The fixture registers the family once for the whole suite.
 */
#include <gtest/gtest.h>

#include "TestFamily.h"
#include "platform/classes/ClassErrors.h"
#include "platform/classes/PropAccess.h"

namespace {

// A subclass that changes an inherited default.
class TRedShape : public TTestShape {
    KV_DECLARE_CLASS(TRedShape, TTestShape)
public:
    // Starting at clRed keeps a fresh TRedShape at its overridden default, so the "overridden
    // default" case below expects Color not to be written.
    explicit TRedShape(TComponent* owner) : TTestShape(owner) { SetColor(clRed); }
    // Re-publishing the inherited Color only changes its default. The property list for TRedShape
    // keeps Color in the same place and has the same count, and setting clWhite makes it written
    // because only clRed is the default here.
    static void Publish(TPublisher<TRedShape>& p) { p.Inherited("Color").Default(clRed); }
};

// A class whose TObject part does not begin it: its accessors, its parent's and a lambda must each
// be called at the address their own class needs.
struct TPadding {
    virtual ~TPadding() = default;
    double FPad[3] = {1, 2, 3};
};
class TPaddedPen : public TPadding, public TTestPen {
    KV_DECLARE_CLASS(TPaddedPen, TTestPen)
public:
    double Weight() const { return FWeight; }
    void SetWeight(double v) { FWeight = v; }
    const std::string& Label() const { return FLabel; }
    void SetLabel(const std::string& v) { FLabel = v; }
    TShapeStyle FStyle = ssRectangle;
    // Thickness binds the inherited TTestPen members Width and SetWidth under a new name, so they
    // are called through a TPaddedPen table entry. Style binds lambdas over the public FStyle
    // field. Color and Visible, used by the test below, come from TTestPen's own table.
    static void Publish(TPublisher<TPaddedPen>& p) {
        p.Float("Weight", &TPaddedPen::Weight, &TPaddedPen::SetWeight);
        p.String("Label", &TPaddedPen::Label, &TPaddedPen::SetLabel);
        p.Integer("Thickness", &TPaddedPen::Width, &TPaddedPen::SetWidth);
        p.Enumeration(
            "Style", ShapeStyleNames, [](const TPaddedPen& pen) { return pen.FStyle; },
            [](TPaddedPen& pen, TShapeStyle v) { pen.FStyle = v; });
    }

private:
    double FWeight = 0;
    std::string FLabel;
};

class Reflection : public ::testing::Test {
protected:
    // The suite has no teardown, so the family stays registered after these tests.
    static void SetUpTestSuite() { RegisterTestFamily(); }
};

}  // namespace

TEST_F(Reflection, TheTableListsEveryKindAncestorsFirst) {
    struct Case {
        const char* name;
        TTypeKind kind;
    } expected[] = {
        {"Name", tkString},    {"Tag", tkInteger},       {"Style", tkEnumeration},
        {"Options", tkSet},    {"AutoAngle", tkBoolean}, {"Angle", tkFloat},
        {"Ratio", tkFloat},    {"Caption", tkString},    {"Color", tkColor},
        {"Cursor", tkInteger}, {"Count", tkInteger},     {"ItemCount", tkInteger},
        {"Pen", tkClass},      {"Border", tkClass},      {"Items", tkClass},
        {"Lines", tkStrings},  {"Partner", tkComponent}, {"OnClick", tkMethod},
    };
    // The 18 expected entries begin with Name and Tag, then follow in declaration order, so a
    // subclass adds no entries of its own here.
    auto list = GetPropList(&TRedShape::StaticClass());
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->Name, expected[i].name);
        EXPECT_EQ(list[i]->Kind, expected[i].kind) << expected[i].name;
    }
    // The lower-case "ratio" still finds Ratio. Its single-precision float type matches the float
    // SetRatio in the streaming tests.
    EXPECT_EQ(GetPropInfo(&TTestShape::StaticClass(), "ratio")->FloatType, ftSingle);
    // Partner's declared class is TTestShape, which is why assigning a plain TComponent raises
    // "Invalid class typecast" below.
    EXPECT_EQ(GetPropInfo(&TTestShape::StaticClass(), "Partner")->PropClass,
              &TTestShape::StaticClass());
}

TEST_F(Reflection, ReadsAndWritesByName) {
    TTestShape shape(nullptr), other(nullptr);
    struct Case {
        const char* name;
        Variant written;
        Variant read;  // with enumerations and sets as names
    } cases[] = {
        {"style", "SSCIRCLE", "ssCircle"},
        {"Style", 2, "ssTriangle"},
        {"Options", "[soShadow, soRound]", "soShadow,soRound"},
        {"Options", 2, "soBorder"},
        {"Angle", "12.5", 12.5},
        {"Ratio", 0.25, 0.25},
        {"Caption", "Grüße", "Grüße"},
        {"Color", "clRed", clRed},
        {"Color", 0x123456, 0x123456},
        {"Count", "42", 42},
        {"Cursor", "crHandPoint", -21},
        {"Cursor", "-3", -3},
        {"AutoAngle", "False", false},
        {"Tag", 7.0, 7},
        {"OnClick", "ShapeClick", "ShapeClick"},
        {"Lines", "a\nb", "a\r\nb\r\n"},
        {"Partner", Variant(static_cast<TObject*>(&other)), Variant(static_cast<TObject*>(&other))},
    };
    // Every case writes to the same shape in order. Sets take either a bracketed name list or a
    // mask: mask 2 reads as "soBorder", so soBorder is bit 1. Lines "a\nb" reads back with each
    // line ended by CRLF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPropValue(&shape, c.name, c.written);
        EXPECT_EQ(GetPropValue(&shape, c.name), c.read);
    }
    // The last Style write was 2. With the third argument false, the ordinal comes back instead of
    // "ssTriangle".
    EXPECT_EQ(GetPropValue(&shape, "Style", false), Variant(2));
    EXPECT_EQ(GetOrdProp(&shape, "Options"), 2);
    EXPECT_EQ(GetEnumProp(&shape, "Style"), "ssTriangle");
    EXPECT_EQ(GetObjectProp(&shape, "Pen"), shape.Pen());
    EXPECT_TRUE(IsPublishedProp(&shape, "PEN"));
    // Data is streamed as a defined property and is not in the published table.
    EXPECT_FALSE(IsPublishedProp(&shape, "Data"));  // defined, not published
    // A sub-object without setter is assigned into.
    TTestPen red;
    red.SetColor(clRed);
    // Border has no setter, so the values of red are assigned into the shape's existing border
    // rather than replacing it.
    SetObjectProp(&shape, "Border", &red);
    EXPECT_EQ(shape.Border()->Color(), clRed);
}

TEST_F(Reflection, AccessorsOfAClassWhoseObjectPartDoesNotBeginIt) {
    TPaddedPen pen;
    struct Case {
        const char* name;
        Variant value;
    } cases[] = {{"Weight", 2.5},       {"Label", "thick"}, {"Thickness", 4},
                 {"Style", "ssCircle"}, {"Color", clRed},   {"Visible", false}};
    // If any accessor ran against the wrong address, the direct reads below would differ or the
    // padding would change: 1 + 2 + 3 must still sum to 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPropValue(&pen, c.name, c.value);
        EXPECT_EQ(GetPropValue(&pen, c.name), c.value);
    }
    EXPECT_EQ(pen.Weight(), 2.5);
    EXPECT_EQ(pen.Label(), "thick");
    EXPECT_EQ(pen.Width(), 4);
    EXPECT_EQ(pen.FStyle, ssCircle);
    EXPECT_EQ(pen.Color(), clRed);
    EXPECT_FALSE(pen.Visible());
    EXPECT_EQ(pen.FPad[0] + pen.FPad[1] + pen.FPad[2], 6);
}

TEST_F(Reflection, BadNamesAndValuesRaise) {
    TTestShape shape(nullptr);
    TComponent plain(nullptr);
    struct Case {
        const char* name;
        Variant value;
        const char* message;
    } cases[] = {
        {"Nope", 1, "Property Nope does not exist"},
        {"Style", "ssHexagon", "Invalid property element: ssHexagon"},
        {"Style", 7, "Invalid property element: 7"},
        {"Options", "[soBorder, soWavy]", "Invalid property element: soWavy"},
        {"Count", "many", "Could not convert variant of type (String) into type (Integer)"},
        {"Partner", Variant(static_cast<TObject*>(&plain)), "Invalid class typecast"},
        {"OnClick", "NoSuchHandler", "Invalid property value"},
        {"ItemCount", 3, "Property is read-only"},
    };
    // Each case must throw an Exception with exactly its message. A write that does not throw is
    // reported with the message it should have raised.
    for (const auto& c : cases) {
        try {
            SetPropValue(&shape, c.name, c.value);
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_THROW(GetPropValue(&shape, "Nope"), EPropertyError);
    // The rejected "ssHexagon" and 7 writes left Style at its starting ssRectangle.
    EXPECT_EQ(shape.Style(), ssRectangle);
}

TEST_F(Reflection, EnumerationAndSetNamesRoundTrip) {
    for (int i = 0; i < ShapeStyleNames.Count(); ++i)
        EXPECT_EQ(GetEnumValue(ShapeStyleNames, GetEnumName(ShapeStyleNames, i)), i);
    EXPECT_EQ(GetEnumValue(ShapeStyleNames, "SSTRIANGLE"), ssTriangle);
    EXPECT_EQ(GetEnumValue(ShapeStyleNames, "ssOval"), -1);
    // ShapeStyleNames has three names, so index 3 is out of range and gives an empty string, just
    // as an unknown name gives -1.
    EXPECT_EQ(GetEnumName(ShapeStyleNames, 3), "");
    // The three options give masks 0 to 7. Odd masks are written with brackets and even ones
    // without, and StringToSet must accept both; 5 sets bits 0 and 2.
    for (uint64_t mask = 0; mask < 8; ++mask)
        EXPECT_EQ(StringToSet(ShapeOptionNames, SetToString(ShapeOptionNames, mask, mask % 2)),
                  mask);
    EXPECT_EQ(SetToString(ShapeOptionNames, 5, true), "[soShadow,soRound]");
}

TEST_F(Reflection, DefaultsAndStoredRulesDecideWhatIsWritten) {
    TTestShape shape(nullptr);
    TRedShape red(nullptr);
    auto writes = [](const TObject* o, const char* name) {
        return GetPropInfo(o, name)->ShouldWrite(o);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const TObject* object;
        const char* prop;
        bool written;
    } cases[] = {
        {"at its default", [] {}, &shape, "Style", false},
        {"without a default", [] {}, &shape, "Count", true},
        {"never (stored false)", [] {}, &shape, "Name", false},
        {"set at default", [] {}, &shape, "Options", false},
        {"set changed", [&] { shape.SetOptions({}); }, &shape, "Options", true},
        {"automatic angle", [&] { shape.SetAngle(30); }, &shape, "Angle", false},
        {"manual angle", [&] { shape.SetAutoAngle(false); }, &shape, "Angle", true},
        {"manual angle of 0", [&] { shape.SetAngle(0); }, &shape, "Angle", false},
        {"visible pen", [] {}, shape.Pen(), "Visible", false},
        {"hidden pen", [&] { shape.Pen()->SetVisible(false); }, shape.Pen(), "Visible", true},
        {"hidden border", [] {}, shape.Border(), "Visible", false},
        {"visible border", [&] { shape.Border()->SetVisible(true); }, shape.Border(), "Visible",
         true},
        {"inherited default", [] {}, &shape, "Color", false},
        {"overridden default", [] {}, &red, "Color", false},
        {"back to the base default", [&] { red.SetColor(clWhite); }, &red, "Color", true},
        {"no handler", [] {}, &shape, "OnClick", false},
        {"no reference", [] {}, &shape, "Partner", false},
        {"no lines", [] {}, &shape, "Lines", false},
        {"lines", [&] { shape.Lines()->Add(""); }, &shape, "Lines", true},
    };
    // Changes accumulate on the same objects. "manual angle" writes only because AutoAngle was
    // turned off after Angle became 30, and setting Angle to 0 then stops it being written. Border
    // starts hidden, so for it, unlike Pen, being visible is what gets written.
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(writes(c.object, c.prop), c.written) << c.what << ": " << c.prop;
    }
}

TEST_F(Reflection, AssignPublishedCopiesTheWholeTable) {
    TComponent owner(nullptr);
    TTestShape source(&owner), dest(&owner);
    source.SetName("Source");
    dest.SetName("Dest");
    source.SetStyle(ssTriangle);
    source.SetOptions({});
    source.SetAngle(2.5L);
    source.SetCaption("copied");
    source.SetTag(9);
    source.Pen()->SetWidth(4);
    source.Border()->SetVisible(true);
    static_cast<TTestItem*>(source.Items()->Add())->SetValue(3);
    source.Lines()->Add("line");
    source.SetPartner(&dest);
    source.BindOnClick("ShapeClick");
    TTestPen* penBefore = dest.Pen();
    AssignPublished(&dest, &source);
    // Class-kind properties are checked by hand below. Name and method handlers are skipped
    // because they are not copied.
    for (const TPropInfo* p : GetPropList(&TTestShape::StaticClass())) {
        if (p->Kind == tkClass || p->Name == "Name" || p->Kind == tkMethod) continue;
        EXPECT_EQ(GetPropValue(&dest, *p), GetPropValue(&source, *p)) << p->Name;
    }
    EXPECT_EQ(dest.Name(), "Dest");
    EXPECT_EQ(dest.OnClickName(), "");
    // The pointer must stay the same: the pen is assigned into, not swapped.
    EXPECT_EQ(dest.Pen(), penBefore);  // assigned into, not replaced
    EXPECT_EQ(dest.Pen()->Width(), 4);
    EXPECT_TRUE(dest.Border()->Visible());
    ASSERT_EQ(dest.Items()->Count(), 1);
    EXPECT_EQ(static_cast<TTestItem*>(dest.Items()->Items(0))->Value(), 3);
}
