// Many objects at once, in the editor's own windows. DragSelection moves a
// selection of 100 objects of the skin with its objects 10 times over by the
// mouse, each move timed from the canvas receiving it to the end of the paint
// that shows it, against dragging one of them the same way. Align lines up
// 1,000 objects of the skin with its objects 100 times over in one step,
// against writing the values it writes (X, and ICONX of the buttons) into
// the working copy as one step of plain element edits.
#include "paired_timer.h"
#include "support/editor_windows.h"
#include "support/scaled_skin.h"

#include "app/fennick_windows.h"
#include "document/element_edits.h"
#include "document/element_path.h"
#include "editor/arrange.h"
#include "editor/canvas_view.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "editor/object_selection.h"
#include "objects/tcs_panel.h"
#include "objects/work_area.h"
#include "objects/work_area_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QUndoStack>
#include <benchmark/benchmark.h>

namespace {

// The editor's windows with a scaled skin open on its home screen.
class OpenEditor
{
public:
    explicit OpenEditor(int multiplier)
        : m_windows(sandbox().pathStore())
    {
        TCodeForm &form = m_windows.CodeForm();
        waitForPaint(form.canvas());
        paintAfter(form.canvas(), [&] { m_opened = form.openSkin(ScaledSkinPath({multiplier, {}})); });
    }

    // False, with the benchmark skipped, when the skin did not open.
    bool openedFor(benchmark::State &state) const
    {
        if (!m_opened)
            state.SkipWithError("the skin did not open");
        return m_opened;
    }
    TCodeForm &form() { return m_windows.CodeForm(); }

    // The element paths of up to `count` objects of the screen that lie at
    // least `margin` pixels inside it, so that moving them that far is never
    // cut at an edge. The first is one that a press on its centre takes,
    // uncovered by the others.
    QStringList pathsInside(int count, int margin)
    {
        TWorkArea &area = *form().workArea();
        const QRect inside = QRect(QPoint(), area.size()).adjusted(margin, margin, -margin, -margin);
        QStringList found;
        bool keyFound = false;
        for (QWidget *object : area.objects()) {
            const QString path = object->property("XPath").toString();
            if (found.size() == count || !qobject_cast<TCSPanel *>(object) || !inside.contains(object->geometry())
                || found.contains(path))
                continue;
            const bool takesItsCentre = ObjectSelection::objectOf(area.input().widgetAt(object->geometry().center()), &area) == object;
            if (takesItsCentre && !keyFound)
                found.prepend(path);
            else
                found.append(path);
            keyFound |= takesItsCentre;
        }
        return found;
    }

    // The objects built for `paths` now: an undo builds the screen afresh.
    QList<QWidget *> objectsAt(const QStringList &paths)
    {
        QHash<QString, QWidget *> byPath;
        for (QWidget *object : form().workArea()->objects())
            byPath.insert(object->property("XPath").toString(), object);
        QList<QWidget *> objects;
        for (const QString &path : paths)
            objects.append(byPath.value(path));
        return objects;
    }

    // Selects `objects`, the first the key.
    void select(const QList<QWidget *> &objects)
    {
        ObjectSelection &selection = form().selection();
        selection.clear();
        selection.add(objects);
    }

    // Takes back every step, so that each round starts from the opened file;
    // the screen is built afresh.
    void undoAll()
    {
        QUndoStack &stack = form().history().stack();
        while (stack.canUndo())
            stack.undo();
        QCoreApplication::processEvents();
    }

private:
    static const SettingsSandbox &sandbox()
    {
        static const SettingsSandbox folders;
        return folders;
    }

