// The main menu as data: popups in order, each with its items (command
// identifier and text) and separators. The main frame builds its menu bar
// from this table.
#pragma once

#include <vector>

struct MenuEntry {
    int id;            // 0 marks a separator
    // Shown as it stands, translated in context "MenuTable"; "\t" starts the key text, "&" marks
    // the mnemonic. A key is named only where it runs this very command: a key that the key table
    // gives to another command is left out of the text, and keys that the text does not name work
    // without being shown.
    const char* text;
};

struct MenuPopup {
    const char* title;  // translated in context "MenuTable"
    std::vector<MenuEntry> entries;
};

const std::vector<MenuPopup>& MainMenuTable();
