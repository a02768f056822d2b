#include "ProposalDocs.h"

#include "application/ProposalFileFormat.h"

namespace testsupport {

using namespace proposalfile;

QString FieldSectionWith(const QString& element, const QList<QPair<QString, QString>>& values)
{
    for (const TopSection& t : TopSections()) {
        if (element != QLatin1String(t.element) || !t.fields)
            continue;
        QString children;
        for (const Field& f : t.fields->fields) {
            QString value;
            for (const auto& v : values)
                if (v.first == QLatin1String(f.element))
                    value = v.second;
            children += Element(QLatin1String(f.element), value);
        }
        return Element(element, children);
    }
    if (element == QLatin1String("NAOrder")) {
        QString children;
        for (const Field& f : NAOrder().fields) {
            QString value;
            for (const auto& v : values)
                if (v.first == QLatin1String(f.element))
                    value = v.second;
            children += Element(QLatin1String(f.element), value);
        }
        return Element(element, children);
    }
    return QString();
}

QStringList MinimalSections()
{
    QStringList sections;
    for (const TopSection& t : TopSections()) {
        if (!t.required)
            continue;
        const QString name = QLatin1String(t.element);
        switch (t.content) {
        case Content::Fields:
            sections << FieldSectionWith(name);
            break;
        case Content::Text: {
            QStringList items;
            for (int i = 0; i < kChecklistItems; ++i)
                items << QStringLiteral("0-0-0");
            sections << Element(name, items.join(QLatin1Char('#')));
            break;
        }
        case Content::Relation:
            sections << Element(name, QStringLiteral("0^#^0^#^"));
            break;
        default:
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

QStringList ReplaceSection(QStringList sections, const QString& element, const QString& replacement)
{
    const QString start = QLatin1Char('<') + element + QLatin1Char('>');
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

} // namespace testsupport
