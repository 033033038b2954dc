// Crash recovery with the real program: a program killed after a change
// offers the work back when it starts again, under the document's name and
// marked modified; a program still running keeps its copy to itself; copies
// are written only after changes, at most once an interval, and a save or a
// normal end removes them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <csignal>
#include <cstring>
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

const char* const WorkAndWait = "--work-and-wait";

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

// The program as `quorix` starts it, saving a document under the name given
// and then changing it; it reports its copy once written and runs until it
// is killed.
int WorkUntilKilled(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ConfigureApplication(app);
    const std::unique_ptr<CMainFrame> frame = CreateMainWindow(StartupOptions{});
    if (!QTest::qWaitForWindowExposed(frame.get()) || !WaitForFirstFrame(*frame)) return 1;
    BuildSegment(*frame);
    if (!frame->SaveDocumentAs(QString::fromLocal8Bit(argv[2]))) return 1;
    ClickView(*frame, {300, 300});
    Run(*frame, CommandId::ConstructPoint);
    const QString copy = frame->Recovery()->CopyPath();
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 20000)) return 1;
    QTextStream(stdout) << "copied " << TreeTexts(*frame->Tree()).join('|') << Qt::endl;
    return app.exec();
}

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { IsolateSettings(); }

    void killedProgramOffersItsWorkBack() {
        QTemporaryDir documents;
        const QString path = documents.filePath(QStringLiteral("lesson.qrx"));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORIX_RECOVERY_INTERVAL_MS"), QStringLiteral("200"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(WorkAndWait), path});
        QVERIFY(program.waitForStarted());
        QString report;
        QVERIFY(QTest::qWaitFor(
            [&] {
                report += QString::fromUtf8(program.readAllStandardOutput());
                return report.contains('\n') || program.state() == QProcess::NotRunning;
            },
            60000));
        QVERIFY2(report.startsWith(QStringLiteral("copied ")), qPrintable(report));
        const QStringList worked = report.trimmed().mid(7).split('|');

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
        const QStringList copies =
            QDir(RecoveryCopy::Folder()).entryList({QStringLiteral("*.qrs")}, QDir::Files);
        QCOMPARE(copies, QStringList{QFileInfo(frame->Recovery()->CopyPath()).fileName()});

        // A normal end removes it; nothing is offered next time.
        CloseWithoutSaving(frame);
        QVERIFY(QDir(RecoveryCopy::Folder()).entryList({QStringLiteral("*.qrs")}).isEmpty());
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
    if (argc == 3 && std::strcmp(argv[1], WorkAndWait) == 0) return WorkUntilKilled(argc, argv);
    QApplication app(argc, argv);
    // The program's names, so both runs look in the program's data folder.
    ConfigureApplication(app);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
