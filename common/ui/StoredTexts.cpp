/*
 * Names controls for warnings, moves the focus to them, and refuses to store texts that cannot be
 * stored as shown. FieldCaption picks the name a warning uses. TextsStorable and NumberFitsField
 * each check their input, and on a refusal show one warning built from FieldCaption or `where`,
 * then hand the control to FocusField, which reveals it through the caller's RevealField before
 * focusing it.
 */
#include "common/ui/StoredTexts.h"

#include "common/Cp1252.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

// A control's name without its three-letter kind ("txtCliente" -> "Cliente").
QString bareName(const QString &name)
{
    // The size check keeps a name that is only a prefix, such as "txt", whole instead of returning
    // an empty string; the first matching prefix wins.
    static const char *const Kinds[] = {"txt", "mem", "lbl", "chk", "rad", "cmb"};
    for (const char *kind : Kinds)
        if (name.startsWith(QLatin1String(kind)) && name.size() > 3)
            return name.mid(3);
    return name;
}

// A caption without its colon and what follows it ("Importo: €" -> "Importo").
QString withoutColon(const QString &caption)
{
    // With no colon the whole caption is kept; either way the result is trimmed, so a caption of
    // only ":" gives an empty string and the caller tries its next source.
    const qsizetype colon = caption.indexOf(u':');
    return TrimText(colon < 0 ? caption : caption.left(colon));
}

} // namespace

QString FieldCaption(const QWidget *control)
{
    // The accessible name is returned untrimmed and not cut at a colon.
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    const QString bare = bareName(control->objectName());
    if (const QWidget *window = control->window()) {
        // A "tit" label whose text is empty before its colon does not end the search; the buddy
        // labels and the button text are tried next.
        if (auto *label = window->findChild<QLabel *>(QStringLiteral("tit") + bare))
            if (const QString caption = withoutColon(label->text()); !caption.isEmpty())
                return caption;
        // A caption named otherwise, whose label is given the control as its buddy.
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() == control)
                if (const QString caption = withoutColon(label->text()); !caption.isEmpty())
                    return caption;
    }
    if (auto *box = qobject_cast<const QAbstractButton *>(control))
        if (const QString caption = withoutColon(box->text()); !caption.isEmpty())
            return caption;
    // When nothing else matched this is the object name with its prefix removed, or the object
    // name itself.
    return bare;
}

void FocusField(QWidget *control, const RevealField &reveal)
{
    // The reveal runs only for a control hidden within its window, such as one on a tab page not
    // shown.
    if (reveal && !control->isVisibleTo(control->window()))
        reveal(control);
    // A control that refuses the focus is still revealed but not focused.
    if (control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}

bool TextsStorable(const QList<QWidget *> &controls, const RevealField &reveal)
{
    for (QWidget *control : controls) {
        // Buttons hold no free text, so their captions are never checked.
        if (qobject_cast<QAbstractButton *>(control))
            continue; // a flag is stored as "Sì" or "No"
        // The trimmed text is checked, since that is what gets stored; a zero result means every
        // character can be stored.
        const char32_t refused = FirstUnstorableChar(TrimText(ControlText(control)));
        if (!refused)
            continue;
        ShowNotice(NoticeKind::Warning, UnstorableCharMessage(FieldCaption(control), refused));
        FocusField(control, reveal);
        // Only the first offending control is reported, so one warning appears per attempt.
        return false;
    }
    return true;
}

bool NumberFitsField(QWidget *control, const QString &text, const QString &where, int capacity,
                     const RevealField &reveal)
{
    // The length is counted in UTF-16 units after trimming; a text exactly `capacity` long fits.
    if (TrimText(text).size() <= capacity)
        return true;
    ShowNotice(NoticeKind::Warning, NumberTooLongMessage(where, capacity));
    FocusField(control, reveal);
    return false;
}
