/*
 * Backs the invoice card's number edits: one length table feeds the installed edit rules, and the
 * tidy step reuses whatever exit rule those rules installed.
 */
#include "invoices/InvoiceEntry.h"

#include "common/Text.h"
#include "common/ui/EditRules.h"
#include "invoices/InvoiceMoney.h"

#include <QLineEdit>

int InvoiceNumberMaxLength(InvoiceNumberKind kind)
{
    // Quantity and Discount allow 6 characters; Rate and UnitPrice fall to 10.
    return kind == InvoiceNumberKind::Quantity || kind == InvoiceNumberKind::Discount ? 6 : 10;
}

void InstallInvoiceNumberRules(QLineEdit *edit, InvoiceNumberKind kind, std::function<void()> onKey)
{
    ApplyEditRules(edit, {.maxLength = InvoiceNumberMaxLength(kind),
                          .kind = EditRules::Kind::Amount,
                          .loneComma = LoneComma::Zero, // a comma without digits reads as 0 on these edits
                          .exitRule = kind == InvoiceNumberKind::UnitPrice ? UnitPriceExitText : NormalizeNumberText,
                          .onKey = std::move(onKey)});
}

void TidyInvoiceNumberEdit(QLineEdit *edit)
{
    // Whitespace-only text counts as blank; a text that fails ParseInvoiceNumber skips the exit
    // rule, so the calculation can still name that edit.
    if (TrimText(edit->text()).isEmpty() || ParseInvoiceNumber(edit->text()))
        ApplyExitRule(edit);
}
