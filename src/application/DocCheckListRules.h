#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The two document checklists share one design; this is what tells them
// apart, and the rules of their save and page boxes, which are pure: the
// windows only carry the results out.
namespace checklist {

// One of the two windows.
struct Variant {
    QString name;              // "frmDocCheckList", "frmDocCheckList1"
    QString title;             // the title label Label11
    int firstDocument = 0;     // the documents shown and saved
    int lastDocument = 0;
    int checkBoxes = 0;        // Check1(0) to Check1(checkBoxes - 1), two page boxes each
    bool mandatory = false;    // mandatory: nine items, the first without a leading "#"
    QStringList captions;      // the caption of every check box, hidden ones included
};
const Variant& Mandatory();
const Variant& Conditional();

// A document as the save reads it: ticked, and its From and To page texts.
struct Document {
    int index = 0;
    bool ticked = false;
    QString from;
    QString to;
};

// Why a save failed, at its first failing document.
enum class Fault {
    FromMissing,       // ticked without a From page
    ToMissing,         // ticked without a To page
    PageWithoutTick,   // a From page of a document that is not ticked
};
struct Failure {
    int index = 0;
    Fault fault = Fault::FromMissing;
};

// The window's part of the checklist text: per document, in order, "1-From-To"
// for a ticked one (pages as typed) or "0-0-0"; the mandatory window's first
// item has no "#" before it, every other item has. A failure leaves no text.
struct SaveResult {
    QString text;
    std::optional<Failure> failure;
};
SaveResult BuildItems(const QList<Document>& documents, bool mandatory);

// The message of a failure and its title (empty: the program's title).
QString FailureMessage(Fault fault, const QString& caption);
QString FailureTitle(Fault fault);

// Whether a page box's text ticks its document: the number at its start
// (digits and one point; none counts 0) is above 0. Otherwise the box is
// emptied and its document unticked.
bool PageTicks(const QString& text);

} // namespace checklist
