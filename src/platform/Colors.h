#pragma once

#include <QColor>

// Colours are written &HBBGGRR: blue in the high byte, red in the low byte
// (&HF2F8FF is red FF, green F8, blue F2). &H80000000 plus an index names a
// system colour.
namespace colors {

QColor FromBGR(quint32 bbggrr);
quint32 ToBGR(const QColor& color);

} // namespace colors
