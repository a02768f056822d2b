#pragma once

#include <QString>

class CommandButton;
class Label;

// Looks shared by the land-record windows: the title strip, the picture
// buttons of the title and frame rows, and the key hints.
namespace landlayout {

enum class Picture { Save, Close, Reset };

// A title label across the top of a window: bold, on the header colour.
void MakeHeader(Label* title);
// A small button that shows a picture instead of a caption; its tool tip is
// also the name a screen reader announces.
void MakePictureButton(CommandButton* button, Picture picture, const QString& toolTip);
// A hint line in a smaller, dark blue type.
void MakeHint(Label* hint);

} // namespace landlayout
