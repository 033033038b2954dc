// The status bar's key indicators "CAP", "NUM" and "SCRL": each always holds
// its text and is greyed out while its lock key is off.
#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

class StatusIndicators : public QObject {
    Q_OBJECT

public:
    explicit StatusIndicators(QStatusBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();

    QLabel* caps;
    QLabel* num;
    QLabel* scroll;
};
