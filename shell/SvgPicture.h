// The shell's pictures are drawn resources (SVG), rendered at their label's
// size so they stay sharp at any scale.
#pragma once

#include <QString>

class QLabel;

namespace shell {

void setSvgPicture(QLabel *label, const QString &resource);

} // namespace shell
