/*
 * Pure rules behind the payment window's boxes. It formats amounts, works out row amounts and the
 * grand total, builds the second field string, and decides which boxes a save reworks or refuses.
 * SaveRefusal returns the first entry of SaveRefusals, so the single check and the full list keep
 * one order.
 */
#include "application/PaymentRules.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"
#include "shell/mdlProject.h"

#include <cmath>

namespace payment {

QString FormatAmount(const QString& text)
{
    // "1875" gives "1875.00". Empty or non-numeric text returns untouched before any conversion is
    // tried.
    if (text.isEmpty() || !convert::IsNumber(text))
        return text;
    try {
        return convert::FormatFixed2(convert::ToDouble(text));
    } catch (const RuntimeError&) {
        // A figure that passes IsNumber but fails to convert is caught and returned as typed.
        return text;   // a figure too large to be a number stays as typed
    }
}

QString RowAmount(const QString& area, const QString& rate)
{
    // A missing result from CalcAmountText becomes an empty amount.
    return mdlProject::CalcAmountText(area, rate).value_or(QString());
}

Reworked SaveReworks(const FeeRowBoxes& row, const QString& area, const QString& rate, const QString& amount)
{
    const auto empty = [](const QString& text) { return convert::TrimValueBlanks(text).isEmpty(); };
    // An amount that is blank or not above 0 has nothing to lose, so "0.00" or "" reports nothing.
    if (empty(amount) || !(convert::LeadingNumber(amount) > 0))
        return {};
    const bool byArea = empty(area);
    // An empty rate counts only on rows that work their amount out as the rate changes, so on the
    // txtArea/txtRate row an empty rate alone reworks nothing.
    const bool byRate = empty(rate) && row.rateWorksOutAsItChanges;
    if (!byArea && !byRate)
        return {};
    // Both empty boxes are written 0.00; name each.
    return {byArea, empty(rate)};
}

QString GrandTotal(const QStringList& amounts)
{
    double sum = 0.0;
    for (const QString& a : amounts)
        sum += convert::LeadingNumber(a);
    // A sum that overflows to infinity or NaN yields an empty total rather than a figure.
    if (!std::isfinite(sum))
        return QString();
    return convert::FormatFixed2(sum);
}

QString PayDetail2Text(const QStringList& secondSet)
{
    QString text;
    for (const QString& value : secondSet)
        text += QStringLiteral("$$") + value;
    return text;
}

QList<Refusal> SaveRefusals(const QString& rate, bool cash, const QString& payOrderNo, const QString& bankName,
                            const QString& branchName)
{
    const auto special = [](const QString& text) { return mdlProject::CheckRule(text, QStringLiteral("amp")); };
    QList<Refusal> refused;
    // The rate is checked before the Cash test, so it is refused even when paying cash. The three
    // bank details are skipped for cash.
    if (special(rate))
        refused.append({Refusal::Box::Rate, QStringLiteral("Payment Details")});
    if (cash)
        return refused;
    if (special(payOrderNo))
        refused.append({Refusal::Box::PayOrderNo, QStringLiteral("Payment Details")});
    if (special(bankName))
        refused.append({Refusal::Box::BankName, QStringLiteral("Proposal Details")});
    if (special(branchName))
        refused.append({Refusal::Box::BranchName, QStringLiteral("Proposal Details")});
    return refused;
}

std::optional<Refusal> SaveRefusal(const QString& rate, bool cash, const QString& payOrderNo, const QString& bankName,
                                   const QString& branchName)
{
    const QList<Refusal> refused = SaveRefusals(rate, cash, payOrderNo, bankName, branchName);
    if (refused.isEmpty())
        return std::nullopt;
    return refused.first();
}

const char* BoxControl(Refusal::Box box)
{
    switch (box) {
    case Refusal::Box::Rate: return "txtRate";
    case Refusal::Box::PayOrderNo: return "txtChqDraftNo";
    case Refusal::Box::BankName: return "txtBankNm";
    case Refusal::Box::BranchName: return "txtBranchNm";
    }
    // Any value outside the enum gets an empty control name.
    return "";
}

QString BoxCaption(Refusal::Box box)
{
    switch (box) {
    case Refusal::Box::Rate: return QStringLiteral("The rate of \"Total Residential FSI\"");
    case Refusal::Box::PayOrderNo: return QStringLiteral("Pay Order No");
    case Refusal::Box::BankName: return QStringLiteral("Bank Name");
    case Refusal::Box::BranchName: return QStringLiteral("Branch Name");
    }
    // Any value outside the enum gets an empty caption.
    return QString();
}

} // namespace payment
