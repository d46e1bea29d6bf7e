/*
 * Implements the test family's reflection and streaming hooks. Each class publishes its properties
 * through a TPublisher, where defaults and stored predicates decide which values are skipped.
 * TTestShape and TTestBox add raw binary properties through DefineProperties, and TTestBox nests a
 * whole component stream inside its own. Partners are linked by free notification, so a freed
 * partner clears the pointer. RegisterTestFamily registers the four classes and installs the
 * colour-name hooks, so it has to run before any of them are streamed.
 */
#include "TestFamily.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

const TEnumInfo ShapeStyleNames{"ssRectangle", "ssCircle", "ssTriangle"};
const TEnumInfo ShapeOptionNames{"soShadow", "soBorder", "soRound"};

// Copies only from another TTestPen, and does so through its published properties. Any other
// source is passed on to TPersistent::Assign.
void TTestPen::Assign(const TPersistent* source) {
    if (Is<TTestPen>(source)) {
        AssignPublished(this, source);
        return;
    }
    TPersistent::Assign(source);
}

void TTestPen::Publish(TPublisher<TTestPen>& p) {
    p.Color("Color", &TTestPen::Color, &TTestPen::SetColor).Default(clBlack);
    p.Integer("Width", &TTestPen::Width, &TTestPen::SetWidth).Default(1);
    // Visible has no fixed default. IsVisibleStored compares it with the value given to the
    // constructor, so the border pen, built with false, stores Visible only after it is made
    // visible.
    p.Boolean("Visible", &TTestPen::Visible, &TTestPen::SetVisible)
        .Stored(&TTestPen::IsVisibleStored);
}

void TTestItem::Assign(const TPersistent* source) {
    if (Is<TTestItem>(source)) {
        AssignPublished(this, source);
        return;
    }
    TCollectionItem::Assign(source);
}

void TTestItem::Publish(TPublisher<TTestItem>& p) {
    p.Float("Value", &TTestItem::Value, &TTestItem::SetValue);
    p.String("Caption", &TTestItem::Caption, &TTestItem::SetCaption);
}

// FBorder is built hidden. FItems is owned by this shape and makes TTestItem entries.
TTestShape::TTestShape(TComponent* owner)
    : TComponent(owner),
      FPen(std::make_unique<TTestPen>()),
      FBorder(std::make_unique<TTestPen>(false)),
      FItems(std::make_unique<TOwnedCollection>(this, &TTestItem::StaticClass())),
      FLines(std::make_unique<TStringList>()) {}

TTestShape::~TTestShape() = default;

// Moves the free-notification link: the old partner stops notifying, and the new one will notify
// this shape when freed so Notification can clear FPartner. Passing nullptr just drops the link.
void TTestShape::SetPartner(TTestShape* v) {
    if (FPartner) FPartner->RemoveFreeNotification(this);
    FPartner = v;
    if (FPartner) FPartner->FreeNotification(this);
}

bool TTestShape::BindOnClick(const std::string& name) {
    // Only "ShapeClick" binds, and an empty name unbinds. Any other name returns false and leaves
    // FOnClick unchanged.
    if (name != "ShapeClick" && !name.empty()) return false;
    FOnClick = name;
    return true;
}

TTestBox::~TTestBox() = default;

void TTestBox::TFree::operator()(TComponent* c) const { TObject::Free(c); }

// Takes ownership; reset frees any previous inner component through TFree.
void TTestBox::SetInner(TComponent* inner) { FInner.reset(inner); }

void TTestBox::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    // Inner is stored only while a component is set. Reading it replaces, and so frees, any
    // current inner component.
    filer.DefineBinaryProperty(
        "Inner", [this](TStream& s) { SetInner(ReadComponentFromStream(s)); },
        [this](TStream& s) { WriteComponentToStream(s, FInner.get()); }, FInner != nullptr);
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& s) {
            // The property's stream holds just the bytes, so its size is the byte count. An empty
            // stream leaves Data empty and skips the read.
            Data.resize(size_t(s.Size()));
            if (!Data.empty()) s.ReadBuffer(Data.data(), int64_t(Data.size()));
        },
        [this](TStream& s) { s.WriteBuffer(Data.data(), int64_t(Data.size())); }, !Data.empty());
}

void TTestBox::Loaded() {
    TComponent::Loaded();
    // OnLoaded is static and shared by every box. It runs after the base Loaded has finished.
    if (OnLoaded) OnLoaded(*this);
}

