// Round solids leave the program as curves: a cylinder, a cone, a frustum and
// a sphere written by "导出图形..." and by `quorix --export` in every format,
// and printed. SVG paths, PDF content and TikZ paths hold cubic Béziers, the
// hidden arcs among them dashed, each dashed arc ending where another piece
// of the picture ends (curves are split exactly where visibility changes);
// the PNG shows the figure. Where XeLaTeX is installed the TikZ is compiled.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <memory>

#include "FigureExport.h"
#include "GameApi.h"
#include "ShellTestSupport.h"
#include "document/QuorixDoc.h"
#include "export/CurrentFigure.h"
#include "window/MainFrame.h"

namespace {

// The kinds ConstructRound takes.
enum { Cylinder = 1, Cone = 2, Frustum = 3, Sphere = 4 };

struct Piece {
    QPointF start, end;
    bool dashed;
    bool curved;  // drawn with at least one cubic Bézier
};

QList<QPointF> Numbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
    QList<qreal> values;
    for (auto it = number.globalMatch(text); it.hasNext();)
        values << it.next().captured().toDouble();
    QList<QPointF> points;
    for (int i = 0; i + 1 < values.size(); i += 2) points << QPointF(values[i], values[i + 1]);
    return points;
}

// An SVG file's paths and lines, dashed when a group around them sets a dash array.
QList<Piece> SvgPieces(const QByteArray& svg) {
    QList<Piece> pieces;
    QXmlStreamReader xml(svg);
    QList<bool> dashedGroups{false};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) dashedGroups.removeLast();
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            dashedGroups << attributes.hasAttribute(QLatin1String("stroke-dasharray"));
            continue;
        }
        QString points;
        if (xml.name() == QLatin1String("path"))
            points = attributes.value(QLatin1String("d")).toString();
        else if (xml.name() == QLatin1String("polyline"))
            points = attributes.value(QLatin1String("points")).toString();
        const QList<QPointF> at = Numbers(points);
        if (at.size() < 2) continue;
        pieces << Piece{at.first(), at.last(), dashedGroups.last(), points.contains('C')};
    }
    if (xml.hasError()) qWarning() << xml.errorString();
    return pieces;
}

// A TikZ picture's \draw commands.
QList<Piece> TikzPieces(const QString& tikz) {
    QList<Piece> pieces;
    for (const QString& line : tikz.split('\n')) {
        if (!line.startsWith(QLatin1String("\\draw["))) continue;
        const QString path = line.mid(line.indexOf(']') + 1);
        const QList<QPointF> at = Numbers(path);
        if (at.size() < 2) continue;
        pieces << Piece{at.first(), at.last(), line.contains(QLatin1String("hidden")),
                        path.contains(QLatin1String(".. controls"))};
    }
    return pieces;
}

// The curves: solid and dashed cubic pieces, and every dashed one ends, at
// both ends, where another piece ends (1/100 pixel for the numbers written).
bool CurvesSplitWhereVisibilityChanges(const QList<Piece>& pieces, int least, QString& why) {
    int solid = 0, dashed = 0;
    for (const Piece& p : pieces) {
        if (!p.curved) continue;
        (p.dashed ? dashed : solid) += 1;
        if (!p.dashed) continue;
        for (const QPointF& end : {p.start, p.end}) {
            const bool met = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& q) {
                return &q != &p &&
                       (QLineF(end, q.start).length() < 0.01 || QLineF(end, q.end).length() < 0.01);
            });
            if (!met) {
                why =
                    QStringLiteral("a dashed curve ends alone at %1, %2").arg(end.x()).arg(end.y());
                return false;
            }
        }
    }
    why = QStringLiteral("%1 solid and %2 dashed curves").arg(solid).arg(dashed);
    return solid >= least && dashed >= least;
}

// The content streams of a PDF file, inflated.
QByteArray PdfContent(const QByteArray& pdf) {
    QByteArray content;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0) break;
        const QByteArray raw = pdf.mid(at, end - at);
        // qUncompress wants the inflated size first; a generous guess will do.
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(raw.size() * 50 + 4096), sized.data());
        const QByteArray inflated = qUncompress(sized + raw);
        content += inflated.isEmpty() ? raw : inflated;
        at = end;
    }
    return content;
}

// In PDF content, cubic pieces (operator c) are stroked both with a dash
// pattern set (a non-empty array before operator d: "[4 3 ]0 d") and without ("[]0 d").
bool PdfHasSolidAndDashedCurves(const QByteArray& pdf, int least, QString& why) {
    int solid = 0, dashed = 0;
    bool dashing = false;
    for (const QByteArray& line : PdfContent(pdf).split('\n')) {
        const QByteArray l = line.trimmed();
        const qsizetype array = l.indexOf('[');
        if (l.endsWith(" d") && array >= 0) dashing = l.mid(array + 1).trimmed().front() != ']';
        if (l.endsWith(" c")) (dashing ? dashed : solid) += 1;
    }
    why = QStringLiteral("%1 solid and %2 dashed cubic pieces").arg(solid).arg(dashed);
    return solid >= least && dashed >= least;
}

