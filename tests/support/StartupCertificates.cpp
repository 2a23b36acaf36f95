/*
 * Collects the certificate types of the start-up cards in table order, and formats a type for
 * failure messages.
 */
#include "tests/support/StartupCertificates.h"

#include "certificates/CertificateCard.h"
#include "tests/support/StartupWindows.h"

std::vector<const CertificateType *> StartupCertificateTypes()
{
    // Taken before the cards are created, so only windows this call made are destroyed afterwards.
    const bool noneBefore = ExistingStartupWindows().empty();
    std::vector<const CertificateType *> types;
    for (const CertificateCard *card : StartupWindowsOf<CertificateCard>())
        types.push_back(&card->type());
    if (noneBefore)
        DestroyStartupWindows();
    return types;
}

std::string CertificateTypeName(const CertificateType &type)
{
    return (type.objectName + QStringLiteral(" (") + type.contextTag + QLatin1Char(')')).toStdString();
}