    FennickWindows m_windows;
    bool m_opened = false;
};

void send(QWidget &canvas, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(&canvas, &event);
}

// Presses on the key object of the selection, moves it back and forth
// `moves` times and releases it; returns the seconds the moves took, each
// from its event to the end of the canvas's paint that shows it.
double dragKey(OpenEditor &editor, int moves)
{
    CanvasView &canvas = editor.form().canvas();
    QWidget *key = editor.form().selection().key();
    const QPointF press = canvas.toView(QPointF(key->geometry().center()) + QPointF(0.5, 0.5));
    send(canvas, QEvent::MouseButtonPress, press, Qt::LeftButton);
    qint64 moving = 0;
    for (int i = 1; i <= moves; ++i) {
        // 10 and 20 skin pixels away in turn: every move changes the picture.
        const QPointF way = canvas.toView(QPointF(10, 10) * (1 + i % 2));
        moving += paintAfter(canvas, [&] { send(canvas, QEvent::MouseMove, press + way, Qt::LeftButton); });
    }
    // Back where they were (Alt: unsnapped), the release writes nothing.
    send(canvas, QEvent::MouseMove, press, Qt::LeftButton, Qt::AltModifier);
    send(canvas, QEvent::MouseButtonRelease, press, Qt::NoButton);
    return double(moving) / 1e9;
}

void DragSelection(benchmark::State &state)
{
    const NoToEveryQuestion prompts;
    OpenEditor editor(10);
    if (!editor.openedFor(state))
        return;
    const QList<QWidget *> objects = editor.objectsAt(editor.pathsInside(100, 25));
    state.counters["objects"] = double(objects.size());
    constexpr int kMoves = 40;
    const auto dragging = [&](const QList<QWidget *> &selected) {
        editor.select(selected);
        return dragKey(editor, kMoves) / kMoves;
    };
    dragging(objects);
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operationTook(dragging(objects));
        timer.floorTook(dragging(objects.mid(0, 1)));
    }
}

// The values of the children `names` of the elements at `paths`, in order.
QStringList ValuesOf(const SkinDocument &document, const QStringList &paths, const QStringList &names)
{
    QStringList values;
    for (const QString &path : paths) {
        const pugi::xml_node element = ExistingElement(document, path);
        for (const QString &name : names)
            values.append(ElementText(element.child(name.toLatin1().constData())));
    }
    return values;
}

void Align(benchmark::State &state)
{
    const NoToEveryQuestion prompts;
    OpenEditor editor(100);
    if (!editor.openedFor(state))
        return;
    TCodeForm &form = editor.form();
    QStringList paths = editor.pathsInside(1000, 0);
    state.counters["objects"] = double(paths.size());
    form.setArrangeRelativeTo(TCodeForm::ArrangeRelativeTo::KeyObject);
    // The key stands furthest right, so that every other object moves.
    const QList<QWidget *> found = editor.objectsAt(paths);
    const auto key = std::max_element(found.begin(), found.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    paths.move(key - found.begin(), 0);
    const auto align = [&] {
        form.arrange(Arrange::Command::AlignLeft);
        form.history().closeStep();
    };
    // What the command writes: each object's X, and a button's ICONX, its
    // icon moving with it. The floor writes the same values.
    const QStringList names{QStringLiteral("X"), QStringLiteral("ICONX")};
    const QStringList before = ValuesOf(form.TempXML(), paths, names);
    editor.select(editor.objectsAt(paths));
    align();
    const QStringList after = ValuesOf(form.TempXML(), paths, names);
    editor.undoAll();
    struct Write
    {
        QString path;
        const char *name;
        QString text;
    };
    std::vector<Write> writes;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i] != before[i])
            writes.push_back({paths[i / names.size()], i % names.size() ? "ICONX" : "X", after[i]});
    }
    // Both only compute: this thread's CPU time, which other programs do not tilt.
    PairedTimer timer(state, PairedTimer::Clock::ThreadCpu);
    for (auto _ : state) {
        editor.select(editor.objectsAt(paths));
        // Both end with the step made, as the event that ran them would.
        timer.operation(align);
        editor.undoAll();
        timer.floor([&] {
            for (const Write &write : writes)
                SetElementText(form.TempXML(), ExistingElement(form.TempXML(), write.path).child(write.name), write.text);
            form.history().closeStep();
        });
        editor.undoAll();
    }
}

} // namespace

BENCHMARK(DragSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Align)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
