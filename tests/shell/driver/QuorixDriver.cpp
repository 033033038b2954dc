// A test driver that Qt loads into the real program as a generic plugin
// (QT_QPA_GENERIC_PLUGINS=quorixdriver, with this plugin's folder on
// QT_PLUGIN_PATH), so that a test can change a document in `quorix` itself
// without anything for tests in the program. Once the main window is on the
// screen and no question is open, it does what a user would: a click in the
// view and 构造 → 点. It then writes "changed " and the object tree's texts,
// joined by '|', as one line on standard output.
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include "TreeReading.h"
#include "window/CommandIds.h"

namespace {

QWidget* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QStringLiteral("mainFrame")) continue;
        const QWindow* window = widget->windowHandle();
        return window && window->isExposed() ? widget : nullptr;
    }
    return nullptr;
}

QAction* CommandAction(const QWidget& frame, int commandId) {
    for (QAction* action : frame.actions())
        if (action->data().toInt() == commandId) return action;
    return nullptr;
}

class Driver : public QObject {
public:
    Driver() {
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, &Driver::TryTheChange);
        poll.start();
    }

private:
    void TryTheChange() {
        QWidget* frame = ShownMainWindow();
        if (!frame || QApplication::activeModalWidget()) return;
        auto* view = frame->findChild<QWidget*>(QStringLiteral("geometryView"));
        auto* tree = frame->findChild<QTreeWidget*>(QStringLiteral("objectTree"));
        QAction* point = CommandAction(*frame, CommandId::ConstructPoint);
        if (!view || !tree || !point || view->size().isEmpty()) return;
        poll.stop();
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        point->trigger();
        QTextStream(stdout) << "changed " << TreeTexts(*tree).join('|') << Qt::endl;
    }

    QTimer poll;
};

}  // namespace

class QuorixDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quorix-driver.json")

public:
    QObject* create(const QString&, const QString&) override { return new Driver; }
};

#include "QuorixDriver.moc"
