/*
 * Builds the Help window's user guide as one HTML table and shows it in a read-only rich-text box.
 * HelpText assembles the guide from rows made by item, fileEntry, menuEntry and subItem, each of
 * which returns one table row. createControls puts the text into the box once and lets it fill the
 * window with no margins. Form_Load then gives the box the shared focus colour. HelpText is
 * static, so the guide can be built without a window.
 */
#include "shell/frmHelp.h"

#include "shell/mdlProject.h"

#include <QVBoxLayout>

namespace {

// Bullets and the arrow between a menu and its entry.
const QString kDiamond = QStringLiteral("\u25C6");
const QString kSquare = QStringLiteral("\u25AA");
// Holds markup (non-breaking spaces), so it is appended after escaping and is never passed through
// toHtmlEscaped, which would print the entities as text.
const QString kArrow = QStringLiteral("&nbsp;\u2192&nbsp;");

// One bulleted row of the guide's table: the bullet in a column of its own,
// so that a wrapped line starts under the text. Level 0 for menu entries,
// 1 for the items under them.
QString item(const QString& bullet, int level, const QString& html, bool justify = false)
{
    // Every row has three columns: a level 0 row has its bullet cell and a text cell spanning two
    // columns, and a level 1 row has an empty cell, its bullet cell and the text. This puts a
    // sub-item's bullet under the text of the entry above it.
    const QString cell = QStringLiteral("<td valign=\"top\" width=\"22\">%1</td>");
    const QString text = QStringLiteral("<td valign=\"top\"%1%2>%3</td>")
                             .arg(level == 0 ? QStringLiteral(" colspan=\"2\"") : QString(),
                                  justify ? QStringLiteral(" align=\"justify\"") : QString(), html);
    return QStringLiteral("<tr>") + (level == 0 ? cell.arg(bullet) : cell.arg(QString()) + cell.arg(bullet)) + text +
           QStringLiteral("</tr>\n");
}

// before, key and after go in unescaped because the key letter is wrapped in <u> markup, so they
// must be plain text without & or <. Only purpose is escaped. Example: ("", "N", "ew") shows
// Option File → <u>N</u>ew.
QString fileEntry(const QString& before, const QString& key, const QString& after, const QString& purpose)
{
    return item(kSquare, 0,
                QStringLiteral("Option File") + kArrow + before + QStringLiteral("<u>") + key + QStringLiteral("</u>") +
                    after + QStringLiteral(" : ") + purpose.toHtmlEscaped());
}

// All three texts are escaped, so a menu name holding & or < is shown literally.
QString menuEntry(const QString& menu, const QString& entry, const QString& purpose)
{
    return item(kDiamond, 0,
                QStringLiteral("Option ") + menu.toHtmlEscaped() + kArrow + entry.toHtmlEscaped() + QStringLiteral(" : ") +
                    purpose.toHtmlEscaped());
}

// The text is escaped, so it cannot carry kArrow or other markup; rows that need markup call item
// directly.
QString subItem(const QString& text, bool justify = false)
{
    return item(kSquare, 1, text.toHtmlEscaped(), justify);
}

} // namespace

REGISTER_FORM(frmHelp);

frmHelp::frmHelp() : FormT("frmHelp", Kind::TopLevel)
{
    setDesignSize(9375, 9090);
}

QString frmHelp::HelpText()
{
    QString html = QStringLiteral(
        "<html><body style=\"font-family:'Arial'; font-size:11pt; color:#800000;\">\n"
        "<p style=\"margin:0px;\">&nbsp;</p>\n"
        "<p style=\"margin:0px;\">&nbsp;</p>\n"
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" style=\"margin-left:8px; margin-right:10px;\">\n");

    html += fileEntry(QString(), QStringLiteral("N"), QStringLiteral("ew"), QStringLiteral("To create a New Proposal"));
    html += fileEntry(QString(), QStringLiteral("O"), QStringLiteral("pen"), QStringLiteral("To open an existing proposal"));
    html += fileEntry(QString(), QStringLiteral("S"), QStringLiteral("ave"), QStringLiteral("To Save a Proposal."));
    html += fileEntry(QStringLiteral("Save "), QStringLiteral("A"), QStringLiteral("s"),
                      QStringLiteral("To Save Proposal with a different Name."));
    html += fileEntry(QStringLiteral("E"), QStringLiteral("x"), QStringLiteral("it"), QStringLiteral("To Exit the Application."));

    html += menuEntry(QStringLiteral("Application Form"), QStringLiteral("Particulars of development"),
                      QStringLiteral("To create a New proposal"));
    html += subItem(QStringLiteral("Proposal Title : A short description of the proposal, for example "
                                   "\"Residential Building on Plot No. 7, S. No. 45/2, Ostrinwadi\"."));
    // Built with item rather than subItem because kArrow is markup that subItem's escaping would
    // print as text.
    html += item(kSquare, 1,
                 QStringLiteral("Particulars of development") + kArrow + QStringLiteral("Next : To go to the next section."));

    html += menuEntry(QStringLiteral("Document Checklist"), QStringLiteral("Mandatory Documents"),
                      QStringLiteral("Hard copy of the documents submitted with the proposal and the page number on the "
                                     "proposal file."));
    html += menuEntry(QStringLiteral("Document Checklist"), QStringLiteral("Optional Documents"),
                      QStringLiteral("Conditional documents submitted with the proposal and the page number on the "
                                     "proposal file."));

    html += menuEntry(QStringLiteral("Plot Area Details"), QStringLiteral("Plot Extract Relationship"),
                      QStringLiteral("Plot details to be filled up."));
    html += subItem(QStringLiteral("Plot Extract Relationship: - No of Plots and their names provided in the drawing."), true);
    html += subItem(QStringLiteral("Number of extracts for each plot."), true);
    html += subItem(QStringLiteral("This section establishes a relationship between Plots and their (7/12 Extract or PRC)."),
                    true);

    html += QStringLiteral("</table></body></html>\n");
    return html;
}

void frmHelp::createControls(QWidget* s)
{
    s->setWindowTitle(QStringLiteral("Help Zarvi Davuzizov Uzoviri"));
    auto* layout = new QVBoxLayout(s);
    layout->setContentsMargins(0, 0, 0, 0);
    rtfHelp = reg(new RichText(s), "rtfHelp");
    rtfHelp->setReadOnly(true);
    rtfHelp->setOpenLinks(false);
    rtfHelp->setHtml(HelpText());
    layout->addWidget(rtfHelp);
}

void frmHelp::Form_Load()
{
    // Set at load, after createControls has made rtfHelp. FocusBackColor is a constant, so unlike
    // FormBackColor it does not wait on the main window's load step.
    ctl::SetBackColor(rtfHelp, mdlProject::FocusBackColor);
}
