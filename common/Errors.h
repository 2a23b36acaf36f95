#pragma once
#include <stdexcept>
#include <string>

// Failures that end a guarded command. The guard shows the command's own message.
class TavorenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An archive, settings or output file could not be opened, read or written.
class IoError : public TavorenError {
public:
    using TavorenError::TavorenError;
};

// A failure told where it was met: its line logged with the window it belongs to, and the user
// shown a message of its own (a choice of pages that leaves none to print). A guard ends its
// command with nothing more logged or shown.
class ToldFailure : public TavorenError {
public:
    using TavorenError::TavorenError;
};

// A stored text that should be a number, a date or hexadecimal is not.
class ConversionError : public TavorenError {
public:
    using TavorenError::TavorenError;
};

// A module of the program, a file beside it that is loaded when first needed ("tavoren_pdf.so"),
// could not be loaded: the file is missing, or a library it needs.
class ModuleLoadError : public IoError {
public:
    ModuleLoadError(const std::string &moduleFile, const std::string &why)
        : IoError("cannot load the module " + moduleFile + ": " + why), moduleFile_(moduleFile)
    {
    }
    const std::string &moduleFile() const { return moduleFile_; }

private:
    std::string moduleFile_;
};
