// Prompts of the commands. Every construction, and the commands that start a
// motion or a turn, say what they need selected and in which order.
#include "window/StringTable.h"

#include <QCoreApplication>
#include <unordered_map>

#include "window/CommandIds.h"

namespace StringTable {

// Looks up the source text by command and translates it whole, on each call. StatusTip and ToolTip
// both start from this result and cut it at "\n", so a translation has to keep that break: without
// it the status bar would show the entire text and the tooltip would be empty. For FileSave the
// source is "保存活动文档\n保存", which gives "保存活动文档" as the status tip and "保存" as the tooltip.
QString Prompt(int commandId) {
    using namespace CommandId;
    // Built once, on the first call, and it holds source texts only. QT_TRANSLATE_NOOP marks a
    // literal for the translation tools and leaves it unchanged, so the stored pointers stay valid
    // for the whole run and no language is fixed here. Each command may appear once, because the
    // map keeps a single text per key. The recent-file entries count up from FileRecent1, so the
    // three identifiers after it must stay reserved for them. Those four texts have no "\n" and
    // therefore no tooltip part.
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
        // What each construction needs selected, in the order it takes it.
        {ConstructPoint,
         QT_TRANSLATE_NOOP("StringTable",
                           "在三维光标处构造一个点，取还没有用过的第一个字母作名字\n点")},
        {ConstructTypedPoint,
         QT_TRANSLATE_NOOP("StringTable", "输入坐标和名字，构造一个点\n坐标点")},
        {ConstructEditPoint,
         QT_TRANSLATE_NOOP("StringTable",
                           "修改当前点（最后点选或构造的点）的坐标和名字\n修改当前点")},
        {ConstructSegment,
         QT_TRANSLATE_NOOP("StringTable", "依次选择两个或更多的点，顺次连成线段\n线段")},
        {ConstructFace,
         QT_TRANSLATE_NOOP("StringTable", "依次选择同一平面上的三个或更多的点，构造面\n面")},
        {ConstructPolyhedron,
         QT_TRANSLATE_NOOP("StringTable",
                           "选择不共面的四个或更多的点，构造以它们为顶点的凸多面体\n多面体")},
        {ConstructPointOnLine,
         QT_TRANSLATE_NOOP("StringTable",
                           "选择一条线段，在它的中点构造线上点；“运动”让它在线段上移动\n线上点")},
        {ConstructPointPlusVectors,
         QT_TRANSLATE_NOOP("StringTable",
                           "先选择一个点，再选择一条或几条线段，构造这个点加上这些线段向量所得的点"
                           "\n点＋N个向量")},
        {ConstructPointPlusCross,
         QT_TRANSLATE_NOOP("StringTable",
                           "先选择一个点，再依次选择两条线段，构造这个点加上两条线段向量的叉积所得的点"
                           "\n点＋叉积")},
        {ConstructLineFaceIntersection,
         QT_TRANSLATE_NOOP("StringTable",
                           "选择一条线段和一个面，构造线段所在直线与面所在平面的交点\n线面交点")},
        {ConstructLineLineIntersection,
         QT_TRANSLATE_NOOP("StringTable",
                           "依次选择两条线段，构造它们所在直线的交点\n线线交点")},
        {ConstructCentroid,
         QT_TRANSLATE_NOOP("StringTable", "选择一个或几个点，构造它们的重心\n重心")},
        {ViewMove,
         QT_TRANSLATE_NOOP("StringTable",
                           "选择线上点、圆上的点或展开图，或者先选择一个点、再选择它沿着运动的线段，"
                           "让它们运动\n运动")},
        {ViewMoveButton,
         QT_TRANSLATE_NOOP("StringTable",
                           "像“运动”一样选择，构造一个按钮，点击按钮开始或停止运动\n运动按钮")},
        {ViewRotate,
         QT_TRANSLATE_NOOP("StringTable",
                           "先选择作为转轴的线段，再选择要转动的点、线段、面或立体，让它们绕轴转动"
                           "\n转动")},
        {ViewRotateButton,
         QT_TRANSLATE_NOOP("StringTable",
                           "像“转动”一样选择，构造一个按钮，点击按钮开始或停止转动\n转动按钮")},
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
             "选择一个多面体或旋转体，再依次选择不共线的三个点，构造过这三点的平面截它所得的截面"
             "\n截面")},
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
    // Uses find because the map is const and a command without a prompt is a normal case, not an
    // error.
    const auto found = prompts.find(commandId);
    // The end check must come first, since `found` may be read only when it points to an entry.
    // The context has to be the same "StringTable" that the entries are marked with, or no
    // translation would match. Where the installed language has none, translate returns the
    // Chinese source text, so a command with an entry still gets its prompt.
    return found == prompts.end() ? QString()
                                  : QCoreApplication::translate("StringTable", found->second);
}

// A function, unlike the constant ApplicationTitle, because a constant would be filled before main
// could install a translation. A caller that stores the result keeps the language of that moment.
QString IdleMessage() { return QCoreApplication::translate("StringTable", "就绪"); }

// Also stands in for the file name when the recovery question concerns a document that was never
// saved.
QString UntitledName() { return QCoreApplication::translate("StringTable", "无标题"); }

// Section 0 runs up to the first "\n", or over the whole text when there is none, so "打开此文档" comes
// back complete. An unknown command gives an empty string, as Prompt does.
QString StatusTip(int commandId) { return Prompt(commandId).section('\n', 0, 0); }

// Section 1 alone, the text between the first "\n" and a possible second one, so a third line in a
// prompt would appear in neither tip. For "打开此文档", which has no "\n", the result is empty.
QString ToolTip(int commandId) { return Prompt(commandId).section('\n', 1, 1); }

}  // namespace StringTable
