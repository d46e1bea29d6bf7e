/*
 * Keeps one registry for the process: the known format names, and for each registered picture
 * class how its pictures are saved, loaded or put. Text goes straight to the toolkit's clipboard,
 * and each registered format travels under a private type made from its name. Assign and
 * GetGraphic look up the registration of the nearest class in the picture's ancestry, and fall
 * back to a plain image for a bitmap. "Bitmap" and "Metafile" are known from the start, and the
 * metafile entry brings its own Put.
 */
#include "platform/ui/Clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/classes/Object.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/graphics/Metafile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"

namespace {
struct TRegisteredGraphic {
    std::string Name;
    TClipboardGraphicFormat Format;
};

// A metafile goes as its file, in its own kind, with the drawing played onto a white image
// beside it, so that a program that knows no metafile can paste the picture.
void PutMetafile(TGraphic& graphic) {
    // Only the metafile registration calls this, and GraphicFormatOf picks it only for a TMetafile
    // or a descendant, so the cast holds.
    auto& metafile = static_cast<TMetafile&>(graphic);
    // An empty metafile leaves the clipboard empty rather than putting an empty file.
    if (metafile.Empty()) {
        Clipboard()->Clear();
        return;
    }
    TMemoryStream file;
    metafile.SaveToStream(file);
    // A metafile may declare any size: the image keeps its proportions within the raster limit.
    const TSize size = BoundedRasterSize(metafile.Width(), metafile.Height());
    // The bounded size may come out as zero; the image is still at least 1 by 1.
    TBitmap image(std::max(1, size.cx), std::max(1, size.cy));
    const TRect whole = Rect(0, 0, image.Width(), image.Height());
    // Filled white first, so that parts the drawing leaves untouched paste as white.
    image.Canvas()->Brush()->SetColor(clWhite);
    image.Canvas()->FillRect(whole);
    image.Canvas()->StretchDraw(whole, &metafile);
    // The three-argument SetAsBytes reports a missing or refusing clipboard as false; here that
    // becomes an exception.
    if (!Clipboard()->SetAsBytes(SClipboardMetafileFormat,
                                 std::string(file.Memory(), size_t(file.Size())), &image))
        throw Exception(SClipboardNotTaken);
}

TClipboardGraphicFormat MetafileFormat() {
    return {&TMetafile::StaticClass(),
            [](TGraphic& graphic, TStream& data) {
                // False tells Assign there is nothing to put, and Assign has already cleared the
                // clipboard.
                if (graphic.Empty()) return false;
                graphic.SaveToStream(data);
                return true;
            },
            [](TGraphic& graphic, TStream& data) { graphic.LoadFromStream(data); }, PutMetafile};
}

struct TFormats {
    // Bitmaps are named here but have no entry in Graphics: Assign and GetGraphic treat them on
    // their own.
    std::set<std::string> Names{SClipboardBitmapFormat, SClipboardMetafileFormat};
    std::vector<TRegisteredGraphic> Graphics{{SClipboardMetafileFormat, MetafileFormat()}};
};

TFormats& Formats() {
    // Built on first use, so a registration made during static initialisation elsewhere still
    // finds it ready.
    static TFormats formats;
    return formats;
}

// Our formats travel under a private type carrying the (escaped) name.
QString MimeTypeOf(const std::string& name) {
    // Percent-encoding keeps any name valid inside the type, e.g. "My Fmt" becomes
    // "application/x-kv-clip.My%20Fmt".
    return "application/x-kv-clip." +
           QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(name)));
}

void RequireFormat(const std::string& name) {
    // "Bitmap" is refused for raw bytes because it travels as image data, not under a private
    // type.
    if (!IsClipboardFormat(name) || name == SClipboardBitmapFormat)
        throw Exception(SUnsupportedClipboardFormat);
}

// The registration of the nearest class of the picture's ancestry.
const TRegisteredGraphic* GraphicFormatOf(const TGraphic& graphic) {
    // For each class, starting at the picture's own and going up, every registration is checked,
    // so a descendant's registration wins over its ancestor's.
    for (TClass c = &graphic.ClassType(); c; c = c->ClassParent())
        for (const TRegisteredGraphic& g : Formats().Graphics)
            if (g.Format.GraphicClass == c) return &g;
    return nullptr;
}

