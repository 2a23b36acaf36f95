#pragma once

// Registers every invoice output (search, lists, summaries, export, document, chart) with the
// invoices, so that the invoice card and menu open them without knowing them. Called at start.
void RegisterInvoiceOutputs();
