// The selection-type toggles: an exclusive action group, the engine's
// selection type and the settings key that keeps it between runs.
#include "window/SelectionTypes.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>

#include "GameApi.h"
#include "app/Settings.h"
#include "window/CommandIds.h"

namespace {

const QString SelectionTypeKey = QStringLiteral("SelectionType");
constexpr int LinesType = 2;

// The engine's selection types 1 to 4, in order.
constexpr int toggleCommands[] = {CommandId::EditSelectPoints, CommandId::EditSelectLines,
                                  CommandId::EditSelectFaces, CommandId::EditSelectSolids};

int TypeOf(int commandId) {
    for (int type = 1; type <= 4; ++type)
        if (toggleCommands[type - 1] == commandId) return type;
    return 0;
}

}  // namespace

bool SelectionTypes::Handles(int commandId) { return TypeOf(commandId) != 0; }

int SelectionTypes::Kept() {
    QSettings settings(Settings::Organisation, Settings::Application);
    bool number = false;
    const int type = settings.value(SelectionTypeKey).toInt(&number);
    // A missing or foreign value leaves the type the program starts with.
    return number && type >= 1 && type <= 4 ? type : LinesType;
}

SelectionTypes::SelectionTypes(const QHash<int, QAction*>& actions, QObject* parent)
    : QObject(parent) {
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (int command : toggleCommands) {
        QAction* action = actions.value(command);
        if (!action) continue;
        const int type = TypeOf(command);
        toggles.insert(type, action);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, type] {
            Choose(type);
            QSettings(Settings::Organisation, Settings::Application)
                .setValue(SelectionTypeKey, type);
        });
    }
    Choose(Kept());
}

void SelectionTypes::Choose(int type) {
    GetGame().SetSelType(type);
    if (QAction* action = toggles.value(type)) action->setChecked(true);
}
