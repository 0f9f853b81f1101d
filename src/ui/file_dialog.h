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

// The picture dialog's filters, in its order.
enum class PictureFilter { Png, Svg };

// The name the picture is saved under: as typed when it ends in ".png" or ".svg" in any
// case, else with the chosen filter's extension, so that the name tells its bytes.
QString pictureFileName(const QString &typed, PictureFilter chosen);

// Qt's standard file dialog: no filter, no default extension, no question
// before an existing file is overwritten. Each dialog starts with the name
// last chosen in it. The picture dialog filters PNG and SVG pictures and gives a name
// without either ending the chosen one's.
class QtFileDialog final : public FileDialog
{
public:
    static std::unique_ptr<FileDialog> ForOpening();
    static std::unique_ptr<FileDialog> ForSaving();
    static std::unique_ptr<FileDialog> ForPictures();

    std::optional<QString> execute(QWidget *parent) override;

private:
    explicit QtFileDialog(QFileDialog::AcceptMode mode, bool pictures = false)
        : mode_(mode)
        , pictures_(pictures)
    { }

    QFileDialog::AcceptMode mode_;
    bool pictures_;
    QString fileName_;
};
