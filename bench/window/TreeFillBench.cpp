// The object tree of the main window, shown off screen, for large scenes:
//
// - FillTree rebuilds the tree of a scene of segments (each with its two
//   points: three rows a segment) at 10,000 and 40,000 rows; the fitted
//   complexity (FillTree_BigO, FillTree_RMS) says whether the time grows
//   linearly with the rows.
// - OpenInWindow opens a document of 10,000 segments and 100 cubes and
//   tetrahedra in the window, as 文件 → 打开 does (the tree and the measure
//   page included), and draws its first frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "BenchScene.h"
#include "GuiBenchmarkMain.h"
#include "document/QuorixDoc.h"
#include "panel/MyTree.h"
#include "view/QuorixView.h"
#include "window/MainFrame.h"

namespace {

// The window, made at first use and closed before the application goes.
std::unique_ptr<CMainFrame> window;

CMainFrame& Frame() {
    if (!window) {
        window = std::make_unique<CMainFrame>();
        window->resize(1200, 900);
        window->show();
        QApplication::processEvents();
    }
    return *window;
}

SceneBuilder& Builder() {
    static SceneBuilder builder;
    return builder;
}

void FillTree(benchmark::State& state) {
    CMainFrame& frame = Frame();
    Builder().Reach(static_cast<int>(state.range(0)) / 3, 0);
    for (auto _ : state) {
        frame.FillTree();
        QApplication::processEvents();
    }
    const int rows = frame.Tree()->topLevelItemCount();
    state.counters["rows"] = rows;
    state.SetComplexityN(rows);
}

void OpenInWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.qrx"));
    CMainFrame& frame = Frame();
    Builder().Reach(10000, 100);
    if (!frame.SaveDocumentAs(path)) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    for (auto _ : state) {
        frame.Document()->SetModifiedFlag(false);
        if (!frame.OpenDocumentFile(path)) state.SkipWithError("the document did not open");
        frame.View()->RunFrame();
        QApplication::processEvents();
    }
    state.counters["rows"] = frame.Tree()->topLevelItemCount();
}

BENCHMARK(FillTree)
    ->ArgName("rows")
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
BENCHMARK(OpenInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The recent-file list and other settings stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    return RunBenchmarksWithGuiApplication<QApplication>(argc, argv, [] { window.reset(); });
}
