// Field values: conversions, limits, required and read-only fields, texts and handlers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/platform/db/DataSetFixtures.h"

namespace {

// One field of each kind in a single client dataset. The constructor leaves one appended record,
// so every field starts null and can be written without first calling Edit or Insert.
struct TAllKinds {
    TClientDataSet ds;
    // The size 5 makes text longer than five characters get cut, as the "abcdefg" case shows.
    TStringField* S = ds.AddField<TStringField>("S", 5);
    TSmallintField* I16 = ds.AddField<TSmallintField>("I16");
    TIntegerField* I32 = ds.AddField<TIntegerField>("I32");
    TFloatField* F = ds.AddField<TFloatField>("F");
    TDateTimeField* D = ds.AddField<TDateTimeField>("D");
    TMemoField* M = ds.AddField<TMemoField>("M");
    TAllKinds() {
        // CreateDataSet has to come before Append. Writing needs the insert or edit state that
        // Append provides, as the edit-mode test below shows.
        ds.CreateDataSet();
        ds.Append();
    }
};

}  // namespace

TEST(Field, ValuesConvertBetweenKinds) {
    // The expected texts, such as "2.5" and "12/31/1899 12:00:00", assume the default
    // TFormatSettings, so they are pinned for this test.
    TFormatSettingsGuard pinned{TFormatSettings{}};
    TAllKinds k;
    struct Case {
        TField* field;
        std::string assigned;
        std::string asString;
        double asFloat;
        int32_t asInteger;
    } cases[] = {
        {k.S, "42", "42", 42, 42},
        {k.S, "abcdefg", "abcde", 0, 0},  // cut to 5 characters; numbers not read below
        {k.I16, "-32768", "-32768", -32768, -32768},
        {k.I32, " 7 ", "7", 7, 7},
        {k.F, "2.5", "2.5", 2.5, 2},  // halves to even
        {k.F, "3.5", "3.5", 3.5, 4},
        {k.D, "1.5", "12/31/1899 12:00:00", 1.5, 2},
        {k.M, "line1\r\nline2", "line1\r\nline2", 0, 0},
    };
    // Rows with asFloat 0 read back only as text, which is how the cut string and the memo skip
    // the number checks. For the date, 1.5 means noon on the day after the zero date. Its integer
    // is 2 because halves round to even, as they do for 2.5 → 2.
    for (const Case& c : cases) {
        c.field->SetAsString(c.assigned);
        EXPECT_EQ(c.field->AsString(), c.asString) << c.field->FieldName() << " = " << c.assigned;
        if (c.asFloat != 0) {
            EXPECT_EQ(c.field->AsFloat(), c.asFloat) << c.field->FieldName();
            EXPECT_EQ(c.field->AsInteger(), c.asInteger) << c.field->FieldName();
        }
    }
    // Empty text clears a number; null reads as empty text and zero.
    k.F->SetAsString("");
    // An empty text makes a number field null rather than zero.
    EXPECT_TRUE(k.F->IsNull());
    EXPECT_EQ(k.F->AsString(), "");
    EXPECT_EQ(k.F->AsFloat(), 0);
    // An integer field refuses a fraction with EConvertError instead of rounding it.
    EXPECT_THROW(k.I32->SetAsString("1.5"), EConvertError);
    // Text past the double's range is refused as "abc" is, with the same message; below it, zero.
    k.F->SetAsFloat(2);
    for (const char* text : {"abc", "1e400", "-1e400", "NaN", "INF"}) {
        try {
            k.F->SetAsString(text);
            ADD_FAILURE() << text << " was taken";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text +
                                       "' is not a valid floating point value for field 'F'");
        }
        EXPECT_EQ(k.F->AsFloat(), 2) << text;
    }
    // Underflow is not refused: 1e-400 is stored as 0.
    k.F->SetAsString("1e-400");
    EXPECT_EQ(k.F->AsFloat(), 0);
    // A text the string field cannot store throws, while the euro sign alone is accepted.
    EXPECT_THROW(k.S->SetAsString("\xE2\x82\xAC\xE4\xB8\x80"), EConvertError) << "not storable";
    k.S->SetAsString("\xE2\x82\xAC");  // the euro sign has a byte of its own
    EXPECT_EQ(k.S->AsString(), "\xE2\x82\xAC");
}

