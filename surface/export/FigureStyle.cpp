// The label font of written pictures.
#include "FigureStyle.h"

QFont FigureStyle::LabelFont() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    return font;
}