namespace {

// Knows two cursor values. Any other value returns false and leaves ident untouched.
bool CursorToIdent(int64_t value, std::string& ident) {
    if (value == 0)
        ident = "crDefault";
    else if (value == -21)
        ident = "crHandPoint";
    else
        return false;
    return true;
}

bool IdentToCursor(std::string_view ident, int64_t& value) {
    if (ident == "crDefault")
        value = 0;
    else if (ident == "crHandPoint")
        value = -21;
    else
        return false;
    return true;
}

const TIdentConverter CursorIdents{CursorToIdent, IdentToCursor};

}  // namespace

void TTestShape::Publish(TPublisher<TTestShape>& p) {
    p.Enumeration("Style", ShapeStyleNames, &TTestShape::Style, &TTestShape::SetStyle)
        .Default(ssRectangle);
    p.Set("Options", ShapeOptionNames, &TTestShape::Options, &TTestShape::SetOptions)
        .Default(TShapeOptions{soBorder});
    p.Boolean("AutoAngle", &TTestShape::AutoAngle, &TTestShape::SetAutoAngle).Default(true);
    // Angle has no default and is skipped while AutoAngle is on, so only a manual angle is
    // written.
    p.Float("Angle", &TTestShape::Angle, &TTestShape::SetAngle).Stored([](const TTestShape& s) {
        return !s.AutoAngle();
    });
    p.Float("Ratio", &TTestShape::Ratio, &TTestShape::SetRatio).Default(1);
    p.String("Caption", &TTestShape::Caption, &TTestShape::SetCaption);
    p.Color("Color", &TTestShape::Color, &TTestShape::SetColor).Default(clWhite);
    // Cursor 0 is the default, and values go through CursorIdents, so -21 is written as
    // crHandPoint.
    p.Integer("Cursor", &TTestShape::Cursor, &TTestShape::SetCursor)
        .Default(0)
        .Idents(CursorIdents);
    p.Integer("Count", &TTestShape::Count, &TTestShape::SetCount);  // no default: always written
    p.Integer("ItemCount", [](const TTestShape& s) { return s.Items()->Count(); });  // read-only
    p.Object("Pen", &TTestShape::Pen, &TTestShape::SetPen);
    p.Object("Border", &TTestShape::Border);
    p.Object("Items", &TTestShape::Items);
    p.Strings("Lines", &TTestShape::Lines);
    p.Component("Partner", &TTestShape::Partner, &TTestShape::SetPartner);
    p.Method("OnClick", &TTestShape::OnClickName, &TTestShape::BindOnClick);
}

void TTestShape::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& s) {
            Data.resize(size_t(s.Size()));
            if (!Data.empty()) s.ReadBuffer(Data.data(), int64_t(Data.size()));
        },
        [this](TStream& s) { s.WriteBuffer(Data.data(), int64_t(Data.size())); }, !Data.empty());
}

// Passes on only owned components that are TTestShape, in ownership order. The root argument is
// ignored.
void TTestShape::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) {
    for (int i = 0; i < ComponentCount(); ++i)
        if (Is<TTestShape>(Components(i))) proc(Components(i));
}

void TTestShape::Notification(TComponent* component, TOperation operation) {
    // Clears FPartner before the base handler runs, so a freed partner is not left pointed to.
    if (operation == opRemove && component == FPartner) FPartner = nullptr;
    TComponent::Notification(component, operation);
}

void TTestShape::Loaded() {
    TComponent::Loaded();
    // Runs after the base Loaded. PartnerSeenInLoaded records whether the partner reference was
    // already resolved when Loaded ran.
    ++LoadedCalls;
    PartnerSeenInLoaded = FPartner != nullptr;
}

namespace {

struct TColorName {
    int64_t color;
    const char* name;
} const kColorNames[] = {{clBlack, "clBlack"}, {clRed, "clRed"}, {clWhite, "clWhite"}};

// Linear search of the three-entry table; a colour not in it returns false.
bool TestColorToIdent(int64_t color, std::string& ident) {
    for (const auto& c : kColorNames)
        if (c.color == color) {
            ident = c.name;
            return true;
        }
    return false;
}

// Exact, case-sensitive match on the name; an unknown name leaves color unchanged and returns
// false.
bool TestIdentToColor(std::string_view ident, int64_t& color) {
    for (const auto& c : kColorNames)
        if (ident == c.name) {
            color = c.color;
            return true;
        }
    return false;
}

}  // namespace

void RegisterTestFamily() {
    RegisterClasses({&TTestShape::StaticClass(), &TTestItem::StaticClass(),
                     &TTestPen::StaticClass(), &TTestBox::StaticClass()});
    SetColorIdentHooks(TestColorToIdent, TestIdentToColor);
}