TEST(Field, LimitsRefuseOnAssignmentAndNameTheField) {
    TAllKinds k;
    // When a display label is set, range messages name the field by it rather than by 'F'.
    k.F->SetDisplayLabel("Emissivity");
    k.F->SetMinValue(0);
    k.F->SetMaxValue(1);
    k.F->SetAsFloat(0.25);
    try {
        k.F->SetAsFloat(1.5);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(),
                  "1.5 is not a valid value for field 'Emissivity'. The allowed range is 0 to 1");
    }
    EXPECT_EQ(k.F->AsFloat(), 0.25) << "a refused value is not kept";
    // Limits are checked for text as well: "-0.1" is below the minimum of 0.
    EXPECT_THROW(k.F->SetAsString("-0.1"), ERangeError);
    // NaN through SetAsFloat fails the range check with ERangeError, whereas "NaN" as text fails
    // conversion with EConvertError.
    EXPECT_THROW(k.F->SetAsFloat(std::nan("")), ERangeError);
    // Smallint and integer fields refuse values past their own type's range even with no limits
    // set: 32767 is kept, while 32768 and -32769 throw.
    struct Case {
        TField* field;
        double value;
        bool refused;
    } cases[] = {{k.I16, 32767, false},
                 {k.I16, 32768, true},
                 {k.I16, -32769, true},
                 {k.I32, 2147483647.0, false},
                 {k.I32, 2147483648.0, true}};
    for (const Case& c : cases) {
        if (c.refused)
            EXPECT_THROW(c.field->SetAsFloat(c.value), ERangeError) << c.value;
        else
            EXPECT_NO_THROW(c.field->SetAsFloat(c.value)) << c.value;
    }
    // With limits 1 to 3 set, the integer 0 is refused just as floats are.
    k.I32->SetMinValue(1);
    k.I32->SetMaxValue(3);
    EXPECT_THROW(k.I32->SetAsInteger(0), ERangeError);
}

TEST(Field, DisplayAndEditTexts) {
    TFormatSettingsGuard pinned{TFormatSettings{}};
    TAllKinds k;
    k.F->SetAsFloat(1234.56789);
    EXPECT_EQ(k.F->DisplayText(), "1234.56789");
    // Precision counts significant digits, so 1234.56789 at 4 digits becomes 1235.
    k.F->SetPrecision(4);
    EXPECT_EQ(k.F->Text(), "1235") << "precision governs the plain texts";
    // The display format changes only DisplayText. Text still follows the precision, as the next
    // two checks show.
    k.F->SetDisplayFormat("###,###,###");
    EXPECT_EQ(k.F->DisplayText(), "1,235");
    EXPECT_EQ(k.F->Text(), "1235");
    k.I32->SetAsInteger(5);
    // The format "000" pads to three digits: 5 becomes "005".
    k.I32->SetDisplayFormat("000");
    EXPECT_EQ(k.I32->DisplayText(), "005");
    k.D->SetAsDateTime(45000.5);
    k.D->SetDisplayFormat("mm/dd/yyyy hh:nn:ss");
    EXPECT_EQ(k.D->DisplayText(), "03/15/2023 12:00:00");
    k.F->Clear();
    EXPECT_EQ(k.F->DisplayText(), "");
}

TEST(Field, DateTimeTakesBackItsOwnTexts) {
    TFormatSettingsGuard pinned{TFormatSettings{}};
    TAllKinds k;
    k.D->SetDisplayFormat("mm/dd/yyyy hh:nn:ss");  // the databases' grid format
    const double stamps[] = {EncodeDate(2025, 12, 10) + EncodeTime(6, 0, 0, 0),
                             EncodeDate(2026, 3, 5),  // midnight: the plain text has no time
                             -1 - EncodeTime(18, 30, 15, 0)};  // 12/29/1899 18:30:15
    for (const double stamp : stamps) {
        k.D->SetAsDateTime(stamp);
        // All three texts are gathered before the field is reset, because reading them after
        // SetAsDateTime(0) would give the zero's texts.
        const std::string texts[] = {k.D->AsString(), k.D->DisplayText(), k.D->Text()};
        for (const std::string& text : texts) {
            // Each parse starts from 0, so a match proves that SetText changed the value.
            k.D->SetAsDateTime(0);
            k.D->SetText(text);
            EXPECT_DOUBLE_EQ(k.D->AsDateTime(), stamp) << text;
        }
    }
    try {
        // Day 32 is refused. With no display label set, the message names the field by its name
        // 'D'.
        k.D->SetAsString("12/32/2025 06:00:00");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(),
                  "'12/32/2025 06:00:00' is not a valid date and time value for field 'D'");
    }
    EXPECT_DOUBLE_EQ(k.D->AsDateTime(), stamps[2]) << "a refused text is not kept";
}

