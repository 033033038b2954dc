// Walks the accessibility tree as a screen reader would.
#include "AccessibleTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Deep enough for a file dialog's list inside its splitters and frames.
constexpr int MaxDepth = 60;

void Collect(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    if (!node || depth > MaxDepth) return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                   QAccessible::Help, QAccessible::Accelerator}) {
        const QString text = node->text(kind);
        if (!text.isEmpty()) texts << text;
    }
    for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), texts, depth + 1);
}

}  // namespace

QStringList AccessibleTexts(QWidget* window) {
    QStringList texts;
    Collect(QAccessible::queryAccessibleInterface(window), texts);
    for (QMenu* menu : window->findChildren<QMenu*>())
        Collect(QAccessible::queryAccessibleInterface(menu), texts);
    texts.removeDuplicates();
    return texts;
}

QStringList ModalWindowTexts(const std::function<void()>& open,
                             const std::function<void(QWidget*)>& prepare) {
    QStringList texts;
    bool read = false;
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        if (prepare) prepare(modal);
        QTest::qWait(100);  // file lists fill in the background
        texts = AccessibleTexts(modal);
        read = true;
        modal->close();
    });
    poll->start();
    open();
    if (!read) {
        delete poll;  // it must not outlive what it writes to
        texts << QStringLiteral("(no window opened)");
    }
    return texts;
}
