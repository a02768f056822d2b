/*
 * Builds proposal XML documents from the file format's section tables and a minimal fixture file.
 * MinimalSections gives one string per required top section, plus the discretion sections.
 * ReplaceSection swaps or drops one of them by its start tag, ProposalDocument wraps the list in
 * the declaration and root element, and WriteProposal encodes and writes the result. The other
 * helpers read files back, report the first differing byte and format expected messages and
 * blocks.
 */
#include "ProposalDocs.h"
#include "TestSupport.h"

#include "application/ProposalFileFormat.h"
#include "platform/Convert.h"
#include "proposalfile/ProposalDocument.h"

#include <QFile>
#include <QRegularExpression>

namespace testsupport {

using namespace proposalfile;

namespace {

// What a fresh window writes for a value of this coding.
QString freshValue(const Slot& s)
{
    // The value depends only on the slot's coding; every coding not listed here writes an empty
    // part.
    switch (s.coding) {
    case Coding::Date:
        return QStringLiteral("01/04/2024");
    case Coding::YesNo:
        return QStringLiteral("2");
    case Coding::CaseType:
        return QStringLiteral("NEW");
    case Coding::Professional:
        return QStringLiteral("ARCH");
    case Coding::TotalFsi:
        return QStringLiteral("0");
    case Coding::PayMode:
        return QStringLiteral("CASH");
    default:
        return QString();
    }
}

QString fieldsWith(const FieldSection& section, const QList<QPair<QString, QString>>& values)
{
    QString children;
    for (const Field& f : section.fields) {
        QStringList parts;
        // Trailing optional parts are left out: a field with 4 parts, 1 of them optional, writes
        // parts 0 to 2.
        for (int k = 0; k < int(f.parts.size()) - f.optionalParts; ++k) {
            const Coding c = f.parts[k].coding;
            // The payment window's save writes every blank box as 0.00.
            const bool paymentBox = QLatin1String(section.element) == QLatin1String(PaymentDetail().element)
                                    && (c == Coding::Text || c == Coding::Trimmed);
            // The carriers of question 19 b hold "2" for no answer.
            const bool carrier = qstrcmp(f.parts[k].control, "txtRightWay") == 0 || qstrcmp(f.parts[k].control, "txtAttachDoc") == 0;
            parts << (paymentBox ? QStringLiteral("0.00") : carrier ? QStringLiteral("2") : freshValue(f.parts[k]));
        }
        // Parts are joined with '#', so the parts "0.00", "0.00" and "" give "0.00#0.00#".
        QString value = parts.join(QLatin1Char('#'));
        // A pair naming the field's element replaces the whole joined value; when several pairs
        // name it, the last one wins.
        for (const auto& v : values)
            if (v.first == QLatin1String(f.element))
                value = v.second;
        children += Element(QLatin1String(f.element), value);
    }
    return Element(QLatin1String(section.element), children);
}

} // namespace

QString FieldSectionWith(const QString& element, const QList<QPair<QString, QString>>& values)
{
    // Only a top section with a field table is built; NAOrder is matched by name afterwards, and
    // any other name gives an empty string.
    for (const TopSection& t : TopSections())
        if (element == QLatin1String(t.element) && FieldsOf(t.element))
            return fieldsWith(*FieldsOf(t.element), values);
    if (element == QLatin1String("NAOrder"))
        return fieldsWith(NAOrder(), values);
    return QString();
}

QString MinimalPart(const QString& name)
{
    // The fixture is read and decoded once per process, on the first call.
    static const QString minimal = convert::DecodeWindows1252File(FileBytes(fixturePath(QStringLiteral("proposals/minimal.xml")))).text;
    const qsizetype from = minimal.indexOf(QLatin1Char('<') + name + QLatin1Char('>'));
    const QString end = QStringLiteral("</") + name + QLatin1Char('>');
    // The length is the index of the end tag plus its size minus the start, so the slice runs from
    // "<name>" through "</name>"; an absent start tag gives an empty string.
    return from < 0 ? QString() : minimal.mid(from, minimal.indexOf(end, from) + end.size() - from);
}

QStringList MinimalSections()
{
    QStringList sections;
    for (const TopSection& t : TopSections()) {
        const QString name = QLatin1String(t.element);
        // The discretion cases, which every save writes.
        if (t.content == Content::Rules || t.content == Content::Values) {
            sections << MinimalPart(name);
            continue;
        }
        // Sections that are not required are left out of the minimal document.
        if (!t.required)
            continue;
        switch (t.content) {
        case Content::Fields:
            sections << FieldSectionWith(name);
            break;
        case Content::Text: {
            QStringList items;
            // One "0-0-0" item per checklist entry, joined by '#'.
            for (int i = 0; i < kChecklistItems; ++i)
                items << QStringLiteral("0-0-0");
            sections << Element(name, items.join(QLatin1Char('#')));
            break;
        }
        case Content::Relation:
            sections << Element(name, QStringLiteral("0^#^0^#^"));
            break;
        // Annexure B whole, and the N.A. order, which every save writes, as
        // the program writes them for a new proposal.
        case Content::ByName:
            sections << MinimalPart(name);
            break;
        case Content::Container:
            // The container section holds the NAOrder part taken from the fixture.
            sections << Element(name, MinimalPart(QStringLiteral("NAOrder")));
            break;
        default:
            // Any other required section is written as an empty element.
            sections << Element(name, QString());
            break;
        }
    }
    return sections;
}

QString ProposalDocument(const QStringList& sections)
{
    return QLatin1String(kDeclaration) + QLatin1String(kRootStart) + sections.join(QString()) + QStringLiteral("</INWARDINFO>");
}

QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

QString WriteProposal(const QString& path, const QStringList& sections)
{
    // The document is encoded as Windows-1252 XML and ended with CRLF before it is written.
    return WriteBytes(path, convert::EncodeXmlWindows1252(ProposalDocument(sections)) + "\r\n");
}

QStringList ReplaceSection(QStringList sections, const QString& element, const QString& replacement)
{
    const QString start = QLatin1Char('<') + element + QLatin1Char('>');
    // Only the first section that starts with the tag is changed, and an empty replacement removes
    // it; when none matches, the replacement is appended even if it is empty.
    for (int i = 0; i < sections.size(); ++i) {
        if (sections[i].startsWith(start)) {
            if (replacement.isEmpty())
                sections.removeAt(i);
            else
                sections[i] = replacement;
            return sections;
        }
    }
    sections << replacement;
    return sections;
}

QString PlotRelationText(const QStringList& names, const QList<int>& counts)
{
    int total = 0;
    QString records;
    for (int k = 0; k < counts.size(); ++k) {
        // The names "A" and "B" with counts 2 and 3 give "2^#^5^#^1$-$A$-$2@->2$-$B$-$3@->"; names
        // needs at least as many entries as counts.
        records += QStringLiteral("%1$-$%2$-$%3@->").arg(k + 1).arg(names[k]).arg(counts[k]);
        total += counts[k];
    }
    return QStringLiteral("%1^#^%2^#^").arg(counts.size()).arg(total) + records;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString FirstDifference(const QByteArray& first, const QByteArray& second)
{
    qsizetype i = 0;
    // i stops at the first differing byte or at the shorter length, so when one input is a prefix
    // of the other, that shorter size is reported.
    while (i < first.size() && i < second.size() && first[i] == second[i])
        ++i;
    // Context starts up to 60 bytes before the difference and shows 140 bytes of each input.
    const qsizetype from = qMax<qsizetype>(0, i - 60);
    return QStringLiteral("at byte %1:\n  first:  ...%2\n  second: ...%3")
        .arg(i)
        .arg(QString::fromLatin1(first.mid(from, 140)), QString::fromLatin1(second.mid(from, 140)));
}

QByteArray GoldenOrders(QByteArray bytes)
{
    // Fills the two empty elements with the separator strings shown, on the copy passed in.
    return bytes.replace("<ULC-US-84></ULC-US-84>", "<ULC-US-84>########</ULC-US-84>")
        .replace("<ULC-US-20a1></ULC-US-20a1>", "<ULC-US-20a1>#################^#^#^#^#^#^#^</ULC-US-20a1>");
}

QString BlocksOutOfOrder(int blocks, const QString& written)
{
    // Singular or plural wording is chosen by the count; the written text, when given, is appended
    // in parentheses.
    return (blocks == 1 ? QStringLiteral("NTS/ULCORDER-SCRUTINY: 1 block stands out of the order of the extracts read; it was read "
                                        "for the extract its number or place names in the file, and the next save writes it in "
                                        "that extract's place")
                       : QStringLiteral("NTS/ULCORDER-SCRUTINY: %1 blocks stand out of the order of the extracts read; each was "
                                        "read for the extract its number or place names in the file, and the next save writes "
                                        "it in that extract's place")
                             .arg(blocks))
           + (written.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(written));
}

QString QuotedBlock(const QByteArray& block)
{
    static const QRegularExpression start(QStringLiteral("^<(\\S+) DOCTYPE = '([^']*)' >"));
    static const QRegularExpression part(QStringLiteral("<([^/>]+)>([^<]*)</\\1>"));
    const QString text = QString::fromLatin1(block);
    const QRegularExpressionMatch head = start.match(text);
    QStringList parts;
    // Each leaf such as "<a>1</a>" after the head becomes a "1"; an element holding children does
    // not match, since its content contains '<'.
    for (auto it = part.globalMatch(text, head.capturedEnd()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        parts << m.captured(1) + QStringLiteral(" \"") + m.captured(2) + QLatin1Char('"');
    }
    // "<X DOCTYPE = 'd' ><a>1</a><b>2</b>" gives X DOCTYPE="d" {a "1", b "2"}.
    return head.captured(1) + QStringLiteral(" DOCTYPE=\"") + head.captured(2) + QStringLiteral("\" {") + parts.join(QStringLiteral(", "))
           + QLatin1Char('}');
}

} // namespace testsupport
