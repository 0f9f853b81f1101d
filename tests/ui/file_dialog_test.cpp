/*
 * Drives the Qt-backed FileDialog through its modal window: answer runs execute, records the
 * dialog's accept mode, filters, suffix, overwrite confirmation and preselected files, then
 * selects a name or rejects, and the tests check the open and save variants and that saving starts
 * from the last name.
 */
#include "file_dialog.h"
#include "modal_watch.h"

#include <QFileDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct DialogSeen
{
    QFileDialog::AcceptMode mode;
    QStringList filters;
    QString defaultSuffix;
    bool confirmsOverwrite;
    QStringList startsWith;
};

// Opens the dialog, notes how it is set up, and answers it with name, or cancels.
std::optional<QString> answer(
    FileDialog &dialog, const std::optional<QString> &name, DialogSeen &seen)
{
    std::optional<QString> chosen;
    // The second callback receives the dialog widget that appears while the first runs execute;
    // chosen then holds execute's result.
    answerModalDialog([&] { chosen = dialog.execute(nullptr); },
        [&](QWidget *widget) {
            auto *fileDialog = qobject_cast<QFileDialog *>(widget);
            ASSERT_NE(fileDialog, nullptr);
            // Recorded before answering, so startsWith holds the selection the dialog opened with,
            // not the one made here.
            seen = DialogSeen { fileDialog->acceptMode(), fileDialog->nameFilters(),
                fileDialog->defaultSuffix(),
                !fileDialog->testOption(QFileDialog::DontConfirmOverwrite),
                fileDialog->selectedFiles() };
            if (!name) {
                fileDialog->reject();
                return;
            }
            fileDialog->selectFile(*name);
            static_cast<QDialog *>(fileDialog)->accept(); // QFileDialog hides it
        });
    return chosen;
}

TEST(QtFileDialog, SaveDialogRemembersTheLastNameChosen)
{
    const std::unique_ptr<FileDialog> dialog = QtFileDialog::ForSaving();
    DialogSeen seen {};
    const QString name = QDir::temp().filePath(QStringLiteral("sudoku-aid-dialog-test.txt"));
    EXPECT_EQ(answer(*dialog, name, seen), name);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
    EXPECT_FALSE(seen.confirmsOverwrite);
    EXPECT_TRUE(seen.defaultSuffix.isEmpty());
    EXPECT_EQ(seen.filters, QStringList { QFileDialog::tr("All Files (*)") });
    // Cancelling the second showing still records its setup, which is how the first showing's name
    // is seen as preselected.
    EXPECT_EQ(answer(*dialog, std::nullopt, seen), std::nullopt);
    EXPECT_EQ(seen.startsWith, QStringList { name });
}

TEST(QtFileDialog, OpenDialogCancelGivesNothing)
{
    const std::unique_ptr<FileDialog> dialog = QtFileDialog::ForOpening();
    DialogSeen seen {};
    EXPECT_EQ(answer(*dialog, std::nullopt, seen), std::nullopt);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
}

} // namespace
