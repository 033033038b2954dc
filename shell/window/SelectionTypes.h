// What a click in the view picks on a segment, face or solid: its points, its
// lines (as the program starts the first time), its faces or the whole solid.
// The four commands 选点, 选线, 选面 and 选体 are exclusive toggles; the choice
// goes to the engine (GameApi::SetSelType) and is kept in the settings.
#pragma once

#include <QHash>
#include <QObject>

class QAction;

class SelectionTypes : public QObject {
    Q_OBJECT

public:
    // Whether the command is one of the four toggles.
    static bool Handles(int commandId);
    // The engine's selection type kept in the settings (1 to 4; 2 when none is kept).
    static int Kept();

    // Makes the toggles' actions checkable and exclusive, checks the kept
    // choice and sets the engine to it; a toggle chosen later does the same.
    SelectionTypes(const QHash<int, QAction*>& actions, QObject* parent);

private:
    void Choose(int type);

    QHash<int, QAction*> toggles;  // by selection type
};
