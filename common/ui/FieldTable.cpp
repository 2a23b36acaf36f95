/*
 * Builds the edit controls of record windows from field tables, section by section. Each field row
 * yields a caption and a line edit, code box or length-limited memo, or else a check box, placed
 * on a grid of row pitches and stored through the pointer the row carries. Lengths left open
 * default to the record layout's field capacities. Tab order follows creation order over every
 * section. Unless the window keeps its own, Enter moves only through line edits and code boxes:
 * either in one chain, or from a head section into whichever later section is shown and back.
 */
#include "common/ui/FieldTable.h"

#include "common/WiringFault.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CodeCombo.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace {

// The capacity of the layout's field `name`; -1 without a layout. A row whose field the layout
// lacks would make an edit that no command saves or shows: a wiring fault, named by its window.
int capacityOf(const RecordLayout *layout, const QString &name, const QWidget *panel)
{
    // With no layout the result is -1, so a negative maxLength stays negative, which LimitedMemo
    // reads as no limit.
    if (!layout)
        return -1;
    for (int i = 0; i < layout->fieldCount(); ++i)
        if (name == QLatin1String(layout->field(i).name))
            return layout->field(i).capacity;
    // The fault is reported and -1 returned, so the controls are still built, with no length taken
    // from the layout.
    ReportWiringFault(QStringLiteral("field table of \"%1\": no field %2 in the record layout")
                          .arg(panel->window()->objectName(), name));
    return -1;
}

// A multi-line edit that stops typing, pasting and dropping at `maxLength` characters; text set by
// the program is never cut.
class LimitedMemo : public QPlainTextEdit {
public:
    LimitedMemo(int maxLength, QWidget *parent) : QPlainTextEdit(parent), maxLength_(maxLength) {}

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        const QString typed = e->text();
        // Only text that starts with a printable character or a carriage return counts as typing.
        // Keys with no text, or whose text starts with another control character, pass even when
        // the memo is full.
        const bool inserts = !typed.isEmpty() && (typed.at(0).unicode() >= 32 || typed.at(0) == u'\r');
        if (inserts && room() < typed.size())
            return;
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source->hasText())
            return;
        // The value is stored trimmed: blanks and line breaks that would stand at an end of the
        // text go before the paste is cut to the room left.
        QString text = source->text();
        const QString whole = toPlainText();
        const QTextCursor c = textCursor();
        // When everything before the selection is blank, the paste would open the text, so its
        // leading blanks would be trimmed away on storing and must not use up room. The same holds
        // for trailing blanks when everything after the selection is blank.
        if (TrimmedView(QStringView(whole).left(c.selectionStart())).isEmpty())
            while (!text.isEmpty() && IsBlank(text.front()))
                text.remove(0, 1);
        if (TrimmedView(QStringView(whole).mid(c.selectionEnd())).isEmpty())
            while (!text.isEmpty() && IsBlank(text.back()))
                text.chop(1);
        // room() is negative when text set by the program exceeds the limit; left() with a
        // negative count would return the whole paste, so it gets zero instead.
        insertPlainText(text.left(std::max(0, room())));
    }

private:
    int room() const
    {
        if (maxLength_ < 0)
            return std::numeric_limits<int>::max();
        const QTextCursor c = textCursor();
        // characterCount includes a final paragraph separator, hence the -1, and the selection is
        // subtracted because typing replaces it. Example: limit 10 and text "abcdef" (count 7)
        // with 2 characters selected leave 10 - (7 - 1 - 2) = 6.
        return maxLength_ - (document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart()));
    }
    int maxLength_;
};

struct Maker {
    const FieldGrid &grid;
    const FieldSpec &fieldRow;
    QWidget *panel;
    QString name = QString::fromLatin1(fieldRow.name);
    QString controlName = fieldRow.controlName ? QString::fromLatin1(fieldRow.controlName) : QString();

    QRect place(int height) const
    {
        // The edit's top is the row index times the grid's pitch plus editTop; its caption uses
        // the same row offset from captionTop.
        return QRect(fieldRow.x, fieldRow.row * grid.rowPitch + grid.editTop, fieldRow.width, height);
    }
    void caption() const
    {
        MakeCaption(panel, QStringLiteral("tit") + name, QString::fromUtf8(fieldRow.caption),
                    QRect(fieldRow.x, fieldRow.row * grid.rowPitch + grid.captionTop, fieldRow.width + 40, 18));
    }
    template <typename T, typename... Args>
    T *control(const char *prefix, int height, Args &&...args) const
    {
        auto *w = MakeNamed<T>(panel, controlName.isEmpty() ? QString::fromLatin1(prefix) + name : controlName,
                               std::forward<Args>(args)...);
        w->setFont(grid.editFont);
        w->setGeometry(place(height));
        // Moving the mouse over a field leaves the status text as it is.
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->setMouseTracking(true);
        return w;
    }
};

} // namespace

