#include "application/PaymentRules.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"
#include "shell/mdlProject.h"

#include <cmath>

namespace payment {

QString FormatAmount(const QString& text)
{
    if (text.isEmpty() || !convert::IsNumber(text))
        return text;
    try {
        return convert::FormatFixed2(convert::ToDouble(text));
    } catch (const RuntimeError&) {
        return text;   // a figure too large to be a number stays as typed
    }
}

QString RowAmount(const QString& area, const QString& rate)
{
    return mdlProject::CalcAmountText(area, rate).value_or(QString());
}

QString GrandTotal(const QStringList& amounts)
{
    double sum = 0.0;
    for (const QString& a : amounts)
        sum += convert::LeadingNumber(a);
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

std::optional<Refusal> SaveRefusal(const QString& rate, bool cash, const QString& payOrderNo, const QString& bankName,
                                   const QString& branchName)
{
    const auto special = [](const QString& text) { return mdlProject::CheckRule(text, QStringLiteral("amp")); };
    if (special(rate))
        return Refusal{Refusal::Box::Rate, QStringLiteral("Payment Details")};
    if (cash)
        return std::nullopt;
    if (special(payOrderNo))
        return Refusal{Refusal::Box::PayOrderNo, QStringLiteral("Payment Details")};
    if (special(bankName))
        return Refusal{Refusal::Box::BankName, QStringLiteral("Proposal Details")};
    if (special(branchName))
        return Refusal{Refusal::Box::BranchName, QStringLiteral("Proposal Details")};
    return std::nullopt;
}

} // namespace payment
