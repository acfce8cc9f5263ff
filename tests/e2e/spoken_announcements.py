"""What Orca says when Calculate fills the tables and when the language is
chosen with the keyboard, read from its debug log ("SPEECH OUTPUT:" lines).

Orca runs headless: its speech server address points nowhere, so it never
waits for a voice, and it still logs every utterance. Keys are real X key
events, which pass through Orca before they reach the program, seconds late
here; Orca writes its log in blocks, so the log is read once Orca has ended
and each step is given time enough.

Run by speech_e2e.sh, inside a D-Bus session of its own on a private X
display: starts the accessibility bus, Orca and the program.

    spoken_announcements.py PATH/TO/windrake SCRATCH-FOLDER
"""

import os
import re
import subprocess
import sys
import time

PROGRAM, SCRATCH = sys.argv[1:3]
LOG = os.path.join(SCRATCH, 'orca.log')
# Enough for Orca to pass a key on and speak what follows, at a load of a
# few processes on two cores.
STEP_SECONDS = 10


def spoken():
    try:
        with open(LOG, encoding='utf-8', errors='replace') as log:
            return re.findall(r"SPEECH OUTPUT: '([^']*)'", log.read())
    except FileNotFoundError:
        return []


def in_order(said, expected):
    """Whether every expected utterance was said, in this order."""
    rest = iter(said)
    return all(any(words == each for each in rest) for words in expected)


def key(*keys):
    subprocess.run(['xdotool', 'key', *keys], check=True, timeout=10)


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                       SPEECHD_ADDRESS='unix_socket:' + os.path.join(SCRATCH, 'no-speech-server'))
    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The accessibility bus first; Orca's settings in a folder of the run's.
    time.sleep(1)
    os.makedirs(os.path.join(SCRATCH, 'orca-settings'), exist_ok=True)
    with open(os.path.join(SCRATCH, 'orca.out'), 'w') as out:
        orca = subprocess.Popen(['orca', '-u', os.path.join(SCRATCH, 'orca-settings'), '--debug-file', LOG, '-r'],
                                env=environment, stdout=out, stderr=out)
    program = None
    expected = ['notification 30 rows.', 'Language: combo box.', 'notification Dansk.',
                'notification 30 r\u00e6kker.']
    try:
        time.sleep(8)
        with open(os.path.join(SCRATCH, 'app.log'), 'w') as log:
            program = subprocess.Popen([PROGRAM], env=environment, stdout=log, stderr=log)
        time.sleep(10)
        for keys in (['Return'], ['shift+Tab'], ['Down'], ['Return']):
            key(*keys)
            time.sleep(STEP_SECONDS)
    finally:
        for process in (program, orca, bus):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(15)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
    said = spoken()
    failure = None if in_order(said, expected) else f'Orca said {said}, not {expected} in this order'
    if failure:
        print(f'FAIL: {failure}', file=sys.stderr)
        return 1
    print('PASS: Orca said "30 rows", "Dansk" and "30 r\u00e6kker" as Calculate and the drop-down changed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