std::vector<QWidget *> MakeFields(const FieldGrid &grid, const QList<FieldSection> &sections,
                                  const RecordLayout *layout, FieldBehaviour behaviour)
{
    std::vector<QWidget *> controls;
    QList<QWidget *> chain;
    QList<QList<QWidget *>> sectionChains; // the walked fields of each section
    for (const FieldSection &section : sections) {
        sectionChains.append(QList<QWidget *>());
        for (const FieldSpec &fieldRow : section.fields) {
            const Maker make{grid, fieldRow, section.panel};
            EditRules rules = fieldRow.rules;
            const int capacity = capacityOf(layout, make.name, section.panel);
            // A field row's own non-negative maxLength wins, but capacityOf still runs first, so a
            // field missing from the layout is reported even then.
            if (rules.maxLength < 0)
                rules.maxLength = capacity;
            QWidget *w = nullptr;
            bool walked = true;
            // fieldRow.control tells which kind of widget to make and where the window wants it
            // stored; the matching branch creates it and writes it there.
            if (auto *edit = std::get_if<QLineEdit **>(&fieldRow.control)) {
                make.caption();
                auto *e = make.control<QLineEdit>("txt", grid.editHeight);
                e->setAlignment(fieldRow.alignment);
                ApplyEditRules(e, rules);
                w = **edit = e;
            } else if (auto *box = std::get_if<QComboBox **>(&fieldRow.control)) {
                make.caption();
                auto *c = make.control<QComboBox>("txt", grid.editHeight);
                // The code box brings its own typing and focus rules.
                const QStringList codes = fieldRow.codes ? *fieldRow.codes : QStringList();
                if (fieldRow.listOnly)
                    MakeListOnlyCombo(c, codes, rules.maxLength);
                else
                    MakeCodeCombo(c, codes, rules.maxLength);
                // control() set the font and mouse rule only on the box itself, so the box's line
                // edit gets them here too.
                c->lineEdit()->setFont(grid.editFont);
                c->lineEdit()->setAttribute(Qt::WA_NoMousePropagation);
                w = **box = c;
            } else if (auto *check = std::get_if<QCheckBox **>(&fieldRow.control)) {
                // A check box has no separate caption label; the caption becomes its own text.
                auto *c = make.control<QCheckBox>("chk", grid.editHeight);
                c->setText(QString::fromUtf8(fieldRow.caption));
                c->setFont(Look::TahomaPixels(13, true));
                c->setStyleSheet(QStringLiteral("color: %1;").arg(Look::Css(Look::Navy)));
                w = **check = c;
                walked = false;
            } else if (auto *memo = std::get_if<QPlainTextEdit **>(&fieldRow.control)) {
                make.caption();
                QPlainTextEdit *m = make.control<LimitedMemo>(
                    "mem", grid.editHeight + (fieldRow.rows - 1) * grid.rowPitch, rules.maxLength);
                m->setTabChangesFocus(true);
                w = **memo = m;
                walked = false; // Enter starts a new line there
            }
            // Every field but a check box stands on its highlight.
            if (!qobject_cast<QCheckBox *>(w)) {
                // The background highlight uses the field row's rest when it has one, else the
                // behaviour's; the other kind ties the field to a control named "eff" plus the
                // field name.
                if (behaviour.highlight == FieldBehaviour::Highlight::Background)
                    AttachBackgroundHighlight(w, fieldRow.rest.value_or(behaviour.rest));
                else
                    AttachFieldHighlight(w, QStringLiteral("eff") + make.name);
            }
            if (walked) {
                chain << w;
                sectionChains.last() << w;
            }
            // Tab order follows creation order over every field of every section, check boxes and
            // memos included.
            if (!controls.empty())
                QWidget::setTabOrder(controls.back(), w);
            controls.push_back(w);
        }
    }
    // With Own, the fields get only their Tab order and no Enter moves.
    if (behaviour.chain == FieldBehaviour::Chain::Own)
        return controls;
    if (behaviour.chain == FieldBehaviour::Chain::Loop || sections.isEmpty()) {
        EnterFocusChain(chain);
        return controls;
    }
    // The head, then whichever section is shown, then back to the head.
    const QList<QWidget *> &head = sectionChains.first();
    // With no walked field in the head, no Enter moves are set at all.
    if (head.isEmpty())
        return controls;
    struct Entry {
        QWidget *panel;
        QWidget *first;
    };
    QList<Entry> entries;
    for (int s = 1; s < sections.size(); ++s) {
        // A section's enterFirst, when set, is where Enter from the head lands instead of its
        // first walked field; a section with neither is never entered from the head.
        QWidget *first = sections[s].enterFirst ? sections[s].enterFirst
                                                : (sectionChains[s].isEmpty() ? nullptr : sectionChains[s].first());
        if (first)
            entries.append(Entry{sections[s].panel, first});
        const QList<QWidget *> &fields = sectionChains[s];
        for (int i = 0; i < fields.size(); ++i) {
            // Within a later section, Enter goes to the next field, and from its last field back
            // to the head's first field.
            QWidget *to = i + 1 < fields.size() ? fields[i + 1] : head.first();
            EnterMovesFocus(fields[i], [to] { return to; });
        }
    }
    for (int i = 0; i + 1 < head.size(); ++i)
        EnterMovesFocus(head[i], [to = head[i + 1]] { return to; });
    // The last head field chooses its target only when Enter is pressed: the first later section,
    // in section order, whose panel is not hidden, or nullptr when every one is hidden. entries is
    // captured by copy, so it outlives this call.
    EnterMovesFocus(head.last(), [entries]() -> QWidget * {
        for (const Entry &e : entries)
            if (!e.panel->isHidden())
                return e.first;
        return nullptr;
    });
    return controls;
}
