// The "Келесi" label of the first two windows, which leads on to the next one.
#pragma once

#include "common/ClickableLabel.h"

#include <QPoint>

namespace subroutines {

// Times New Roman 19 px bold, maroon, with the hand cursor.
common::ClickableLabel *nextLabel(QWidget *parent, QPoint place);

} // namespace subroutines
