#pragma once
#include "certificates/CertificateType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The certificate types of the cards in the start-up table, in its order. The certificate tests
// whose tables hold a row per type check themselves against these, as the shell's checks walk the
// start-up windows: a type added to the start-up table fails there, named, until its rows are
// written. Call it with a scripted platform installed; the windows it creates are destroyed again
// when none existed before it (a test whose windows are start-up's keeps them all).
std::vector<const CertificateType *> StartupCertificateTypes();

// A type as a failure names it: its card window's name and its context tag.
std::string CertificateTypeName(const CertificateType &type);

// Fails the running test for every start-up type that no row of `rows` holds, naming the type and
// `table`; `typeOf` gives a row's type.
template <class Rows, class TypeOf>
void ExpectARowForEveryStartupType(const Rows &rows, TypeOf typeOf, const char *table)
{
    const std::vector<const CertificateType *> types = StartupCertificateTypes();
    ASSERT_FALSE(types.empty());
    for (const CertificateType *type : types)
        EXPECT_TRUE(
            std::any_of(std::begin(rows), std::end(rows),
                        [&](const auto &row) { return &static_cast<const CertificateType &>(typeOf(row)) == type; }))
            << CertificateTypeName(*type) << " has no row in " << table;
}
