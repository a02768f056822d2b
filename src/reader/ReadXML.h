#pragma once

#include "platform/XmlDocument.h"

#include <QString>
#include <QStringList>

// The proposal file reader: loads a proposal file, checks that it is one,
// and puts every section back into the windows and record tables through
// the same setters the user's actions go through, so every handler runs.
// It walks the element tables of application/ProposalFileFormat.h, the ones
// the writer walks.
//
// File > Open:
//   xml::XmlDocument doc;
//   const QString refusal = ReadXML::LoadProposalFile(path, doc);  // load and check; changes nothing
//   if (!refusal.isEmpty()) -> show it, keep the proposal on screen
//   ... start the clean proposal ...
//   ReadXML::xmlDoc = doc;
//   ReadXML::ReadProposal(ReadXML::Reading::FileOpen, path);      // every reader, faults shown once
namespace ReadXML {

// The document of the proposal file read last; the N.A. order window and the
// property-card editor read it again.
inline xml::XmlDocument xmlDoc;

// Titles of the reader's message boxes.
inline const QString kOpenTitle = QStringLiteral(" Particulars of Development (Read XML) ");
inline const QString kReadTitle = QStringLiteral("Particular of Development (Read XML) ");

// What is wrong with a loaded document as a proposal file, and where
// ("INWARDINFO/SECTION-IV: 8 child elements, 9 are read"); empty for a file
// that may be read: the root, every required section once and in order
// (the optional ones and the blocks inside NTS may be absent), enough
// children in every section read by position, each where it belongs.
QString CheckProposal(const xml::XmlDocument& doc);

// Loads the file into `doc` and checks it. Returns "" or one message naming
// the file and what is wrong where (not XML, a truncated file, a NUL byte,
// a DTD with entities, another root element, a section missing, repeated
// or out of order, a section too short). On failure `doc` is empty.
QString LoadProposalFile(const QString& path, xml::XmlDocument& doc);

// Loads the file into xmlDoc as it is, unchecked (the readers then find
// nothing where the file is not a proposal).
void LoadXMLFile(const QString& path);

// The readers, in the order the callers run them. Each reads xmlDoc, sets
// only what it reads, skips a faulty value and notes it (FaultLog).
void ReadAnnexureXML();
void ReadPlotRelation();
void Read712Extract();
void ReadPRCExtract();
void ReadNAOrder();
void ReadULCScrutiny();
void ReadDiscretion();
// The development-rights sections: no window reads them; they are kept as
// read, so the next save writes them back unless their window saves anew.
void ReadKeptSections();

// Faults met while reading a file that passed the check: collected, one
// line each ("SECTION-I/PROPOSALDATE: \"31/02/2020\" is not a date"), and
// shown together in one box.
class FaultLog {
public:
    FaultLog();      // starts collecting (nested logs collect into the outer one)
    ~FaultLog();
    QStringList lines() const;
    // Shows the collected lines in one box titled kReadTitle, if any: the
    // first 20, then "... and N more".
    void show(const QString& file) const;

private:
    FaultLog* m_outer = nullptr;
    QStringList m_lines;
    friend void Fault(const QString& where, const QString& what);
};
void Fault(const QString& where, const QString& what);

enum class Reading {
    FileOpen,        // File > Open: every reader, the discretion cases included
    OpenButton,      // the application form's open button: without the discretion cases
};
// Runs the readers of `reading` over xmlDoc in their order; a reader that
// fails is noted and the next one runs; the faults are shown once, after a
// note on the file's encoding when its bytes were not what their mark said.
void ReadProposal(Reading reading, const QString& file);

// The re-reads from the document kept in xmlDoc: with no document loaded
// they say so and change nothing. The extract re-read clears that kind's
// tables first.
void RereadNAOrder();
void RereadExtracts(bool is712);

// The element written back as it was read: its tags and its content, every
// text escaped once.
QString WriteBack(const xml::XmlNode& element);

} // namespace ReadXML
