// The program's file dialogs (open, save as, export) are Qt's own dialog, the
// same on every desktop, speaking the program's language throughout: Qt words
// file sizes and dates in the system's language whatever the program speaks,
// so the dialog's file list writes them again in the program's.
#pragma once

class QFileDialog;

// Makes `dialog` Qt's own dialog with sizes and dates in the program's
// language. Call it before choosing the dialog's folder or file.
void PrepareFileDialog(QFileDialog& dialog);
