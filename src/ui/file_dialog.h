#pragma once

#include <QFileDialog>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// Asks the user for a file name.
class FileDialog
{
public:
    virtual ~FileDialog() = default;
    // The chosen name, or nothing when the user cancels.
    virtual std::optional<QString> execute(QWidget *parent) = 0;
};

// Qt's standard file dialog: no filter, no default extension, no question
// before an existing file is overwritten. Each dialog starts with the name
// last chosen in it.
class QtFileDialog final : public FileDialog
{
public:
    static std::unique_ptr<FileDialog> ForOpening();
    static std::unique_ptr<FileDialog> ForSaving();

    std::optional<QString> execute(QWidget *parent) override;

private:
    explicit QtFileDialog(QFileDialog::AcceptMode mode)
        : mode_(mode)
    { }

    QFileDialog::AcceptMode mode_;
    QString fileName_;
};
