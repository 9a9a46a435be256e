#pragma once

class QCoreApplication;

namespace pegelwart {

// Loads Qt's own German texts (qtbase_de) when they are installed: key names
// such as "Strg+N" in the menus, the file dialogs, the edit context menus.
void InstallGermanQtTexts(QCoreApplication& application);

}  // namespace pegelwart
