/*
 * Shared ULC helpers. ShownExtract pins an order window to a bookmarked row of rsULCDetails and
 * reads that row's ExtNo on each call, so a number changed in place is followed, while a replaced
 * table or a vanished row gives nothing. KeepTableState records a table's filter and current row
 * and restores them in its destructor. CarryAreaDivision uses it twice: once around reading the
 * source and once around writing the target. SeekExtract filters a table to one ExtNo, the text
 * helpers read the current row, and FilterSeparatorKey swallows the section's separator keys.
 */
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/MessageService.h"
#include "shell/SharedTables.h"

#include <QWidget>

#include <algorithm>

namespace mdlULC {

namespace {

// The row of rsULCDetails the scrutiny window stands on.
std::optional<RecordTable::Bookmark> currentOrderRow()
{
    RecordTable* t = mdlProject::rsULCDetails.get();
    // A missing, closed or empty table gives no row, so take() names no extract.
    if (!t || !t->isOpen() || t->recordCount() == 0)
        return std::nullopt;
    // The scrutiny window keeps the table restricted to the extract it shows;
    // when code has walked past the row, the first row of the view stands in.
    if (t->isBOF() || t->isEOF())
        t->moveFirst();
    return t->bookmark();
}

// The ExtNo of a row of rsULCDetails; nothing when the row is gone.
std::optional<qint32> extractOf(const RecordTable& table, RecordTable::Bookmark row)
{
    if (!table.hasRow(row))
        return std::nullopt;
    const QVariant ext = table.valueOf(row, table.columnIndex(QStringLiteral("ExtNo")));
    if (ext.isNull())
        return std::nullopt;
    return ext.toInt();
}

} // namespace

std::optional<qint32> ShownExtract::take()
{
    m_row = currentOrderRow();
    // Kept as a weak reference. get() sees that the tables were rebuilt because the pointer has
    // expired or no longer equals the current rsULCDetails.
    m_table = mdlProject::rsULCDetails;
    const std::optional<qint32> ext = get();
    if (!ext)
        m_row.reset();   // no extract taken: none to lose
    return ext;
}

std::optional<qint32> ShownExtract::get() const
{
    const RecordTableRef table = m_table.lock();
    // Nothing in three cases: no row was taken, the taken table is gone, or another table has
    // replaced it.
    if (!m_row || !table || table != mdlProject::rsULCDetails)
        return std::nullopt;
    return extractOf(*table, *m_row);
}

bool ShownExtract::lost() const
{
    // A window that never had an extract is not lost: take() clears m_row when it finds none, so
    // this stays false.
    return m_row && !get();
}

std::optional<qint32> ShownExtract::forSave() const
{
    const std::optional<qint32> ext = get();
    // The message is shown here, so a caller only has to stop when the result is empty.
    if (!ext)
        NoExtractChosen();
    return ext;
}

void SetWindowFont(QWidget* surface)
{
    QFont font = surface->font();
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    surface->setFont(font);
}

void NoExtractChosen()
{
    msg::MsgBox(QStringLiteral("Choose the extract in the window \"Scrutiny of U.L.C. Order\" first; "
                               "nothing was saved."),
                msg::vbInformation + msg::vbOKOnly);
}

KeepTableState::KeepTableState(RecordTable* table) : m_table(table)
{
    // The hold is taken before anything else. m_hold is declared first, so it is destroyed last,
    // after the destructor has put the state back.
    if (m_table)
        m_hold.emplace(*m_table);
    if (!m_table || !m_table->isOpen())
        return;
    m_filter = m_table->filter();
    // At BOF or EOF no bookmark is kept, and only the filter is restored.
    if (!m_table->isBOF() && !m_table->isEOF())
        m_bookmark = m_table->bookmark();
}

KeepTableState::~KeepTableState()
{
    if (!m_table || !m_table->isOpen())
        return;
    // A destructor must not throw, so any failure while restoring is swallowed.
    try {
        if (m_table->filter() != m_filter)
            m_table->setFilter(m_filter);
        // The row is restored only when it lies in the restored view; otherwise the position stays
        // where the filter put it.
        if (m_bookmark && m_table->viewPositionOf(*m_bookmark) >= 0)
            m_table->setBookmark(*m_bookmark);
    } catch (...) {
        // A filter that was accepted once is accepted again; nothing to report.
    }
}

bool SeekExtract(RecordTable& table, qint32 extNo)
{
    // Replaces any filter already set; callers that need the old view keep it with KeepTableState.
    table.setFilter(QStringLiteral("ExtNo = %1").arg(extNo));
    return table.recordCount() > 0;
}

bool HoldsValues(const RecordTable& table)
{
    // A row with ExtNo 3 and every other column null gives false.
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.columnName(c) != QLatin1String("ExtNo") && !table.field(c).isNull())
            return true;
    return false;
}

QString FieldText(const RecordTable& table, const QString& column)
{
    return ValueText(table.field(column));
}

QString ValueText(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return convert::FormatGeneral(v.toDouble());
    return v.toString();
}

void CarryAreaDivision(RecordTable& from, RecordTable& to)
{
    // The same table on both sides, or a closed one, leaves everything unchanged.
    if (&from == &to || !from.isOpen() || !to.isOpen())
        return;
    struct Row {
        QVariant ext, name, area, status;
    };
    QList<Row> rows;
    {
        // Inner scope, so the source's filter and row are back before the target is written.
        const KeepTableState keep(&from);
        from.setFilter(QString());
        for (from.moveFirst(); !from.isEOF(); from.moveNext())
            rows.append({from.field(QStringLiteral("ExtNo")), from.field(QStringLiteral("Name")),
                         from.field(QStringLiteral("Area")), from.field(QStringLiteral("DocStatus"))});
    }
    // The stable sort adds target rows in ascending ExtNo order, and rows with equal ExtNo keep
    // their source order. A null ExtNo counts as 0 here but is skipped below.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.ext.toInt() < b.ext.toInt(); });
    const KeepTableState keep(&to);
    for (const Row& r : rows) {
        if (r.ext.isNull())
            continue;
        // For an existing extract only DocStatus changes, and only on the first row the filter
        // brings up.
        if (SeekExtract(to, r.ext.toInt())) {
            to.setField(QStringLiteral("DocStatus"), r.status);
        } else {
            to.addNew();
            to.setField(QStringLiteral("ExtNo"), r.ext);
            to.setField(QStringLiteral("Name"), r.name);
            to.setField(QStringLiteral("Area"), r.area);
            to.setField(QStringLiteral("DocStatus"), r.status);
        }
        // Each row is committed on its own, whether it was edited or added.
        to.update();
    }
}

int FilterSeparatorKey(int keyAscii)
{
    return (keyAscii == '#' || keyAscii == '^') ? 0 : keyAscii;
}

} // namespace mdlULC
