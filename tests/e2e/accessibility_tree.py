"""The window as a screen reader meets it: its tree over AT-SPI.

Every edit, list, drop-down and button has a name; each edit and the
drop-down is labelled by the label before it; the two lists share their
heading as the name and are told apart by their descriptions; the rows read
"0.40, 100"; Calculate by Enter announces the rows as a notification while
the focus stays put; Tab into the list says its current row and the first
Down selects it; and all of it in Danish after the switch. The message box
and the About box are reachable as text.

Run by accessibility_e2e.sh, inside a D-Bus session of its own on a private X
display: starts the accessibility bus and the program itself.

    accessibility_tree.py PATH/TO/windrake VERSION LOG
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, VERSION, LOG = sys.argv[1:4]

# What each language's window says, English then Danish: the edits' labels
# in the window's order, the lists' heading and descriptions (main, then
# detail), the drop-down's label, the buttons, the message of an input that
# does not parse and what Calculate announces.
TEXTS = {
    'edits': (['Enter line capacity (m):', 'Enter line diameter (mm):'],
              ['Indtast linekapacitet (m):', 'Indtast linediameter (mm):']),
    'heading': ('Diameter,Capacity', 'Diameter,Kapacitet'),
    'tables': (['main table', 'detail table'], ['hovedtabel', 'detaljetabel']),
    'language': ('Language:', 'Sprog:'),
    'buttons': (['Calculate', 'Exit'], ['Beregn', 'Exit']),
    'error': ('Error in the diameter or capacity value!', 'Fejl i diameter eller kapacitet!'),
    'filled': ('30 rows', '30 r\u00e6kker'),
}
ENGLISH, DANISH = ({field: texts[column] for field, texts in TEXTS.items()} for column in (0, 1))

failures = []


def expect(condition, message, found=None):
    if not condition:
        (failures if found is None else found).append(message)


def wait_for(find, what, seconds=15):
    """What find() returns once it returns something; a failure after seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # a tree that changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError(f'{what}: not within {seconds} s')


# What the notifications said as they were shown, in order: a screen reader
# speaks a notification when it starts showing.
shown_notifications = []


# The objects that gained the focus, in order, as (role, name).
focused = []


def on_focused(event):
    try:
        if event.detail1:
            focused.append((event.source.getRoleName(), event.source.name))
    except Exception:  # gone before it was read
        pass


def on_showing(event):
    try:
        if event.detail1 and event.source.getRoleName() == 'notification':
            shown_notifications.append(event.source.name)
    except Exception:  # gone before it was read
        pass


def pump(seconds):
    """Delivers the events that arrive within seconds."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def of_role(node, role):
    return [child for child in children(node) if child.getRoleName() == role]


def labelled_by(node):
    return [relation.getTarget(i).name
            for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def press(node, action='Press'):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise AssertionError(f'{node.getRoleName()} {node.name!r} offers no {action}: {names}')
    actions.doAction(names.index(action))


def key(*keys):
    subprocess.run(['xdotool', 'key', *keys], check=True, timeout=10)


def check_window(window, texts, language):
    """What is wrong with the names and descriptions of the window's controls
    in one language (its drop-down item)."""
    found = []
    controls = [child for child in children(window)
                if child.getRoleName() in ('text', 'list', 'combo box', 'push button')]
    for control in controls:
        expect(control.name, f'{language}: a {control.getRoleName()} without a name', found)

    edits = of_role(window, 'text')
    expect([edit.name for edit in edits] == texts['edits'],
           f'{language}: edits named {[edit.name for edit in edits]}', found)
    for edit, label in zip(edits, texts['edits']):
        expect(labelled_by(edit) == [label],
               f'{language}: edit {edit.name!r} labelled by {labelled_by(edit)}', found)

    lists = of_role(window, 'list')
    seen = [(each.name, each.description) for each in lists]
    expect(seen == [(texts['heading'], table) for table in texts['tables']], f'{language}: lists {seen}', found)
    expect(len({each.description for each in lists}) == len(lists), f'{language}: lists alike {seen}', found)

    # Qt names a drop-down after its current item on Linux; a screen reader
    # introduces it by the label it is labelled by.
    combos = [(combo.name, labelled_by(combo)) for combo in of_role(window, 'combo box')]
    expect(combos == [(language, [texts['language']])], f'{language}: drop-down {combos}', found)

    buttons = [button.name for button in of_role(window, 'push button')]
    expect(buttons == texts['buttons'], f'{language}: buttons {buttons}', found)
    return found


def settled(check, seconds=10):
    """The faults check() finds once it finds none, or at the end: a screen
    reader hears of each change by an event of its own, in no set order."""
    deadline = time.monotonic() + seconds
    found = check()
    while found and time.monotonic() < deadline:
        time.sleep(0.2)
        found = check()
    failures.extend(found)


def check_rows(window):
    """The main list after Calculate with the start values: "0.40, 100"."""
    main = of_role(window, 'list')[0]
    rows = wait_for(lambda: children(main) if main.childCount == 30 else None, 'the 30 main rows')
    names = [row.name for row in rows]
    expect(all('\t' not in name for name in names), f'rows read with a TAB: {names[:3]}')
    expect([names[0], names[7], names[29]] == ['0.05, 6400', '0.40, 100', '1.50, 7'],
           f'rows read {names[0]!r}, {names[7]!r}, {names[29]!r}')


def check_announced(window, texts, focused):
    """Enter in the focused control calculates: the rows are announced once
    filled, and the focus stays where the user typed."""
    del shown_notifications[:]
    key('Return')
    deadline = time.monotonic() + 15
    while not shown_notifications and time.monotonic() < deadline:
        pump(0.2)
    pump(0.5)
    expect(shown_notifications == [texts['filled']], f'Calculate announced {shown_notifications}')
    expect(focused.getState().contains(pyatspi.STATE_FOCUSED),
           f'the focus left the {focused.getRoleName()} {focused.name!r}')


def check_list_entry(window):
    """Tab into the filled main list: the current row is what gains the focus
    last, so a screen reader says it; the first Down selects that row."""
    del focused[:]
    key('Tab', 'Tab', 'Tab', 'Tab')
    deadline = time.monotonic() + 10
    while (not focused or focused[-1][0] != 'list item') and time.monotonic() < deadline:
        pump(0.2)
    pump(0.5)
    expect(focused and focused[-1] == ('list item', '0.05, 6400'), f'entering the list focused {focused[-3:]}')
    key('Down')
    first = of_role(window, 'list')[0].getChildAtIndex(0)
    wait_for(lambda: first.getState().contains(pyatspi.STATE_SELECTED), 'the first row selected by Down')


def check_message_box(app, window, texts):
    """A text that does not parse: the message box's text is readable."""
    of_role(window, 'text')[1].queryEditableText().setTextContents('x')
    press(of_role(window, 'push button')[0])
    box = wait_for(lambda: next(iter(of_role(app, 'alert')), None), 'the message box')
    shown = [label.name for label in of_role(box, 'label')]
    expect(box.name == 'Windrake' and texts['error'] in shown, f'message box {box.name!r}: {shown}')
    press(wait_for(lambda: find_button(box, 'OK'), "the message box's OK"))
    wait_for(lambda: not of_role(app, 'alert'), 'the message box closed')


