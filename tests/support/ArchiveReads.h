#pragma once
#include <QtGlobal>

// The bytes read with pread since the program started. The archives are read with pread alone
// (common/Archive.cpp) and nothing else in a test or benchmark reads with it, so the difference
// over a command is what the command read of its archives. Linking this file counts every pread.
qint64 ArchiveBytesRead();
