// Application set-up and the command line.
#include "app/QuorixApp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStyle>
#include <QTextStream>

#include "window/MainFrame.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "app/Settings.h"
#include "app/ShellIcons.h"
#include "app/Translations.h"

namespace {

// The picture size printed by --print, in view pixels (the proportions of a
// typical window; the printer scales it to the page).
constexpr int PrintViewWidth = 1200;
constexpr int PrintViewHeight = 900;
// The normal (not maximised) main window covers this share of the screen.
constexpr double NormalWindowShare = 0.9;

// The program's own options, described in the chosen language once its
// translations are installed.
struct ProgramOptions {
    QCommandLineParser parser;
    const QCommandLineOption print{
        QStringLiteral("print"),
        QCoreApplication::translate("QuorixApp", "打印文件到默认打印机后退出。")};

    ProgramOptions() {
        parser.setApplicationDescription(QCoreApplication::translate(
            "QuorixApp",
            "Quorix：立体几何图形的构建与观察\n\n不开窗口导出图形：\n  quorix --export 图形.qrx "
            "输出.{png,svg,pdf,tex} [--size 宽x高] [--view 方位,仰角] [--scale 倍数]\n"
            "三视图：\n  quorix --export 图形.qrx 输出.{png,svg,pdf,tex} --three-views [--scale 倍数]"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(print);
        parser.addPositionalArgument(
            QStringLiteral("FILE"), QCoreApplication::translate("QuorixApp", "要打开的 .qrx 文档。"),
            QStringLiteral("[FILE]"));
    }

    // What the parsed command line asks for; none when it makes no sense.
    std::optional<StartupOptions> Startup() const {
        StartupOptions options;
        const QStringList files = parser.positionalArguments();
        options.printOnly = parser.isSet(print);
        if (files.size() > 1 || (options.printOnly && files.isEmpty())) return std::nullopt;
        if (!files.isEmpty()) options.file = files.first();
        return options;
    }
};

}  // namespace

void PrepareApplication(QCoreApplication& app) {
    app.setOrganizationName(Settings::Organisation);
    app.setApplicationName(Settings::Application);
    app.setApplicationVersion(QStringLiteral("1.0"));
    InstallTranslations(app, ChosenLanguage());
}

void ConfigureApplication(QApplication& app) {
    PrepareApplication(app);
    app.setDesktopFileName(QStringLiteral("quorix"));
    app.setWindowIcon(ShellIcons::Application());
}

void ChooseDisplayFreePlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool AnswersWithTextOnly(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    ProgramOptions options;
    // Qt's own options (-platform, -style) are unknown here: with any of
    // them the window's application sorts the command line out.
    const bool known = options.parser.parse(arguments);
    for (const char* text : {"help", "help-all", "version"})
        if (options.parser.isSet(QLatin1String(text))) return true;
    return known && !options.Startup();
}

std::optional<StartupOptions> ParseCommandLine(const QStringList& arguments) {
    ProgramOptions options;
    options.parser.process(arguments);
    const std::optional<StartupOptions> startup = options.Startup();
    if (!startup) QTextStream(stderr) << options.parser.helpText();
    return startup;
}

std::unique_ptr<CMainFrame> CreateMainWindow(const StartupOptions& options) {
    auto frame = std::make_unique<CMainFrame>();
    // Where nothing maximises windows (no window manager, a kiosk) the window
    // keeps its normal size, and that is what a restored window gets too.
    const QRect screen = frame->screen()->availableGeometry();
    const QSize normal = screen.size() * NormalWindowShare;
    frame->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, normal, screen));
    frame->showMaximized();
    // Recovered work comes first; the file asked for stays where it is on disk.
    const bool restored = frame->StartRecovery();
    if (!restored && !options.file.isEmpty()) frame->OpenDocumentFile(options.file);
    return frame;
}

int PrintDocumentAndQuit(const QString& file) {
    CMainFrame frame;
    // Errors go to the terminal: a message box in a window nobody sees would wait forever.
    if (!frame.Document()->OnOpenDocument(file)) {
        QTextStream(stderr)
            << QCoreApplication::translate("QuorixApp", "无法打开文件“%1”。\n").arg(file);
        return 1;
    }
    // The window stays hidden, so the view gets its size here, not from a layout.
    frame.View()->resize(PrintViewWidth, PrintViewHeight);
    frame.View()->RunFrame();
    if (!frame.PrintDirect()) {
        QTextStream(stderr) << QCoreApplication::translate("QuorixApp",
                                                           "没有默认打印机，无法打印。\n");
        return 1;
    }
    return 0;
}
