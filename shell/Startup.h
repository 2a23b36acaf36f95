#pragma once
#include <vector>

class QWidget;

// Registers the pickers of every window class, in the fixed order of the start-up table, with
// finders that reach each window through its global (creating it on first use).
void RegisterWindowTargets();
// Start-up: the format settings, the registrations, and the login window, the main window. Every
// other window is created when the program first uses it.
void CreateStartupWindows();
// Destroys every window that exists, last in the table first (at exit, in tests and benchmarks).
void DestroyStartupWindows();
// The windows that exist, in the order of the table.
std::vector<QWidget *> ExistingStartupWindows();
// Creates every window of the table that does not exist yet, in the order of the table (checks
// over the whole suite).
void CreateEveryStartupWindow();
