#!/usr/bin/env python3
"""Runs scripts/check-includes on small made-up trees: each case writes a few files
and a layer list, and expects an exit status and the lines that name the fault."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-includes')

LAYERS = 'Engine/Core\nEngine/Scene\nScripts/Words\nScripts/Combat\nScripts/Units\n'

CASES = [
    # (name, files, extra layer lines, expected status, texts the output must hold, texts it must not)
    ('downward includes pass',
     {'Engine/Scene/Node.h': '#include "Engine/Core/Math.h"\n', 'Engine/Core/Math.h': '',
      'Scripts/Units/Unit.h': '#include "Combat/Hit.h"\n#include "Words/Tag.h"\n#include <vector>\n',
      'Scripts/Combat/Hit.h': '#include "Engine/Scene/Node.h"\n', 'Scripts/Words/Tag.h': ''},
     '', 0, ['every include runs downward'], []),
    ('an upward game include names file, line and folders',
     {'Scripts/Combat/Hit.h': '#pragma once\n\n#include "Units/Unit.h"\n', 'Scripts/Units/Unit.h': ''},
     '', 1, ['Scripts/Combat/Hit.h:3: Scripts/Combat includes Scripts/Units/Unit.h, but Scripts/Units is above it'], []),
    ('the engine including the game fails',
     {'Engine/Core/Math.h': '#include "Scripts/Words/Tag.h"\n', 'Scripts/Words/Tag.h': ''},
     '', 1, ['Engine/Core/Math.h:1: Engine/Core includes Scripts/Words/Tag.h'], []),
    ('an include beside the file resolves to its own folder',
     {'Scripts/Combat/Hit.h': '#include "Detail/Part.h"\n', 'Scripts/Combat/Detail/Part.h': ''},
     '', 0, ['every include runs downward'], []),
    ('a recorded exception passes, and only that include',
     {'Scripts/Combat/Hit.h': '#include "Units/Unit.h"\n', 'Scripts/Combat/Miss.h': '#include "Units/Unit.h"\n',
      'Scripts/Units/Unit.h': ''},
     'exception Scripts/Combat/Hit.h Scripts/Units/Unit.h\n', 1,
     ['Scripts/Combat/Miss.h:1:'], ['Scripts/Combat/Hit.h:1:']),
    ('an exception that no longer occurs is noted, not failed',
     {'Scripts/Combat/Hit.h': ''}, 'exception Scripts/Combat/Hit.h Scripts/Units/Unit.h\n', 0,
     ['no longer occurs'], []),
    ('a folder missing from the list fails',
     {'Scripts/Shop/Offer.h': '#include "Words/Tag.h"\n', 'Scripts/Words/Tag.h': ''},
     '', 1, ['the folder Scripts/Shop is not in'], []),
    ('a broken line in the list names its line',
     {'Scripts/Words/Tag.h': ''}, 'exception only-one-word\n', 2, ['include-layers.txt:6:'], []),
    ('a folder listed twice names both lines',
     {'Scripts/Words/Tag.h': ''}, 'Scripts/Words\n', 2, ['listed twice (first on line 3)'], []),
]


def run_case(files, extra):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as stream:
                stream.write(text)
        os.makedirs(os.path.join(root, 'scripts'))
        with open(os.path.join(root, 'scripts', 'include-layers.txt'), 'w', encoding='utf-8') as stream:
            stream.write(LAYERS + extra)
        result = subprocess.run([sys.executable, CHECK, '--root', root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def main():
    failed = 0
    for name, files, extra, status, wanted, unwanted in CASES:
        code, output = run_case(files, extra)
        problems = []
        if code != status:
            problems.append(f'exit status {code}, expected {status}')
        problems += [f'missing "{text}"' for text in wanted if text not in output]
        problems += [f'unexpected "{text}"' for text in unwanted if text in output]
        if problems:
            failed += 1
            print(f'FAIL {name}: ' + '; '.join(problems) + '\n' + output)
        else:
            print(f'ok   {name}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
