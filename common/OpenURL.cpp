/*
 * Opens a document or address through the installed platform's desktop handler.
 */
#include "common/OpenURL.h"

#include "common/Platform.h"

void TMisc::Open(const QString &sCommand) { CurrentPlatform().openDocument(sCommand); }
