// Pictures out of the main window: "导出图形..." in every format, the
// 三视图 page, "复制" to the clipboard, the export options dialog, and the
// command line of `quorix --export`.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>

#include "window/CommandIds.h"
#include "export/ExportCommand.h"
#include "export/ExportDialog.h"
#include "export/ExportSettings.h"
#include "GameApi.h"
#include "window/MainFrame.h"
#include "document/QuorixDoc.h"
#include "app/Settings.h"
#include "ShellTestSupport.h"

// Checks the ways a picture leaves the program: files written through the window, the clipboard,
// the options dialog and the parsed command line. One window holding one segment is set up at the
// start and shared, so a test that exports must leave scene, view and modified mark as they were.
// The written files are judged by their opening bytes or by text found inside them, not by how
// they look. Export options live in the settings and outlast a test, so the tests that read them
// write them first.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        QVERIFY(folder.isValid());
        // A segment, so the picture has something besides the axes.
        GetGame().CreatePN(0, 0, 1, "");
        GetGame().CreatePN(1, 1, 1, "");
        // Takes no arguments: it works on the two points just created, so it has to follow them
        // directly.
        GetGame().ConstructLine();
        // Starts unmodified, so that the format tests can tell whether an export sets the flag.
        frame->Document()->SetModifiedFlag(false);
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    void exportCommandIsInTheFileMenuWithCtrlE() {
        QAction* action = frame->Action(CommandId::FileExportFigure);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(action->text(), QStringLiteral("导出图形...\tCtrl+E"));
        // The text after the tab is only what the menu shows. The key itself is bound through the
        // action's shortcuts, so both are checked and must be changed together.
        QVERIFY(action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_E)));
    }

    void everyFormatIsWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // These are the first four bytes of the PNG signature. The hex escape ends before the P,
        // which is not a hex digit.
        QTest::newRow("png") << "figure.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "figure.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "figure.pdf" << QByteArray("%PDF-");
        // The ending in capitals checks that the format is chosen from the file name without
        // regard to case.
        QTest::newRow("tikz") << "figure.TEX" << QByteArray("% Quorix");
    }
    void everyFormatIsWritten() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        const QString path = folder.filePath(name);
        QVERIFY(frame->ExportFigure(path, FigureOptions()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(start));
        QVERIFY(!frame->Document()->IsModified());
    }

    void failedExportTellsTheUserAndWritesNothing() {
        QString message;
        // Armed before the export, which reports its failure in a message box and would otherwise
        // wait there for an answer.
        AnswerNextMessageBox(QString(), &message);
        const QString path = folder.filePath(QStringLiteral("no/such/folder/figure.svg"));
        QVERIFY(!frame->ExportFigure(path, FigureOptions()));
        QVERIFY2(message.contains(QStringLiteral("无法写入")), qPrintable(message));
        QVERIFY(!QFile::exists(path));
    }

    // The 三视图 page from a window turned anyhow: the titles are written,
    // and the view, the scene and the modified mark stay as they were.
    void threeViewsLeaveTheWindowsViewAlone() {
        GameApi& game = GetGame();
        game.SetView(700, 300, 0);
        // Lets the window deal with the turned view before the flag is cleared and the state
        // recorded, so late effects of SetView are not blamed on the export.
        QCoreApplication::processEvents();
        frame->Document()->SetModifiedFlag(false);
        // Both are zeroed because they are compared byte by byte below: anything GetView does not
        // fill in is then equal on both sides.
        State before{}, after{};
        game.GetView(before);
        std::string sceneBefore, sceneAfter;
        QVERIFY(game.SaveSnapshot(sceneBefore));
        const QString path = folder.filePath(QStringLiteral("views.svg"));
        QVERIFY(frame->ExportThreeViews(path, FigureOptions()));
        // Gives a change that the export merely queued the chance to happen before the view is
        // read again.
        QCoreApplication::processEvents();
        game.GetView(after);
        QVERIFY(std::memcmp(&before, &after, sizeof(State)) == 0);
        QVERIFY(game.SaveSnapshot(sceneAfter));
        QVERIFY(sceneAfter == sceneBefore);
        QVERIFY(!frame->Document()->IsModified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The titles are searched as the UTF-8 bytes of this source, so this also checks that the
        // SVG is written in that encoding.
        for (const char* title : {"正视图", "侧视图", "俯视图"}) QVERIFY2(svg.contains(title), title);
    }

    // A picture of nothing (a view of no size) is refused, not written as a broken file.
    void emptyPictureIsRefused() {
        QString error;
        const QString path = folder.filePath(QStringLiteral("empty.png"));
        // Calls the writer directly rather than through the window, so the reason comes back in
        // error and no message box has to be answered.
        QVERIFY(!WriteFigure(Figure{}, path, FigureOptions(), error));
        QVERIFY2(error.contains(QStringLiteral("空")), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    void copyPutsPngAndSvgOnTheClipboard() {
        QAction* copy = frame->Action(CommandId::EditCopy);
        QVERIFY(copy->isEnabled());
        // Emptied first, so that what is found afterwards was put there by the copy.
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QVERIFY(!image.isNull());
        // Read together with the image, as two forms of one picture: an image of 800 by 600 pixels
        // requires viewBox="0 0 800 600" in the SVG.
        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("<polyline"));
        // Both are the same picture: the SVG's nominal size is the image's.
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                 .arg(image.width())
                                 .arg(image.height())
                                 .toLatin1()));
    }

    void dialogOffersThePngChoicesOnlyForPng() {
        FigureOptions options;
        options.style.lineWidth = 1.5;
        options.scale = 4;
        ExportDialog svg(options, FigureFormat::Svg);
        // The same options go into both dialogs and only the format differs, so the format alone
        // decides whether the scale can be chosen.
        QVERIFY(!svg.findChild<QComboBox*>()->isEnabled());
        QCOMPARE(svg.Options().scale, 4);  // kept, not used: nothing lost for the next PNG

        ExportDialog png(options, FigureFormat::Png);
        auto* scale = png.findChild<QComboBox*>();
        QVERIFY(scale->isEnabled());
        QCOMPARE(scale->currentText(), QStringLiteral("4×"));
        // Index 1 is the 2× entry, which is why the scale read back below is 2 and no longer 4.
        scale->setCurrentIndex(1);
        png.findChild<QDoubleSpinBox*>()->setValue(2.0);
        auto* fit = png.findChild<QCheckBox*>();
        fit->setChecked(false);
        // Options() reads the fields as they stand, so the dialog need not be run or accepted.
        const FigureOptions chosen = png.Options();
        QCOMPARE(chosen.scale, 2);
        QCOMPARE(chosen.style.lineWidth, 2.0);
        QVERIFY(!chosen.fitToContent);
        // Unticking the box disables the margin field at once, while the dialog is still open.
        QVERIFY(!png.findChild<QSpinBox*>()->isEnabled());  // no margin without fitting
    }

    // Every field is named by its label, for screen readers.
    void dialogFieldsHaveTheirLabels() {
        ExportDialog dialog(FigureOptions(), FigureFormat::Png);
        for (QWidget* field : std::initializer_list<QWidget*>{dialog.findChild<QDoubleSpinBox*>(),
                                                              dialog.findChild<QSpinBox*>(),
                                                              dialog.findChild<QComboBox*>()}) {
            // A label's buddy is the field it names, which is how Qt passes the label's text on to
            // a screen reader. A field added to the dialog needs one too, and an entry in the list
            // above.
            const auto labels = dialog.findChildren<QLabel*>();
            QVERIFY(std::any_of(labels.begin(), labels.end(),
                                [field](const QLabel* label) { return label->buddy() == field; }));
        }
    }

    void optionsAreKeptBetweenRuns() {
        // Width, margin and scale differ from the defaults of 1.0, 10 and 1 that the next test
        // relies on, so a value that was not stored would come back visibly wrong.
        FigureOptions chosen;
        chosen.style.lineWidth = 2.5;
        chosen.margin = 0;
        chosen.scale = 4;
        chosen.fitToContent = false;
        chosen.transparent = true;
        WriteExportOptions(chosen);
        const FigureOptions read = ReadExportOptions();
        QCOMPARE(read.style.lineWidth, 2.5);
        QCOMPARE(read.margin, 0);
        QCOMPARE(read.scale, 4);
        QVERIFY(!read.fitToContent);
        QVERIFY(read.transparent);
    }

    // Values edited by hand come back within the dialog's ranges.
    void unsoundStoredOptionsAreBroughtIntoRange_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("lineWidth");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("scale");
        // A width beyond the range goes to the nearest limit: 500 becomes 10.0 and -1 becomes
        // 0.25. Margin and scale keep their defaults of 10 and 1, which shows that one bad value
        // leaves the others alone.
        QTest::newRow("width too large") << "LineWidth" << QVariant(500) << 10.0 << 10 << 1;
        QTest::newRow("width negative") << "LineWidth" << QVariant(-1) << 0.25 << 10 << 1;
        // Text that is no number gives the default of 1.0, not the lower limit of 0.25 that a
        // conversion to zero would end at.
        QTest::newRow("width not a number") << "LineWidth" << QVariant("wide") << 1.0 << 10 << 1;
        QTest::newRow("margin too large") << "Margin" << QVariant(100000) << 1.0 << 200 << 1;
        // Scale is a choice from a list and not a range, so 3 falls back to the default of 1
        // instead of moving to a neighbour such as 2 or 4.
        QTest::newRow("scale not offered") << "Scale" << QVariant(3) << 1.0 << 10 << 1;
    }
    void unsoundStoredOptionsAreBroughtIntoRange() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        // Resets the stored options to the defaults, which removes the bad value of the row
        // before. Only the one key written below is then wrong.
        WriteExportOptions(FigureOptions());
        QSettings settings(Settings::Organisation, Settings::Application);
        settings.setValue(QStringLiteral("Export/") + key, stored);
        settings.sync();
        const FigureOptions read = ReadExportOptions();
        // QTEST compares with the data column of the given name, so the expected values need no
        // QFETCH.
        QTEST(read.style.lineWidth, "lineWidth");
        QTEST(read.margin, "margin");
        QTEST(read.scale, "scale");
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<int>("azimuth");
        QTest::addColumn<int>("scale");
        const QStringList base{"quorix", "--export", "a.qrx", "a.svg"};
        // Without options the canvas is 1200 by 900, the picture is fitted to its content and the
        // scale is 1. An azimuth of -1 in this table means that no view was given.
        QTest::newRow("plain") << base << true << QSize(1200, 900) << true << -1 << 1;
        // The view's value starts with a minus sign and must still be read as a value, not as an
        // option. The next row keeps fitting on with a scale given, so here it is the size or the
        // view that turns it off.
        QTest::newRow("all options")
            << (base + QStringList{"--size", "640x480", "--view", "-300,183", "--scale", "4"})
            << true << QSize(640, 480) << false << -300 << 4;
        QTest::newRow("options first")
            << QStringList{"quorix", "--scale=2", "--export", "a.qrx", "a.png"} << true
            << QSize(1200, 900) << true << -1 << 2;
        // From here on the rows are refused, and their last four columns are fillers that the test
        // does not fetch.
        QTest::newRow("one file") << QStringList{"quorix", "--export", "a.qrx"} << false << QSize()
                                  << false << -1 << 0;
        QTest::newRow("unknown format") << QStringList{"quorix", "--export", "a.qrx", "a.jpg"}
                                        << false << QSize() << false << -1 << 0;
        QTest::newRow("size without height")
            << (base + QStringList{"--size", "640"}) << false << QSize() << false << -1 << 0;
        QTest::newRow("huge size")
            << (base + QStringList{"--size", "99999x10"}) << false << QSize() << false << -1 << 0;
        QTest::newRow("view with one angle")
            << (base + QStringList{"--view", "195"}) << false << QSize() << false << -1 << 0;
        QTest::newRow("scale zero")
            << (base + QStringList{"--scale", "0"}) << false << QSize() << false << -1 << 0;
        QTest::newRow("unknown option")
            << (base + QStringList{"--colour", "red"}) << false << QSize() << false << -1 << 0;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QString error;
        const std::optional<ExportRequest> request = ParseExportCommand(arguments, error);
        QCOMPARE(request.has_value(), valid);
        // A refused command must also say why, so an empty error text fails the test as well.
        if (!valid) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QFETCH(QSize, canvas);
        QFETCH(bool, fit);
        QFETCH(int, azimuth);
        QFETCH(int, scale);
        QCOMPARE(request->canvas, canvas);
        QCOMPARE(request->fitToContent, fit);
        // value_or turns a missing azimuth into the table's -1, so a row that really asks for -1
        // could not be told from one without a view.
        QCOMPARE(request->azimuth.value_or(-1), azimuth);
        QCOMPARE(request->scale, scale);
    }

private:
    std::unique_ptr<CMainFrame> frame;
    // Receives the exported files. initTestCase checks that it could be created, since the paths
    // used by the tests are built from it.
    QTemporaryDir folder;
};

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
