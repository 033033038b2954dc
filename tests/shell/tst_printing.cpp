// The picture printed on a page: as large as fits, centred, its proportions kept.
#include <QPainter>
#include <QTest>

#include "PicturePrinter.h"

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
        QTest::newRow("small picture grows") << QSize(4, 3) << QRect(0, 0, 80, 60)
                                             << QRect(0, 0, 80, 60);
    }
    void pictureFillsThePageKeepingItsProportions() {
        QFETCH(QSize, picture);
        QFETCH(QRect, page);
        QFETCH(QRect, expected);
        QImage content(picture, QImage::Format_RGB32);
        content.fill(Qt::red);
        QImage sheet(page.right() + 20, page.bottom() + 20, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            PaintPictureOnPage(painter, page, content);
        }
        QCOMPARE(PaintedArea(sheet), expected);
    }

    void nothingToPrintLeavesThePageBlank() {
        QImage sheet(50, 50, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        PaintPictureOnPage(painter, sheet.rect(), QImage());
        painter.end();
        QVERIFY(PaintedArea(sheet).isNull());
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
