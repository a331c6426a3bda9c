#!/usr/bin/env python3
"""Counts how the school base's three layers share their subsystems' folders: a table (a
school/tables/*/TableDor_<Name>.schema) is at home when every unit named after it at each layer
(TableDor_, Requetes_, RequetesVisu_ at the tables; NetTableDor_ at the stored layouts; Service,
I_Service at the services) sits in a subfolder of the same name. Prints the count, and the tables
that are not, with their folders.

  python3 scripts/salles.py          # from the top of the checkout
"""
import collections
import os
import re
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
    return 0


if __name__ == '__main__':
    sys.exit(main())
