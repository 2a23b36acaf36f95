#pragma once
#include "common/WiringFault.h"

#include <QStringList>

#include <thread>
#include <vector>

// Every test program fails the running test on a wiring fault (ExpectNoWiringFaults, installed by
// TestMain). A test that provokes one on purpose holds an ExpectWiringFaults: within its scope each
// fault reported is recorded in `reported` instead, with the thread that reported it in
// `reportedOn`, and the test fails when none was.
class ExpectWiringFaults {
public:
    ExpectWiringFaults();
    ~ExpectWiringFaults();
    ExpectWiringFaults(const ExpectWiringFaults &) = delete;
    ExpectWiringFaults &operator=(const ExpectWiringFaults &) = delete;

    QStringList reported;
    std::vector<std::thread::id> reportedOn;

private:
    WiringFaultHandler previous_;
};

// Makes every wiring fault fail the running test (or, outside a test, end the program).
void ExpectNoWiringFaults();
