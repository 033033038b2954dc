// The main window's construction: actions from the menu table, menus,
// toolbar, status bar, the view and the object panel, and the routing of
// every command to the frame or the view.
#include "window/MainFrame.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <functional>

#include "GameApi.h"
#include "app/ShellIcons.h"
#include "app/Translations.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/GuideWindow.h"
#include "document/QuorixDoc.h"
#include "document/RecentFiles.h"
#include "export/PicturePrinter.h"
#include "panel/ControlBar.h"
#include "panel/MeasurePage.h"
#include "panel/MyTree.h"
#include "view/QuorixView.h"
#include "window/Accelerators.h"
#include "window/CommandIds.h"
#include "window/MenuTable.h"
#include "window/SelectionTypes.h"
#include "window/StatusIndicators.h"
#include "window/StringTable.h"

namespace {

// A refusal's reason stays long enough to read a sentence of it.
constexpr int RefusalTimeoutMs = 10000;

bool IsToggle(int id) {
    using namespace CommandId;
    return id == ViewToolBar || id == ViewStatusBar || id == ViewControlBar || id == ViewAxes ||
           id == ToolDrawPoint;
}

}  // namespace

CMainFrame::CMainFrame(const QString& surfaceLibrary, QWidget* parent)
    : QMainWindow(parent),
      document(new CQuorixDoc(this)),
      view(new CQuorixView(surfaceLibrary, this)),
      tree(new CMyTree(this)),
      printer(new PicturePrinter(this)) {
    setObjectName(QStringLiteral("mainFrame"));
    setCentralWidget(view);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateDockWindows();
    ConnectCommands();
    ConnectViewAndDocument();
    setAcceptDrops(true);
    UpdateTitle();
}

CMainFrame::~CMainFrame() {
    // The base class hides the children while it is destroyed, and their
    // signals must not reach this frame's members, which are gone by then.
    const QObject* senders[] = {controlBar, toolBar, view, tree, document};
    for (const QObject* sender : senders) sender->disconnect(this);
}

void CMainFrame::CreateActions() {
    for (const MenuPopup& popup : MainMenuTable()) {
        for (const MenuEntry& entry : popup.entries) {
            if (entry.id == 0) continue;
            auto* action = new QAction(QCoreApplication::translate("MenuTable", entry.text), this);
            action->setData(entry.id);
            action->setStatusTip(StringTable::StatusTip(entry.id));
            action->setToolTip(StringTable::ToolTip(entry.id));
            action->setIcon(ShellIcons::ForCommand(entry.id));
            action->setIconVisibleInMenu(false);
            action->setCheckable(IsToggle(entry.id));
            // Added to the window too, so that its keys work wherever the focus is.
            addAction(action);
            commandActions.insert(entry.id, action);
            SetKeys(action, AcceleratorsFor(entry.id));
        }
    }
}

// A menu draws an action's own keys beside a text that names none, so the keys
// of such a command sit on a second action of the window that only passes
// them on: they work and the menu shows exactly what its text says.
void CMainFrame::SetKeys(QAction* action, const QList<QKeySequence>& keys) {
    if (action->text().contains(QLatin1Char('\t')) || keys.isEmpty()) {
        action->setShortcuts(keys);
        return;
    }
    auto* keysOnly = new QAction(action->text(), this);
    keysOnly->setData(action->data());
    keysOnly->setShortcuts(keys);
    connect(keysOnly, &QAction::triggered, action, &QAction::trigger);
    addAction(keysOnly);
}

void CMainFrame::CreateMenus() {
    for (const MenuPopup& popup : MainMenuTable()) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("MenuTable", popup.title));
        for (const MenuEntry& entry : popup.entries) {
            if (entry.id == 0)
                menu->addSeparator();
            else
                menu->addAction(commandActions.value(entry.id));
            if (entry.id == CommandId::FileRecent1)
                recentFiles = new RecentFiles(menu, commandActions.value(entry.id), this);
        }
    }
    connect(recentFiles, &RecentFiles::openRequested, this, [this](const QString& path) {
        // A document that is gone leaves the list; one that only failed to read stays.
        if (!OpenDocumentFile(path) && !QFileInfo::exists(path)) recentFiles->Remove(path);
    });
}

