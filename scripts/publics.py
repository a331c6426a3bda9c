#!/usr/bin/env python3
"""The public headers of every library: scripts/publics.txt lists, by folder, the headers that
another folder includes. scripts/verifier-couches.cmake checks that every header included from
another folder is listed there.

    python3 scripts/publics.py            # print the headers included from another folder and not listed
    python3 scripts/publics.py --ecrire   # add them to the list (what is listed and exists stays)
"""
import os
import re
import subprocess
import sys

RACINE = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
LISTE = os.path.join(RACINE, 'scripts', 'publics.txt')
ENTETE = """# The public headers of each library: those another folder may include, one path a line, by
# folder. A header included from another folder must be listed here (the test "couches" checks
# it); the others are the folder's own. python3 scripts/publics.py --ecrire adds the missing ones.
"""


def couches():
    r = []
    with open(os.path.join(RACINE, 'scripts', 'couches.txt'), encoding='utf-8') as f:
        for l in f:
            if l.strip() and not l.lstrip().startswith('#') and '|' in l:
                r.append(l.split('|')[0].strip())
    return r


def dossier_de(chemin, liste):
    chemin = re.sub(r'^tests/(support/)?', '', chemin)
    rep = os.path.dirname(chemin) + '/'
    meilleurs = [d for d in liste if rep.startswith(d + '/')]
    return max(meilleurs, key=len) if meilleurs else ''


def lists_du_noyau():
    """The kernel's lists, once written in a comment of each part's CMakeLists.txt: taken here,
    and the comment then points at this list."""
    r = set()
    for partie in ('base', 'objets', 'systeme', 'serial', 'config', 'ordres'):
        c = os.path.join(RACINE, 'core', partie, 'CMakeLists.txt')
        if not os.path.exists(c):
            continue
        with open(c, encoding='utf-8') as f:
            lignes = f.read().split('\n')
        debut = next((i for i, l in enumerate(lignes) if l.startswith('# Public headers (')), None)
        if debut is None:
            continue
        fin = debut
        while fin + 1 < len(lignes) and lignes[fin + 1].startswith('#   '):
            fin += 1
        bloc = ' '.join(l.lstrip('# ') for l in lignes[debut:fin + 1])
        bloc = bloc.split('):', 1)[1].split('. The others')[0]
        for nom in re.findall(r'[A-Za-z0-9_]+\.h', bloc):
            r.add('core/%s/%s' % (partie, nom))
        lignes[debut:fin + 1] = ['# Public headers: those listed under core/%s in scripts/publics.txt.' % partie]
        with open(c, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lignes))
    return r


def main():
    liste = couches()
    fichiers = subprocess.run(['git', '-C', RACINE, 'ls-files', '-co', '--exclude-standard'], check=True,
                              capture_output=True, text=True).stdout.splitlines()
    fichiers = [f for f in fichiers if f.endswith(('.h', '.hpp', '.cpp', '.inc')) and os.path.isfile(os.path.join(RACINE, f))]
    listes = set()
    if os.path.exists(LISTE):
        with open(LISTE, encoding='utf-8') as f:
            listes = {l.strip() for l in f if l.strip() and not l.startswith('#')}
    inclusion = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+/[^"]+)"', re.M)
    publics = set()
    for f in fichiers:
        d = dossier_de(f, liste)
        with open(os.path.join(RACINE, f), encoding='utf-8', errors='replace') as t:
            for inc in inclusion.findall(t.read()):
                if inc.startswith('tests/'):
                    continue
                di = dossier_de(inc, liste)
                if di and di != d:
                    publics.add(inc)
    if '--ecrire' in sys.argv:
        listes |= lists_du_noyau()
    # Headers the build writes (the tables' generated records) are not in the tree: not listed.
    manquants = sorted(p for p in publics - listes if os.path.exists(os.path.join(RACINE, p)))
    if '--ecrire' not in sys.argv:
        for m in manquants:
            print(m)
        return
    tous = sorted({p for p in listes | publics if os.path.exists(os.path.join(RACINE, p))},
                  key=lambda p: (liste.index(dossier_de(p, liste)) if dossier_de(p, liste) in liste else 999, p))
    texte = ENTETE
    courant = None
    for p in tous:
        d = dossier_de(p, liste)
        if d != courant:
            texte += '\n# %s\n' % d
            courant = d
        texte += p + '\n'
    with open(LISTE, 'w', encoding='utf-8') as f:
        f.write(texte)


if __name__ == '__main__':
    main()
