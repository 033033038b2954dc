// Why a construction made nothing, in the program's language.
#pragma once

#include <QString>
#include <string>

// The reason the engine gave under `key` (GameApi::GetLastMessageKey),
// translated; the engine's own Chinese `text` for a key this program does
// not know yet; empty when there is no reason.
QString RefusalText(const std::string& key, const std::string& text);
