// The main window's side of crash recovery: starting this run's recovery
// copy and offering back work that a run which did not end normally left.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "document/QuorixDoc.h"
#include "document/RecoveryCopy.h"
#include "view/QuorixView.h"
#include "window/MainFrame.h"
#include "window/StringTable.h"

namespace {

// Whether the user wants the work in `copy` back.
bool AskToRestore(QWidget* parent, const RecoveryCopy::LeftBehind& copy) {
    // An empty path means the document had never been saved under a name.
    const QString name = copy.documentPath.isEmpty() ? StringTable::UntitledName()
                                                     : QFileInfo(copy.documentPath).fileName();
    const QString when = QLocale().toString(QFileInfo(copy.copyPath).lastModified(),
                                            QLocale::ShortFormat);
    // Both values go in through one arg call, so a file name that itself contains "%2" is not
    // mistaken for the place of the date.
    QMessageBox question(
        QMessageBox::Question, StringTable::ApplicationTitle,
        QCoreApplication::translate("MainFrame",
                                    "Quorix 上次没有正常退出。\n"
                                    "“%1”有未保存的更改（%2 的恢复副本）。是否恢复？\n"
                                    "选择“否”将丢弃这些更改。")
            .arg(name, when),
        QMessageBox::NoButton, parent);
    QPushButton* yes = question.addButton(QCoreApplication::translate("MainFrame", "是(&Y)"),
                                          QMessageBox::YesRole);
    QPushButton* no =
        question.addButton(QCoreApplication::translate("MainFrame", "否(&N)"), QMessageBox::NoRole);
    question.setDefaultButton(yes);
    // Escape counts as "否", and StartRecovery then discards the copy.
    question.setEscapeButton(no);
    question.exec();
    return question.clickedButton() == yes;
}

}  // namespace

bool CMainFrame::StartRecovery() {
    // The pointer doubles as the mark that recovery has started: a second call neither asks again
    // nor makes a second copy.
    if (recovery) return false;
    recovery = new RecoveryCopy(document, this);
    std::vector<RecoveryCopy::LeftBehind> copies = RecoveryCopy::FindLeftBehind();
    // Stops at the first copy restored, as the window holds one document. With three copies, the
    // first refused and the second restored, the first two are discarded and the third is neither
    // offered nor deleted.
    for (RecoveryCopy::LeftBehind& copy : copies) {
        if (!AskToRestore(this, copy)) {
            RecoveryCopy::Discard(copy);
            continue;
        }
        if (!document->OnRestoreRecovered(copy.snapshot, copy.documentPath)) {
            QMessageBox::warning(
                this, StringTable::ApplicationTitle,
                QCoreApplication::translate("MainFrame", "无法恢复这些更改：恢复副本已损坏。"));
            RecoveryCopy::Discard(copy);
            continue;
        }
        // The restored scene replaced the one shown, so the toggles and the tree must be brought
        // in line, as after an undo.
        view->SyncTogglesWithOpenedScene();
        FillTree();
        // Safe in this run's own copy before the old one goes.
        recovery->WriteIfChanged();
        RecoveryCopy::Discard(copy);
        return true;
    }
    // Nothing was restored: no copy was found, or each one was refused or damaged.
    return false;
}
