// The panel's page "度量": the measures of the current selection as the
// engine gives them, in a read-only table whose rows can be copied, and a
// slider for the opening of a selected net.
#pragma once

#include <QWidget>
#include <vector>

#include "GameApi.h"

class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;
class QTimer;

class CMeasurePage : public QWidget {
    Q_OBJECT

public:
    // How often the page reads the measures again while it is shown: points
    // that an animation moves change them without any command.
    static constexpr int PollMilliseconds = 250;

    explicit CMeasurePage(QWidget* parent = nullptr);

    // Reads the measures from the engine. While the page is not shown it only
    // notes that it must, and reads them when it is shown next.
    void Refresh();
    // The selected rows, or all rows when none is selected, one line each with
    // the quantity, the objects and the value separated by tabs.
    QString RowsAsText() const;
    // RowsAsText to the clipboard.
    void CopyRows();

    QTableWidget* Table() const { return table; }
    // Shown while a net is selected; it follows the net's opening.
    QSlider* NetOpening() const { return netOpening; }
    // The slider's steps from folded to flat.
    static constexpr int OpeningSteps = 100;

signals:
    // The user set the selected net's opening (0 folded to 1 flat).
    void netOpeningChosen(float opening);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowMeasures(const std::vector<Measurement>& measures, int count);
    void SetCell(int row, int column, const QString& text);
    void ShowNetOpening();

    QLabel* note;
    QTableWidget* table;
    QPushButton* copyButton;
    QLabel* netOpeningLabel;
    QSlider* netOpening;
    QTimer* poll;
    bool stale = true;
};
