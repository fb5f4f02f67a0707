// The editor's ImageList1: three 16 × 16 pictures for the menu and the tool
// bar, drawn here instead of shipped as files: a new sheet (0), a bold
// letter B (1) and an exit door (2).
#pragma once

#include <QIcon>
#include <QList>

namespace editor {

enum ImageIndex { NewSheetImage = 0, BoldImage = 1, ExitImage = 2 };

QList<QIcon> imageList();

} // namespace editor
