#pragma once

#include "platform/XmlDocument.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// What every section reader shares: the faults met while reading a file
// that passed the check, and the small steps a reader takes with a value.
namespace proposalfile {

// What a note tells, for the order the box lists the notes in. The notes
// on how the file's bytes were read come first, as they bear on every value
// (the one on the whole file, then those on each value the bytes give
// otherwise read the other way); then the notes on a record, a part or a value that went
// elsewhere than where the file puts it (a record read as another number or
// on another plot, a part left out, a value not taken); every other note
// follows, each kind in the order noted.
enum class Note {
    Plain,
    Elsewhere,
    WholeFile,
};

// Faults met while reading: collected, one line each
// ("SECTION-I/PROPOSALDATE: \"31/02/2020\" is not a date"), and shown
// together in one box.
class FaultLog {
public:
    // Starts collecting: a nested log collects into the outer one when it
    // ends. A log that holds (`hold`) keeps its lines while a reader still
    // learns what they should say (what the next save writes in place of a
    // value, known once the whole section is read); without an outer log
    // it shows them when it ends, one box each, as Fault does.
    explicit FaultLog(bool hold = false);
    ~FaultLog();
    FaultLog(const FaultLog&) = delete;
    FaultLog& operator=(const FaultLog&) = delete;
    // The lines in the order noted.
    QStringList lines() const;
    // The lines in the order the box lists them: those on how the file's
    // bytes were read first (in the order noted), then those on something
    // read elsewhere than the file puts it.
    QStringList listed() const;
    Note note(qsizetype line) const;
    // Marks a line noted earlier as telling of something read elsewhere.
    void markElsewhere(qsizetype line);
    // The log noting now (the innermost one open), if any.
    static FaultLog* current();
    // The last line noted at the place `where` (-1: none), found without a
    // walk of the lines: every note costs only its own line.
    qsizetype lastAt(const QString& where) const;
    // Adds `more` to the end of that line.
    void amend(qsizetype line, const QString& more);
    // Shows the collected lines in one box titled kReadTitle, if any, in
    // the order listed(): the first 20, each as ShortLine gives it (whole,
    // but a run of thousands of characters without a blank), as many of
    // them as the box shows whole on the screen (one at least), then "...
    // and N more" for the rest. Every line goes with the box, whole, behind
    // its Show Details button, where it can be scrolled, selected and
    // copied. The head of the box says what the lines tell: how the file's
    // characters were read (`readings`: the encoding taken and the other,
    // where some value reads otherwise the other way), and that the values
    // of the other lines could not be read as the file holds them.
    struct Readings {
        QLatin1String readAs;
        QLatin1String otherAs;
    };
    void show(const QString& file, const Readings& readings = {}) const;

private:
    FaultLog* m_outer = nullptr;
    bool m_hold = false;
    QStringList m_lines;
    QList<Note> m_notes;                  // what each line tells
    QHash<QString, qsizetype> m_lastAt;   // the last line of each place
    void append(const QString& where, const QString& line, Note note);
    QString headOf(const QString& file, const Readings& readings) const;
    friend void Fault(const QString& where, const QString& what, Note note);
};
// Notes a fault in the open log; without one it is shown at once.
void Fault(const QString& where, const QString& what, Note note = Note::Plain);

// After a value was read at `where` as the file holds it (`read`): when the
// next save writes `written` in its place, the last line noted there so far
// ends saying so, unless that line named `written` already (`told`), or a
// line of its own says "\"200.004\" was read; the next save writes
// \"200.00\"". A line that does not quote the value read (a message of a
// handler) ends with both. A line break written CR LF and saved LF is no
// change.
void NoteSaveWrites(FaultLog& log, const QString& where, const QString& read, const QString& written,
                    const std::optional<QString>& told = std::nullopt);

// A value as a fault line quotes it: in quotes and whole, so that two values
// that differ show the difference. What the box would not show is marked: a
// line break "↵" (so the note stays one line), a tab "→", a no-break space
// or any other blank but the plain one, and a symbol drawn as blank space
// (the blank Braille pattern), "⍽", each plain blank of a run of two or
// more or at either end of the value "·" (" a  b" shows as "·a··b"), and
// any character the box may show as nothing by its code in angle brackets:
// every default-ignorable code point of Unicode, whatever its class (the
// marks and overrides of the writing direction, which would turn the rest
// of the line around, the zero-width space and joiners, the soft hyphen,
// the combining grapheme joiner, the variation selectors, the Hangul
// fillers, the tags), every other format character, a control character,
// half of a surrogate pair ("\u200F2" shows as "⟨U+200F⟩2"). Only a value of more
// than kLongValue characters is shortened: its start and its end with "…"
// between, and its length after the quotes ("\"LLL…LLL\" (40000
// characters)"); no cut splits a character of two UTF-16 units.
QString Quoted(const QString& value);
inline constexpr qsizetype kLongValue = 1000;

// A child of the file left out, as a note quotes it whole: its tag, its
// attributes and its text ("REMARK \"Some Text\""), or, for one holding
// elements, each child's tag and text in braces, in their order
// ("Extract3 {Static \"...\", NoOfOwner \"1\", OWNER1 \"...\"}"); text
// standing between its elements is quoted in its place.
QString QuotedElement(const xml::XmlNode& node);

// An element the file gives a value in holds text alone. One that holds
// elements (`<TITLE>abc<b>x</b></TITLE>`) is read as their text joined
// ("abcx"); ElementsInValue is the note on it, which quotes it whole and
// says that the next save leaves the inner elements' tags out (empty for an
// element of text alone), and ValueText notes it at `where` and gives the
// text.
QString ElementsInValue(const xml::XmlNode& node);
QString ValueText(const xml::XmlNode& node, const QString& where);

// An element the file gives elements in (a section, a block, a record)
// holds no text of its own. TextAmongElements is the note on text standing
// among its elements, or in their place, quoted, which the next save
// leaves out (empty when it holds none); NoteTextAmongElements notes it at
// `where`.
QString TextAmongElements(const xml::XmlNode& node);
void NoteTextAmongElements(const xml::XmlNode& node, const QString& where);

// Two values a note quotes side by side (the value read and what the save
// writes), each as Quoted shows it; a value of more than kLongValue
// characters is shortened to the part around the first place where the two
// differ, with "…" for what is left out at either end, and its length.
std::pair<QString, QString> QuotedBoth(const QString& first, const QString& second);

// How a note says what the next save writes in place of a value read:
// "the next save writes \"0.00\"", "the next save writes it empty". Given
// the value read, a long value written is shortened where the two differ.
QString NextSaveWrites(const QString& written, const std::optional<QString>& read = std::nullopt);

// A value read that the next save writes otherwise, as a note says it:
// "\"200.004\" was read; the next save writes \"200.00\"".
QString SaveWritesOtherwise(const QString& read, const QString& written);

// Where the XML parser stopped in a file it refused, as the refusal says
// it: the elements open there (their path from the root), the element that
// ended last before the place in the innermost of them, and the text on
// either side of the place, each marked as Quoted marks a value, with "…"
// where the file goes on: "The reading stopped in
// INWARDINFO/NTS/a712Extract, after its element Extract2, between
// \"…</OWNER1></Extract2><Extract⟨U+200B⟩3>\" and \"<Static>12#3#…\"."
// Empty for a failure without a place (a file that could not be read).
QString ParserStop(const xml::XmlError& error);

// An attribute a reader reads and the save writes (the root's DEPARTMENT, a
// ULC block's DOCTYPE), as the file holds it: the one of its name, else the
// first (by name) whose name is it written in another letter case; nothing
// when the element has neither. Every other attribute is left out.
struct Attribute {
    QString name, value;
};
std::optional<Attribute> AttributeRead(const xml::XmlNode& node, const char* name);

// The note on such an attribute (`read`) that the next save writes as
// name='written' otherwise than the file holds it: missing ("the attribute
// DEPARTMENT is missing; the next save writes \"BP\""), its value written
// otherwise ("the attribute DEPARTMENT: \"bp\" was read; the next save
// writes \"BP\""), its name ("the attribute department: \"BP\" was read;
// the next save writes DEPARTMENT=\"BP\""). `why`, what else the reader
// says of it, stands before what the save writes ("...; it is neither '712'
// nor 'PRC'; the next save writes ..."). Empty when the file holds it as the
// save writes it and there is nothing else to say.
QString AttributeSaveWrites(const std::optional<Attribute>& read, const char* name, const QString& written,
                            const QString& why = QString());

// A line as a box shows it: whole, the box wraps a long one. A character
// that cannot be seen is marked as Quoted marks it, also where the line
// gives a name read from the file as it stands (an XML name may hold a
// format character). No quoted value runs beyond kLongValue characters (Quoted
// shortens a longer one), so a run of more than kLongWord characters
// without a blank is a name or a number read from the file and given whole
// (an element's name of thousands of characters), or a value of unseen
// characters, each marked: it keeps its start and its end with "…"
// between, cut where no character or mark is split, and the line takes a
// few lines of the box, not all of it.
QString ShortLine(const QString& line);
inline constexpr qsizetype kLongWord = 1200;
// Every line of a text shortened so.
QString ShortLines(const QString& text);

// A value that cannot be read; what it says completes "where: ".
struct BadValue {
    QString what;
};
[[noreturn]] void Bad(const QString& what);

// Runs one step of reading; a BadValue (a value not taken, noted as read
// elsewhere than the file puts it), or the failure of a handler the step
// raises, is noted against `where` and reading goes on.
void Step(const QString& where, const std::function<void()>& action);
// Where the reading is: the `where` of the innermost step running, empty
// outside every step.
QString ReadingPlace();

// "1 extract", "3 extracts": a count in words that agree with it.
QString Counted(qint64 n, const QString& one, const QString& many);
// "was" for 1, "were" for any other count.
QString WasWere(qint64 n);
// The first few of a list a note names (kFewNamed), and how many more
// there are of `total` (the list's size when less): "Extract2, ExtractX,
// Extract7 and 4 more".
constexpr qsizetype kFewNamed = 3;
QString FirstFew(const QStringList& named, qint64 total = -1);

// A number read from the file for a box, a grid cell or a record value that
// the program computes with or checks (areas, rates, amounts, counts): the
// value to put there, or nothing when it is no number. A plain decimal is
// taken as it stands (blanks at its ends left out); digits with thousands
// grouping ("12,34,567.50", "1,234,567.50") are taken as that number and
// noted; anything else is not taken, and noted: the box keeps what a new
// window has. Digits of another script are the digits they are
// (convert::AsciiDigits): the value given has ASCII digits, and a value
// that differs from the file's in its digits alone makes no note here (its
// reader notes it with what the save writes). `box` names the box for the
// note ("Rate (txtDevRateC)"); an empty value is taken as empty. `whole`: a
// fraction is no number either. The note is made but not noted: the caller
// notes it.
struct NumberNote {
    std::optional<QString> value;
    QString note;    // empty when nothing is to be noted
};
NumberNote ReadNumberValue(const QString& value, const QString& box, bool whole = false);

// The note on a text read longer than its box holds, cut after `kept`
// characters: "\"…\" (40000 characters) is longer than the box holds (32767
// characters); the rest was cut off", the text read quoted where the part
// kept ends. The reader ends it with what the next save writes (the part
// kept, as the save writes it: "; the next save writes \"…\" (32767
// characters)").
QString CutOff(const QString& value, qsizetype kept);

// Sets a box's text from the file, as the user would. A one-line box (or an
// editable list) holds at most its maxLength characters: a longer text is
// cut there, and noted against `where` (CutOff; the part cut off is left
// out), which the reader ends with what the next save writes.
void PutText(const QString& window, const QString& control, const QString& value, const QString& where, int index = -1);

} // namespace proposalfile
