// The main function of benchmarks that draw text or ellipses: Qt's painter
// needs an application object, which works off screen unless told otherwise.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

// Benchmarks of widgets take a QApplication; their windows must go before it
// does, in `beforeExit`.
template <class Application = QGuiApplication>
int RunBenchmarksWithGuiApplication(int argc, char** argv, void (*beforeExit)() = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit) beforeExit();
    return 0;
}