// The share of pixels that are dark, and whether the border is clear.
bool PngShowsAFigure(const QImage& image, QString& why) {
    if (image.isNull()) {
        why = QStringLiteral("no image");
        return false;
    }
    int dark = 0;
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++dark;
                inked |= QRect(x, y, 1, 1);
            }
    why = QStringLiteral("%1 dark pixels in %2 x %3, inked %4,%5 %6 x %7")
              .arg(dark)
              .arg(image.width())
              .arg(image.height())
              .arg(inked.x())
              .arg(inked.y())
              .arg(inked.width())
              .arg(inked.height());
    // Fitted to its content: the ink reaches to the 10-pixel margin all round,
    // and four solids' worth of curves is far more than a few hundred pixels.
    const QRect content = image.rect().adjusted(10, 10, -10, -10);
    return dark > 1500 && content.adjusted(-2, -2, 2, 2).contains(inked) &&
           inked.adjusted(-2, -2, 2, 2).contains(content);
}

}  // namespace

class RoundExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
        QVERIFY(folder.isValid());
        GameApi& game = GetGame();
        game.SetCDTShow(0);
        // Small enough for the whole figure to lie inside the window, whose
        // picture is the one exported.
        game.SetUnit(40, 40);
        const auto make = [&](int kind, std::initializer_list<std::array<float, 3>> points) {
            game.ClearSelected();
            for (const auto& p : points) game.CreatePN(p[0], p[1], p[2], "");
            return game.ConstructRound(kind);
        };
        QCOMPARE(make(Cylinder, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}), 1);
        QCOMPARE(make(Cone, {{0, 3, 0}, {0, 3, 2.5f}, {1, 3, 0}}), 1);
        QCOMPARE(make(Frustum, {{0, -3, 0}, {0, -3, 2}, {1.2f, -3, 0}, {0.6f, -3, 2}}), 1);
        QCOMPARE(make(Sphere, {{3, 0, 1}, {3, 0, 2}}), 1);
        game.ClearSelected();
        document = folder.filePath(QStringLiteral("round.qrx"));
        QCOMPARE(game.SaveFile(document.toUtf8().constData(), 0), 1);
    }
    void cleanupTestCase() {
        GetGame().SetCDTShow(1);
        GetGame().SetUnit(100, 100);
        CloseWithoutSaving(frame);
    }

    void everyFormatHoldsTheCurves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("commandLine");
        for (const char* name : {"round.svg", "round.pdf", "round.tex", "round.png"}) {
            QTest::addRow("window %s", name) << QString::fromLatin1(name) << false;
            QTest::addRow("--export %s", name) << QString::fromLatin1(name) << true;
        }
    }
    void everyFormatHoldsTheCurves() {
        QFETCH(QString, name);
        QFETCH(bool, commandLine);
        const QString path =
            folder.filePath((commandLine ? QStringLiteral("cli-") : QString()) + name);
        if (commandLine) {
            QVERIFY(RunExportCommand(path));
        } else {
            QVERIFY(frame->ExportFigure(path, FigureOptions()));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QString why;
        switch (*FigureFormatOf(path)) {
            case FigureFormat::Svg:
                QVERIFY2(CurvesSplitWhereVisibilityChanges(SvgPieces(bytes), 4, why),
                         qPrintable(why));
                break;
            case FigureFormat::Tikz:
                QVERIFY2(
                    CurvesSplitWhereVisibilityChanges(TikzPieces(QString::fromUtf8(bytes)), 4, why),
                    qPrintable(why));
                break;
            case FigureFormat::Pdf:
                QVERIFY2(PdfHasSolidAndDashedCurves(bytes, 4, why), qPrintable(why));
                break;
            case FigureFormat::Png:
                QVERIFY2(PngShowsAFigure(QImage::fromData(bytes), why), qPrintable(why));
                break;
        }
    }

    // Printing strokes the same curves on the page (here a PDF printer's).
    void printedPageHoldsTheCurves() {
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        {
            QPdfWriter writer(path);
            QPainter painter(&writer);
            PaintFigureOnPage(painter, CurrentFigure(QSize(800, 600), true), FigureOptions(),
                              QRectF(0, 0, writer.width(), writer.height()));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString why;
        QVERIFY2(PdfHasSolidAndDashedCurves(file.readAll(), 4, why), qPrintable(why));
    }

    // The TikZ picture compiles in a document, where XeLaTeX is installed.
    void tikzCompilesWithXeLaTeX() {
        const QString xelatex = QStandardPaths::findExecutable(QStringLiteral("xelatex"));
        if (xelatex.isEmpty()) QSKIP("xelatex is not installed");
        const QString picture = folder.filePath(QStringLiteral("picture.tex"));
        QVERIFY(frame->ExportFigure(picture, FigureOptions()));
        QFile main(folder.filePath(QStringLiteral("main.tex")));
        QVERIFY(main.open(QIODevice::WriteOnly));
        main.write(
            "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n"
            "\\input{picture.tex}\n\\end{document}\n");
        main.close();
        QProcess tex;
        tex.setWorkingDirectory(folder.path());
        tex.start(xelatex, {QStringLiteral("-interaction=nonstopmode"),
                            QStringLiteral("-halt-on-error"), QStringLiteral("main.tex")});
        QVERIFY(tex.waitForFinished(120000));
        QVERIFY2(tex.exitStatus() == QProcess::NormalExit && tex.exitCode() == 0,
                 tex.readAllStandardOutput().right(2000).constData());
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("main.pdf"))));
    }

private:
    // `quorix --export` of the saved document, with no display.
    bool RunExportCommand(const QString& output) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quorix")),
            {QStringLiteral("--export"), document, output});
        return program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit &&
               program.exitCode() == 0;
    }

    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir folder;
    QString document;
};

QTEST_MAIN(RoundExportTest)
#include "tst_roundexport.moc"
