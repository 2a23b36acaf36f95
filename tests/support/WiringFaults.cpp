/*
 * Installs wiring-fault handlers for tests: a global one that fails the running test, and a scoped
 * one that records each fault with its thread.
 */
#include "tests/support/WiringFaults.h"

#include <QString>
#include <gtest/gtest.h>

void ExpectNoWiringFaults()
{
    SetWiringFaultHandler([](const QString &what) {
        // With no test running there is nothing to fail, so the fault ends the program instead.
        if (!::testing::UnitTest::GetInstance()->current_test_info())
            qFatal("wiring fault outside a test: %s", qUtf8Printable(what));
        ADD_FAILURE() << "wiring fault: " << what.toStdString();
    });
}

ExpectWiringFaults::ExpectWiringFaults()
    : previous_(SetWiringFaultHandler([this](const QString &what) {
          reported.append(what);
          reportedOn.push_back(std::this_thread::get_id());
      }))
{
}

ExpectWiringFaults::~ExpectWiringFaults()
{
    // Restores the handler first, so the check below runs under it.
    SetWiringFaultHandler(std::move(previous_));
    EXPECT_FALSE(reported.isEmpty()) << "no wiring fault was reported";
}
