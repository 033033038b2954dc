// What assistive tools read out, for the tests that check a language: every
// text of a window's accessibility tree, of the menus it owns, and of modal
// windows the program opens.
#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The names, descriptions, values, help and accelerator texts of `window`,
// its children and every menu it owns.
QStringList AccessibleTexts(QWidget* window);
// Calls `open`, which opens a modal window (and waits in it); once that
// window shows, `prepare` (if any) is run on it, its AccessibleTexts are read
// and it is closed. "(no window opened)" if none opened.
QStringList ModalWindowTexts(const std::function<void()>& open,
                             const std::function<void(QWidget*)>& prepare = {});
