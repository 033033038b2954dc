// The measure table: filled from GameApi::GetMeasurements, with a note above
// it while nothing is selected or the list is cut short, and a copy button,
// a context menu and the copy key for the rows.
#include "panel/MeasurePage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

#include "panel/ObjectCaption.h"

namespace {

enum Column { QuantityColumn, ObjectsColumn, ValueColumn, ColumnCount };

// The quantity in the program's language, found by the engine's key.
QString QuantityText(const Measurement& m) {
    static const std::unordered_map<std::string, const char*> quantities = {
        {"segment-length", QT_TRANSLATE_NOOP("CMeasurePage", "线段长度")},
        {"face-area", QT_TRANSLATE_NOOP("CMeasurePage", "面积")},
        {"surface-area", QT_TRANSLATE_NOOP("CMeasurePage", "表面积")},
        {"volume", QT_TRANSLATE_NOOP("CMeasurePage", "体积")},
        {"point-distance", QT_TRANSLATE_NOOP("CMeasurePage", "两点距离")},
        {"segment-angle", QT_TRANSLATE_NOOP("CMeasurePage", "两线夹角")},
        {"segment-face-angle", QT_TRANSLATE_NOOP("CMeasurePage", "线面角")},
        {"dihedral-angle", QT_TRANSLATE_NOOP("CMeasurePage", "二面角")},
        {"face-angle", QT_TRANSLATE_NOOP("CMeasurePage", "两面夹角")},
        {"radius", QT_TRANSLATE_NOOP("CMeasurePage", "半径")},
        {"lower-radius", QT_TRANSLATE_NOOP("CMeasurePage", "下底半径")},
        {"upper-radius", QT_TRANSLATE_NOOP("CMeasurePage", "上底半径")},
        {"height", QT_TRANSLATE_NOOP("CMeasurePage", "高")},
        {"slant-height", QT_TRANSLATE_NOOP("CMeasurePage", "母线长")},
        {"base-area", QT_TRANSLATE_NOOP("CMeasurePage", "底面积")},
        {"lower-base-area", QT_TRANSLATE_NOOP("CMeasurePage", "下底面积")},
        {"upper-base-area", QT_TRANSLATE_NOOP("CMeasurePage", "上底面积")},
        {"lateral-area", QT_TRANSLATE_NOOP("CMeasurePage", "侧面积")},
        {"section-area", QT_TRANSLATE_NOOP("CMeasurePage", "截面面积")},
        {"section-perimeter", QT_TRANSLATE_NOOP("CMeasurePage", "截面周长")},
    };
    const auto found = quantities.find(m.key);
    return found == quantities.end() ? QString::fromStdString(m.quantity)
                                     : CMeasurePage::tr(found->second);
}

QString ValueText(const Measurement& m) {
    if (!m.defined) return QStringLiteral("—");
    return QString::number(m.value, 'f', 4) + QString::fromStdString(m.unit);
}

}  // namespace

