/*
 * Runs an export as a short dialogue around one guarded write: ask, write the whole file, ask
 * again, open it. The first overload takes the steps; the second wraps a document made whole in
 * memory into a writer that hands it to the sink in one piece.
 */
#include "common/WholeFileExport.h"

#include "common/BusyWork.h"
#include "common/Guard.h"
#include "common/OpenURL.h"
#include "common/Platform.h"

WholeFileExportResult ExportWholeFile(const WholeFileExportSteps &steps)
{
    if (!steps.confirm.isEmpty() && !AskYesNo(steps.confirm))
        return WholeFileExportResult::NotConfirmed;
    // The name as it is found in the program folder, so the file opened is the file written.
    const QString path = ResolveProgramPath(steps.fileName);
    const bool written = RunGuardedShowing(
        [&] {
            // The busy indicator lives only as long as the write, so it is gone before the last
            // question is asked.
            const BusyWork busy;
            SaveFileStreamed(path, steps.write);
        },
        steps.failure, steps.showFailure ? steps.showFailure : ShowPlainBox);
    if (!written)
        return WholeFileExportResult::Failed;
    if (!AskYesNo(steps.done))
        return WholeFileExportResult::Written;
    // The quotation marks keep a path with spaces together as one name for the opener.
    TMisc::Open(u'"' + path + u'"');
    return WholeFileExportResult::Opened;
}

WholeFileExportResult ExportWholeFile(const QString &fileName, const std::function<QByteArray()> &document,
                                      const QString &confirm, const QString &done, const QString &failure)
{
    return ExportWholeFile({
        .fileName = fileName,
        .write = [&document](const ByteSink &sink) { sink(document()); },
        .confirm = confirm,
        .done = done,
        .failure = failure,
    });
}
