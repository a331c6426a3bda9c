#!/usr/bin/env python3
"""Checks that no two resource strings of the tree share a name with different French texts.

A resource string (QV_RESOURCESTRING, core/base/ResourceString.h) is an inline variable of
namespace qv, and the translation dictionary finds it by its name: two of one name are one
variable to the linker, which keeps either text, and one entry to the dictionary. Two units may
declare the same one (same name, same text); two different texts need two names.

  python3 scripts/verifier-ressources.py     # exit 1 and the clashes when there are some
"""
import collections
import os
import re
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MOTIF = re.compile(r'^\s*QV_RESOURCESTRING\(\s*(\w+)\s*,\s*(u"(?:[^"\\]|\\.)*")\s*\)', re.M)


def main():
    fichiers = subprocess.check_output(['git', 'ls-files', '*.h', '*.cpp'], cwd=RACINE, text=True).split()
    textes = collections.defaultdict(set)
    lieux = collections.defaultdict(list)
    for f in fichiers:
        chemin = os.path.join(RACINE, f)
        if not os.path.isfile(chemin):
            continue
        with open(chemin, encoding='utf-8', errors='replace') as e:
            contenu = e.read()
        for m in MOTIF.finditer(contenu):
            textes[m.group(1)].add(m.group(2))
            lieux[m.group(1)].append(f)
    fautes = sorted(n for n, t in textes.items() if len(t) > 1)
    for n in fautes:
        print(f'{n}: {len(textes[n])} texts, in ' + ', '.join(sorted(set(lieux[n]))))
    print(f'{len(textes)} resource strings, {len(fautes)} names with several texts')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