CMeasurePage::CMeasurePage(QWidget* parent)
    : QWidget(parent),
      note(new QLabel(this)),
      table(new QTableWidget(0, ColumnCount, this)),
      copyButton(new QPushButton(tr("复制"), this)),
      netOpeningLabel(new QLabel(tr("展开程度(&O)："), this)),
      netOpening(new QSlider(Qt::Horizontal, this)),
      poll(new QTimer(this)) {
    setObjectName(QStringLiteral("measurePage"));
    note->setObjectName(QStringLiteral("measureNote"));
    note->setWordWrap(true);

    table->setObjectName(QStringLiteral("measureTable"));
    table->setAccessibleName(tr("度量"));
    table->setHorizontalHeaderLabels({tr("度量"), tr("对象"), tr("值")});
    table->verticalHeader()->hide();
    // The panel is narrow: the quantity and the value take what their texts
    // need and the objects what is left, shortened with "…" (the whole text
    // is the cell's tooltip), so the value is always in sight.
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ObjectsColumn, QHeaderView::Stretch);
    header->setStretchLastSection(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setWordWrap(false);
    table->installEventFilter(this);

    auto* copyAction = new QAction(tr("复制"), table);
    connect(copyAction, &QAction::triggered, this, &CMeasurePage::CopyRows);
    table->addAction(copyAction);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);

    copyButton->setObjectName(QStringLiteral("measureCopy"));
    copyButton->setToolTip(tr("把选中的行（未选时为全部行）复制到剪贴板"));
    connect(copyButton, &QPushButton::clicked, this, &CMeasurePage::CopyRows);

    // Each release (or key step) is one step of the undo history, so the
    // slider reports only settled values.
    netOpening->setObjectName(QStringLiteral("netOpening"));
    netOpening->setRange(0, OpeningSteps);
    netOpening->setTracking(false);
    netOpening->setAccessibleName(tr("展开程度"));
    netOpeningLabel->setBuddy(netOpening);
    connect(netOpening, &QSlider::valueChanged, this,
            [this](int value) { emit netOpeningChosen(static_cast<float>(value) / OpeningSteps); });
    auto* opening = new QHBoxLayout;
    opening->addWidget(netOpeningLabel);
    opening->addWidget(netOpening, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(table, 1);
    layout->addLayout(opening);
    layout->addLayout(buttons);
    netOpeningLabel->hide();
    netOpening->hide();

    poll->setInterval(PollMilliseconds);
    connect(poll, &QTimer::timeout, this, &CMeasurePage::Refresh);
}

void CMeasurePage::Refresh() {
    if (!isVisible()) {
        stale = true;
        return;
    }
    stale = false;
    std::vector<Measurement> measures;
    const int count = GetGame().GetMeasurements(measures);
    ShowMeasures(measures, count);
    ShowNetOpening();
}

void CMeasurePage::ShowNetOpening() {
    float opening = 0.0f;
    const bool shown = GetGame().GetNetOpening(opening) != 0;
    netOpeningLabel->setVisible(shown);
    netOpening->setVisible(shown);
    // While the user holds the slider it shows where the hand is.
    if (!shown || netOpening->isSliderDown()) return;
    const QSignalBlocker quiet(netOpening);
    netOpening->setValue(qRound(opening * OpeningSteps));
}

void CMeasurePage::ShowMeasures(const std::vector<Measurement>& measures, int count) {
    const int rows = static_cast<int>(measures.size());
    if (table->rowCount() != rows) table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const Measurement& m = measures[static_cast<std::size_t>(row)];
        SetCell(row, QuantityColumn, QuantityText(m));
        SetCell(row, ObjectsColumn, ObjectCaptions(m.objectNames));
        SetCell(row, ValueColumn, ValueText(m));
    }
    QString text;
    if (rows == 0)
        text = tr("选择两点、线段、面或多面体，这里列出它们的距离、长度、角、面积和体积。");
    else if (count > rows)
        text = tr("共 %1 项，列出前 %2 项。").arg(count).arg(rows);
    if (note->text() != text) note->setText(text);
    note->setVisible(!text.isEmpty());
    copyButton->setEnabled(rows > 0);
}

// Only a changed text is written, so that reading the same measures again
// repaints nothing and keeps the user's selection of rows.
void CMeasurePage::SetCell(int row, int column, const QString& text) {
    QTableWidgetItem* item = table->item(row, column);
    if (item && item->text() == text) return;
    if (!item) {
        item = new QTableWidgetItem(text);
        if (column == ValueColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    } else {
        item->setText(text);
    }
    // The objects' column may be too narrow for its text.
    if (column == ObjectsColumn) item->setToolTip(text);
}

QString CMeasurePage::RowsAsText() const {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty())
        for (int row = 0; row < table->rowCount(); ++row) rows << row;
    QStringList lines;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void CMeasurePage::CopyRows() {
    if (table->rowCount() > 0) QApplication::clipboard()->setText(RowsAsText());
}

// The copy key copies whole rows: the table claims it before the window's own
// "复制" command sees it, and the view's copy of one cell is not used.
bool CMeasurePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        if (event->type() == QEvent::KeyPress) CopyRows();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CMeasurePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    poll->start();
    if (stale) Refresh();
}

void CMeasurePage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    poll->stop();
}
