// The main window: menus, toolbar, status bar, the geometry view in the
// middle and the object panel on the right; one document at a time.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <string>
#include <vector>

#include "FigureExport.h"

class CControlBar;
class CGuideWindow;
class CMyTree;
class CQuorixDoc;
class CQuorixView;
class PicturePrinter;
class QTreeWidgetItem;
class RecentFiles;
class RecoveryCopy;

// One item of the object tree and the engine node it shows. The index of a
// record equals its node's position in the engine's enumeration.
struct NodeEntry {
    std::string tag;
    std::string name;
    QTreeWidgetItem* item;
};

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // `surfaceLibrary` is the base name of the drawing-surface library.
    explicit CMainFrame(const QString& surfaceLibrary = QStringLiteral("rendox"),
                        QWidget* parent = nullptr);
    ~CMainFrame() override;

    CQuorixView* View() const { return view; }
    CQuorixDoc* Document() const { return document; }
    CMyTree* Tree() const { return tree; }
    CControlBar* ControlBar() const { return controlBar; }
    // The action of a command identifier; null if there is none.
    QAction* Action(int commandId) const { return commandActions.value(commandId); }

    // The object tree (command "树形图"): rebuilt from the engine's node list.
    void FillTree();
    // The check boxes set from the engine's selection; texts and structure stay.
    void RefreshChecks();
    // A click in the tree has been handled by the tree: the current item's
    // check state goes to the engine.
    void OnTreeClickDeferred();

    // Document commands without their file dialogs. Each asks whether to save
    // a modified document first where a user would lose work otherwise.
    bool NewDocument();
    bool OpenDocumentFile(const QString& path);
    bool SaveDocument();
    bool SaveDocumentAs(const QString& path);
    // Asks whether to save the modified document; false when the user cancels.
    bool SaveModified();
    // Prints the current picture on the default printer; false when there is none.
    bool PrintDirect();
    // Writes the current picture to `path` in the format its suffix names;
    // tells the user when it fails.
    bool ExportFigure(const QString& path, const FigureOptions& options);
    // The same with the 三视图 page: the views along the world axes,
    // whatever the view shows; the view stays as it was.
    bool ExportThreeViews(const QString& path, const FigureOptions& options);
    // Puts the current picture on the clipboard as PNG and SVG.
    void CopyFigure();

    // Crash recovery for the program's own window (tests' windows have none):
    // this run's recovery copy starts, and copies left by runs that did not
    // end normally are offered back, newest first. True when one was restored.
    bool StartRecovery();
    // This run's recovery copy; null before StartRecovery.
    RecoveryCopy* Recovery() const { return recovery; }

    // "撤消" and "重做": the scene of the step before or after, with the tree
    // and the toggles following it. False when there was nothing to do.
    bool UndoStep();
    bool RedoStep();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void SetKeys(QAction* action, const QList<QKeySequence>& keys);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateDockWindows();
    void ConnectCommands();
    void ConnectViewAndDocument();

    void OnFileOpen();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnFilePrintThreeViews();
    void OnFilePrintPreview();
    void OnFileExportFigure();
    void OnFileExportThreeViews();
    // The export's file dialog, then its options dialog; false when the user
    // cancels either. The options are kept for the next export.
    bool AskExportFileAndOptions(const QString& title, QString& path, FigureOptions& options);
    // Writes the picture; tells the user when it fails.
    bool WriteOrWarn(const Figure& figure, const QString& path, const FigureOptions& options);
    // The scene as the view shows it now, as a still picture: the whole
    // scene for a picture fitted to its content (printing and the clipboard
    // always fit), otherwise what the window shows (CurrentFigure).
    Figure ViewFigure(bool wholeScene = true) const;
    void OnAppAbout();
    void OnAppLanguage();
    void OnAppGuide();
    void OnConstructTypedPoint();
    void OnConstructEditPoint();
    // Undo and redo are enabled while there is a step to take.
    void UpdateUndoActions();
    void UpdateTitle();
    void UpdateToggleChecks();

    CQuorixDoc* document;
    CQuorixView* view;
    CMyTree* tree;
    CControlBar* controlBar = nullptr;
    QToolBar* toolBar = nullptr;
    RecentFiles* recentFiles = nullptr;
    RecoveryCopy* recovery = nullptr;
    PicturePrinter* printer;
    CGuideWindow* guide = nullptr;

    QHash<int, QAction*> commandActions;

    std::vector<NodeEntry> nodeTable;
};
