// Documents through the main window: the command line, open, save, reopen,
// failures that keep the scene, the question before work is dropped, recent
// files and dropped files.
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <unistd.h>

#include <functional>
#include <vector>
#include <memory>

#include "../FileSizeLimit.h"
#include "window/CommandIds.h"
#include "GameApi.h"
#include "window/MainFrame.h"
#include "panel/MyTree.h"
#include "app/QuorixApp.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "app/Settings.h"
#include "ShellTestSupport.h"

// Takes a document through the main window from start-up to reopening, with engine, tree, title
// and modified mark compared after the steps that could upset them. Qt Test runs the slots in the
// order they are declared, and that order matters: the two command line tests need no window, then
// fileOnTheCommandLineOpensAtStart creates the shared frame. From then on init() hands a clean,
// empty document to the next test or data row. The engine behind GetGame() is shared too, so a
// scene lives on there until a new document replaces it. Dialogs and message boxes block their
// caller, so their answers are armed before the call that opens them.
class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    // The last two rows are refused command lines. Their file and printOnly values are fillers,
    // because the test returns before it compares them.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("printOnly");
        QTest::newRow("nothing") << QStringList{"quorix"} << true << "" << false;
        QTest::newRow("file") << QStringList{"quorix", "a.qrx"} << true << "a.qrx" << false;
        QTest::newRow("print") << QStringList{"quorix", "--print", "a.qrx"} << true << "a.qrx" << true;
        QTest::newRow("print without file") << QStringList{"quorix", "--print"} << false << "" << false;
        QTest::newRow("two files") << QStringList{"quorix", "a.qrx", "b.qrx"} << false << "" << false;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(QString, file);
        QFETCH(bool, printOnly);
        const std::optional<StartupOptions> options = ParseCommandLine(arguments);
        QCOMPARE(options.has_value(), valid);
        // A refused command line leaves the optional empty, so options must not be dereferenced
        // past this point.
        if (!valid) return;
        QCOMPARE(options->file, file);
        QCOMPARE(options->printOnly, printOnly);
    }

    // Help, the version and a wrong command line are printed without a
    // window (and so without a display); anything else opens the window.
    void onlyTextRunsWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("textOnly");
        QTest::newRow("nothing") << QStringList{"quorix"} << false;
        QTest::newRow("file") << QStringList{"quorix", "a.qrx"} << false;
        QTest::newRow("print") << QStringList{"quorix", "--print", "a.qrx"} << false;
        // Qt takes -style and its value for itself. The row expects a window although "fusion" and
        // "a.qrx" look like the two file names that are refused further down.
        QTest::newRow("Qt's option") << QStringList{"quorix", "-style", "fusion", "a.qrx"} << false;
        QTest::newRow("help") << QStringList{"quorix", "--help"} << true;
        // Asking for help wins over the file named beside it.
        QTest::newRow("short help") << QStringList{"quorix", "-h", "a.qrx"} << true;
        QTest::newRow("version") << QStringList{"quorix", "--version"} << true;
        QTest::newRow("print without file") << QStringList{"quorix", "--print"} << true;
        QTest::newRow("two files") << QStringList{"quorix", "a.qrx", "b.qrx"} << true;
    }
    void onlyTextRunsWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, textOnly);
        // Owns the characters that argv points into, so it has to outlive the call. It is filled
        // completely before the first pointer is taken.
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        // The loop variable is a non-const reference so that data() yields writable characters
        // inside bytes, not inside a copy that dies with the loop step.
        for (QByteArray& argument : bytes) argv.push_back(argument.data());
        QCOMPARE(AnswersWithTextOnly(int(argv.size()), argv.data()), textOnly);
    }

    // Runs before any window exists: the engine writes a scene, and the
    // program started with that file shows it.
    void fileOnTheCommandLineOpensAtStart() {
        IsolateSettings();
        GameApi& game = GetGame();
        game.Init();
        game.CreatePN(1, 1, 0, "A");
        const QString path = folder.filePath(QStringLiteral("start.qrx"));
        // SaveFile returns 1 on success. encodeName gives the bytes the file system expects, and
        // the temporary array lives until the call has returned.
        QCOMPARE(game.SaveFile(QFile::encodeName(path).constData(), 0), 1);
        // Replaces the scene after the save, so the point A seen in the tree below has to come
        // from the file and not from what was left in the engine.
        game.NewScene();

        StartupOptions options;
        options.file = path;
        frame = CreateMainWindow(options);
        QVERIFY(frame->isMaximized());
        // [*] is Qt's placeholder for the modified mark. windowTitle() returns it as written
        // whether or not the window is modified, so the title checks here say nothing about the
        // flag.
        QCOMPARE(frame->windowTitle(), QStringLiteral("start.qrx[*] - Quorix"));
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Other:A"}));
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QVERIFY(WaitForFirstFrame(*frame));
    }

    // Qt Test calls this before each test function and again before each data row. The flag is
    // cleared first because NewDocument() asks about unsaved work, and nobody would answer that
    // question here.
    void init() {
        if (!frame) return;  // the window is made by the start-up test
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    // Compares the tree before saving with the tree after reopening. The new document in between
    // empties the window, so a match cannot come from the old scene still being there.
    void savedSceneComesBackAfterNew() {
        BuildSegmentScene();
        const QStringList scene = TreeTexts(*frame->Tree());
        const QString path = folder.filePath(QStringLiteral("segment.qrx"));
        QVERIFY(frame->SaveDocumentAs(path));
        QVERIFY(!frame->Document()->IsModified());
        QCOMPARE(frame->windowTitle(), QStringLiteral("segment.qrx[*] - Quorix"));

        QVERIFY(frame->NewDocument());
        QCOMPARE(TreeTexts(*frame->Tree(), 1), QStringList{"Other:A"});
        QCOMPARE(frame->windowTitle(), QStringLiteral("无标题[*] - Quorix"));

        QVERIFY(frame->OpenDocumentFile(path));
        QCOMPARE(TreeTexts(*frame->Tree()), scene);
        // The check marks are compared with the engine's own selection, so the tree and the engine
        // must agree after loading, not just list the same names.
        QCOMPARE(TreeChecks(*frame->Tree()), EngineSelection());
        QCOMPARE(frame->Document()->PathName(), path);
        QVERIFY(!frame->isWindowModified());
    }

    // Save as and open go through Qt's own file dialog, whose list words
    // dates and sizes in the program's language (here German, which the
    // system does not speak) rather than the system's.
    void saveAsAndOpenThroughTheProgramsFileDialog() {
        BuildSegmentScene();
        const QString path = folder.filePath(QStringLiteral("对话框.qrx"));
        // Armed before the command runs: triggering it does not return until the dialog has
        // closed.
        AnswerNextFileDialog(path);
        Run(CommandId::FileSaveAs);
        QCOMPARE(frame->Document()->PathName(), path);
        QVERIFY(QFile::exists(path));

        QVERIFY(frame->NewDocument());
        const QLocale german(QLocale::German, QLocale::Germany);
        QLocale::setDefault(german);
        QString date, size;
        AnswerNextFileDialog(path, [&](QFileDialog& dialog) {
            const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            // Qt's file model reads folders in the background, so the list may still be empty when
            // the dialog appears. A failure here returns from this lambda only, and the dialog
            // still gets closed by the helper.
            QTRY_VERIFY(list && list->model()->rowCount(list->rootIndex()) > 0);
            const QAbstractItemModel& files = *list->model();
            // Searches the names from the first row of the shown folder. Without a hit, value(0)
            // gives an invalid index and the date stays empty, so the wait below fails instead of
            // reading a wrong row.
            const QModelIndex row = files.match(files.index(0, 0, list->rootIndex()),
                                                Qt::DisplayRole, QFileInfo(path).fileName())
                                        .value(0);
            // In Qt's file model column 1 is the size and column 3 the date. A name can be listed
            // before its details are known, so the date is waited for before both are read.
            QTRY_VERIFY(!files.data(row.siblingAtColumn(3)).toString().isEmpty());
            size = files.data(row.siblingAtColumn(1)).toString();
            date = files.data(row.siblingAtColumn(3)).toString();
        });
        Run(CommandId::FileOpen);
        // Done before the checks, because a failing QCOMPARE returns at once and would leave
        // German set for the later tests.
        QLocale::setDefault(QLocale::system());
        QCOMPARE(frame->Document()->PathName(), path);
        QCOMPARE(TreeTexts(*frame->Tree()).size(), 4);
        const QFileInfo saved(path);
        QCOMPARE(date, german.toString(saved.lastModified(), QLocale::ShortFormat));
        QCOMPARE(size, german.formattedDataSize(saved.size()));
    }

    void axesCheckFollowsTheOpenedScene() {
        // A new document shows the axes, so triggering the command once hides them.
        Run(CommandId::ViewAxes);
        QVERIFY(!frame->View()->AxesShown());
        const QString path = folder.filePath(QStringLiteral("no-axes.qrx"));
        QVERIFY(frame->SaveDocumentAs(path));
        QVERIFY(frame->NewDocument());
        QVERIFY(frame->View()->AxesShown());
        QVERIFY(frame->OpenDocumentFile(path));
        QVERIFY(!frame->View()->AxesShown());
        // View, engine and menu item each report whether the axes show. All three are checked
        // after the open, since the menu item could keep the state of the document before.
        QCOMPARE(GetGame().GetCDTShow(), 0);
        QVERIFY(!frame->Action(CommandId::ViewAxes)->isChecked());
    }

    void failedOpenKeepsSceneTitleAndModifiedFlag() {
        const QString path = folder.filePath(QStringLiteral("kept.qrx"));
        BuildSegmentScene();
        QVERIFY(frame->SaveDocumentAs(path));
        // Clears the selection left by building the segment before one more point is added. That
        // point is what makes the saved document modified again.
        Run(CommandId::EditClearSelection);
        ClickView({500, 300});
        Run(CommandId::ConstructPoint);  // unsaved work
        const QStringList scene = TreeTexts(*frame->Tree());

        const QString garbage = folder.filePath(QStringLiteral("garbage.qrx"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a scene\n");
        file.close();
        QString message;
        AnswerNextMessageBox(QStringLiteral("否(&N)"));
        // Two boxes come one after the other: the question about unsaved work, answered No, then
        // the failure message. The zero timer fires only once an event loop runs, which first
        // happens inside the question, so the second answer is armed after the first.
        QTimer::singleShot(0, this, [&] { AnswerNextMessageBox(QString(), &message); });
        QVERIFY(!frame->OpenDocumentFile(garbage));
        QVERIFY2(message.contains(QStringLiteral("garbage.qrx")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("无法打开")));

        QCOMPARE(TreeTexts(*frame->Tree()), scene);
        // Filling the tree again and comparing once more catches a scene lost in the engine while
        // the tree still showed its old lines.
        frame->FillTree();
        QCOMPARE(TreeTexts(*frame->Tree()), scene);
        QCOMPARE(frame->Document()->PathName(), path);
        QVERIFY(frame->Document()->IsModified());
        QCOMPARE(frame->windowTitle(), QStringLiteral("kept.qrx[*] - Quorix"));
    }

    // The message says what became of the file: kept, refused, or written in
    // place and perhaps damaged.
    void failedSaveKeepsTheDocumentModified_data() {
        // The row's place does three jobs: it selects the set-up in the test body, names the file
        // where one is created, and describes the row. Renaming a row means changing the
        // comparisons below as well.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing folder") << "missing folder" << QStringLiteral("原有文件保持不变");
        QTest::newRow("read-only file") << "read-only file" << QStringLiteral("只读");
        QTest::newRow("hard link, disk full") << "hard link, disk full"
                                              << QStringLiteral("可能已损坏");
    }
    void failedSaveKeepsTheDocumentModified() {
        QFETCH(QString, place);
        QFETCH(QString, says);
        if (place == "read-only file" && geteuid() == 0)
            QSKIP("running as root, which ignores file permissions");
        BuildSegmentScene();
        QString path = folder.filePath(QStringLiteral("no/such/folder/x.qrx"));
        std::unique_ptr<FileSizeLimit> full;
        if (place != "missing folder") {
            path = folder.filePath(place + QStringLiteral(".qrx"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Gives the save an existing file to replace, as the read-only and hard link rows are
            // about what happens to one.
            file.write("old");
            file.close();
        }
        if (place == "read-only file") QFile::setPermissions(path, QFile::ReadOwner);
        if (place == "hard link, disk full") {
            // Gives the file a second name. Putting a new file in its place would leave the other
            // name with the old contents, so this row is about writing in place, where a failure
            // part way can leave a damaged file.
            QCOMPARE(::link(QFile::encodeName(path).constData(),
                            QFile::encodeName(path + QStringLiteral(".other")).constData()),
                     0);
            full = std::make_unique<FileSizeLimit>(16);
        }
        QString message;
        AnswerNextMessageBox(QString(), &message);
        const bool saved = frame->SaveDocumentAs(path);
        // Ends the limit before the checks start to report. In the other two rows the pointer is
        // null and this does nothing.
        full.reset();
        QVERIFY(!saved);
        QVERIFY2(message.contains(QStringLiteral("无法保存")) ||
                     message.contains(QStringLiteral("写入错误")),
                 qPrintable(message));
        QVERIFY2(message.contains(says), qPrintable(message));
        QVERIFY(frame->Document()->IsModified());
        // A failed save must not adopt the new path: the document stays untitled, as it was
        // before.
        QVERIFY(frame->Document()->PathName().isEmpty());
        QCOMPARE(frame->windowTitle(), QStringLiteral("无标题[*] - Quorix"));
    }

    // Asks twice about the same work. Cancel makes NewDocument() return false and keeps scene and
    // flag; No makes it return true and leaves an empty scene, whose tree lists only "Other:A".
    void newAsksBeforeDroppingWorkAndClearsTheScene() {
        BuildSegmentScene();
        QString question;
        AnswerNextMessageBox(QStringLiteral("取消"), &question);
        QVERIFY(!frame->NewDocument());
        QCOMPARE(question, QStringLiteral("是否保存对 无标题 的更改?"));
        QCOMPARE(TreeTexts(*frame->Tree()).size(), 4);
        QVERIFY(frame->Document()->IsModified());

        AnswerNextMessageBox(QStringLiteral("否(&N)"));
        QVERIFY(frame->NewDocument());
        QCOMPARE(TreeTexts(*frame->Tree(), 1), QStringList{"Other:A"});
        Run(CommandId::ViewTree);  // the segment left no trace in the engine either
        QCOMPARE(TreeTexts(*frame->Tree(), 1), QStringList{"Other:A"});
        QVERIFY(!frame->Document()->IsModified());
    }

    void recentFilesKeepTheFourNewestFirst() {
        QStringList paths;
        for (const char* name : {"r1.qrx", "r2.qrx", "r3.qrx", "r4.qrx", "r5.qrx"}) {
            // Prepending keeps the newest first, as the menu does: after the loop paths is r5, r4,
            // r3, r2, r1, so at(0) is r5 and at(3) is r2. Five saves into four places also push
            // out whatever earlier tests left there, and r1 with them.
            paths.prepend(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(frame->SaveDocumentAs(paths.first()));
        }
        QSettings settings(Settings::Organisation, Settings::Application);
        QCOMPARE(settings.value("Recent File List/File1").toString(), paths.at(0));
        QCOMPARE(settings.value("Recent File List/File4").toString(), paths.at(3));
        QVERIFY(!settings.contains("Recent File List/File5"));

        QMenu* fileMenu = frame->menuBar()->actions().at(0)->menu();
        QStringList shown;
        for (const QAction* action : fileMenu->actions()) {
            const int id = action->data().toInt();
            // Looks at sixteen ids, not four, so a fifth visible entry would be counted and fail
            // the size check. Hidden entries are passed over.
            if (action->isVisible() && id >= CommandId::FileRecent1 && id < CommandId::FileRecent1 + 16) {
                QVERIFY(action->isEnabled());
                shown.append(action->text());
            }
        }
        QCOMPARE(shown.size(), 4);
        QVERIFY2(shown.at(0).startsWith("&1 ") && shown.at(0).endsWith("r5.qrx"), qPrintable(shown.join(',')));
        QVERIFY(shown.at(3).startsWith("&4 ") && shown.at(3).endsWith("r2.qrx"));
    }

    void droppedFileOpens() {
        BuildSegmentScene();
        const QString path = folder.filePath(QStringLiteral("dropped.qrx"));
        QVERIFY(frame->SaveDocumentAs(path));
        QVERIFY(frame->NewDocument());

        // The events keep only a pointer to this data, so it has to live until both have been
        // sent.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(frame.get(), &enter);
        // In a real drag a refused enter event means no drop follows. Here the drop is sent by
        // hand regardless, so acceptance needs a check of its own.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(frame.get(), &drop);
        QCOMPARE(frame->Document()->PathName(), path);
        QCOMPARE(TreeTexts(*frame->Tree()).size(), 4);
    }

private:
    // Goes through the same action as the menu. trigger() returns after the command has finished,
    // including any dialog it ran, and does nothing at all on a disabled action.
    void Run(int commandId) { frame->Action(commandId)->trigger(); }
    // Types `path` into the next file dialog that opens and accepts it, after
    // `look` has seen the dialog; the dialog must be the program's own, not
    // the desktop's.
    void AnswerNextFileDialog(const QString& path,
                              const std::function<void(QFileDialog&)>& look = {}) {
        // The dialog does not exist yet, so a timer looks for it every 10 ms and fires inside the
        // dialog's own event loop. It copies path and look, while what look itself refers to must
        // stay alive until the dialog closes.
        auto* poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, poll, [poll, path, look] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll->stop();  // `look` may wait for the list, running this timer's loop
            // Deferred deletion waits until control is back in the loop this was called from. The
            // timer, and with it the running lambda and its copies, therefore survives any waiting
            // done inside look.
            poll->deleteLater();
            // Read now but checked last: QVERIFY returns on failure, and returning before the
            // dialog is closed would leave the test stuck in it.
            const bool programsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
            if (look) look(*dialog);
            // Typed, as a user would: selectFile() leaves a focused name box alone.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name) name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and being virtual it still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) dialog->reject();  // a refused name fails, not hangs
            QVERIFY(programsOwn && name);
        });
        poll->start();
    }
    void ClickView(QPoint where) { QTest::mouseClick(frame->View(), Qt::LeftButton, {}, where); }
    // Two points and the segment between them, listed in the tree.
    void BuildSegmentScene() {
        // Needs the empty document from init(). The segment joins the two points just constructed,
        // with no selecting in between.
        ClickView({200, 250});
        Run(CommandId::ConstructPoint);
        ClickView({380, 180});
        Run(CommandId::ConstructPoint);
        Run(CommandId::ConstructSegment);
        Run(CommandId::ViewTree);
        // A failure here is recorded but returns only from this helper, so the calling test
        // carries on.
        QCOMPARE(TreeTexts(*frame->Tree(), 1),
                 (QStringList{"Line:A", "Point:A", "Point:A", "Other:A"}));
    }

    // Shared by the tests and removed with its contents at the end, so tests use different file
    // names. Declared before frame, it is destroyed after it.
    QTemporaryDir folder;
    // Null until the start-up test has created the window, which init() relies on.
    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
