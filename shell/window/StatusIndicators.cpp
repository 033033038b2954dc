// Key indicators refreshed whenever a key is pressed or released in the program.
#include "window/StatusIndicators.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include "window/LockKeys.h"

namespace {

QLabel* AddIndicator(QStatusBar* bar, const QString& text) {
    auto* label = new QLabel(text, bar);
    label->setObjectName(QStringLiteral("indicator") + text);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setEnabled(false);
    bar->addPermanentWidget(label);
    return label;
}

}  // namespace

StatusIndicators::StatusIndicators(QStatusBar* bar)
    : QObject(bar),
      caps(AddIndicator(bar, QStringLiteral("CAP"))),
      num(AddIndicator(bar, QStringLiteral("NUM"))),
      scroll(AddIndicator(bar, QStringLiteral("SCRL"))) {
    qApp->installEventFilter(this);
    Refresh();
}

bool StatusIndicators::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Every key event passes each widget on its way; only the window's own one counts.
    if ((type == QEvent::KeyRelease && watched->isWindowType()) ||
        type == QEvent::ApplicationActivate)
        Refresh();
    return false;
}

void StatusIndicators::Refresh() {
    const LockKeyStates states = QueryLockKeys();
    caps->setEnabled(states.caps);
    num->setEnabled(states.num);
    scroll->setEnabled(states.scroll);
}
