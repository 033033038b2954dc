// Crash recovery: `quorix` itself, killed after a change, has its work offered
// back when the program starts again, under the document's name and marked
// modified; a program still running keeps its copy to itself; copies are
// written only after changes, at most once an interval, and a save or a
// normal end removes them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

#include "GameApi.h"
#include "ShellTestSupport.h"
#include "app/QuorixApp.h"
#include "document/QuorixDoc.h"
#include "document/RecoveryCopy.h"
#include "panel/MyTree.h"
#include "view/QuorixView.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

void Run(CMainFrame& frame, int commandId) { frame.Action(commandId)->trigger(); }
void ClickView(CMainFrame& frame, QPoint where) {
    QTest::mouseClick(frame.View(), Qt::LeftButton, {}, where);
}

// Two points and the segment between them.
void BuildSegment(CMainFrame& frame) {
    ClickView(frame, {200, 250});
    Run(frame, CommandId::ConstructPoint);
    ClickView(frame, {380, 180});
    Run(frame, CommandId::ConstructPoint);
    Run(frame, CommandId::ConstructSegment);
}

// A folder's recovery copies.
QStringList Copies() {
    return QDir(RecoveryCopy::Folder()).entryList({QStringLiteral("*.qrs")}, QDir::Files);
}

// `quorix` itself, opening `document`, with the driver loaded into it that
// makes a change (driver/QuorixDriver.cpp). Copies are written after 200 ms.
void StartProgramThatChanges(QProcess& program, const QString& document) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORIX_RECOVERY_INTERVAL_MS"), QStringLiteral("200"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString plugins = environment.value(QStringLiteral("QT_PLUGIN_PATH"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                       plugins.isEmpty() ? QStringLiteral(QUORIX_TEST_PLUGINS)
                                         : QStringLiteral(QUORIX_TEST_PLUGINS ":") + plugins);
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quorixdriver"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(QUORIX_PROGRAM), {document});
}

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { IsolateSettings(); }

    void killedProgramOffersItsWorkBack() {
        // A lesson saved before the program starts.
        QTemporaryDir documents;
        const QString path = documents.filePath(QStringLiteral("lesson.qrx"));
        std::unique_ptr<CMainFrame> lesson = OpenMaximisedMainWindow();
        QVERIFY(lesson);
        BuildSegment(*lesson);
        QVERIFY(lesson->SaveDocumentAs(path));
        Run(*lesson, CommandId::ViewTree);
        const QStringList saved = TreeTexts(*lesson->Tree());
        CloseWithoutSaving(lesson);

        // The program opens it and changes it, and its copy is written.
        QProcess program;
        StartProgramThatChanges(program, path);
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QString report;
        QVERIFY(QTest::qWaitFor(
            [&] {
                report += QString::fromUtf8(program.readAllStandardOutput());
                return report.contains('\n') || program.state() == QProcess::NotRunning;
            },
            60000));
        QVERIFY2(report.startsWith(QStringLiteral("changed ")), qPrintable(report));
        const QStringList worked = report.trimmed().mid(8).split('|');
        QCOMPARE(worked.size(), saved.size() + 1);
        QVERIFY(QTest::qWaitFor([] { return !Copies().isEmpty(); }, 20000));
        QVERIFY(program.state() == QProcess::Running);

        // While it runs, its copy is its own: nobody else offers it.
        QVERIFY(RecoveryCopy::FindLeftBehind().empty());

        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);

        // Started again, the program asks, and restores the work as the
        // modified document of the same name.
        QString question;
        AnswerNextMessageBox(QStringLiteral("是(&Y)"), &question);
        std::unique_ptr<CMainFrame> frame = CreateMainWindow(StartupOptions{});
        QVERIFY2(question.contains(QStringLiteral("恢复")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("lesson.qrx")), qPrintable(question));
        QCOMPARE(TreeTexts(*frame->Tree()), worked);
        QVERIFY(frame->Document()->IsModified());
        QCOMPARE(frame->Document()->PathName(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(frame->windowTitle(), QStringLiteral("lesson.qrx[*] - Quorix"));
        // The work is safe again at once: in this run's own copy, the old one gone.
        QCOMPARE(Copies(), QStringList{QFileInfo(frame->Recovery()->CopyPath()).fileName()});

        // A normal end removes it; nothing is offered next time.
        CloseWithoutSaving(frame);
        QVERIFY(Copies().isEmpty());
        QVERIFY(RecoveryCopy::FindLeftBehind().empty());
    }

    // Copies follow changes, at most once an interval; a save removes them.
    void copiesAreWrittenAfterChangesOnlyAndRemovedBySaving() {
        qputenv("QUORIX_RECOVERY_INTERVAL_MS", "1000");
        std::unique_ptr<CMainFrame> frame = CreateMainWindow(StartupOptions{});
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        const QString copy = frame->Recovery()->CopyPath();
        QTest::qWait(1200);
        QVERIFY(!QFileInfo::exists(copy));  // nothing changed, nothing written

        ClickView(*frame, {200, 250});
        Run(*frame, CommandId::ConstructPoint);
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 5000));
        const QDateTime first = QFileInfo(copy).lastModified();
        // A change right after a copy waits for the interval.
        ClickView(*frame, {380, 180});
        Run(*frame, CommandId::ConstructPoint);
        QTest::qWait(100);
        QCOMPARE(QFileInfo(copy).lastModified(), first);
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(copy).lastModified() != first; }, 5000));
        // Without changes it stays as it is.
        const QDateTime second = QFileInfo(copy).lastModified();
        QTest::qWait(1200);
        QCOMPARE(QFileInfo(copy).lastModified(), second);

        QTemporaryDir documents;
        QVERIFY(frame->SaveDocumentAs(documents.filePath(QStringLiteral("saved.qrx"))));
        QVERIFY(!QFileInfo::exists(copy));
        CloseWithoutSaving(frame);
        qunsetenv("QUORIX_RECOVERY_INTERVAL_MS");
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's names, so both runs look in the program's data folder.
    ConfigureApplication(app);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