TEST(Field, WritingNeedsEditStateAndAWritableField) {
    TNamesTable t;
    t.Add("a");
    try {
        // After Add the dataset is in neither edit nor insert mode, so the write throws.
        t.Name->SetAsString("b");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Dataset not in edit or insert mode");
    }
    t.ds.Edit();
    t.Value->SetReadOnly(true);
    EXPECT_THROW(t.Value->SetAsFloat(1), EDatabaseError);
    // A cleared Name makes Post throw. The dataset stays in dsEdit, so the record can still be
    // corrected.
    t.Name->Clear();
    EXPECT_THROW(t.ds.Post(), EDatabaseError);
    EXPECT_EQ(t.ds.State(), dsEdit);
}

TEST(Field, ValidateMayRefuseAndChangeMayWriteSiblings) {
    TNamesTable t;
    t.Value->OnValidate = [&](TField* f) {
        if (f->AsFloat() < 0) throw EDatabaseError("negative");
    };
    // OnChange runs after the value is kept and can write other fields: 4 gives a Stamp of 8.
    t.Value->OnChange = [&](TField* f) { t.Stamp->SetAsDateTime(f->AsFloat() * 2); };
    t.ds.Insert();
    t.Value->SetAsFloat(4);
    EXPECT_EQ(t.Stamp->AsDateTime(), 8);
    // OnValidate throws before the value is kept. Value therefore stays 4, and OnChange does not
    // run, so Stamp stays 8.
    EXPECT_THROW(t.Value->SetAsFloat(-1), EDatabaseError);
    EXPECT_EQ(t.Value->AsFloat(), 4);
    EXPECT_EQ(t.Stamp->AsDateTime(), 8);
}

TEST(Field, IndexMovesTheFieldInTheList) {
    TNamesTable t;
    EXPECT_EQ(t.Value->Index(), 2);
    // Moving Value to index 0 shifts Name from 0 to 1.
    t.Value->SetIndex(0);
    EXPECT_EQ(t.ds.Fields(0), t.Value);
    EXPECT_EQ(t.Name->Index(), 1);
    // Data follows the field objects and not their positions, so Add still fills NAME.
    t.Add("kept");
    EXPECT_EQ(t.ds.FieldByName("NAME")->AsString(), "kept") << "columns stay where they were";
}

TEST(Field, VariantValuesByKind) {
    TAllKinds k;
    // A new record's float is null, and so is its variant.
    EXPECT_TRUE(k.F->AsVariant().IsNull());
    struct Case {
        TField* field;
        Variant assigned;
        TVarType readBack;
        std::string text;
    } cases[] = {
        {k.F, Variant(std::string("2.5")), varDouble, "2.5"},
        {k.I32, Variant(7.0), varInt64, "7"},
        {k.D, Variant::FromDate(2.0), varDate, ""},  // its text is the runtime's business
        {k.S, Variant(12), varString, "12"},
    };
    // A string variant becomes a double, 7.0 reads back as varInt64 from an integer field, and 12
    // reads back as text from a string field. The date's text is left unchecked.
    for (const Case& c : cases) {
        c.field->SetAsVariant(c.assigned);
        EXPECT_EQ(c.field->AsVariant().VarType(), c.readBack) << c.field->FieldName();
        if (!c.text.empty()) {
            EXPECT_EQ(c.field->AsVariant().AsString(), c.text) << c.field->FieldName();
        }
    }
    // A null variant clears the field.
    k.F->SetAsVariant(Variant::Null());
    EXPECT_TRUE(k.F->IsNull());
}
