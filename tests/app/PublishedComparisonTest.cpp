// The property-by-property comparison that the end-to-end check of the registered classes relies
// on, tried on a small class of its own: a setting that the writer leaves out must show as a
// difference named by its path, and a faithful round trip must show none.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "tests/app/PublishedComparison.h"

namespace {

// Color defaults to 0, so a colour that is never written reads back as 0.
class TComparedPen : public TPersistent {
    KV_DECLARE_CLASS(TComparedPen, TPersistent)
public:
    int Color() const { return FColor; }
    void SetColor(int v) { FColor = v; }
    static void Publish(TPublisher<TComparedPen>& p) {
        p.Integer("Color", &TComparedPen::Color, &TComparedPen::SetColor).Default(0);
    }

private:
    int FColor = 0;
};

class TComparedPart : public TComponent {
    KV_DECLARE_CLASS(TComparedPart, TComponent)
public:
    explicit TComparedPart(TComponent* owner) : TComponent(owner) {}
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    TComparedPen* Pen() const { return FPen.get(); }
    static void Publish(TPublisher<TComparedPart>& p) {
        p.Integer("Width", &TComparedPart::Width, &TComparedPart::SetWidth).Default(1);
        // Published with only a getter: the reader fills the pen the part already owns.
        p.Object("Pen", &TComparedPart::Pen);
    }

private:
    int FWidth = 1;
    std::unique_ptr<TComparedPen> FPen = std::make_unique<TComparedPen>();
};

// The same part with a writer that leaves its pen's colour out.
class TPenLosingPart : public TComparedPart {
    KV_DECLARE_CLASS(TPenLosingPart, TComparedPart)
public:
    using TComparedPart::TComparedPart;
    // The pen is not written, yet the walk still lists it, since it ignores the stored rule.
    static void Publish(TPublisher<TPenLosingPart>& p) { p.Inherited("Pen").Stored(false); }
};

template <class T>
std::unique_ptr<T> ThroughStream(T& original) {
    TMemoryStream s;
    WriteComponentToStream(s, &original);
    s.SetPosition(0);
    // The reader creates the component by its class, so the class must be registered, as the
    // fixture does.
    return std::unique_ptr<T>(As<T>(ReadComponentFromStream(s)));
}

struct PublishedComparisonTest : ::testing::Test {
    PublishedComparisonTest() {
        // Both classes are registered only for the life of each test and are unregistered in the
        // destructor.
        RegisterClasses({&TComparedPart::StaticClass(), &TPenLosingPart::StaticClass()});
    }
    ~PublishedComparisonTest() override {
        UnRegisterClasses({&TComparedPart::StaticClass(), &TPenLosingPart::StaticClass()});
    }
    template <class T>
    static void Dress(T& part) {
        part.SetName("Part1");
        part.SetWidth(5);
        part.Pen()->SetColor(7);
    }
};

TEST_F(PublishedComparisonTest, AFaithfulRoundTripShowsNoDifference) {
    TComparedPart part(nullptr);
    Dress(part);
    const auto copy = ThroughStream(part);
    ExpectSamePublished(part, *copy, "Part1");
}

TEST_F(PublishedComparisonTest, ASettingTheWriterLeavesOutFailsTheCheckByItsPath) {
    TPenLosingPart part(nullptr);
    Dress(part);
    const auto copy = ThroughStream(part);
    EXPECT_NONFATAL_FAILURE(ExpectSamePublished(part, *copy, "Part1"),
                            "Part1.Pen.Color: 7 read back as 0");
    const auto differences = PublishedDifferences(part, *copy, "Part1");
    ASSERT_EQ(differences.size(), 1u) << DifferencesText(differences);
    EXPECT_EQ(differences[0].Path, "Part1.Pen.Color");
}

}  // namespace
