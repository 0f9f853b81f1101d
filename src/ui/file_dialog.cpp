/*
 * Builds Qt file dialogs for opening, saving and saving pictures, each remembering the name last
 * chosen in it. It also turns a typed picture name into one that ends in the chosen filter's
 * extension. The factories fix the accept mode and whether the picture filters show. execute runs
 * the dialog modally and keeps the chosen file as the next start; for pictures it first fixes the
 * file's ending.
 */
#include "file_dialog.h"

#include <QCoreApplication>

namespace {

QStringList pictureFilters()
{
    // The order matters: execute compares the selected filter with the last entry to choose SVG,
    // so PNG must stay first and SVG last.
    return { QCoreApplication::translate("TForm1", "PNG picture (*.png)"),
        QCoreApplication::translate("TForm1", "SVG picture (*.svg)") };
}

} // namespace

QString pictureFileName(const QString &typed, PictureFilter chosen)
{
    if (typed.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        || typed.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return typed;
    // For example, "board" with Svg chosen gives "board.svg", while "board.PNG" stays as typed
    // even with Svg chosen.
    return typed + (chosen == PictureFilter::Svg ? QLatin1String(".svg") : QLatin1String(".png"));
}

std::unique_ptr<FileDialog> QtFileDialog::ForOpening()
{
    return std::unique_ptr<FileDialog>(new QtFileDialog(QFileDialog::AcceptOpen));
}

std::unique_ptr<FileDialog> QtFileDialog::ForSaving()
{
    return std::unique_ptr<FileDialog>(new QtFileDialog(QFileDialog::AcceptSave));
}

std::unique_ptr<FileDialog> QtFileDialog::ForPictures()
{
    return std::unique_ptr<FileDialog>(new QtFileDialog(QFileDialog::AcceptSave, true));
}

std::optional<QString> QtFileDialog::execute(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode_);
    dialog.setFileMode(
        mode_ == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (pictures_)
        dialog.setNameFilters(pictureFilters());
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    // Cancel, or an accepted dialog with no file selected, leaves fileName_ as it was for the next
    // run.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected file counts; it becomes the name this dialog starts with next time.
    fileName_ = dialog.selectedFiles().constFirst();
    if (pictures_)
        fileName_ = pictureFileName(fileName_,
            dialog.selectedNameFilter() == pictureFilters().constLast() ? PictureFilter::Svg
                                                                        : PictureFilter::Png);
    return fileName_;
}
