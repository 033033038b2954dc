// Undo and redo in the main window: every kind of figure-changing command is
// one step, taken back and forward to the same tree and picture; the
// modified mark follows the saved state; the history stays within its
// bounds; and points typed in the point dialog carry their names.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/CommandIds.h"
#include "GameApi.h"
#include "window/MainFrame.h"
#include "panel/MyTree.h"
#include "dialogs/PointDialog.h"
#include "document/QuorixDoc.h"
#include "view/QuorixView.h"
#include "ShellTestSupport.h"
#include "document/UndoHistory.h"

namespace {

// What the user sees of the figure: the object tree and the picture.
struct SeenFigure {
    QStringList tree;
    QImage picture;
};

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        IsolateSettings();
        frame = OpenMaximisedMainWindow();
        QVERIFY(frame);
    }
    void init() {
        frame->Document()->SetModifiedFlag(false);
        QVERIFY(frame->NewDocument());
    }
    void cleanupTestCase() { CloseWithoutSaving(frame); }

    // A figure built with every kind of command, then taken back step by
    // step to the empty scene and forward again to the end. Selections made
    // between commands are no steps, but a step returns to them.
    void everyCommandKindGoesBackAndForward() {
        using namespace CommandId;
        std::vector<SeenFigure> figures;
        const auto step = [&](const std::function<void()>& command) {
            figures.push_back(Capture());
            command();
        };
        const auto run = [&](int id) { step([=] { Run(id); }); };

        step([&] { TypePoint(0, 0, 0, "A"); });
        step([&] { TypePoint(2, 0, 0, "B"); });
        step([&] { TypePoint(0, 2, 0, "C"); });
        step([&] { TypePoint(0, 0, 2, "D"); });
        run(ConstructPolyhedron);
        Run(EditClearSelection);
        step([&] { TypePoint(-2, -2, 0, "E"); });
        step([&] { TypePoint(-2, 2, 0, "F"); });
        step([&] { EditCurrentPoint(-2, 3, 0.5, "G"); });
        run(ConstructSegment);
        run(ConstructPointOnLine);
        Run(EditClearSelection);
        step([&] { TypePoint(3, 3, 0, ""); });
        step([&] { TypePoint(5, 3, 0, ""); });
        step([&] { TypePoint(3, 5, 0, ""); });
        run(ConstructFace);
        run(ConstructCentroid);
        Run(EditClearSelection);
        step([&] { TypePoint(4, 4, -1, ""); });
        step([&] { TypePoint(4, 4, 1, ""); });
        run(ConstructSegment);
        SelectFirst("Plant");
        run(ConstructLineFaceIntersection);
        Run(EditClearSelection);
        SelectFirst("Line");
        SelectFirst("Line", 1);
        run(ConstructLineLineIntersection);
        SelectFirst("Point");
        run(ConstructPointPlusVectors);
        step([&] { frame->Document()->PerformStep([] { GetGame().SetColor(0x0000ff); }); });
        SelectFirst("Line");
        run(ViewHide);
        run(ViewShow);
        SelectFirst("Point", 2);
        run(ViewHideButtons);
        // E, and with it what is built on it: the segment to G and more.
        SelectNamed(QStringLiteral("点 E"));
        run(EditDelete);
        // Animations that leave the picture alone while they run: free points
        // along a segment of zero length, a rotation with nothing to turn.
        Run(EditClearSelection);
        step([&] { TypePoint(1, -3, 0, ""); });
        step([&] { TypePoint(1, -3, 0, ""); });
        run(ConstructSegment);
        run(ViewMoveButton);
        run(ViewStopMove);
        run(ViewMove);
        run(ViewStopAllMoves);
        Run(EditClearSelection);
        SelectFirst("Line");
        run(ViewRotate);
        run(ViewStopRotate);
        run(ViewRotateButton);
        run(ViewStopAllRotations);
        // The section of the tetrahedron by the plane x + y + z = 1, and its cut.
        Run(EditClearSelection);
        step([&] { TypePoint(1, 0, 0, ""); });
        step([&] { TypePoint(0, 1, 0, ""); });
        step([&] { TypePoint(0, 0, 1, ""); });
        SelectFirst("PHD");
        run(ConstructSection);
        run(ConstructCut);
        run(ViewAxes);
        figures.push_back(Capture());

        const int steps = static_cast<int>(figures.size()) - 1;
        QCOMPARE(static_cast<int>(frame->Document()->History().UndoSteps()), steps);
        for (int k = steps - 1; k >= 0; --k) {
            QVERIFY(frame->Action(EditUndo)->isEnabled());
            Run(EditUndo);
            ExpectFigure(figures[k], k);
        }
        QVERIFY(!frame->Action(EditUndo)->isEnabled());
        QVERIFY(!frame->Document()->IsModified());
        for (int k = 1; k <= steps; ++k) {
            QVERIFY(frame->Action(EditRedo)->isEnabled());
            Run(EditRedo);
            ExpectFigure(figures[k], k);
        }
        QVERIFY(!frame->Action(EditRedo)->isEnabled());
        QVERIFY(frame->Action(ViewAxes)->isChecked() == frame->View()->AxesShown());
    }

    void selectionsAndCommandsThatChangeNothingAreNoSteps() {
        using namespace CommandId;
        TypePoint(1, 1, 0, "A");
        TypePoint(2, 1, 0, "B");
        frame->Document()->SetModifiedFlag(false);
        const std::size_t steps = frame->Document()->History().UndoSteps();
        Run(EditClearSelection);
        Run(EditSelectAll);
        QTest::mouseClick(frame->View(), Qt::LeftButton, {}, QPoint(10, 10));
        Run(EditClearSelection);
        Run(ConstructFace);  // nothing selected: nothing to build
        Run(ViewShow);       // nothing hidden
        Run(ViewStopAllMoves);
        QCOMPARE(frame->Document()->History().UndoSteps(), steps);
        QVERIFY(!frame->Document()->IsModified());
    }

    void modifiedMarkFollowsTheSavedState() {
        using namespace CommandId;
        QTemporaryDir folder;
        TypePoint(0, 0, 0, "A");
        QVERIFY(frame->SaveDocumentAs(folder.filePath("saved.qrx")));
        QVERIFY(!frame->Document()->IsModified());
        TypePoint(1, 0, 0, "B");
        TypePoint(0, 1, 0, "C");
        QVERIFY(frame->isWindowModified());
        Run(EditUndo);
        QVERIFY(frame->Document()->IsModified());
        Run(EditUndo);
        QVERIFY(!frame->Document()->IsModified());
        QVERIFY(!frame->isWindowModified());
        Run(EditUndo);
        QVERIFY(frame->Document()->IsModified());
        Run(EditRedo);
        QVERIFY(!frame->Document()->IsModified());
        // A new command after undo drops what could be redone.
        Run(EditUndo);
        TypePoint(3, 3, 3, "D");
        QVERIFY(!frame->Action(EditRedo)->isEnabled());
        QVERIFY(frame->Document()->IsModified());
    }

    void keysUndoAndRedoWhileCtrlYStillHides() {
        TypePoint(0, 0, 0, "A");
        QSignalSpy hide(frame->Action(CommandId::ViewHide), &QAction::triggered);
        frame->activateWindow();
        frame->View()->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return frame->View()->hasFocus(); }));
        QTest::keyClick(frame->View(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), QStringList{"Other:A"});
        QTest::keyClick(frame->View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(TreeTexts(*frame->Tree(), 1), (QStringList{"Point:A", "Other:A"}));
        QTest::keyClick(frame->View(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(hide.count(), 1);
    }

    // The oldest steps go first, by count and by bytes, but the newest stays.
    void historyKeepsWithinItsBounds() {
        GetGame().NewScene();
        std::string empty;
        QVERIFY(GetGame().SaveSnapshot(empty));
        const std::size_t aboutThreeSteps = 3 * empty.size() + 300;
        // Bounds on steps and bytes, then the fewest and most steps kept.
        const std::size_t bounds[][4] = {{5, UndoHistory::DefaultMaximumBytes, 5, 5},
                                         {100, aboutThreeSteps, 1, 3},
                                         {100, 1, 1, 1}};
        for (const auto& bound : bounds) {
            GetGame().NewScene();
            UndoHistory history(bound[0], bound[1]);
            history.Clear();
            for (int i = 0; i < 8; ++i)
                QVERIFY(history.Perform([i] { GetGame().CreatePN(float(i), 0, 0, "P"); }));
            const std::size_t kept = history.UndoSteps();
            QVERIFY(kept >= bound[2] && kept <= bound[3]);
            QVERIFY(kept == 1 || history.Bytes() <= bound[1]);
            State state{};
            std::size_t undone = 0;
            while (history.Undo(state)) ++undone;
            QCOMPARE(undone, kept);
        }
    }

    // A drag is many events but one step; an undo in the middle drops it.
    void aChangeOverSeveralEventsIsOneStep() {
        GetGame().NewScene();
        UndoHistory history;
        history.Clear();
        QVERIFY(!history.End());
        history.Begin();
        GetGame().CreatePN(1, 0, 0, "P");
        GetGame().SetView(100, 200, 0);
        QVERIFY(history.End());
        QCOMPARE(history.UndoSteps(), std::size_t(1));
        State state{};
        QVERIFY(history.Undo(state));
        QCOMPARE(state.azimuth, 195);
        float x = 0, y = 0, z = 0;
        std::string name;
        QCOMPARE(GetGame().GetCurrentPoint(x, y, z, name), 0);  // the point went too

        history.Begin();
        GetGame().CreatePN(2, 0, 0, "Q");
        QVERIFY(history.Redo(state));
        QVERIFY(!history.End());
        QCOMPARE(history.UndoSteps(), std::size_t(1));
        QVERIFY(!history.AtSavedState());
    }

    // Names typed in the dialog are the points' labels and are drawn beside them.
    void typedPointsCarryTheirNames() {
        Run(CommandId::ViewAxes);  // the axes would cross the labels
        const QRect beside(frame->View()->width() / 2, frame->View()->height() / 2, 40, 24);
        std::vector<QImage> labels;
        for (const char* name : {"", "A", "B", "C"}) {
            Run(CommandId::EditClearSelection);
            Run(CommandId::EditSelectAll);
            Run(CommandId::EditDelete);
            TypePoint(0, 0, 0, name);
            float x = 1, y = 1, z = 1;
            std::string current;
            QCOMPARE(GetGame().GetCurrentPoint(x, y, z, current), 2);
            QCOMPARE(current, std::string(name));
            QVERIFY(qAbs(x) < 1e-5 && qAbs(y) < 1e-5 && qAbs(z) < 1e-5);
            Run(CommandId::EditClearSelection);  // the label in its own colour
            frame->View()->RunFrame();
            labels.push_back(frame->View()->CurrentPicture().copy(beside));
        }
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(labels[i] != labels[j], qPrintable(QString("labels %1 and %2").arg(i).arg(j)));
        // The dialog offers the first letter no point carries: only C is left.
        QString offered;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<CPointDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            offered = dialog->Name();
            dialog->reject();
        });
        Run(CommandId::ConstructTypedPoint);
        QCOMPARE(offered, QStringLiteral("A"));
    }

    void editingTheCurrentPointMovesAFreePointAndRenamesAnyPoint() {
        TypePoint(1, 2, 3, "A");
        EditCurrentPoint(-1, 0.5, 2, "P");
        float x = 0, y = 0, z = 0;
        std::string name;
        QCOMPARE(GetGame().GetCurrentPoint(x, y, z, name), 2);
        QCOMPARE(name, std::string("P"));
        QVERIFY(qAbs(x + 1) < 1e-5 && qAbs(y - 0.5) < 1e-5 && qAbs(z - 2) < 1e-5);

        // A dependent point: its coordinates are shown but cannot be typed over.
        Run(CommandId::ConstructCentroid);
        bool readOnly = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<CPointDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            readOnly = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("pointX"))->isReadOnly();
            dialog->findChild<QLineEdit*>(QStringLiteral("pointName"))->setText(QStringLiteral("M"));
            dialog->accept();
        });
        Run(CommandId::ConstructEditPoint);
        QVERIFY(readOnly);
        QCOMPARE(GetGame().GetCurrentPoint(x, y, z, name), 1);
        QCOMPARE(name, std::string("M"));
        QVERIFY(qAbs(x + 1) < 1e-5);
        Run(CommandId::EditUndo);
        QCOMPARE(GetGame().GetCurrentPoint(x, y, z, name), 1);
        QCOMPARE(name, std::string(""));
    }

    // A point from an older document may lie where the engine places no
    // point: the dialog says so and offers "确定" only once it is in range.
    void aPointBeyondTheRangeMustBeMovedIntoIt() {
        CPointDialog dialog(QStringLiteral("修改当前点"));
        dialog.SetValues(50000.0f, 1.0f, 2.0f, QStringLiteral("P"));
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("pointNote"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(note->text().contains(QStringLiteral("超出")));
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("pointX"))->setValue(3.0);
        QVERIFY(ok->isEnabled());
        QVERIFY(note->isHidden());
        QCOMPARE(dialog.X(), 3.0f);
        // A dependent point's coordinates are not used: only its name changes.
        dialog.SetValues(100000.0f, 1.0f, 2.0f, QStringLiteral("M"));
        dialog.SetCoordinatesEditable(false);
        QVERIFY(ok->isEnabled());
    }

