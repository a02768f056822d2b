#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

// Rules of the application form that are pure: they take texts and return a
// result, and the window's handlers only carry it out.
namespace annexurea {

// The area allowed for development (question 3 f answered Yes): the smaller
// of the plot area and the actual area, as typed (equal values give the plot
// area's text), and that value rounded to a whole number (a half to the even
// neighbour).
struct Allowed {
    QString text;
    qint64 value = 0;
};
// Why no area can be allowed: the box at fault, the message and its title.
// A box holding no number is emptied where it is; an empty box is shown on
// the first page.
struct Refusal {
    enum class Box { PlotArea, ActualArea };
    Box box = Box::PlotArea;
    QString message;
    QString title;
    bool emptyTheBox = false;    // "Enter Numeric Data": the box is emptied
    bool toFirstPage = false;    // an empty box: the first page is shown
};
std::variant<Allowed, Refusal> AreaAllowed(const QString& plotArea, const QString& actualArea);

// What a case type does to the file and revision number fields: shown or
// hidden, and the caption of the number's label (none: unchanged). Nothing
// for a text outside the table.
struct CaseTypeFields {
    bool shown = false;
    std::optional<QString> numberCaption;
};
std::optional<CaseTypeFields> CaseTypeRow(const QString& trimmedText);

} // namespace annexurea
