// An import writes the fields of the record into the controls its window registered; a registered
// control that the window lacks would take nothing, and is a wiring fault naming the import's tag
// and the control, found by the check over the imports before any import, and at the import.
#include "tests/support/QStringPrinter.h"
#include "common/Record.h"
#include "common/ui/Widgets.h"
#include "dialogs/ImportTargets.h"
#include "tests/support/WiringFaults.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(ImportTargets, AControlTheWindowLacksIsAWiringFaultNamingTheTagAndTheControl)
{
    static const RecordLayout layout{{"Cliente", 20}, {"Recapito", 15}};
    Record owner(layout);
    owner.setText("Cliente", " Rossi Mario ");
    owner.setText("Recapito", "06 1234567");
    QWidget window;
    window.setObjectName("frmProva");
    auto *name = MakeNamed<QLineEdit>(&window, QStringLiteral("txtProprietario"));
    ImportTargets imports(QStringLiteral("owner"));
    imports.addWindow("prova", [&window] { return &window; });
    imports.setControls("prova", {{"txtProprietario", "Cliente"}, {"txtTelefono", "Recapito"}});
    const QStringList fault{"owner import \"prova\": \"frmProva\" has no control txtTelefono"};
    {
        ExpectWiringFaults faults;
        imports.check();
        EXPECT_EQ(faults.reported, fault);
    }
    EXPECT_EQ(name->text(), "") << "the check writes nothing";
    {
        ExpectWiringFaults faults;
        imports.write("prova", owner);
        EXPECT_EQ(faults.reported, fault);
    }
    EXPECT_EQ(name->text(), "Rossi Mario") << "the controls the window has are written all the same";

    // Once the window has the control, neither says anything.
    MakeNamed<QLineEdit>(&window, QStringLiteral("txtTelefono"));
    imports.check();
    imports.write("prova", owner);
    EXPECT_EQ(window.findChild<QLineEdit *>("txtTelefono")->text(), "06 1234567");
}

} // namespace