private:
    void Run(int commandId) { frame->Action(commandId)->trigger(); }

    SeenFigure Capture() {
        frame->FillTree();
        frame->View()->RunFrame();
        return {TreeTexts(*frame->Tree()), frame->View()->CurrentPicture()};
    }

    void ExpectFigure(const SeenFigure& expected, int k) {
        const SeenFigure now = Capture();
        QVERIFY2(now.tree == expected.tree,
                 qPrintable(QString("step %1: %2 / %3")
                                .arg(k)
                                .arg(now.tree.join(','), expected.tree.join(','))));
        QVERIFY2(now.picture == expected.picture, qPrintable(QString("picture of step %1").arg(k)));
    }

    // Fills the point dialog that `command` opens and accepts it.
    void FillPointDialog(int command, double x, double y, double z, const char* name) {
        bool filled = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<CPointDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            const double values[] = {x, y, z};
            const char* boxes[] = {"pointX", "pointY", "pointZ"};
            for (int axis = 0; axis < 3; ++axis)
                dialog->findChild<QDoubleSpinBox*>(QString::fromLatin1(boxes[axis]))
                    ->setValue(values[axis]);
            dialog->findChild<QLineEdit*>(QStringLiteral("pointName"))
                ->setText(QString::fromUtf8(name));
            filled = true;
            dialog->accept();
        });
        Run(command);
        QVERIFY(filled);
    }
    void TypePoint(double x, double y, double z, const char* name) {
        FillPointDialog(CommandId::ConstructTypedPoint, x, y, z, name);
    }
    void EditCurrentPoint(double x, double y, double z, const char* name) {
        FillPointDialog(CommandId::ConstructEditPoint, x, y, z, name);
    }

    // Adds the top-level object the tree names `name` to the selection, as a
    // click on its check box in the tree would.
    void SelectNamed(const QString& name) {
        frame->FillTree();
        const QStringList names = TreeTexts(*frame->Tree());
        const int at = names.indexOf(name);
        QVERIFY2(at >= 0, qPrintable("no " + name));
        GetGame().SetSelect("Point", "A", 1, at);
        frame->RefreshChecks();
    }

    // Adds the `skip`-th top-level object of a kind to the selection, as a
    // click on its check box in the tree would.
    void SelectFirst(const QString& tag, int skip = 0) {
        frame->FillTree();
        const QStringList texts = TreeTexts(*frame->Tree(), 1);
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i] != tag + QStringLiteral(":A") || skip-- > 0) continue;
            GetGame().SetSelect(tag.toStdString(), "A", 1, i);
            frame->RefreshChecks();
            return;
        }
        QFAIL(qPrintable("no " + tag));
    }

    std::unique_ptr<CMainFrame> frame;
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