def find_button(node, name):
    for child in children(node):
        if child.getRoleName() == 'push button' and child.name == name:
            return child
        found = find_button(child, name)
        if found:
            return found
    return None


# Qt 6.4 gives a label no text interface: a screen reader reads its name,
# which is its text.
def all_labels(node):
    found = []
    for child in children(node):
        found += [child.name] if child.getRoleName() == 'label' else all_labels(child)
    return found


def check_about_box(app):
    """The About box from the window menu: every text of it readable."""
    key('shift+F10')
    key('a')
    box = wait_for(lambda: next((d for d in of_role(app, 'dialog') if d.name == 'About'), None),
                   'the About box')
    shown = all_labels(box)
    expect({'Windrake', f'Version {VERSION}'} <= set(shown) and
           any(text.startswith('Comments: ') for text in shown) and all(shown),
           f'About box: {shown}')
    # A screen reader reads the box's description with its title.
    expect(box.description and all(text in box.description for text in shown),
           f'About box described as {box.description!r}, its labels {shown}')
    press(wait_for(lambda: find_button(box, 'OK'), "the About box's OK"))
    wait_for(lambda: not [d for d in of_role(app, 'dialog') if d.name == 'About'], 'the About box closed')


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(LOG, 'w') as log:
        program = subprocess.Popen([PROGRAM], env=environment, stdout=log, stderr=log)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in children(desktop)
                                     if a is not None and a.get_process_id() == program.pid), None),
                       "the program's accessible tree", 30)
        window = wait_for(lambda: next(iter(of_role(app, 'frame')), None), 'the window')
        wait_for(lambda: of_role(window, 'combo box'), "the window's controls")
        expect((app.name, window.name) == ('Windrake', 'Windrake'),
               f'application {app.name!r} with window {window.name!r}')
        pyatspi.Registry.registerEventListener(on_showing, 'object:state-changed:showing')
        pyatspi.Registry.registerEventListener(on_focused, 'object:state-changed:focused')

        settled(lambda: check_window(window, ENGLISH, 'English'))
        edit = of_role(window, 'text')[0]
        wait_for(lambda: edit.getState().contains(pyatspi.STATE_FOCUSED), 'the focus in the capacity')
        check_announced(window, ENGLISH, edit)
        check_rows(window)
        check_list_entry(window)

        # The language as a user chooses it: the drop-down's list, one down.
        combo = of_role(window, 'combo box')[0]
        press(combo, 'ShowMenu')
        wait_for(lambda: combo.getChildAtIndex(0).getState().contains(pyatspi.STATE_SHOWING),
                 "the drop-down's list")
        key('Down', 'Return')
        settled(lambda: check_window(window, DANISH, 'Dansk'))
        diameter = of_role(window, 'text')[1]
        diameter.queryComponent().grabFocus()
        wait_for(lambda: diameter.getState().contains(pyatspi.STATE_FOCUSED), 'the focus in the diameter')
        check_announced(window, DANISH, diameter)
        check_message_box(app, window, DANISH)
        check_about_box(app)

        press(of_role(window, 'push button')[1])
        expect(program.wait(15) == 0, 'Exit did not end the program with status 0')
    except AssertionError as stop:
        failures.append(str(stop))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        bus.terminate()
        bus.wait()
    for failure in failures:
        print(f'FAIL: {failure}', file=sys.stderr)
    if not failures:
        print('PASS: every control named in English and Danish, the lists told apart, Calculate '
              'announced, the boxes readable')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
