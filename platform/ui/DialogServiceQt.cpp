// The toolkit's message boxes and dialogs behind the dialog service. The dialogs are the
// toolkit's own (not the desktop's) so that they look and behave the same everywhere.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/graphics/ToolkitColor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FileFilter.h"

namespace {
QString BoxText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The toolkit's name filters: each description followed by its patterns in parentheses, which is
// how the toolkit learns them. The dialog hides that part (HideNameFilterDetails), so it shows
// each description as the program gives it, and descriptions that name their patterns already
// ("PDF files (*.pdf)") do not show them twice.
QStringList QtFilters(const std::string& filter) {
    QStringList filters;
    for (const TFileFilterItem& item : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const std::string& p : item.Patterns) patterns << QString::fromStdString(p);
        filters << QString::fromStdString(item.Description) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

TColor FromQColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

class TToolkitDialogService : public TDialogService {
public:
    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                            TMsgDlgButtons buttons) override {
        return ShowBox(text, caption, type, buttons, nullptr);
    }

    TModalResult MessageBoxAt(const std::string& text, const std::string& caption, TMsgDlgType type,
                              TMsgDlgButtons buttons, TPoint topLeft) override {
        return ShowBox(text, caption, type, buttons, &topLeft);
    }

    static TModalResult ShowBox(const std::string& text, const std::string& caption,
                                TMsgDlgType type, TMsgDlgButtons buttons, const TPoint* topLeft) {
        QMessageBox box(QApplication::activeWindow());
        if (topLeft) box.move(topLeft->X, topLeft->Y);
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(BoxText(text));
        switch (type) {
            case mtWarning:
                box.setIcon(QMessageBox::Warning);
                break;
            case mtError:
                box.setIcon(QMessageBox::Critical);
                break;
            case mtInformation:
                box.setIcon(QMessageBox::Information);
                break;
            case mtConfirmation:
                box.setIcon(QMessageBox::Question);
                break;
            case mtCustom:
                break;
        }
        static const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> kinds[] = {
            {mbYes, QMessageBox::Yes},       {mbNo, QMessageBox::No},
            {mbOK, QMessageBox::Ok},         {mbCancel, QMessageBox::Cancel},
            {mbAbort, QMessageBox::Abort},   {mbRetry, QMessageBox::Retry},
            {mbIgnore, QMessageBox::Ignore}, {mbAll, QMessageBox::YesToAll}};
        std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> made;
        for (auto [button, standard] : kinds)
            if (buttons.Contains(button)) made.push_back({box.addButton(standard), button});
        if (made.empty()) made.push_back({box.addButton(QMessageBox::Ok), mbOK});
        box.exec();
        for (auto [widget, button] : made)
            if (box.clickedButton() == widget) return ModalResultOfButton(button);
        return buttons.Contains(mbCancel) ? mrCancel : buttons.Contains(mbNo) ? mrNo : mrCancel;
    }

    bool ExecuteFileDialog(TFileDialogRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.Title),
                           QString::fromStdString(request.InitialDir));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The caller asks about overwriting once the default extension is on the name.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        const QStringList filters = QtFilters(request.Filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            int index = request.FilterIndex >= 1 && request.FilterIndex <= filters.size()
                            ? request.FilterIndex - 1
                            : 0;
            dialog.selectNameFilter(filters[index]);
        }
        if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        request.FileName = dialog.selectedFiles().first().toStdString();
        // The chosen filter, whole or as the dialog shows it.
        const QString selected = dialog.selectedNameFilter();
        int chosen = filters.indexOf(selected);
        for (int i = 0; chosen < 0 && i < filters.size(); ++i)
            if (filters[i].left(filters[i].lastIndexOf(" (")).trimmed() == selected) chosen = i;
        if (chosen >= 0) request.FilterIndex = chosen + 1;
        return true;
    }

    bool ExecuteColorDialog(TColor& color, std::vector<TColor>& customColors) override {
        // Every slot is set: the toolkit keeps its custom colours across dialogs, and a slot past
        // the list given would show what an earlier dialog (a cancelled one too) left there.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, i < int(customColors.size())
                                                ? ToolkitColor(customColors[i])
                                                : QColor(Qt::white));
        QColorDialog dialog(ToolkitColor(color), QApplication::activeWindow());
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return false;
        // Only an accepted dialog gives back the custom colours it edited: a cancelled one
        // leaves them as the caller had them, for the next dialog to show.
        customColors.resize(QColorDialog::customCount());
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            customColors[i] = FromQColor(QColorDialog::customColor(i));
        color = FromQColor(dialog.selectedColor());
        return true;
    }
};
}  // namespace

TDialogService* ToolkitDialogService() {
    static TToolkitDialogService service;
    return &service;
}
