// Prompts of the commands. The round solids', sections' and cuts' commands
// say what they need selected; the other scene commands have none.
#include "window/StringTable.h"

#include <QCoreApplication>
#include <unordered_map>

#include "window/CommandIds.h"

namespace StringTable {

QString Prompt(int commandId) {
    using namespace CommandId;
    static const std::unordered_map<int, const char*> prompts = {
        {FileNew, QT_TRANSLATE_NOOP("StringTable", "创建新文档\n新建")},
        {FileOpen, QT_TRANSLATE_NOOP("StringTable", "打开现有文档\n打开")},
        {FileSave, QT_TRANSLATE_NOOP("StringTable", "保存活动文档\n保存")},
        {FileSaveAs, QT_TRANSLATE_NOOP("StringTable", "用新名称保存活动文档\n另存为")},
        {FileExportFigure,
         QT_TRANSLATE_NOOP("StringTable", "将图形导出为 PNG、SVG、PDF 或 TikZ 文件\n导出图形")},
        {FileExportThreeViews,
         QT_TRANSLATE_NOOP("StringTable",
                           "将图形的正视图、侧视图和俯视图按同一比例画在一页上，导出为 PNG、SVG、"
                           "PDF 或 TikZ 文件\n导出三视图")},
        {FilePrintSetup, QT_TRANSLATE_NOOP("StringTable", "更改打印机选项和打印选项\n打印设置")},
        {FilePrint, QT_TRANSLATE_NOOP("StringTable", "打印活动文档\n打印")},
        {FilePrintThreeViews,
         QT_TRANSLATE_NOOP("StringTable",
                           "将图形的正视图、侧视图和俯视图按同一比例打印在一页上\n打印三视图")},
        {FilePrintPreview, QT_TRANSLATE_NOOP("StringTable", "显示整页\n打印预览")},
        {FileRecent1, QT_TRANSLATE_NOOP("StringTable", "打开此文档")},
        {FileRecent1 + 1, QT_TRANSLATE_NOOP("StringTable", "打开此文档")},
        {FileRecent1 + 2, QT_TRANSLATE_NOOP("StringTable", "打开此文档")},
        {FileRecent1 + 3, QT_TRANSLATE_NOOP("StringTable", "打开此文档")},
        {EditCopy, QT_TRANSLATE_NOOP("StringTable", "将图形作为图片复制到剪贴板上\n复制")},
        {EditCut, QT_TRANSLATE_NOOP("StringTable", "剪切选定内容并将其放到剪贴板上\n剪切")},
        {EditPaste, QT_TRANSLATE_NOOP("StringTable", "插入剪贴板内容\n粘贴")},
        {EditUndo, QT_TRANSLATE_NOOP("StringTable", "撤消上一操作\n撤消")},
        {EditRedo, QT_TRANSLATE_NOOP("StringTable", "恢复上次撤消的操作\n重做")},
        // What a click on a segment, face or solid picks; a lone point is always picked.
        {EditSelectPoints,
         QT_TRANSLATE_NOOP("StringTable", "单击线段、面或多面体时选取它的端点或顶点\n选点")},
        {EditSelectLines,
         QT_TRANSLATE_NOOP("StringTable", "单击线段、面或多面体时选取线段或棱\n选线")},
        {EditSelectFaces,
         QT_TRANSLATE_NOOP("StringTable", "单击面或多面体的棱时选取这个面\n选面")},
        {EditSelectSolids,
         QT_TRANSLATE_NOOP("StringTable", "单击多面体的棱或顶点时选取整个多面体\n选体")},
        {AppAbout, QT_TRANSLATE_NOOP("StringTable", "显示程序信息、版本号和版权\n关于")},
        {AppGuide, QT_TRANSLATE_NOOP("StringTable", "打开本程序的使用说明\n使用说明")},
        {AppLanguage,
         QT_TRANSLATE_NOOP("StringTable", "选择程序下次启动时使用的语言\n语言 / Language")},
        {AppExit, QT_TRANSLATE_NOOP("StringTable", "退出应用程序；提示保存文档\n退出")},
        {ViewToolBar, QT_TRANSLATE_NOOP("StringTable", "显示或隐藏工具栏\n切换工具栏")},
        // The status-bar item now works, so it takes the status-bar toggle's prompt.
        {ViewStatusBar, QT_TRANSLATE_NOOP("StringTable", "显示或隐藏状态栏\n切换状态栏")},
        {ViewControlBar, QT_TRANSLATE_NOOP("StringTable", "显示或隐藏控制条\n切换控制条")},
        // What each round solid needs selected, in the order it takes the points.
        {ConstructCylinder,
         QT_TRANSLATE_NOOP("StringTable",
                           "依次选择底面圆心、上底面圆心、底面圆上的一点，构造圆柱\n圆柱")},
        {ConstructCone,
         QT_TRANSLATE_NOOP("StringTable",
                           "依次选择底面圆心、顶点、底面圆上的一点，构造圆锥\n圆锥")},
        {ConstructFrustum,
         QT_TRANSLATE_NOOP("StringTable",
                           "依次选择下底面圆心、上底面圆心、下底面圆上的一点、上底面圆上的一点，"
                           "构造圆台\n圆台")},
        {ConstructSphere,
         QT_TRANSLATE_NOOP("StringTable", "依次选择球心、球面上的一点，构造球\n球")},
        {ConstructCircumsphere,
         QT_TRANSLATE_NOOP("StringTable",
                           "只选择不共面的四个点或一个多面体，构造过它们的外接球\n外接球")},
        {ConstructInsphere,
         QT_TRANSLATE_NOOP("StringTable", "只选择一个多面体，构造与各面相切的内切球\n内切球")},
        {ConstructSection,
         QT_TRANSLATE_NOOP(
             "StringTable",
             "选择一个多面体和不共线的三个点，构造过这三点的平面截多面体所得的截面\n截面")},
        {ConstructCut,
         QT_TRANSLATE_NOOP(
             "StringTable",
             "选择一个多面体和不共线的三个点，用过这三点的平面把多面体切成两块\n切割")},
        {ConstructNet,
         QT_TRANSLATE_NOOP(
             "StringTable",
             "选择一个多面体（可以再选它的一个面作为底面）或者一个圆柱、圆锥、圆台，"
             "构造能展开和折起的展开图；“运动”让它展开和折起\n展开图")},
        {ConstructPointOnCircle,
         QT_TRANSLATE_NOOP("StringTable",
                           "选择一个旋转体，在它的底面圆（球的赤道）上构造一点\n圆上的点")},
    };
    const auto found = prompts.find(commandId);
    return found == prompts.end() ? QString()
                                  : QCoreApplication::translate("StringTable", found->second);
}

QString IdleMessage() { return QCoreApplication::translate("StringTable", "就绪"); }

QString UntitledName() { return QCoreApplication::translate("StringTable", "无标题"); }

QString StatusTip(int commandId) { return Prompt(commandId).section('\n', 0, 0); }

QString ToolTip(int commandId) { return Prompt(commandId).section('\n', 1, 1); }

}  // namespace StringTable
