#!/usr/bin/env bash
# Brings the English translation (shell/i18n/quorix_en.ts) up to date with the
# program's texts: new or changed texts appear in it marked unfinished, texts
# that are gone leave it. Translate every unfinished entry (in Qt Linguist or
# by hand: write the English into <translation> and drop type="unfinished"),
# then the test shell.translation_complete passes again.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
read -r -a options <<<"$(sed -n 's/^set(LUPDATE_OPTIONS \(.*\))$/\1/p' scripts/LupdateOptions.cmake)"
"$lupdate" "${options[@]}" shell -ts shell/i18n/quorix_en.ts
echo "Unfinished: $(grep -c 'type="unfinished"' shell/i18n/quorix_en.ts || true)"
