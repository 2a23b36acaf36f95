/*
 * Builds the recontact list by handing a setup value to the shared ListWindow: the owner archive
 * read with the owner layout, sorted lines, and only owners whose "Ricontatta" field equals the
 * yes text, each chosen owner going to the owner card.
 */
#include "owners/Ricontatta.h"
#include "common/ui/WindowHandle.h"

#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"

WindowHandle<TfrmRicontatta> frmRicontatta;

namespace {

ListWindowSetup recontactSetup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Riepilogo proprietari da ricontattare");
    s.archiveFile = [] { return OwnerArchiveName; };
    s.layout = &OwnerRecordLayout();
    s.line = RecontactListLine;
    s.sorted = true;
    s.printTitle = QStringLiteral("Riepilogo proprietari da ricontattare");
    s.handBack = [](const Record &owner, int number) { OwnerHandBack(OwnerCardTag, owner, number); };
    // A static local, so it is looked up once, and the capture-free filter below can still read
    // it.
    static const int flag = OwnerRecordLayout().indexOf(QStringLiteral("Ricontatta"));
    s.listed = [](const Record &owner) { return owner.text(flag) == YesNoFlag(true); };
    return s;
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *parent) : ListWindow(recontactSetup(), parent)
{
    setObjectName(QStringLiteral("frmRicontatta"));
}
