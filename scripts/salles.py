#!/usr/bin/env python3
"""The house's counts, from the tree:
- how the school base's three layers share their subsystems' folders: a table (a
  school/tables/*/TableDor_<Name>.schema) is at home when every unit named after it at each layer
  (TableDor_, Requetes_, RequetesVisu_ at the tables; NetTableDor_ at the stored layouts;
  Service, I_Service at the services) sits in a subfolder of the same name; the tables that are
  not are named, with their folders;
- the files of school/helpers (emptied into the services' folders), and the domain helpers
  (school/services/*/Vlt*.h) that no code but their own unit, the tests and the benchmarks
  includes;
- the code files at the top of program/;
- the hand-written transactions (DebuterTransaction calls) in school/, webentry/ and users/, and
  the catch-alls of the guarded calls that journal nothing;
- the lines of DESIGN.md, and the folders of scripts/couches.txt without a README.md.

  python3 scripts/salles.py          # from anywhere in the checkout
"""
import collections
import os
import re
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MOTIFS = {
    'tables': r'^(?:TableDor_|TableCP_|RequetesVisu_|Requetes_)(.+?)\.(?:h|cpp|schema)$',
    'stored': r'^(?:NetTableDor_|NetTableCP_)(.+?)\.(?:h|cpp)$',
    'services': r'^(?:I_Service|Service)(.+?)\.(?:h|cpp|service)$',
}


def main():
    tables = set()
    dossiers = collections.defaultdict(set)
    for couche, motif in MOTIFS.items():
        base = os.path.join(RACINE, 'school', couche)
        for sous in sorted(os.listdir(base)):
            chemin = os.path.join(base, sous)
            if not os.path.isdir(chemin):
                continue
            for nom in os.listdir(chemin):
                m = re.match(motif, nom)
                if not m:
                    continue
                if couche == 'tables' and nom.endswith('.schema'):
                    tables.add(m.group(1))
                dossiers[m.group(1)].add((couche, sous))
    chez_elles = [t for t in tables if len({s for _, s in dossiers[t]}) == 1]
    print(f'{len(chez_elles)} of {len(tables)} tables have their units in same-named folders at every layer')
    for t in sorted(tables - set(chez_elles)):
        print('  ' + t + ': ' + ', '.join(f'{c}/{s}' for c, s in sorted(dossiers[t])))

    suivis = subprocess.check_output(['git', 'ls-files'], cwd=RACINE, text=True).split()
    code = [f for f in suivis if f.endswith(('.h', '.cpp', '.inc'))]
    textes = {}
    for f in code:
        if os.path.isfile(os.path.join(RACINE, f)):
            with open(os.path.join(RACINE, f), encoding='utf-8', errors='replace') as e:
                textes[f] = e.read()
    aides = [f for f in suivis if f.startswith('school/helpers/')]
    print(f'school/helpers: {len(aides)} files')
    vlt = [f for f in suivis if re.match(r'^school/services/[^/]+/Vlt[^/]*\.h$', f)]
    seules = []
    for h in vlt:
        inclus = f'#include "{h}"'
        propre = h[:-2] + '.cpp'
        if not any(inclus in t for f, t in textes.items()
                   if f != propre and not f.startswith(('tests/', 'bench/'))):
            seules.append(h)
    print(f'domain helpers: {len(vlt)}, {len(seules)} that no code of the program includes')
    for h in seules:
        print('  ' + h)
    programme = [f for f in suivis if re.match(r'^program/[^/]+\.(h|cpp)$', f)]
    print(f'program/: {len(programme)} code files at its top')
    transactions = sum(t.count('DebuterTransaction(') for f, t in textes.items()
                       if f.startswith(('school/', 'webentry/', 'users/')))
    print(f'DebuterTransaction( in school/, webentry/, users/: {transactions}')
    gardes = [f for f in textes if f.endswith('AppelsServicesGardes.cpp')]
    muets = 0
    for f in gardes:
        for m in re.finditer(r'catch \(\.\.\.\)\s*\{([^}]*)\}', textes[f]):
            if not re.search(r'Journal|Tracer|throw|Consigner', m.group(1)):
                muets += 1
    print(f'catch (...) of the guarded calls that journal nothing: {muets}')
    with open(os.path.join(RACINE, 'DESIGN.md'), encoding='utf-8') as e:
        print(f'DESIGN.md: {sum(1 for _ in e)} lines')
    sans = []
    with open(os.path.join(RACINE, 'scripts', 'couches.txt'), encoding='utf-8') as e:
        for ligne in e:
            m = re.match(r'^([^#|\s][^|]*)\|', ligne)
            if m and os.path.isdir(os.path.join(RACINE, m.group(1).strip())) and \
                    not os.path.isfile(os.path.join(RACINE, m.group(1).strip(), 'README.md')):
                sans.append(m.group(1).strip())
    print(f'folders of scripts/couches.txt without a README.md: {len(sans)} ' + ' '.join(sans))
    return 0


if __name__ == '__main__':
    sys.exit(main())
