// A setting whose default its owner gives (a pen that one owner hides) is written where it differs
// from what a new owner of the same class holds, however the owner's constructor set it: through
// the setting's own setter (leaving the pen's kept default at "shown") as well as through the
// setter of the default. Every value then reads back, the owner's starting value included, in a
// sub-object and in a collection's items.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

namespace {

class TKeptPen : public TPersistent {
    KV_DECLARE_CLASS(TKeptPen, TPersistent)
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    void SetDefaultVisible(bool value) { FVisible = FDefaultVisible = value; }
    static void Publish(TPublisher<TKeptPen>& p) {
        p.Boolean("Visible", &TKeptPen::Visible, &TKeptPen::SetVisible)
            .Stored([](const TKeptPen& pen) { return pen.FVisible != pen.FDefaultVisible; })
            .OwnerDefault();
    }

private:
    bool FVisible = true;
    bool FDefaultVisible = true;
};

// An item whose pen starts hidden through the pen's own setter.
class TPenItem : public TCollectionItem {
    KV_DECLARE_CLASS(TPenItem, TCollectionItem)
public:
    explicit TPenItem(TCollection* collection) : TCollectionItem(collection) {
        FPen.SetVisible(false);
    }
    TKeptPen* Pen() const { return &FPen; }
    static void Publish(TPublisher<TPenItem>& p) { p.Object("Pen", &TPenItem::Pen); }

private:
    mutable TKeptPen FPen;
};

// Hides one pen through its setter and the other through the setter of its default.
class TPenOwner : public TComponent {
    KV_DECLARE_CLASS(TPenOwner, TComponent)
public:
    explicit TPenOwner(TComponent* owner)
        : TComponent(owner),
          FItems(std::make_unique<TOwnedCollection>(this, &TPenItem::StaticClass())) {
        FBySetter.SetVisible(false);
        FByDefault.SetDefaultVisible(false);
    }
    TKeptPen* BySetter() const { return &FBySetter; }
    TKeptPen* ByDefault() const { return &FByDefault; }
    TOwnedCollection* Items() const { return FItems.get(); }
    static void Publish(TPublisher<TPenOwner>& p) {
        p.Object("BySetter", &TPenOwner::BySetter);
        p.Object("ByDefault", &TPenOwner::ByDefault);
        p.Object("Items", &TPenOwner::Items);
    }

private:
    mutable TKeptPen FBySetter, FByDefault;
    std::unique_ptr<TOwnedCollection> FItems;
};

std::unique_ptr<TPenOwner> ReadBack(TPenOwner& original) {
    TMemoryStream binary;
    WriteComponentToStream(binary, &original);
    binary.SetPosition(0);
    return std::unique_ptr<TPenOwner>(As<TPenOwner>(ReadComponentFromStream(binary)));
}

std::string Text(TPenOwner& owner) {
    TMemoryStream binary, text;
    WriteComponentToStream(binary, &owner);
    binary.SetPosition(0);
    ObjectBinaryToText(binary, text);
    return std::string(text.Memory(), size_t(text.Size()));
}

class OwnerDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClasses({&TPenOwner::StaticClass(), &TPenItem::StaticClass()});
    }
    static void TearDownTestSuite() {
        UnRegisterClasses({&TPenOwner::StaticClass(), &TPenItem::StaticClass()});
    }
};

TEST_F(OwnerDefaultsTest, EveryVisibilityReadsBackAndTheStartingOneIsLeftOut) {
    for (const bool visible : {false, true}) {
        TPenOwner owner(nullptr);
        owner.SetName("Owner");
        owner.Items()->Add();
        owner.Items()->Add();
        owner.BySetter()->SetVisible(visible);
        owner.ByDefault()->SetVisible(visible);
        static_cast<TPenItem*>(owner.Items()->Items(1))->Pen()->SetVisible(visible);
        const auto copy = ReadBack(owner);
        EXPECT_EQ(copy->BySetter()->Visible(), visible);
        EXPECT_EQ(copy->ByDefault()->Visible(), visible);
        ASSERT_EQ(copy->Items()->Count(), 2);
        EXPECT_FALSE(static_cast<TPenItem*>(copy->Items()->Items(0))->Pen()->Visible());
        EXPECT_EQ(static_cast<TPenItem*>(copy->Items()->Items(1))->Pen()->Visible(), visible);
        // At the starting value nothing is written.
        const std::string text = Text(owner);
        EXPECT_EQ(text.find("BySetter.Visible") != std::string::npos, visible) << text;
        EXPECT_EQ(text.find("ByDefault.Visible") != std::string::npos, visible) << text;
        EXPECT_EQ(text.find("Pen.Visible") != std::string::npos, visible) << text;
    }
}

}  // namespace
