/*
 * Keeps a string list and a plain-text edit widget in step both ways. LinesChanged pushes the list
 * into the widget, and WidgetChanged rebuilds the list from the document's blocks. Each push sets
 * off the other side's change notification, so FSyncing makes the second call return at once and
 * breaks the loop. OnChange fires once after either direction, with FSyncing already cleared. The
 * scroll bar style and WordWrap meet in ApplyWrap, which turns wrapping off whenever a horizontal
 * scroll bar is shown.
 */
#include "platform/ui/Memo.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/graphics/ToolkitColor.h"

namespace {
QPlainTextEdit* Edit(QWidget* w) { return static_cast<QPlainTextEdit*>(w); }
}  // namespace

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, new QPlainTextEdit), FLines(std::make_unique<TStringList>()) {
    FLines->OnChange = [this](TStrings*) { LinesChanged(); };
    // setPlainText in LinesChanged also raises textChanged, and it arrives here while FSyncing is
    // set.
    QObject::connect(Edit(Widget()), &QPlainTextEdit::textChanged, [this] { WidgetChanged(); });
    SetColor(clWindow);
    // Applies the scroll bar policies and, through ApplyWrap, the default word wrap, which starts
    // on.
    SetScrollBars(ssNone);
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() { FLines->OnChange = nullptr; }

void TMemo::SetFlatBorder(bool value) {
    if (value == FFlatBorder) return;
    FFlatBorder = value;
    ApplyBorder();
}

void TMemo::FontChanged() {
    TWinControl::FontChanged();
    // The font's colour is also the window text colour, which a flat border is drawn in.
    if (FFlatBorder) ApplyBorder();
}

void TMemo::ApplyBorder() {
    QPlainTextEdit* edit = Edit(Widget());
    if (!FFlatBorder) {
        edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return;
    }
    // A plain frame is drawn in the window text colour, which the memo's own text does not use.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::WindowText, ToolkitColor(clBtnShadow));
    edit->setPalette(palette);
    edit->setFrameStyle(QFrame::Box | QFrame::Plain);
    edit->setLineWidth(1);
}

void TMemo::LinesChanged() {
    if (FSyncing) return;
    FSyncing = true;
    QStringList lines;
    for (int i = 0; i < FLines->Count(); ++i) lines << QString::fromStdString(FLines->Get(i));
    Edit(Widget())->setPlainText(lines.join('\n'));
    FSyncing = false;
    // OnChange runs after FSyncing is cleared, so a handler that changes Lines still reaches the
    // widget.
    if (OnChange) Fire([this] { OnChange(this); });
}

void TMemo::WidgetChanged() {
    if (FSyncing) return;
    FSyncing = true;
    // Block by block: the widget's plain text turns every no-break space into a plain one.
    const QTextDocument* doc = Edit(Widget())->document();
    // The list's change notice reaches LinesChanged, which returns at once because FSyncing is
    // set.
    FLines->BeginUpdate();
    FLines->Clear();
    // An empty document still has one empty block; without this test an empty memo would give
    // Lines one empty line.
    if (!(doc->blockCount() == 1 && doc->begin().text().isEmpty()))
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            FLines->Add(b.text().toStdString());
    FLines->EndUpdate();
    FSyncing = false;
    if (OnChange) Fire([this] { OnChange(this); });
}

const std::string& TMemo::GetText() const {
    // The text is rebuilt on each call into a mutable cache, so the returned reference holds only
    // until the next call.
    FTextCache = FLines->Text();
    return FTextCache;
}

std::string TMemo::SelText() const {
    // The widget separates selected paragraphs with the Unicode paragraph separator.
    QString text = Edit(Widget())->textCursor().selectedText();
    // Example: a selection running from "a" over a paragraph break to "b" comes back as "a", CR
    // LF, "b".
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text.toStdString();
}

void TMemo::Select(int start, int length) {
    QTextCursor cursor = Edit(Widget())->textCursor();
    // Positions count characters of the document, and each block boundary counts as one character.
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    Edit(Widget())->setTextCursor(cursor);
}

// Text set through the base class becomes Lines, whose change notice then pushes it into the
// widget through LinesChanged.
void TMemo::TextChanged() { FLines->SetText(TWinControl::GetText()); }

void TMemo::SetReadOnly(bool value) {
    FReadOnly = value;
    Edit(Widget())->setReadOnly(value);
}

void TMemo::SetScrollBars(TScrollStyle value) {
    FScrollBars = value;
    bool h = value == ssHorizontal || value == ssBoth, v = value == ssVertical || value == ssBoth;
    Edit(Widget())->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    Edit(Widget())->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ApplyWrap();
}

void TMemo::SetWordWrap(bool value) {
    FWordWrap = value;
    ApplyWrap();
}

void TMemo::ApplyWrap() {
    // Example: ssVertical with WordWrap on wraps at the widget's width, while ssHorizontal or
    // ssBoth never wraps.
    bool wrap = FWordWrap && FScrollBars != ssHorizontal && FScrollBars != ssBoth;
    Edit(Widget())->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
