// Export options in QSettings.
#include "export/ExportSettings.h"

#include "app/Settings.h"

namespace {

// Keeps the export options in one QSettings group, with reading and writing using the same five
// keys. Writing stores the values as they are; the checks on range and type happen on reading.
const QString Group = QStringLiteral("Export");

}  // namespace

FigureOptions ReadExportOptions() {
    QSettings settings(Settings::Organisation, Settings::Application);
    settings.beginGroup(Group);
    FigureOptions options;
    // Reused by each numeric read. A missing or non-numeric entry sets it to false and the default
    // stays.
    bool number = false;
    const double lineWidth = settings.value(QStringLiteral("LineWidth")).toDouble(&number);
    if (number) options.style.lineWidth = qBound(MinLineWidth, lineWidth, MaxLineWidth);
    const int margin = settings.value(QStringLiteral("Margin")).toInt(&number);
    // A stored -5 becomes 0, while "abc" leaves the default margin.
    if (number) options.margin = qBound(0, margin, MaxMargin);
    const int scale = settings.value(QStringLiteral("Scale")).toInt(&number);
    // A scale outside the list is not moved to a neighbour: 3 leaves the default.
    if (number && (scale == 1 || scale == 2 || scale == 4)) options.scale = scale;
    // The current default doubles as the fallback for a missing key.
    options.fitToContent =
        settings.value(QStringLiteral("FitToContent"), options.fitToContent).toBool();
    options.transparent =
        settings.value(QStringLiteral("Transparent"), options.transparent).toBool();
    return options;
}

void WriteExportOptions(const FigureOptions& options) {
    QSettings settings(Settings::Organisation, Settings::Application);
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("LineWidth"), options.style.lineWidth);
    settings.setValue(QStringLiteral("Margin"), options.margin);
    settings.setValue(QStringLiteral("Scale"), options.scale);
    settings.setValue(QStringLiteral("FitToContent"), options.fitToContent);
    settings.setValue(QStringLiteral("Transparent"), options.transparent);
}
