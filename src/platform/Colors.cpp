#include "platform/Colors.h"

namespace colors {

namespace {

constexpr quint32 kSystemColourFlag = 0x80000000u;

// The system colours the windows use: 5 (window background) and 9 (the text
// boxes' colour) are white, 15 (button face) is light grey; any other index
// falls back to white.
QColor systemColour(quint32 index)
{
    if (index == 15)
        return QColor(240, 240, 240);
    return QColor(255, 255, 255);
}

} // namespace

QColor FromBGR(quint32 bbggrr)
{
    if (bbggrr & kSystemColourFlag)
        return systemColour(bbggrr & ~kSystemColourFlag);
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

quint32 ToBGR(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace colors