void CMainFrame::CreateToolBar() {
    using namespace CommandId;
    toolBar = addToolBar(QCoreApplication::translate("MainFrame", "工具栏"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    const int buttons[] = {FileNew,         FileOpen,        FileSave,         0,
                           EditCut,         EditCopy,        EditPaste,        0,
                           FilePrint,       AppAbout,        0,                EditSelectPoints,
                           EditSelectLines, EditSelectFaces, EditSelectSolids};
    for (int id : buttons) {
        if (id == 0)
            toolBar->addSeparator();
        else
            toolBar->addAction(commandActions.value(id));
    }
}

void CMainFrame::CreateStatusBar() {
    auto* idle = new QLabel(StringTable::IdleMessage(), statusBar());
    idle->setObjectName(QStringLiteral("idleMessage"));
    // A normal status-bar widget: Qt hides it while a status tip is shown.
    statusBar()->addWidget(idle, 1);
    new StatusIndicators(statusBar());
}

void CMainFrame::CreateDockWindows() {
    controlBar = new CControlBar(tree, this);
    addDockWidget(Qt::RightDockWidgetArea, controlBar);
    resizeDocks({controlBar}, {CControlBar::DefaultWidth}, Qt::Horizontal);
}

void CMainFrame::ConnectCommands() {
    using namespace CommandId;
    const QHash<int, std::function<void()>> frameHandlers = {
        {FileNew, [this] { NewDocument(); }},
        {FileOpen, [this] { OnFileOpen(); }},
        {FileSave, [this] { SaveDocument(); }},
        {FileSaveAs, [this] { OnFileSaveAs(); }},
        {FilePrint, [this] { OnFilePrint(); }},
        {FilePrintThreeViews, [this] { OnFilePrintThreeViews(); }},
        {FilePrintPreview, [this] { OnFilePrintPreview(); }},
        {FilePrintSetup, [this] { printer->PageSetup(this); }},
        {FileExportFigure, [this] { OnFileExportFigure(); }},
        {FileExportThreeViews, [this] { OnFileExportThreeViews(); }},
        {EditCopy, [this] { CopyFigure(); }},
        {AppExit, [this] { close(); }},
        {AppAbout, [this] { OnAppAbout(); }},
        {AppLanguage, [this] { OnAppLanguage(); }},
        {AppGuide, [this] { OnAppGuide(); }},
        {EditUndo, [this] { UndoStep(); }},
        {EditRedo, [this] { RedoStep(); }},
        {ConstructTypedPoint, [this] { OnConstructTypedPoint(); }},
        {ConstructEditPoint, [this] { OnConstructEditPoint(); }},
        {ViewToolBar,
         [this] { toolBar->setVisible(commandActions.value(ViewToolBar)->isChecked()); }},
        {ViewStatusBar,
         [this] { statusBar()->setVisible(commandActions.value(ViewStatusBar)->isChecked()); }},
        {ViewControlBar,
         [this] { controlBar->setVisible(commandActions.value(ViewControlBar)->isChecked()); }},
        {ViewTree, [this] { FillTree(); }},
    };
    for (auto it = commandActions.cbegin(); it != commandActions.cend(); ++it) {
        const int id = it.key();
        QAction* action = it.value();
        // The recent-file list and the selection types drive their own entries.
        if (id == FileRecent1 || SelectionTypes::Handles(id)) continue;
        // A command may change the figure however it was chosen (an assistive
        // tool triggers actions without any input event): frames wake first.
        connect(action, &QAction::triggered, view, &CQuorixView::WakeFrames);
        if (frameHandlers.contains(id))
            connect(action, &QAction::triggered, this, frameHandlers.value(id));
        else if (CQuorixView::HandlesCommand(id))
            connect(action, &QAction::triggered, view, [this, id] { view->OnCommand(id); });
        else
            action->setEnabled(false);  // no handler: shown, but cannot be chosen
    }
    new SelectionTypes(commandActions, this);
    commandActions.value(ViewToolBar)->setChecked(true);
    commandActions.value(ViewStatusBar)->setChecked(true);
    commandActions.value(ViewControlBar)->setChecked(true);
    // Hidden by its own close button or shown from the window's context menu.
    connect(controlBar, &QDockWidget::visibilityChanged, this,
            [this] { commandActions.value(ViewControlBar)->setChecked(!controlBar->isHidden()); });
    connect(toolBar, &QToolBar::visibilityChanged, this,
            [this] { commandActions.value(ViewToolBar)->setChecked(!toolBar->isHidden()); });
    UpdateToggleChecks();
    UpdateUndoActions();
}

void CMainFrame::ConnectViewAndDocument() {
    view->SetDocument(document);
    connect(view, &CQuorixView::objectsChanged, this, &CMainFrame::FillTree);
    connect(view, &CQuorixView::selectionChanged, this, &CMainFrame::RefreshChecks);
    connect(view, &CQuorixView::togglesChanged, this, &CMainFrame::UpdateToggleChecks);
    // A net's opening set by hand is one step of the undo history.
    connect(controlBar->Measures(), &CMeasurePage::netOpeningChosen, this, [this](float opening) {
        document->PerformStep([opening] { GetGame().SetNetOpening(opening); });
        view->WakeFrames();
    });
    connect(view, &CQuorixView::constructionRefused, this,
            [this](const QString& reason) { statusBar()->showMessage(reason, RefusalTimeoutMs); });
    connect(view, &CQuorixView::commandReported, this,
            [this](const QString& text) { statusBar()->showMessage(text, RefusalTimeoutMs); });
    connect(view, &CQuorixView::surfaceUnavailable, this, [this](const QString& message) {
        auto* box = new QMessageBox(QMessageBox::Warning, StringTable::ApplicationTitle, message,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    connect(tree, &CMyTree::clickHandled, this, &CMainFrame::OnTreeClickDeferred);
    connect(document, &CQuorixDoc::titleChanged, this, &CMainFrame::UpdateTitle);
    connect(document, &CQuorixDoc::modifiedChanged, this, &CMainFrame::UpdateTitle);
    connect(document, &CQuorixDoc::historyChanged, this, &CMainFrame::UpdateUndoActions);
    // Reads, new scenes, undo and redo change the figure.
    connect(document, &CQuorixDoc::historyChanged, view, &CQuorixView::WakeFrames);
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(
        QStringLiteral("%1[*] - %2").arg(document->Title(), StringTable::ApplicationTitle));
    setWindowModified(document->IsModified());
}

void CMainFrame::UpdateToggleChecks() {
    commandActions.value(CommandId::ToolDrawPoint)->setChecked(view->DrawPointMode());
    commandActions.value(CommandId::ViewAxes)->setChecked(view->AxesShown());
}

// The texts are made once, at the start, so a new language waits for the next one.
void CMainFrame::OnAppLanguage() {
    const QStringList languages = {QStringLiteral("中文"), QStringLiteral("English")};
    bool chosen = false;
    const QString language =
        QInputDialog::getItem(this, QCoreApplication::translate("MainFrame", "语言 / Language"),
                              QCoreApplication::translate("MainFrame", "程序的语言："), languages,
                              ChosenLanguage() == UiLanguage::Chinese ? 0 : 1, false, &chosen);
    if (!chosen) return;
    RememberLanguage(language == languages.first() ? UiLanguage::Chinese : UiLanguage::English);
    QMessageBox::information(
        this, StringTable::ApplicationTitle,
        QCoreApplication::translate("MainFrame", "下次启动 Quorix 时使用所选的语言。"));
}

// One guide window, kept open beside the main window while the user works.
void CMainFrame::OnAppGuide() {
    if (!guide) guide = new CGuideWindow(this);
    guide->show();
    guide->raise();
    guide->activateWindow();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}
