#!/usr/bin/env python3
"""What a build cost, printed at the end of the test command:

    python3 scripts/cout-construction.py <build folder> <log offset> <wall s> <user s> <system s>

  <log offset>: the size in bytes of <build folder>/.ninja_log before the build; the steps logged
  after it are this build's (ninja rewrites the whole log when it compacts it: then every step it
  holds is counted). The times are those of the build command and its children (the shell's
  `time`). Prints the build's CPU time and wall time, the number of steps it ran, and its five
  longest steps. Printed, not enforced: machines are noisy.
"""
import os
import sys


def etapes(journal, decalage):
    """(duration in s, output) of each step the log holds after <decalage> bytes."""
    try:
        with open(journal, 'rb') as f:
            contenu = f.read()
    except OSError:
        return []
    # A compacted log may still be longer than the offset: the offset then falls inside a line.
    if decalage <= len(contenu) and (decalage == 0 or contenu[decalage - 1:decalage] == b'\n'):
        contenu = contenu[decalage:]
    else:
        print('(the build log was compacted: its steps of earlier builds are listed too)')
    resultat, vus = [], set()
    for ligne in contenu.decode('utf-8', 'replace').splitlines():
        champs = ligne.split('\t')
        if ligne.startswith('#') or len(champs) < 4:
            continue
        # A step that writes several files logs one line per file, with the same times and hash.
        if (champs[0], champs[1], champs[-1]) in vus:
            continue
        vus.add((champs[0], champs[1], champs[-1]))
        try:
            resultat.append(((int(champs[1]) - int(champs[0])) / 1000.0, champs[3]))
        except ValueError:
            continue
    return resultat


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    dossier, decalage = sys.argv[1], int(sys.argv[2])
    mur, utilisateur, systeme = (float(v) for v in sys.argv[3:6])
    liste = etapes(os.path.join(dossier, '.ninja_log'), decalage)
    print('Build cost: %.0f CPU-s (%.0f user, %.0f system), %.0f s wall (%.1f min), %d steps'
          % (utilisateur + systeme, utilisateur, systeme, mur, mur / 60.0, len(liste)))
    for duree, sortie in sorted(liste, reverse=True)[:5]:
        print('  %7.1f s  %s' % (duree, sortie))


if __name__ == '__main__':
    main()
