#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The computations of the order under section 8(4), as pure rules over the
// texts of the window's boxes and plot rows.
namespace us84 {

// The plot count of the box: a blank box counts 0 (leaving the box empty
// makes it "0" and the extract has no plot rows); any other text is taken
// as every count typed is (mdlProject::TypedCount), else refused (nothing).
std::optional<int> PlotCount(const QString& text);

// The total of the plot areas: the number at the start of each text (an
// empty or non-numeric text counts 0), in the area format "########0.00".
QString TotalArea(const QStringList& plotAreas);

// A text in the area format when it is a number; any other text unchanged.
QString AreaText(const QString& text);

// Surplus = total under ownership - (green belt + area deduction), as plain
// number text (84.5, 100, -5). The total must be a number (else nothing: the
// surplus box keeps its text); green belt and deduction count the number at
// their start, 0 when there is none.
std::optional<QString> Surplus(const QString& total, const QString& greenBelt, const QString& deduction);

} // namespace us84
