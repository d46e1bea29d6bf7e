// An owner that starts a sub-object's property at another value than the sub-object's class
// declares gives that value as the property's nested default: a writer leaves the property out
// at that value and writes it at any other, the class's own default included, so every value
// reads back. The outermost owner's nested default of a path counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestFamily.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

namespace {

// A shape whose pen starts 4 wide and red.
class TWideShape : public TTestShape {
    KV_DECLARE_CLASS(TWideShape, TTestShape)
public:
    explicit TWideShape(TComponent* owner) : TTestShape(owner) {
        Pen()->SetWidth(4);
        Pen()->SetColor(clRed);
    }
    static void Publish(TPublisher<TWideShape>& p) {
        NestedDefault(p, "Pen", "Width", 4);
        NestedDefault(p, "Pen", "Color", clRed);
    }
};

// Its pen starts 6 wide: its own nested default takes the place of the parent's.
class TWiderShape : public TWideShape {
    KV_DECLARE_CLASS(TWiderShape, TWideShape)
public:
    explicit TWiderShape(TComponent* owner) : TWideShape(owner) { Pen()->SetWidth(6); }
    static void Publish(TPublisher<TWiderShape>& p) { NestedDefault(p, "Pen", "Width", 6); }
};

std::string Text(TComponent& c) {
    TMemoryStream binary, text;
    WriteComponentToStream(binary, &c);
    binary.SetPosition(0);
    ObjectBinaryToText(binary, text);
    return std::string(text.Memory(), size_t(text.Size()));
}

template <class T>
std::unique_ptr<T> ReadBack(T& original) {
    TMemoryStream binary;
    WriteComponentToStream(binary, &original);
    binary.SetPosition(0);
    return std::unique_ptr<T>(As<T>(ReadComponentFromStream(binary)));
}

class NestedDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClasses({&TWideShape::StaticClass(), &TWiderShape::StaticClass()});
    }
    static void TearDownTestSuite() {
        UnRegisterClasses({&TWideShape::StaticClass(), &TWiderShape::StaticClass()});
    }
};

TEST_F(NestedDefaultsTest, AValueIsLeftOutOnlyAtItsOwnersStartingValue) {
    struct Case {
        int width;
        bool written;
    };
    for (const Case& c : {Case{4, false}, Case{1, true}, Case{7, true}}) {
        TWideShape shape(nullptr);
        shape.SetName("Shape");
        shape.Pen()->SetWidth(c.width);
        const std::string text = Text(shape);
        EXPECT_EQ(text.find("Pen.Width") != std::string::npos, c.written) << c.width << text;
        EXPECT_EQ(text.find("Pen.Color"), std::string::npos) << text;
        EXPECT_EQ(ReadBack(shape)->Pen()->Width(), c.width);
    }
    // The class's own default is written where the owner starts elsewhere, and reads back.
    TWideShape black(nullptr);
    black.SetName("Shape");
    black.Pen()->SetColor(clBlack);
    EXPECT_NE(Text(black).find("Pen.Color"), std::string::npos) << Text(black);
    EXPECT_EQ(ReadBack(black)->Pen()->Color(), clBlack);
    // A plain shape keeps the declared defaults: its pen of width 1 writes nothing.
    TTestShape plain(nullptr);
    plain.SetName("Shape");
    EXPECT_EQ(Text(plain).find("Pen."), std::string::npos) << Text(plain);
}

TEST_F(NestedDefaultsTest, ADerivedOwnerRedeclaresTheStartingValue) {
    for (int width : {6, 4, 1}) {
        TWiderShape shape(nullptr);
        shape.SetName("Shape");
        shape.Pen()->SetWidth(width);
        EXPECT_EQ(Text(shape).find("Pen.Width") != std::string::npos, width != 6) << width;
        EXPECT_EQ(ReadBack(shape)->Pen()->Width(), width);
    }
}

}  // namespace
