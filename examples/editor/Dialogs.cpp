// The standard dialogs set up as the editor pages set them up: the same
// filter for opening and saving, "txt" as the default extension, an existing
// file required for opening and a question before one is replaced.
#include "Dialogs.h"

#include "common/FileFolders.h"
#include "common/Messages.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace editor {

namespace {
// Turns the platform's dialogs into plain function calls: a window passes itself as parent and
// gets an answer or an empty value. Opening and saving share one helper, which differs only by
// mode and hands an accepted name back to the folder object. A cancelled file dialog gives an
// empty string; cancelled font and colour dialogs give nullopt. The question about changed text
// stands apart and returns one of three answers.
const QStringList fileFilter{QStringLiteral("Мәтіндік файлдар (*.txt)"), QStringLiteral("Барлық файлдар (*)")};

QString askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const common::DialogFolder &folder)
{
    QFileDialog dialog(parent);
    dialog.setDirectory(folder.start());
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(fileFilter);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setWindowTitle(QStringLiteral("Ашу"));
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setWindowTitle(QStringLiteral("Сақтау"));
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
    }
    // The emptiness test guards constFirst() below, which needs at least one element. Returning
    // here also skips remember(), so a cancelled dialog leaves the folder object untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    folder.remember(chosen);
    return chosen;
}
} // namespace

Dialogs standardDialogs(const QString &program)
{
    Dialogs dialogs;
    const common::DialogFolder folder(program);
    // Each function captures its own copy of folder, because the local one is gone once this
    // function returns.
    dialogs.openFileName = [folder](QWidget *parent) { return askFileName(parent, QFileDialog::AcceptOpen, folder); };
    dialogs.saveFileName = [folder](QWidget *parent) { return askFileName(parent, QFileDialog::AcceptSave, folder); };
    dialogs.font = [](QWidget *parent, const QFont &current) -> std::optional<QFont> {
        bool ok = false;
        // On cancel getFont returns the font it was given, so only ok tells a cancelled dialog
        // from an unchanged choice.
        const QFont chosen = QFontDialog::getFont(&ok, current, parent, QStringLiteral("Қаріп"));
        return ok ? std::optional(chosen) : std::nullopt;
    };
    dialogs.colour = [](QWidget *parent, const QColor &current) -> std::optional<QColor> {
        // Here cancelling shows in the result itself: getColor returns an invalid colour.
        const QColor chosen = QColorDialog::getColor(current, parent, QStringLiteral("Өң түсі"));
        return chosen.isValid() ? std::optional(chosen) : std::nullopt;
    };
    return dialogs;
}

SaveAnswer askToSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, common::programTitle(), QStringLiteral("Мәтін өзгертілді. Сақталсын ба?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Иә"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Жоқ"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Болдырмау"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box count as Cancel, so dismissing the question never discards the
    // text.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace editor
