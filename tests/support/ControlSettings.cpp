/*
 * Sets and reads a loaded window's controls by name for tests. ApplySettings and ControlValue both
 * resolve a name, with an optional "(index)" suffix, through forms::ControlOf and then choose by
 * control type, so a value read back has the same form a setting line takes.
 */
#include "ControlSettings.h"

#include "platform/Convert.h"
#include "platform/FormRegistry.h"

#include <QRegularExpression>

namespace testsupport {

namespace {

Control& controlNamed(const QString& window, const QString& nameWithIndex)
{
    // "txtA(3)" gives capture 1 "txtA" and capture 2 "3" for the array lookup; a name without that
    // suffix uses the plain lookup.
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(nameWithIndex);
    if (m.hasMatch())
        return forms::ControlOf(window, m.captured(1), m.captured(2).toInt());
    return forms::ControlOf(window, nameWithIndex);
}

} // namespace

void ApplySettings(const QString& window, const QStringList& settings)
{
    for (const QString& line : settings) {
        // Splits at the first '='; a line with no '=' gives eq of -1, so both name and value
        // become the whole line.
        const int eq = line.indexOf(QLatin1Char('='));
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1);
        Control& c = controlNamed(window, name);
        // An option button is set only by exactly "1"; any other text clears it.
        if (auto* o = dynamic_cast<OptionButton*>(&c))
            o->setValue(value == QLatin1String("1"));
        else if (auto* k = dynamic_cast<CheckBox*>(&c))
            k->setValue(value.toInt());
        else if (auto* d = dynamic_cast<DatePicker*>(&c))
            d->setValueText(value);
        else if (auto* l = dynamic_cast<ComboBox*>(&c)) {
            bool number = false;
            const int position = value.toInt(&number);
            // A number picks a position only in a non-editable list; an editable list gets "2" as
            // typed text.
            if (number && !l->isEditable())
                l->setListIndex(position);
            else
                l->setText(value);
        } else
            c.setControlText(value);
    }
}

QString ControlValue(const QString& window, const QString& nameWithIndex)
{
    Control& c = controlNamed(window, nameWithIndex);
    // Each branch returns the form that the matching branch of ApplySettings accepts, so a value
    // read back can be applied again.
    if (auto* o = dynamic_cast<OptionButton*>(&c))
        return o->value() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* k = dynamic_cast<CheckBox*>(&c))
        return QString::number(k->value());
    if (auto* d = dynamic_cast<DatePicker*>(&c))
        return convert::FormatDate(d->value().date());
    if (auto* l = dynamic_cast<ComboBox*>(&c))
        return l->isEditable() ? l->text() : QString::number(l->listIndex());
    return c.controlText();
}

void SetListIndex(const QString& window, const QString& control, int position, int index)
{
    forms::ControlAs<ComboBox>(window, control, index).setListIndex(position);
}

} // namespace testsupport
