// Pictures fitted to their content hold the whole scene, however far it
// reaches beyond the window: in every format from the window, from
// `quorix --export` without --size, and on the clipboard. A fitted picture
// too large to write is refused with a message that says what to change; the
// clipboard takes it scaled down.
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "FigureExport.h"
#include "GameApi.h"
#include "ShellTestSupport.h"
#include "document/QuorixDoc.h"
#include "window/CommandIds.h"
#include "window/MainFrame.h"

namespace {

// Labelled points `reach` units from the world origin along world y and z,
// joined to it; seen from the front (world y to the right, z up).
void BuildStar(float reach) {
    GameApi& game = GetGame();
    game.SetView(0, 0, 0);
    const struct {
        float y, z;
        const char* label;
    } ends[] = {{reach, 0, "P"}, {-reach, 0, "Q"}, {0, reach, "R"}, {0, -reach, "S"}};
    for (const auto& end : ends) {
        game.ClearSelected();
        game.CreatePN(0, 0, 0, "");
        game.CreatePN(0, end.y, end.z, end.label);
        game.ConstructLine();
    }
    game.ClearSelected();
}

}  // namespace

class FittedExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        QVERIFY(folder.isValid());
    }
    void init() {
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    // 12 units at 100 pixels a unit: 2,400 pixels across, twice the width
    // of the window a picture used to be recorded for.
    void everyFormatHoldsEveryLabel_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("svg") << "star.svg";
        QTest::newRow("tikz") << "star.tex";
        QTest::newRow("pdf") << "star.pdf";
        QTest::newRow("png") << "star.png";
    }
    void everyFormatHoldsEveryLabel() {
        QFETCH(QString, name);
        BuildStar(12);
        const QString path = folder.filePath(name);
        QVERIFY(frame->ExportFigure(path, FigureOptions()));
        if (name.endsWith(QLatin1String(".png"))) {
            const QSize size = QImageReader(path).size();
            QVERIFY2(size.width() > 2400 && size.height() > 2400,
                     qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
            return;
        }
        if (name.endsWith(QLatin1String(".pdf"))) return;  // its texts are compressed
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* label : {">P<", ">Q<", ">R<", ">S<"}) {
            const QByteArray inTikz = QByteArray("{") + QByteArray(label).mid(1).chopped(1) + "}";
            QVERIFY2(text.contains(label) || text.contains(inTikz), label);
        }
    }

    void commandLineFitsTheWholeScene() {
        BuildStar(12);
        const QString document = SaveScene();
        const QString png = folder.filePath(QStringLiteral("command.png"));
        QString errors;
        QCOMPARE(RunExport({document, png}, errors), 0);
        const QSize size = QImageReader(png).size();
        QVERIFY2(size.width() > 2400 && size.height() > 2400,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }

    // 2,420 pixels at 8 times is 19,360 pixels a side.
    void tooLargeAPictureIsRefusedAndSaysWhatToChange() {
        BuildStar(12);
        const QString document = SaveScene();
        const QString png = folder.filePath(QStringLiteral("huge.png"));
        QString errors;
        QCOMPARE(RunExport({document, png, QStringLiteral("--scale"), QStringLiteral("8")}, errors),
                 1);
        QVERIFY2(errors.contains(QLatin1String("--scale")) && errors.contains(QLatin1String("--size")),
                 qPrintable(errors));
        QVERIFY(!QFile::exists(png));
        QCOMPARE(RunExport({document, png, QStringLiteral("--scale"), QStringLiteral("2")}, errors),
                 0);
    }

    // 200 units at 100 pixels a unit is 40,000 pixels across.
    void clipboardTakesATooLargePictureScaledDown() {
        BuildStar(200);
        QGuiApplication::clipboard()->clear();
        frame->Action(CommandId::EditCopy)->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(std::max(image.width(), image.height()), MaxPictureSide);
        QVERIFY(std::min(image.width(), image.height()) > MaxPictureSide * 9 / 10);
        QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains(">R<"));
    }

private:
    QString SaveScene() {
        const QString path = folder.filePath(QStringLiteral("star.qrx"));
        if (!GetGame().SaveFile(QFile::encodeName(path).constData(), 0)) return QString();
        return path;
    }

    static int RunExport(const QStringList& arguments, QString& errors) {
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorix"),
                      QStringList{QStringLiteral("--export")} + arguments);
        if (!program.waitForFinished(60000)) return -1;
        errors = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }

    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir folder;
};

QTEST_MAIN(FittedExportTest)
#include "tst_fittedexport.moc"
