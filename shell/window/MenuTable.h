// The main menu as data: popups in order, each with its items (command
// identifier and text) and separators. The main frame builds its menu bar
// from this table.
#pragma once

#include <vector>

struct MenuEntry {
    int id;            // 0 marks a separator
    const char* text;  // shown as it stands; "\t" starts the key text, "&" marks the mnemonic
};

struct MenuPopup {
    const char* title;
    std::vector<MenuEntry> entries;
};

const std::vector<MenuPopup>& MainMenuTable();
