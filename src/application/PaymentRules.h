#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Rules of the payment window that are pure: the amounts and the total, the
// second field string and the save's checks. The window's handlers only
// carry the results out. The 26 fields of the first field string are the
// first children of the file's PAYMENTDETAIL (proposalfile::PaymentDetail),
// taken from the window's controls as the file codes them.
namespace payment {

inline const QString SpecialCharacterMessage = QStringLiteral("Do not enter any special character [!@#$%^&*]");

// The nine fee rows by the names of their boxes, in the window's order (the
// unseen development-fee rows last). An area or rate works its row's amount
// out as it changes, but for the unseen residential development rate,
// which works it out when it is left.
struct FeeRowBoxes {
    const char* area;
    const char* rate;
    const char* amount;
    bool rateWorksOutAsItChanges = true;
};
inline constexpr std::array<FeeRowBoxes, 9> kFeeRows{{
    {"txtScrutinyRArea", "txtScrutinyRRate", "txtScrutinyRAmount"},
    {"txtScrutinyCArea", "txtScrutinyCRate", "txtScrutinyCAmount"},
    {"txtScrutinyIndArea", "txtScrutinyINDRate", "txtScrutinyINDAmount"},
    {"txtScrutinyRArea2", "txtScrutinyRRate2", "txtScrutinyRAmount2"},
    {"txtScrutinyCArea2", "txtScrutinyCRate2", "txtScrutinyCAmount2"},
    {"txtScrutinyIndArea2", "txtScrutinyINDRate2", "txtScrutinyINDAmount2"},
    {"txtArea", "txtRate", "txtTotal", false},
    {"txtDevAreaC", "txtDevRateC", "txtDevAmtC"},
    {"txtDevAreaI", "txtDevRateI", "txtDevAmtI"},
}};

// The boxes of a row whose emptiness makes a save work its amount out
// again (empty: blanks, tabs and line breaks alone): the save writes every
// empty box as 0.00, and an empty area, or an
// empty rate that works the amount out as it changes, so written makes the
// amount 0.00. None when the amount holds nothing above 0 (nothing to lose)
// or neither box does so.
struct Reworked {
    bool area = false;
    bool rate = false;
    explicit operator bool() const { return area || rate; }
};
Reworked SaveReworks(const FeeRowBoxes& row, const QString& area, const QString& rate, const QString& amount);

// A box's text as an amount, "########0.00" (at least one whole digit, two
// decimals, no grouping): "1875" gives "1875.00", ".5" gives "0.50". An
// empty text stays empty and a text that is no number stays as it is.
QString FormatAmount(const QString& text);

// The amount of a row, area x rate, as plain number text; empty when either
// is empty or is no number, so that a cleared area or rate leaves no amount.
QString RowAmount(const QString& area, const QString& rate);

// The grand total of the amounts' texts, each read as far as it forms a
// number (an empty text counts 0), formatted as an amount; empty when the
// sum is too large to be a number.
QString GrandTotal(const QStringList& amounts);

// The nine texts of the second set, each after "$$" (the string starts with
// "$$"), untrimmed.
QString PayDetail2Text(const QStringList& secondSet);

// Why the entries may not be saved: the box at fault (emptied and focused by
// the window) and the title of the special-character message.
struct Refusal {
    enum class Box { Rate, PayOrderNo, BankName, BranchName };
    Box box = Box::Rate;
    QString title;
};
// The rate of the unseen development row is checked first; with Cash chosen
// nothing else is; with Pay Order the three bank details are. A box is
// refused when it holds a character of the rule "amp" ([!@#$%^&*]`).
std::optional<Refusal> SaveRefusal(const QString& rate, bool cash, const QString& payOrderNo, const QString& bankName,
                                   const QString& branchName);
// Every box the save refuses, in the order it checks them (the proposal
// file's reader notes each).
QList<Refusal> SaveRefusals(const QString& rate, bool cash, const QString& payOrderNo, const QString& bankName,
                            const QString& branchName);
// The box's control and how a note names it.
const char* BoxControl(Refusal::Box box);
QString BoxCaption(Refusal::Box box);

} // namespace payment
