// The main menu's popups, items and separators in the order they are shown.
#include "MenuTable.h"

#include "CommandIds.h"

namespace {
// Holds the main menu as plain data: popups in display order, each with a title and a list of
// entries that pair a command id with a label. An entry with id 0 and no text stands for a
// separator, so whoever walks the table must test for it before using the text. The table only
// describes the menu; it creates no widgets and runs no commands.
constexpr MenuEntry Separator{0, nullptr};
}

const std::vector<MenuPopup>& MainMenuTable() {
    using namespace CommandId;
    // Built on the first call and kept until the program ends, so every caller gets a reference to
    // the same unchanging table. The order of the entries is the order on screen. In a label, &
    // marks the access letter and the tab sets off the shortcut text, as in FileNew with Ctrl+N
    // and the letter N. That shortcut is only text here: changing it binds no key.
    static const std::vector<MenuPopup> table = {
        {"文件(&F)",
         {{FileNew, "新建\tCtrl+N(&N)"},
          {FileOpen, "打开...\tCtrl+O(&O)"},
          {FileSave, "保存\tCtrl+S(&S)"},
          {FileSaveAs, "另存为(&A)..."},
          {FileExportFigure, "导出图形...\tCtrl+E"},
          Separator,
          {FilePrint, "打印...\tCtrl+P(&P)"},
          {FilePrintPreview, "打印预览(&V)"},
          {FilePrintSetup, "打印设置(&R)..."},
          Separator,
          {FileRecent1, "最近的文件"},
          Separator,
          {AppExit, "退出(&X)"}}},
        {"编辑(&E)",
         {{EditUndo, "撤消\tCtrl+Z(&U)"},
          Separator,
          {EditCut, "剪切\tCtrl+X(&T)"},
          {EditCopy, "复制\tCtrl+C(&C)"},
          {EditPaste, "粘贴\tCtrl+V(&P)"},
          {EditDelete, "删除"},
          Separator,
          {EditSelectAll, "全选"},
          {EditClearSelection, "全清"}}},
        {"显示(&V)",
         {{ViewToolBar, "工具栏(&T)"},
          {ViewStatusBar, "状态栏(&S)"},
          {ViewControlBar, "控制条(&C)"},
          Separator,
          {ViewAxes, "坐标系"},
          Separator,
          {ViewHide, "隐藏\tCtrl+Y(&Y)"},
          {ViewShow, "显示\tCtrl+X(&X)"},
          {ViewShowAll, "显示全部"},
          {ViewHideButtons, "隐藏按钮"},
          Separator,
          {ViewMove, "运动\tCtrl+M(&M)"},
          {ViewStopMove, "停止运动\tCtrl+T(&T)"},
          {ViewStopAllMoves, "停止全部运动"},
          {ViewMoveButton, "运动按钮"},
          Separator,
          {ViewRotate, "转动\tCtrl+R(&R)"},
          {ViewStopRotate, "停止转动\tCtrl+Z(&Z)"},
          {ViewStopAllRotations, "停止全部转动"},
          {ViewRotateButton, "转动按钮"},
          Separator,
          {ViewTree, "树形图"}}},
        {"构造",
         {{ConstructPoint, "点"},
          {ConstructSegment, "线段"},
          {ConstructFace, "面"},
          {ConstructPolyhedron, "多面体"},
          Separator,
          {ConstructPointOnLine, "线上点"},
          {ConstructPointPlusVectors, "点＋Ｎ个向量"},
          Separator,
          {ConstructLineFaceIntersection, "线面交点"},
          {ConstructLineLineIntersection, "线线交点"},
          Separator,
          {ConstructCentroid, "重心"}}},
        {"功能", {{ToolDrawPoint, "画点"}, Separator}},
        {"帮助(&H)", {{AppAbout, "关于 Quorix(&A)..."}}},
    };
    return table;
}
