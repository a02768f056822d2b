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

// The checklist text: one item per document, joined by "#"; an item is
// "flag-from-to". The save writes items with ItemText and the proposal
// file's reader takes them apart with ParseItem and PlaceItems, so both
// halves hold one coding.
inline constexpr char kItemSeparator = '#';
inline constexpr char kPartSeparator = '-';

// "1-From-To" for a ticked document (pages as typed), "0-0-0" for any other.
QString ItemText(const Document& document);

// One item as a file holds it.
struct ItemParts {
    QString text;                   // the item as read
    QStringList parts;              // split on "-"
    std::optional<bool> ticked;     // the flag, when it is 1 or 0
    // The From and To parts given (at most two), as the page boxes take
    // them: the text as read (one grouped in thousands without its commas),
    // empty for 0; none for a text that is no page number (a whole number
    // of 0 or more).
    QList<std::optional<QString>> pages;
    QList<bool> grouped;            // per page given: written with thousands grouping
    bool tooManyParts() const { return parts.size() > 3; }   // nothing of it can be read
    bool tooFewParts() const { return parts.size() < 3; }    // the parts given can be read
};
ItemParts ParseItem(const QString& item);

// The items of a checklist text, and whether they can be placed on their
// documents 0 to documents - 1. Only with as many items as documents is
// item i document i's, whatever it holds (a damaged item loses only its
// damaged parts). With another count an item was added or lost somewhere
// and no item's place can be trusted: none is placed, so no tick lands on
// another document. An empty text holds no item.
struct PlacedItems {
    QList<ItemParts> items;         // every item of the text, in order
    bool placed = false;            // items[i] belongs to document i
    int count() const { return int(items.size()); }
};
PlacedItems PlaceItems(const QString& text, int documents);

// An item whose flag is 1, as a note lists it for the user to tick again:
// "item 8 ticked, pages 23-26" (number counts from 1), "item 3 ticked, no
// pages", "item 5 ticked, from page 14"; empty for an item not ticked.
QString TickedItem(int number, const ItemParts& item);

// The window's part of the checklist text: per document, in order, its
// ItemText; the mandatory window's first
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
