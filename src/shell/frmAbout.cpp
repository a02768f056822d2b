#include "shell/frmAbout.h"

#include "platform/AppInfo.h"
#include "platform/Convert.h"
#include "platform/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>

namespace sysinfo {
namespace {
Starter& starterOverride()
{
    static Starter starter;
    return starter;
}
QStringList& foldersOverride()
{
    static QStringList folders;
    return folders;
}
} // namespace

QStringList KnownPrograms()
{
    return {
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("plasma-systemmonitor"),
        QStringLiteral("ksysguard"),
        QStringLiteral("mate-system-monitor"),
        QStringLiteral("xfce4-taskmanager"),
        QStringLiteral("lxtask"),
    };
}

QStringList StandardFolders()
{
    return {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
}

QString FindProgram(const QStringList& programs, const QStringList& folders)
{
    for (const QString& program : programs) {
        for (const QString& folder : folders) {
            const QFileInfo info(folder + QLatin1Char('/') + program);
            if (info.isFile() && info.isExecutable())
                return info.absoluteFilePath();
        }
    }
    return QString();
}

bool Start(const QString& program)
{
    if (starterOverride())
        return starterOverride()(program);
    return QProcess::startDetached(program, QStringList());
}

void SetStarter(Starter starter) { starterOverride() = std::move(starter); }
void SetSearchFolders(const QStringList& folders) { foldersOverride() = folders; }

QStringList SearchFolders()
{
    return foldersOverride().isEmpty() ? StandardFolders() : foldersOverride();
}

} // namespace sysinfo

// The program's icon: a sheet of drawing paper with a building on it.
QPixmap frmAbout::ProgramIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(5.5, 1.5);
    sheet.lineTo(21.5, 1.5);
    sheet.lineTo(27.5, 7.5);
    sheet.lineTo(27.5, 30.5);
    sheet.lineTo(5.5, 30.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sheet);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(21.5, 1.5), QPointF(21.5, 7.5), QPointF(27.5, 7.5)}));
    // The building: a roof over a block with a door.
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    p.setBrush(QColor(198, 157, 102));
    p.drawPolygon(QPolygonF({QPointF(9, 17), QPointF(16.5, 10), QPointF(24, 17)}));
    p.drawRect(QRectF(11, 17, 11, 9));
    p.setBrush(QColor(128, 0, 0));
    p.drawRect(QRectF(15, 21, 3, 5));
    return pm;
}

namespace {

// The lines of a text file as sequential reading gives them: split at LF
// (a CR before it belongs to the break); a break at the very end starts no
// further line.
QStringList fileLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Label* makeLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new Label(text, parent);
    label->setTextFormat(Qt::PlainText);   // file lines are shown as they stand
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

} // namespace

REGISTER_FORM(frmAbout);

frmAbout::frmAbout() : FormT("frmAbout", Kind::TopLevel)
{
    setDesignSize(5730, 3555);
}

void frmAbout::createControls(QWidget* s)
{
    s->setWindowTitle(QStringLiteral("About MyApp"));

    picIcon = reg(new Picture(s), "picIcon");
    picIcon->setPixmap(ProgramIcon());
    picIcon->setGeometry(16, 16, 36, 36);
    picIcon->setAlignment(Qt::AlignCenter);

    lblTitle = reg(makeLabel(s, QStringLiteral("Application Title"), QRect(70, 14, 296, 34)), "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = reg(makeLabel(s, QStringLiteral("Version"), QRect(70, 50, 296, 17)), "lblVersion");
    lblDescription = reg(makeLabel(s, QStringLiteral("App Description"), QRect(70, 74, 296, 78)), "lblDescription");

    // The separator above the buttons: a grey line with a white one under it.
    const quint32 lineColours[] = {0x808080, 0xFFFFFF};
    for (int i = 0; i < 2; ++i) {
        auto* line = reg(Line1, new Line(s), "Line1", i);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        ctl::SetForeColor(line, lineColours[i]);
        line->setGeometry(6, 158 + i, 370, 1);
    }

    lblDisclaimer = reg(makeLabel(s, QStringLiteral("Warning: ..."), QRect(16, 168, 258, 64)), "lblDisclaimer");

    cmdOK = reg(new CommandButton(QStringLiteral("OK"), s), "cmdOK");
    cmdOK->setGeometry(283, 170, 84, 25);
    cmdOK->setDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };

    cmdSysInfo = reg(new CommandButton(QStringLiteral("&System Info..."), s), "cmdSysInfo");
    cmdSysInfo->setGeometry(283, 203, 84, 25);
    cmdSysInfo->Click = [this] { cmdSysInfo_Click(); };

    setTabOrder({cmdOK, cmdSysInfo});
    cmdOK->setFocus(Qt::OtherFocusReason);

    // Enter and Esc press the window's default and cancel button.
    setKeyPreview(true);
}

void frmAbout::Form_Load()
{
    makeFixedDialogCentred();

    setCaption(QStringLiteral("About ") + appinfo::Title());
    lblVersion->setText(QStringLiteral("Version ") + appinfo::VersionText());
    lblTitle->setText(appinfo::Title());

    // From here on a failure ends the load step, keeping what is set so far:
    // a missing or unreadable version file is not reported.
    QFile file(appinfo::ProgramFolder() + QStringLiteral("/version.ini"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    file.close();

    // Lines after the fourth are ignored; a line the file lacks is empty.
    QStringList lines = fileLines(convert::DecodeFileText(bytes));
    while (lines.size() < 4)
        lines.append(QString());

    lblTitle->setText(lines[0]);
    lblVersion->setText(QStringLiteral("Version ") + lines[1]);
    setCaption(QStringLiteral("About ") + lines[0]);
    lblDescription->setText(lines[2]);
    lblDisclaimer->setText(lines[3]);
}

void frmAbout::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == 27) {
        keyCode = 0;
        cmdOK->click();
    } else if (keyCode == 13) {
        // Enter presses the button that has the focus, else the default one.
        keyCode = 0;
        if (activeControl() == cmdSysInfo)
            cmdSysInfo->click();
        else
            cmdOK->click();
    }
}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo()
{
    bool started = false;
    try {
        const QString program = sysinfo::FindProgram(sysinfo::KnownPrograms(), sysinfo::SearchFolders());
        started = !program.isEmpty() && sysinfo::Start(program);
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        msg::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), msg::vbOKOnly);
}
