#include "file_dialog.h"

std::unique_ptr<FileDialog> QtFileDialog::ForOpening()
{
    return std::unique_ptr<FileDialog>(new QtFileDialog(QFileDialog::AcceptOpen));
}

std::unique_ptr<FileDialog> QtFileDialog::ForSaving()
{
    return std::unique_ptr<FileDialog>(new QtFileDialog(QFileDialog::AcceptSave));
}

std::optional<QString> QtFileDialog::execute(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode_);
    dialog.setFileMode(
        mode_ == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    fileName_ = dialog.selectedFiles().constFirst();
    return fileName_;
}
