// The picture printed on a page: as large as fits, centred, its proportions
// kept, drawn as strokes.
#include <QPainter>
#include <QTest>

#include "FigureExport.h"

namespace {

// The bounding box of the page's pixels that are not white.
QRect PaintedArea(const QImage& page) {
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFillsThePageKeepingItsProportions_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("wide picture, tall page")
            << QSize(400, 300) << QRect(0, 0, 200, 400) << QRect(0, 125, 200, 150);
        QTest::newRow("tall picture, wide page")
            << QSize(100, 200) << QRect(0, 0, 400, 100) << QRect(175, 0, 50, 100);
        QTest::newRow("page with margins")
            << QSize(300, 300) << QRect(20, 10, 160, 200) << QRect(20, 30, 160, 160);
        QTest::newRow("small picture grows")
            << QSize(4, 3) << QRect(0, 0, 80, 60) << QRect(0, 0, 80, 60);
    }
    void pictureFillsThePageKeepingItsProportions() {
        QFETCH(QSize, picture);
        QFETCH(QRect, page);
        QFETCH(QRect, expected);
        QCOMPARE(FitIntoPage(picture, page), QRectF(expected));
    }

    // A square outline of 100 x 100 window pixels on a page twice as large:
    // its corners land exactly on the page's, and nothing is an image.
    void figureIsStrokedAcrossThePage() {
        const int s = 100 * Subpixels;
        Figure figure;
        figure.canvas = QRect(0, 0, 100, 100);
        figure.items = {{FigureItem::SolidLine, 0, 0, s, 0, 0, {}},
                        {FigureItem::SolidLine, s, 0, s, s, 0, {}},
                        {FigureItem::DashedLine, s, s, 0, s, 0, {}},
                        {FigureItem::SolidLine, 0, s, 0, 0, 0, {}}};
        FigureOptions options;
        options.margin = 0;
        options.style.lineWidth = 2;
        QImage sheet(200, 200, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        PaintFigureOnPage(painter, figure, options, QRectF(0, 0, 200, 200));
        painter.end();
        // Margin 0 and line width 2: the figure spans -1 .. 101, scaled by 200 / 102.
        QCOMPARE(PaintedArea(sheet), QRect(0, 0, 200, 200));
        QCOMPARE(sheet.pixel(100, 1), qRgb(0, 0, 0));
        QCOMPARE(sheet.pixel(100, 100), qRgb(255, 255, 255));
    }

    void emptyFigureLeavesThePageBlank() {
        QImage sheet(50, 50, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        PaintFigureOnPage(painter, Figure{}, FigureOptions(), sheet.rect());
        painter.end();
        QVERIFY(PaintedArea(sheet).isNull());
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
