// What an SVG picture the program wrote draws, read back for tests.
#pragma once

#include <gtest/gtest.h>

#include <QPointF>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

struct SvgLine {
    QPointF a, b;
    bool dashed;
};

// What an SVG file draws: its lines (dashed or not), circle centres and
// texts. The generator writes a text in runs of one script each ("点", "P"),
// all in the group of its label, so a label's text is its group's runs.
struct SvgPicture {
    std::vector<SvgLine> lines;
    std::vector<QPointF> circles;
    QStringList texts;
    QStringList textFonts;
    std::vector<QPointF> textPositions;  // where each text's first run starts
};

inline SvgPicture ParseSvg(const QByteArray& svg) {
    SvgPicture picture;
    QXmlStreamReader xml(svg);
    std::vector<bool> dashedGroups{false};
    QString groupText;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            dashedGroups.pop_back();
            if (!groupText.isEmpty()) picture.texts << groupText;
            groupText.clear();
        }
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            dashedGroups.push_back(attributes.hasAttribute(QLatin1String("stroke-dasharray")));
        } else if (xml.name() == QLatin1String("polyline")) {
            const QStringList points =
                attributes.value(QLatin1String("points")).toString().split(' ', Qt::SkipEmptyParts);
            EXPECT_EQ(points.size(), 2) << "one line per element";
            if (points.size() != 2) continue;
            const auto point = [](const QString& text) {
                return QPointF(text.section(',', 0, 0).toDouble(),
                               text.section(',', 1, 1).toDouble());
            };
            picture.lines.push_back({point(points[0]), point(points[1]), dashedGroups.back()});
        } else if (xml.name() == QLatin1String("circle")) {
            picture.circles.emplace_back(attributes.value(QLatin1String("cx")).toDouble(),
                                         attributes.value(QLatin1String("cy")).toDouble());
        } else if (xml.name() == QLatin1String("text")) {
            picture.textFonts << attributes.value(QLatin1String("font-family")).toString();
            if (groupText.isEmpty())
                picture.textPositions.emplace_back(attributes.value(QLatin1String("x")).toDouble(),
                                                   attributes.value(QLatin1String("y")).toDouble());
            groupText += xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return picture;
}
