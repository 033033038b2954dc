// The command-line export.
#include "export/ExportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <cstring>

#include "FigureExport.h"
#include "GameApi.h"
#include "app/QuorixApp.h"
#include "export/CurrentFigure.h"
#include "export/ThreeViewFigure.h"

namespace {

// Turns a command line into a picture file without opening a window. ExportAndQuit sets up the
// application object and has ParseExportCommand check the arguments before the engine is touched;
// the resulting ExportRequest goes to RunExport, which loads, records, measures and writes the
// figure. Messages go to stderr. The exit status is 0 for a written picture, 1 when RunExport
// fails and 2 for a bad command line.
constexpr int MaxScale = 8;

QString Usage() {
    return QCoreApplication::translate(
        "ExportCommand",
        "用法：quorix --export 图形.qrx 输出.{png,svg,pdf,tex} [--size 宽x高] [--view 方位,仰角] "
        "[--scale 倍数]\n"
        "      quorix --export 图形.qrx 输出.{png,svg,pdf,tex} --three-views [--scale 倍数]\n");
}

bool ParseSize(const QString& text, QSize& size) {
    // Five digits a side at most, so toInt cannot overflow; the range test below then refuses 0
    // and anything above MaxPictureSide. "640x480" and "640×480" both give 640 by 480, while
    // "640x" does not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX×](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return false;
    size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return size.width() >= 1 && size.height() >= 1 && size.width() <= MaxPictureSide &&
           size.height() <= MaxPictureSide;
}

bool ParseView(const QString& text, int& azimuth, int& elevation) {
    // Tenths of a degree, either sign, no spaces: "195,-183" means 19.5 and -18.3 degrees. Six
    // digits always fit an int, and no further range is imposed here.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d{1,6}),(-?\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return false;
    azimuth = match.captured(1).toInt();
    elevation = match.captured(2).toInt();
    return true;
}

}  // namespace

// Works on the bare argv, so it can be asked before any application object exists. Only the exact
// word counts: "--export=a.qrx" is not recognised.
bool IsExportCommand(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export") == 0) return true;
    return false;
}

std::optional<ExportRequest> ParseExportCommand(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    // Declared without a value, so both file names arrive as positional arguments and the other
    // options may stand before or after them.
    const QCommandLineOption exportOption(QStringLiteral("export"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption view(QStringLiteral("view"), QString(), QStringLiteral("AZ,EL"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("N"));
    const QCommandLineOption threeViews(QStringLiteral("three-views"));
    parser.addOptions({exportOption, size, view, scale, threeViews});
    // parse() hands an error back to the caller, where process() would print its own message and
    // end the program.
    if (!parser.parse(arguments)) {
        error = parser.errorText() + QLatin1Char('\n') + Usage();
        return std::nullopt;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        error = Usage();
        return std::nullopt;
    }
    ExportRequest request;
    request.figure = files.at(0);
    request.output = files.at(1);
    // The ending chooses the format, so an unknown one is refused before any figure is loaded.
    if (!FigureFormatOf(request.output)) {
        error = QCoreApplication::translate("ExportCommand",
                                            "输出文件“%1”应以 .png、.svg、.pdf 或 .tex 结尾。\n")
                    .arg(request.output);
        return std::nullopt;
    }
    if (parser.isSet(threeViews)) {
        // ThreeViewFigure is given neither a canvas nor a view, so these options are refused
        // rather than silently ignored.
        if (parser.isSet(size) || parser.isSet(view)) {
            error = QCoreApplication::translate(
                "ExportCommand", "--three-views 不能与 --size 或 --view 同时使用。\n");
            return std::nullopt;
        }
        request.threeViews = true;
    }
    if (parser.isSet(size)) {
        if (!ParseSize(parser.value(size), request.canvas)) {
            error = QCoreApplication::translate("ExportCommand",
                                                "--size 应为“宽x高”，每边 1 到 %1 像素。\n")
                        .arg(MaxPictureSide);
            return std::nullopt;
        }
        // A given size asks for exactly that window, with the scene cut off at its edge, instead
        // of a picture fitted to the content.
        request.fitToContent = false;
    }
    if (parser.isSet(view)) {
        int azimuth = 0, elevation = 0;
        if (!ParseView(parser.value(view), azimuth, elevation)) {
            error = QCoreApplication::translate(
                "ExportCommand", "--view 应为“方位,仰角”，以 0.1 度为单位，例如 195,183。\n");
            return std::nullopt;
        }
        request.azimuth = azimuth;
        request.elevation = elevation;
    }
    if (parser.isSet(scale)) {
        bool number = false;
        // Text that is no whole number, such as "2.5", clears `number`. The value already stored
        // then does no harm, because the request is dropped.
        request.scale = parser.value(scale).toInt(&number);
        if (!number || request.scale < 1 || request.scale > MaxScale) {
            error = QCoreApplication::translate("ExportCommand", "--scale 应为 1 到 %1 的整数。\n")
                        .arg(MaxScale);
            return std::nullopt;
        }
    }
    return request;
}

int RunExport(const ExportRequest& request) {
    QTextStream err(stderr);
    GameApi& game = GetGame();
    game.Init();
    State state{};
    if (!game.LoadFile(QFile::encodeName(request.figure).constData(), state)) {
        err << QCoreApplication::translate(
                   "ExportCommand",
                   "无法读取“%1”：该文件不存在、无法读取，或者不是 Quorix 文档。\n")
                   .arg(request.figure);
        return 1;
    }
    // Both angles are set together by the parser, so testing one is enough. The view must be in
    // place before the figure is recorded below.
    if (request.azimuth) game.SetView(*request.azimuth, *request.elevation, 0);
    FigureOptions options;
    options.fitToContent = request.fitToContent;
    options.scale = request.scale;
    // Only the last ending is dropped: "a.b.qrx" gives the title "a.b".
    options.title = QFileInfo(request.figure).completeBaseName();
    // A fitted picture needs the strokes beyond the window too, so fitToContent also decides
    // whether the whole scene is recorded.
    const Figure figure =
        request.threeViews ? ThreeViewFigure(options.style.font) : CurrentFigure(request.canvas, request.fitToContent);
    const QSize size = PictureSize(figure, options);
    // Checked before WriteFigure is called, so a picture that is too large leaves the output path
    // untouched.
    if (!FitsMaxPictureSide(size)) {
        err << QCoreApplication::translate(
                   "ExportCommand",
                   "图形有 %1×%2 像素，超过每边 %3 像素，没有写出：请用 --scale 减小倍数，"
                   "或用 --size 指定只画窗口中的部分。\n")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(MaxPictureSide);
        return 1;
    }
    QString error;
    if (!WriteFigure(figure, request.output, options, error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}

int ExportAndQuit(int argc, char* argv[]) {
    // Pictures need fonts but no screen: without a platform chosen by the
    // user, the display-free one serves, so the picture is the same with or
    // without a desktop.
    ChooseDisplayFreePlatform();
    // Qt loads its platform plugin in this constructor, so the choice above has no effect if it
    // comes later.
    QGuiApplication app(argc, argv);
    PrepareApplication(app);
    QString error;
    const std::optional<ExportRequest> request = ParseExportCommand(app.arguments(), error);
    if (!request) {
        QTextStream(stderr) << error;
        return 2;
    }
    return RunExport(*request);
}
