#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace proposalfile {
struct FieldSection;
}

// Builds varied proposals through the windows, as a user could fill them:
// every control of the element tables gets a value through its own setter
// (so the handlers run), free text through the key filters the user's
// typing passes (special characters, Windows-1252 letters, Devanagari),
// every Yes/No state, hidden controls too. The first page is left valid, so
// that File > Save passes its checks.
namespace testsupport {

class ProposalGenerator {
public:
    explicit ProposalGenerator(quint32 seed) : m_rng(seed) {}

    // Fills everything a user can fill; owners that are not part of the
    // program get their field strings and section strings as their windows
    // would leave them.
    void fill();

    // Parts of fill().
    void fillSection(const proposalfile::FieldSection& section);
    void fillFirstPage();
    void fillMissingOwners();
    void fillPlotRelations();
    void fillExtracts();
    void fillChecklists();
    void fillDiscretion();
    // The ULC scrutiny of every extract through its window and the order
    // windows; the area division as the extract editors' saves leave it,
    // while those saves are not part of the program.
    void fillULC();

    // A text a user could have typed into that box (the window's and the
    // box's key filters applied to a random candidate).
    QString typedText(const QString& window, const QString& control, int index = -1);
    // A count a user could have typed where the window takes counts only:
    // a whole number from 0 to 32,767, now and then with blanks around it,
    // or nothing.
    QString typedCount();

    int below(int n) { return n <= 0 ? 0 : int(m_rng.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    QString candidate(int longest, bool lines);

    QRandomGenerator m_rng;
};

} // namespace testsupport