const QMimeData* Data() { return QGuiApplication::clipboard()->mimeData(); }
}  // namespace

void RegisterClipboardFormat(const std::string& name) { Formats().Names.insert(name); }

bool IsClipboardFormat(const std::string& name) { return Formats().Names.count(name) > 0; }

void RegisterClipboardGraphic(const std::string& name, TClipboardGraphicFormat format) {
    RegisterClipboardFormat(name);
    // Keeps one entry per class; the name of the replaced entry stays in Names.
    UnregisterClipboardGraphic(format.GraphicClass);
    Formats().Graphics.push_back({name, std::move(format)});
}

void UnregisterClipboardGraphic(const TClassInfo* graphicClass) {
    std::erase_if(Formats().Graphics, [graphicClass](const TRegisteredGraphic& g) {
        return g.Format.GraphicClass == graphicClass;
    });
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

std::string TClipboard::AsText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string& value) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(value));
}

bool TClipboard::HasText() const {
    const QMimeData* data = Data();
    return data && data->hasText();
}

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

bool TClipboard::HasFormat(const std::string& name) const {
    const QMimeData* data = Data();
    if (!data || !IsClipboardFormat(name)) return false;
    // A bitmap is tested through the image data, any other name through its private type.
    if (name == SClipboardBitmapFormat) return data->hasImage();
    return data->hasFormat(MimeTypeOf(name));
}

std::string TClipboard::AsBytes(const std::string& name) const {
    RequireFormat(name);
    const QMimeData* data = Data();
    if (!data) return {};
    return data->data(MimeTypeOf(name)).toStdString();
}

void TClipboard::SetAsBytes(const std::string& name, const std::string& bytes) {
    RequireFormat(name);
    // The toolkit's clipboard takes ownership of the data handed to it.
    auto* data = new QMimeData;
    data->setData(MimeTypeOf(name), QByteArray(bytes.data(), qsizetype(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool TClipboard::SetAsBytes(const std::string& name, const std::string& bytes,
                            const TBitmap* image) {
    RequireFormat(name);
    // Without an application there is no clipboard, so it returns before touching anything.
    if (!QGuiApplication::instance()) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    auto* data = new QMimeData;
    data->setData(MimeTypeOf(name), QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (image) data->setImageData(image->Image());
    clipboard->setMimeData(data);
    // Reads back what the clipboard now holds: true only when the private type survived.
    const QMimeData* kept = Data();
    return kept && kept->hasFormat(MimeTypeOf(name));
}

void TClipboard::Assign(TGraphic& graphic) {
    if (const TRegisteredGraphic* g = GraphicFormatOf(graphic)) {
        if (g->Format.Put) {
            g->Format.Put(graphic);
            return;
        }
        TMemoryStream stream;
        // Cleared before Save, so a Save that returns false leaves the clipboard empty.
        Clear();
        if (g->Format.Save(graphic, stream))
            SetAsBytes(g->Name, std::string(stream.Memory(), size_t(stream.Size())));
        return;
    }
    // A bitmap with no registration goes as a plain image other programs can read.
    if (auto* bitmap = dynamic_cast<TBitmap*>(&graphic)) {
        auto* data = new QMimeData;
        data->setImageData(bitmap->Image());
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    throw Exception(SUnsupportedClipboardFormat);
}

bool TClipboard::GetGraphic(TGraphic& graphic) const {
    if (const TRegisteredGraphic* g = GraphicFormatOf(graphic)) {
        if (!HasFormat(g->Name)) return false;
        const std::string bytes = AsBytes(g->Name);
        TMemoryStream stream;
        // The bytes are copied into a stream and rewound, so that Load reads from the start.
        stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
        stream.SetPosition(0);
        g->Format.Load(graphic, stream);
        return true;
    }
    auto* bitmap = dynamic_cast<TBitmap*>(&graphic);
    if (!bitmap || !HasFormat(SClipboardBitmapFormat)) return false;
    // HasFormat has just returned true, so Data() is not null here.
    bitmap->SetImage(qvariant_cast<QImage>(Data()->imageData()));
    return true;
}
