// Under a Chinese locale the user reads Chinese: the main window, its menus
// and panel, the open, save-as and export file dialogs, the export options, a
// failed open, the print dialog, print preview, page setup, the about box,
// the point dialog and the language chooser are walked through the
// accessibility interface, and no English word is found but file and folder
// names, "Quorix", key names, format names, the names of paper standards and
// the texts the program keeps in English ("CAP", "NUM", "SCRL", "Quorix
// Version 1.0", "Quorix Files (*.qrx)", the tree's tags such as "Point:A").
// The system locale stays the test machine's (C): the file dialogs must word
// sizes and dates in Chinese even where the system would not.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "AccessibleTexts.h"
#include "ShellTestSupport.h"
#include "app/Translations.h"
#include "export/ExportDialog.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

const QSet<QString>& AllowedWords() {
    static const QSet<QString> words = {
        // The program's name and the texts it keeps in English.
        "Quorix", "Version", "Files", "qrx", "CAP", "NUM", "SCRL", "PHD", "Plant", "Line", "Point",
        "Other",
        // The language item is named in both languages, and its chooser names
        // each language in its own, so that either reader finds it.
        "Language", "English",
        // Key names.
        "Ctrl", "Shift", "Alt", "Meta", "Del", "Delete", "Ins", "Insert", "Home", "End", "Up",
        "Down", "Left", "Right", "Backspace", "Esc", "Tab", "Enter", "Return", "PgUp", "PgDown",
        "Space",
        // Formats and their file suffixes, and the units of file sizes.
        "PNG", "SVG", "PDF", "TikZ", "png", "svg", "pdf", "tex", "KiB", "MiB", "GiB",
        // Paper standards, named so on the paper sold in China too ("JIS B5",
        // "ANSI A", the "DL" envelope).
        "JIS", "ANSI", "DL"};
    return words;
}

// The English words of `texts` that are not allowed; single letters (labels,
// mnemonics) and function keys are.
QStringList EnglishWords(const QStringList& texts, const QSet<QString>& alsoAllowed = {}) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression functionKey(QStringLiteral("^F\\d+$"));
    QStringList found;
    for (const QString& text : texts)
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            if (!AllowedWords().contains(w) && !alsoAllowed.contains(w) &&
                !functionKey.match(w).hasMatch())
                found << QStringLiteral("%1 (in \"%2\")").arg(w, text.left(60));
        }
    return found;
}

// The words of file and folder names a file dialog may show.
QSet<QString> NameWords(const QStringList& paths) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QSet<QString> words;
    for (const QString& path : paths)
        for (auto it = word.globalMatch(path); it.hasNext();) words.insert(it.next().captured());
    return words;
}

}  // namespace

class ChineseWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        InstallTranslations(*qApp, UiLanguage::Chinese);
        // The file dialogs open in the current folder: a folder and a
        // document of a few kilobytes, so that every column of the list has
        // something to say.
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("子文件夹")));
        QVERIFY(QFile::copy(QStringLiteral(QUORIX_TEST_DATA "/fuzz/corpus/every-kind.qrx"),
                            folder.filePath(QStringLiteral("立方体.qrx"))));
        QVERIFY(QDir::setCurrent(folder.path()));
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        frame->FillTree();
        fileNames = NameWords(QDir::homePath().split('/') + folder.path().split('/'));
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void mainWindowMenusAndPanel() {
        QStringList found = EnglishWords(AccessibleTexts(frame.get()));
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void dialogsAndMessages_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("open") << int(CommandId::FileOpen);
        QTest::newRow("save as") << int(CommandId::FileSaveAs);
        QTest::newRow("export") << int(CommandId::FileExportFigure);
        QTest::newRow("three views") << int(CommandId::FileExportThreeViews);
        QTest::newRow("print preview") << int(CommandId::FilePrintPreview);
        QTest::newRow("page setup") << int(CommandId::FilePrintSetup);
        QTest::newRow("print") << int(CommandId::FilePrint);
        QTest::newRow("print three views") << int(CommandId::FilePrintThreeViews);
        QTest::newRow("about") << int(CommandId::AppAbout);
        QTest::newRow("typed point") << int(CommandId::ConstructTypedPoint);
        QTest::newRow("language") << int(CommandId::AppLanguage);
    }
    void dialogsAndMessages() {
        QFETCH(int, command);
        QStringList found = EnglishWords(
            ModalWindowTexts([&] { frame->Action(command)->trigger(); }), fileNames);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void failedOpenMessage() {
        QStringList found = EnglishWords(
            ModalWindowTexts(
                [&] { frame->OpenDocumentFile(QStringLiteral("/nonexistent/图形.qrx")); }),
            NameWords({QStringLiteral("/nonexistent")}));
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void exportDialog() {
        QStringList found = EnglishWords(ModalWindowTexts([&] {
            ExportDialog dialog(FigureOptions(), FigureFormat::Png, frame.get());
            dialog.exec();
        }));
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<CMainFrame> frame;
    QSet<QString> fileNames;
};

QTEST_MAIN(ChineseWalkTest)
#include "tst_chinesewalk.moc"
