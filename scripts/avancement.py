#!/usr/bin/env python3
"""One line on how far the school base is built, from its lists:

    python3 scripts/avancement.py [<written folder>]

  tables: the tables of school/tables/core/ListeBaseXiVlt.inc built for real (the _REEL form),
          of all; the others are placeholders;
  parameters: the same for the parameter objects;
  stored slots: the slots of school/stored/core/ListeDonneesDor.inc bound to their layout's
          instantiator (the _REEL form) or registered at start-up (RecenserInstanciateurNet), of all;
  service operations: the operations of the services' interfaces (their QV_METHODES_ lists)
          that an implementation overrides, of all; with the build's written folder (genere),
          the interfaces and classes that the services' declarations write count too.
"""
import glob
import os
import re
import sys

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))


def lire(chemin):
    with open(os.path.join(RACINE, chemin), encoding='utf-8', errors='replace') as f:
        return f.read()


def sources(*motifs):
    r = []
    for m in motifs:
        r += glob.glob(os.path.join(RACINE, m), recursive=True)
    return [os.path.relpath(x, RACINE) for x in sorted(set(r))]


def main():
    liste = lire('school/tables/core/ListeBaseXiVlt.inc')
    tables_reelles = len(re.findall(r'^QV_TABLE_VLT_REEL\(', liste, re.M))
    tables = tables_reelles + len(re.findall(r'^QV_TABLE_VLT\(', liste, re.M))
    parametres_reels = len(re.findall(r'^QV_PARAMETRES_VLT_REEL\(', liste, re.M))
    parametres = parametres_reels + len(re.findall(r'^QV_PARAMETRES_VLT\(', liste, re.M))

    liste_dor = lire('school/stored/core/ListeDonneesDor.inc')
    reelles = re.findall(r'^QV_DONNEE_DOR_REEL\((\w+),', liste_dor, re.M)
    cles = re.findall(r'^QV_DONNEE_DOR\(u"([^"]+)"', liste_dor, re.M) + reelles
    liees = set(reelles)
    for f in sources('school/**/*.cpp', 'school/**/*.h'):
        liees |= set(re.findall(r'RecenserInstanciateurNet\(\s*u"([^"]+)"', lire(f)))

    declarees = {}
    surchargees = set()
    ecrits = []
    if len(sys.argv) > 1:
        ecrits = sorted(glob.glob(os.path.join(sys.argv[1], 'school', '**', '*.h'), recursive=True))
    for f in sources('school/services/**/*.h', 'users/*.h') + ecrits:
        texte = lire(f)
        for m in re.finditer(r'#define QV_METHODES_(\w+)\(M\)((?:.*\\\n)*.*)', texte):
            for nom in re.findall(r'\bM\(\s*[^,]+,\s*(\w+)', m.group(2)):
                declarees.setdefault(m.group(1), set()).add(nom)
        for ligne in texte.splitlines():
            if 'override' in ligne:
                surchargees |= set(re.findall(r'(\w+)\(', ligne))
    operations = sum(len(v) for v in declarees.values())
    construites = sum(len(v & surchargees) for v in declarees.values())

    print('avancement: tables %d real of %d (%d placeholders), parameters %d of %d, stored slots %d bound of %d'
          ', service operations %d built of %d in %d interfaces'
          % (tables_reelles, tables, tables - tables_reelles, parametres_reels, parametres,
             len(set(cles) & liees), len(cles), construites, operations, len(declarees)))


if __name__ == '__main__':
    main()
