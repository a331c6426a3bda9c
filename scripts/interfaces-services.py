#!/usr/bin/env python3
"""The service interfaces written by hand against those the declarations write.

A service interface is declared by its lists (core/ordres/InterfaceService.h): the methods
QV_METHODES_<I>(M), QV_INTERFACE_SERVICE(<I>, "{GUID}") or QV_INTERFACE_SERVICE_DERIVEE(<I>,
<IParent>, "{GUID}"), the conversions QV_CONVERSIONS_<I>(D). This script reads those lists from
headers, whether written by hand or by the generator (outils/schemas), and

  comparer <header> <header> [<interface>...]
      compares the interfaces both headers declare (or those named): the same methods in the
      same order, each with its result, its parameters' modes, types and names; the same GUID
      and parent; the same conversions (their order aside). Prints one line an interface and
      exits with 1 when one differs.

  declaration <header> <interface> [<service declaration>]
      prints the statements of a service declaration (outils/schemas/README.md) for one
      interface of a hand-written header: the interface's parent, the headers it includes, every
      operation of kind main with its parameters, the conversions and the tables they name, and
      its rights from the string-keyed rows of school/services/core/DroitsOperationsServices.cpp.
      Given the service's present declaration, its operations and statements are kept and only
      what it lacks is added, its 'interface <header>' line dropped; without it, the declaration
      writes the interface alone ('interface seule') until the service's class form is chosen.

  migrer <generator> <service declaration | header[:<interface>,...]>...
      for each declaration naming a hand-written interface ('interface <header>', a header that
      only includes another followed to it): writes the declaration that writes the interface
      (as 'declaration' does; with 'classe propre', the interface's operations it lacks declared
      of kind main, their declarations taken out of the class with their comments), runs the
      generator on it and compares the written interface with the hand one; when they are
      identical, keeps the declaration, takes the interface's lists and getter out of the hand
      header, deletes the header when nothing else is left in it (its includers then include the
      written interface, and scripts/publics.txt loses its line).
      For a hand-written header, each of its interfaces (or those named) that no declaration
      names gets a declaration of its own beside it, Service<Name>.service, writing the interface
      alone ('interface seule') with the getter, the class staying by hand; done only when its
      rights have a string-keyed row and its getter one QV_DEFINIR_GETTER_SERVICE (or, when no
      code names its getter, none: 'getter aucun'), which go (the
      rows' comment copied above the 'droit' lines, and left out of the table when no row is
      left under it).
      Prints one line a declaration or interface; exits with 1 when one was left as it was.

Run from the top of the tree; python3's standard library only.
"""
import subprocess
import tempfile
import os
import re
import sys

STANDARDS = {"core/base/Types.h", "core/ordres/InterfaceService.h", "core/serial/Resultat.h",
             "tables/ResultatOperationTableau.h"}


def macros(texte):
    """The function-like #define's of the text, continuation lines joined: name -> (parameters, body)."""
    lignes = texte.split("\n")
    resultat = {}
    i = 0
    while i < len(lignes):
        m = re.match(r"\s*#define\s+(\w+)\(([\w,\s]*(?:\.\.\.)?)\)(.*)$", lignes[i])
        if not m:
            # A helper's object-like macro (a name ending with '_'): parameters None.
            m = re.match(r"\s*#define\s+(\w+_)(\s.*)$", lignes[i])
            if m:
                corps = m.group(2)
                while corps.rstrip().endswith("\\"):
                    corps = corps.rstrip()[:-1]
                    i += 1
                    corps += " " + lignes[i]
                resultat[m.group(1)] = (None, corps)
            i += 1
            continue
        corps = m.group(3)
        while corps.rstrip().endswith("\\"):
            corps = corps.rstrip()[:-1]
            i += 1
            corps += " " + lignes[i]
        resultat[m.group(1)] = ([p.strip() for p in m.group(2).split(",")], corps)
        i += 1
    return resultat


def arguments_appel(texte, j):
    """The arguments of the call whose '(' is at texte[j], and the position after its ')'."""
    profondeur, debut, args = 1, j + 1, []
    j += 1
    while profondeur:
        c = texte[j]
        if c == "(":
            profondeur += 1
        elif c == ")":
            profondeur -= 1
        if (c == "," and profondeur == 1) or profondeur == 0:
            args.append(texte[debut:j].strip())
            debut = j + 1
        j += 1
    return args, j


def developper(corps, table, garder):
    """The body with the header's helper macros expanded (those named in garder left as they are)."""
    for _ in range(10):
        change = False
        for nom, (parametres, texte) in table.items():
            if parametres is None and re.search(r"\b%s\b" % nom, corps):
                corps = re.sub(r"\b%s\b" % nom, lambda _: texte, corps)
                change = True
        sortie, i = "", 0
        for m in re.finditer(r"\b(\w+)\s*\(", corps):
            if m.start() < i or m.group(1) in garder or m.group(1) not in table or table[m.group(1)][0] is None:
                continue
            parametres, texte = table[m.group(1)]
            args, fin = arguments_appel(corps, m.end() - 1)
            for n, (p, a) in enumerate(zip(parametres, args)):
                if p == "...":
                    # A variadic helper: __VA_ARGS__ stands for the arguments left.
                    texte = texte.replace("__VA_ARGS__", ", ".join(args[n:]))
                else:
                    texte = re.sub(r"\b%s\b" % re.escape(p), lambda _, a=a: a, texte)
            # The names the helper pastes together.
            texte = re.sub(r"\s*##\s*", "", texte)
            sortie += corps[i:m.start()] + texte
            i = fin
            change = True
        corps = sortie + corps[i:]
        if not change:
            return corps
    return corps


def appels(corps, lettre):
    """The argument lists of each L(...) in the body, split at the top level's commas."""
    resultat = []
    i = 0
    while True:
        m = re.compile(r"\b" + lettre + r"\(").search(corps, i)
        if not m:
            return resultat
        j = m.end()
        profondeur, debut, args = 1, j, []
        while profondeur:
            c = corps[j]
            if c in "(<":
                profondeur += 1
            elif c in ")>":
                profondeur -= 1
            if (c == "," and profondeur == 1) or profondeur == 0:
                args.append(corps[debut:j].strip())
                debut = j + 1
            j += 1
        resultat.append(args)
        i = j


def methode(args):
    resultat, nom = args[0], args[1]
    parametres = []
    for p in args[2:]:
        mode, type_, nom_p = [x.strip() for x in p.strip()[1:-1].split(",")]
        parametres.append((mode, type_, nom_p))
    return (resultat, nom, tuple(parametres))


def interfaces(chemin):
    """The interfaces of a header: name -> {methodes, guid, parent, conversions}."""
    texte = open(chemin, encoding="utf-8").read()
    m = macros(texte)
    resultat = {}
    for d in re.finditer(r'^QV_INTERFACE_SERVICE(_DERIVEE)?\((\w+),\s*(?:(\w+),\s*)?"([^"]+)"\)', texte, re.M):
        nom = d.group(2)
        methodes = developper(m.get("QV_METHODES_" + nom, ([], ""))[1], m, {"M"})
        conversions = developper(m.get("QV_CONVERSIONS_" + nom, ([], ""))[1], m, {"D"})
        # A list this header does not define (a parent's, in another header) would be read as
        # nothing: the comparison would miss its conversions.
        for x in re.findall(r"\b(QV_(?:METHODES|CONVERSIONS)_\w+)\(", methodes + conversions):
            sys.exit("%s: %s names %s, which it does not define" % (chemin, nom, x))
        resultat[nom] = {
            "methodes": [methode(a) for a in appels(methodes, "M")],
            "guid": d.group(4).upper(),
            "parent": d.group(3) or "",
            "conversions": [tuple(a) for a in appels(conversions, "D")],
        }
    return resultat


def differences(a, b):
    fautes = []
    if a["guid"] != b["guid"]:
        fautes.append("GUID %s, %s" % (a["guid"], b["guid"]))
    if a["parent"] != b["parent"]:
        fautes.append("parent %r, %r" % (a["parent"], b["parent"]))
    for n in range(max(len(a["methodes"]), len(b["methodes"]))):
        x = a["methodes"][n] if n < len(a["methodes"]) else None
        y = b["methodes"][n] if n < len(b["methodes"]) else None
        if x != y:
            fautes.append("method %d: %s / %s" % (n, x, y))
    if sorted(a["conversions"]) != sorted(b["conversions"]):
        fautes.append("conversions %s / %s" % (sorted(set(a["conversions"]) - set(b["conversions"])),
                                              sorted(set(b["conversions"]) - set(a["conversions"]))))
    return fautes


def comparer(arguments):
    a, b = interfaces(arguments[0]), interfaces(arguments[1])
    noms = arguments[2:] or sorted(set(a) | set(b))
    mauvais = 0
    for nom in noms:
        if nom not in a or nom not in b:
            print("%s: declared in one header only" % nom)
            mauvais += 1
            continue
        fautes = differences(a[nom], b[nom])
        if fautes:
            mauvais += 1
            print("%s: differs: %s" % (nom, "; ".join(fautes)))
        else:
            print("%s: identical (%d methods, %d conversions)" % (nom, len(a[nom]["methodes"]), len(a[nom]["conversions"])))
    return 1 if mauvais else 0


def entete_table(table):
    """The header of a table TXi<Name>: its schema's header, else the header that declares it."""
    nom = table[3:]
    for racine, _, fichiers in os.walk("school/tables"):
        for f in fichiers:
            if f.endswith(".schema"):
                chemin = os.path.join(racine, f)
                with open(chemin, encoding="utf-8") as s:
                    for ligne in s:
                        if ligne.startswith("table "):
                            if ligne.split()[1] == nom:
                                return chemin[:-len(".schema")] + ".h"
                            break
    for racine, _, fichiers in os.walk("school/tables"):
        for f in sorted(fichiers):
            if f.endswith(".h"):
                chemin = os.path.join(racine, f)
                if re.search(r"^class " + table + r"\b[^;]*$", open(chemin, encoding="utf-8").read(), re.M):
                    return chemin
    return None


def inclusions(chemin):
    return [i for i in re.findall(r'^#include "([^"]+)"', open(chemin, encoding="utf-8").read(), re.M) if i not in STANDARDS]


DROITS = "school/services/core/DroitsOperationsServices.cpp"


def macros_droits(texte):
    """The table's helper macros of one row: name -> (parameter, body)."""
    return {m.group(1): (m.group(2), m.group(3).replace("\\\n", " ")) for m in
            re.finditer(r"^#define (QV_\w+_)\((\w+)\)((?:.*\\\n)*.*)$", texte, re.M)}


def developper_droits(texte, nom=None, macros=None):
    """The text with the calls of the table's helper macros expanded (those of the interface's
    rows only, when named)."""
    for macro, (parametre, corps) in (macros or macros_droits(texte)).items():
        def remplacer(m):
            ligne = re.sub(r"\b%s\b" % parametre, m.group(1), corps)
            return ligne if nom is None or any(re.search(x, ligne) for x in motifs_droits(nom)) else m.group(0)
        texte = re.sub(r"\b%s\(\s*(\"\w+\")\s*\)" % macro, remplacer, texte)
    return texte


def droits(nom):
    """The 'droit' statements of an interface's string-keyed rows in the table of the rights."""
    texte = developper_droits(open(DROITS, encoding="utf-8").read())
    q = r'"%s"' % nom
    op = r'(?:nullptr|"(\w+)")'
    lignes = []
    for m in re.finditer(r'QV_LECTURE\(%s,\s*%s\)' % (q, op), texte):
        lignes.append((m.group(1), "lecture"))
    for m in re.finditer(r'QV_MODIFICATION\(%s\)' % q, texte):
        lignes.append((None, "modification"))
    for m in re.finditer(r'QV_ADMINISTRATION\(%s,\s*%s\)' % (q, op), texte):
        lignes.append((m.group(1), "administration"))
    for m in re.finditer(r'\{%s,\s*%s,\s*TypeGardeOperation::(\w+)\}' % (q, op), texte):
        lignes.append((m.group(1), m.group(2).lower()))
    for m in re.finditer(r'QV_DROITS\(%s,\s*%s,\s*(nullptr|QV_GROUPE\(\w+\)),\s*(nullptr|QV_PROF\([\w.]+\)),'
                         r'\s*(nullptr|QV_PERSO\([\w.]+\))\)' % (q, op), texte):
        garde = "droits"
        for mot, valeur in (("groupe", m.group(2)), ("professeur", m.group(3)), ("personnel", m.group(4))):
            if valeur != "nullptr":
                garde += " %s %s" % (mot, re.search(r"\(([\w.]+)\)", valeur).group(1))
        lignes.append((m.group(1), garde))
    return ["droit %s%s" % (o + " " if o else "", g) for o, g in sorted(lignes, key=lambda l: (l[0] is not None, l[0] or ""))]


def parametres_texte(p):
    return "  parametre %s %s %s" % p


def declaration(arguments, imprimer=True):
    entete, nom = arguments[0], arguments[1]
    i = interfaces(entete).get(nom)
    if not i:
        sys.exit("%s: no interface %s" % (entete, nom))
    lignes_presentes = []
    if len(arguments) > 2:
        lignes_presentes = open(arguments[2], encoding="utf-8").read().rstrip("\n").split("\n")
    presentes = [l.split() for l in lignes_presentes]
    tables = {m[1] for m in presentes if m and m[0] in ("table", "utilise") and len(m) > 1}
    inclus = {m[1] for m in presentes if m and m[0] == "inclut" and len(m) > 1}
    sortie = []
    ajouts = []
    if i["parent"]:
        ajouts.append("derive %s %s" % (i["parent"], next((x for x in inclusions(entete) if "I_Service" in x), "?")))
    for x in inclusions(entete):
        if x not in inclus and not (i["parent"] and ajouts and ajouts[0].endswith(" " + x)):
            ajouts.append("inclut " + x)
    for c in i["conversions"]:
        if c[2] not in tables:
            tables.add(c[2])
            e = entete_table(c[2])
            ajouts.append("utilise %s %s" % (c[2], e or "?"))
    if lignes_presentes:
        # The present declaration, its hand interface's line replaced by what the interface needs.
        for l, m in zip(lignes_presentes, presentes):
            if m and m[0] == "interface" and len(m) == 2:
                dossier = os.path.dirname(entete)
                if dossier != os.path.dirname(arguments[2]):
                    sortie.append("interface dans " + dossier)
                sortie.extend(ajouts)
                ajouts = []
            else:
                sortie.append(l)
        sortie.extend(ajouts)
        if i["conversions"]:
            sortie.append("")
            sortie.extend("conversion %s %s %s" % c for c in i["conversions"])
    else:
        sortie.append("service %s %s" % (nom[len("IService"):], i["guid"]))
        # The class is the migrator's choice: the interface alone until then.
        sortie.append("# The class: 'table <TXiTable> <header>' and 'rangee <position> <folder tag>', or")
        sortie.append("# 'classe propre <header>', in place of the interface alone.")
        sortie.append("interface seule")
        sortie.extend(ajouts)
        sortie.append("")
        for r, n, ps in i["methodes"]:
            sortie.append("operation %s main %s" % (n, r))
            sortie.extend(parametres_texte(p) for p in ps)
        if i["conversions"]:
            sortie.append("")
            sortie.extend("conversion %s %s %s" % c for c in i["conversions"])
        # Its rights, from the string-keyed rows of the table of the rights.
        sortie.append("")
        sortie.extend(droits(nom) or ["# no row in %s: droit <garde> ..." % DROITS])
    if imprimer:
        print("\n".join(sortie))
        return 0
    return "\n".join(sortie) + "\n"


def entete_reel(entete):
    """A header that only includes another hand header of interfaces is followed to it."""
    texte = open(entete, encoding="utf-8").read()
    if "QV_INTERFACE_SERVICE" not in texte:
        autres = [i for i in re.findall(r'^#include "([^"]+)"', texte, re.M) if "/I_Service" in i]
        if len(autres) == 1:
            return autres[0]
    return entete


def retirer_interface(entete, nom, nouveau):
    """Takes the interface's lists and getter out of the header; True when nothing else is left."""
    lignes = open(entete, encoding="utf-8").read().split("\n")
    garder = [True] * len(lignes)
    i = 0
    while i < len(lignes):
        l = lignes[i]
        debut = i
        if re.match(r"\s*#define\s+QV_(METHODES|CONVERSIONS)_" + nom + r"\(", l):
            while lignes[i].rstrip().endswith("\\"):
                i += 1
        elif re.match(r"QV_INTERFACE_SERVICE(_DERIVEE)?\(" + nom + ",", l):
            pass
        elif re.match(r"TRef<" + nom + r">\s+GetService\w+\(", l):
            while not lignes[i].rstrip().endswith(";"):
                i += 1
        else:
            i += 1
            continue
        for k in range(debut, i + 1):
            garder[k] = False
        # The comment lines just above what is taken out go with it.
        k = debut - 1
        while k >= 0 and lignes[k].startswith("//") and garder[k]:
            garder[k] = False
            k -= 1
        i += 1
    reste = [l for l, g in zip(lignes, garder) if g]
    # The list's helper macros (a name ending with '_') that nothing left uses go with it, unless
    # another file uses them.
    ailleurs = "\n".join(open(f, encoding="utf-8").read() for f in sources_arbre() if f != entete)
    while True:
        texte = "\n".join(reste)
        for i, l in enumerate(reste):
            m = re.match(r"\s*#define\s+(\w+_)[\s(]", l)
            if m and len(re.findall(r"\b%s\b" % m.group(1), texte)) == 1 and \
                    not re.search(r"\b%s\b" % m.group(1), ailleurs):
                fin = i
                while reste[fin].rstrip().endswith("\\"):
                    fin += 1
                debut = i
                while debut > 0 and reste[debut - 1].startswith("//"):
                    debut -= 1
                del reste[debut:fin + 1]
                break
        else:
            break
    # Whatever is left but comments, inclusions, the namespace and the list's class declared ahead.
    utile = [l for l in reste if l.strip() and not l.startswith("//") and not l.startswith("#include")
             and l.strip() not in ("#pragma once", "namespace qv {", "}  // namespace qv",
                                   "class TListeProxiesServicesInvocables;")]
    if not utile:
        return True, None
    return False, reste


def types_gardes(reste):
    """The names of types that what is left of a header defines."""
    texte = "\n".join(reste)
    return set(re.findall(r"^\s*using\s+(\w+)\s*=", texte, re.M)) | set(re.findall(r"QV_ENREGISTREMENT\((\w+)\)", texte)) | \
        set(re.findall(r"^\s*QV_(?:BORNES_)?ENUMERATION\((\w+)", texte, re.M)) | \
        set(re.findall(r"^\s*(?:enum(?:\s+class)?|struct)\s+(\w+)", texte, re.M))


def ecrire_reste(entete, reste, nouveau, apres):
    """The header keeps the rest and includes the written interface: after its own inclusions, or
    at its end when the interface needs the types it keeps (the interface including it first)."""
    texte = "\n".join(reste)
    inclusion = '#include "%s"' % nouveau
    if inclusion not in texte:
        if apres:
            texte = texte.rstrip("\n") + "\n\n// The interface, over the types above.\n" + inclusion + "\n"
        else:
            m = list(re.finditer(r'^#include "[^"]+"$', texte, re.M))
            position = m[-1].end() if m else texte.index("#pragma once") + len("#pragma once\n")
            texte = texte[:position] + "\n" + inclusion + texte[position:]
    texte = re.sub(r"\n{3,}", "\n\n", texte)
    open(entete, "w", encoding="utf-8").write(texte)


def sources_arbre():
    for racine, dossiers, fichiers in os.walk("."):
        dossiers[:] = [d for d in dossiers if not d.startswith("build") and not d.startswith(".")]
        for f in fichiers:
            if f.endswith((".h", ".cpp", ".inc")):
                yield os.path.join(racine, f)[2:]


def remplacer_inclusions(ancien, nouveau):
    for f in sources_arbre():
        texte = open(f, encoding="utf-8").read()
        if '#include "%s"' % ancien in texte:
            texte = texte.replace('#include "%s"' % ancien, '#include "%s"' % nouveau)
            # Once only in a file.
            premiere = texte.index('#include "%s"' % nouveau) + 1
            texte = texte[:premiere] + texte[premiere:].replace('#include "%s"\n' % nouveau, "")
            open(f, "w", encoding="utf-8").write(texte)
    publics = open("scripts/publics.txt", encoding="utf-8").read().split("\n")
    open("scripts/publics.txt", "w", encoding="utf-8").write("\n".join(l for l in publics if l != ancien))


def motifs_droits(nom):
    """The patterns of an interface's string-keyed rows that 'droits' reads, each row whole."""
    q = r'"%s"' % nom
    op = r'(?:nullptr|"\w+")'
    return [r'QV_LECTURE\(%s,\s*%s\)' % (q, op), r'QV_MODIFICATION\(%s\)' % q,
            r'QV_ADMINISTRATION\(%s,\s*%s\)' % (q, op), r'\{%s,\s*%s,\s*TypeGardeOperation::\w+\}' % (q, op),
            r'QV_DROITS\(%s,\s*%s,\s*(?:nullptr|QV_GROUPE\(\w+\)),\s*(?:nullptr|QV_PROF\([\w.]+\)),'
            r'\s*(?:nullptr|QV_PERSO\([\w.]+\))\)' % (q, op)]


def commentaire_droits(nom):
    """The comment lines just above the interface's first string-keyed row, as declaration comments."""
    texte = open(DROITS, encoding="utf-8").read()
    lignes = texte.split("\n")
    macros = macros_droits(texte)
    for i, l in enumerate(lignes):
        developpee = developper_droits(l, nom, macros)
        appel = not l.startswith("#") and developpee != l and any(re.search(x, developpee) for x in motifs_droits(nom))
        if appel:
            # Through a helper macro: the comment above its definition.
            while i > 0 and not lignes[i - 1].startswith("#define"):
                i -= 1
            i -= 1
        if appel or any(re.search(m, l) for m in motifs_droits(nom)) or \
                re.search(r'QV_DROITS\("%s",\s*(?:nullptr|"\w+"),\s*$' % nom, l):
            k = i
            while k > 0 and lignes[k - 1].strip().startswith("//"):
                k -= 1
            return ["#" + x.strip()[2:] for x in lignes[k:i]]
    return []


def retirer_droits(nom):
    """Takes the interface's string-keyed rows out of the table of the rights, by segment: a
    comment block and the rows under it, the comment going when none of its rows is left."""
    lignes = open(DROITS, encoding="utf-8").read().split("\n")
    debut = next(i for i, l in enumerate(lignes) if "CDroitsOperations = {" in l) + 1
    fin = next(i for i, l in enumerate(lignes) if "The declared services' rows" in l)
    sortie, retirees = lignes[:debut], 0
    i = debut
    while i < fin:
        j = i
        while j < fin and lignes[j].startswith("    //"):
            j += 1
        k = j
        while k < fin and lignes[k].strip() and not lignes[k].startswith("    //"):
            k += 1
        if k == i:
            sortie.append(lignes[i])
            i += 1
            continue
        corps = "\n".join(lignes[j:k])
        nouveau = corps
        for m in motifs_droits(nom):
            nouveau = re.sub(m + r",[ \t]*", "", nouveau)
        for macro, (parametre, texte) in macros_droits(corps).items():
            for appel in re.finditer(r"\b%s\(\s*(\"\w+\")\s*\),[ \t]*" % macro, corps):
                ligne = re.sub(r"\b%s\b" % parametre, appel.group(1), texte)
                if any(re.search(x, ligne) for x in motifs_droits(nom)):
                    nouveau = nouveau.replace(appel.group(0), "", 1)
            if not re.search(r"\b%s\(\s*\"" % macro, nouveau):
                # The macro no row uses now goes with its #undef.
                nouveau = re.sub(r"^#define %s\((?:.*\\\n)*.*\n?" % macro, "", nouveau, flags=re.M)
                nouveau = re.sub(r"^#undef %s$\n?" % macro, "", nouveau, flags=re.M)
        if nouveau == corps:
            sortie.extend(lignes[i:k])
        else:
            reste = [l.rstrip() for l in nouveau.split("\n") if l.strip()]
            retirees += 1
            if reste:
                sortie.extend(lignes[i:j] + reste)
            elif sortie and not sortie[-1].strip() and k < len(lignes) and not lignes[k].strip():
                k += 1
        i = k
    sortie.extend(lignes[fin:])
    open(DROITS, "w", encoding="utf-8").write("\n".join(sortie))
    return retirees


def getters_main(nom):
    """The hand-written definitions of the interface's getter: [(file, line, optional)]."""
    resultat = []
    for f in sources_arbre():
        if not f.endswith(".cpp") or not f.startswith("school/"):
            continue
        for n, l in enumerate(open(f, encoding="utf-8").read().split("\n")):
            m = re.match(r"QV_DEFINIR_GETTER_SERVICE(_OPTIONNEL)?\(%s,\s*\w+\)\s*$" % nom, l)
            if m:
                resultat.append((f, n, bool(m.group(1))))
    return resultat


def entete_interface(nom):
    """The header that declares an interface: a hand-written one, or the one a declaration writes."""
    for f in sources_arbre():
        if f.endswith(".h") and re.search(r"^QV_INTERFACE_SERVICE(_DERIVEE)?\(%s," % nom, open(f, encoding="utf-8").read(), re.M):
            return f
    for racine, _, fichiers in os.walk("school"):
        for f in fichiers:
            if f.endswith(".service"):
                texte = open(os.path.join(racine, f), encoding="utf-8").read()
                if re.search(r"^service %s\s" % nom[len("IService"):], texte, re.M):
                    dans = re.search(r"^\s*interface dans (\S+)", texte, re.M)
                    return (dans.group(1) if dans else racine) + "/" + f[:-len(".service")] + ".interface.h"
    return None


def migrer_entete(generateur, entete, noms):
    """The interfaces of a hand-written header that no declaration names: each written by a
    declaration of its own beside the header, the interface alone, its class staying by hand."""
    dossier = os.path.dirname(entete)
    mauvais = 0
    ecrites = {}
    toutes = interfaces(entete)
    commentaire = []
    for l in open(entete, encoding="utf-8").read().split("\n"):
        if not l.startswith("//"):
            break
        commentaire.append("#" + l[2:])
    for nom in (noms or list(toutes)):
        stem = "Service" + nom[len("IService"):]
        d = os.path.join(dossier, stem + ".service")
        nouveau = dossier + "/" + stem + ".interface.h"
        if os.path.exists(d):
            print("%s: left, %s exists" % (nom, d))
            mauvais += 1
            continue
        droits_nom = droits(nom)
        if not droits_nom:
            print("%s: left, no row in %s" % (nom, DROITS))
            mauvais += 1
            continue
        getters = getters_main(nom)
        # An interface that no code gets by a getter is written without one.
        sans_getter = not getters and not any(
            re.search(r"\bGetService%s\b" % nom[len("IService"):], open(f, encoding="utf-8").read())
            for f in sources_arbre() if f.endswith((".h", ".cpp")))
        if len(getters) != 1 and not sans_getter:
            print("%s: left, its getter is %s" % (nom, "written by hand" if not getters else "defined twice"))
            mauvais += 1
            continue
        i = interfaces(entete)[nom]
        texte = declaration([entete, nom], imprimer=False)
        if i["parent"]:
            texte = re.sub(r"^derive %s .*$" % i["parent"], "derive %s %s" % (i["parent"], ecrites.get(i["parent"]) or
                           entete_interface(i["parent"]) or "?"), texte, flags=re.M)
        if re.search(r"^(derive|utilise) .*\?$", texte, re.M):
            print("%s: left, a header unknown: %s" % (nom, re.search(r"^(derive|utilise) .*\?$", texte, re.M).group(0)))
            mauvais += 1
            continue
        # The class's comment: the header's, said of the interface alone.
        propre = (commentaire if len(toutes) == 1 else []) + \
            ["# The interface alone: the class that implements it is written by hand."]
        texte = re.sub(r"^# The class: .*\n# 'classe propre .*\n", "\n".join(propre) + "\n", texte, flags=re.M)
        if sans_getter:
            texte = texte.replace("interface seule\n", "interface seule\ngetter aucun\n", 1)
        elif getters[0][2]:
            texte = texte.replace("interface seule\n", "interface seule\ngetter optionnel\n", 1)
        texte = texte.replace("\n" + droits_nom[0] + "\n", "\n" + "".join(l + "\n" for l in commentaire_droits(nom)) + droits_nom[0] + "\n", 1)
        vide, reste = retirer_interface(entete, nom, nouveau)
        types = " ".join(t for _, _, ps in i["methodes"] for _, t, _ in ps) + " " + " ".join(r for r, _, _ in i["methodes"])
        apres = not vide and any(re.search(r"\b%s\b" % t, types) for t in types_gardes(reste))
        if apres:
            texte = texte.replace("interface seule\n", "interface seule\ninclut %s\n" % entete, 1)
        with tempfile.TemporaryDirectory() as t:
            essai = os.path.join(t, stem + ".service")
            open(essai, "w", encoding="utf-8").write(texte)
            r = subprocess.run([generateur, essai, d, "--service", t, dossier + "/" + stem,
                                "school/services/core/ServicesBaseScolaire.h"], capture_output=True, text=True)
            if r.returncode:
                print("%s: left: %s" % (nom, r.stderr.strip()))
                mauvais += 1
                continue
            ecrite = interfaces(os.path.join(t, stem + ".interface.h")).get(nom)
        fautes = differences(i, ecrite)
        if fautes:
            print("%s: left, differs: %s" % (nom, "; ".join(fautes)))
            mauvais += 1
            continue
        open(d, "w", encoding="utf-8").write(texte)
        ecrites[nom] = nouveau
        if getters:
            f, n, _ = getters[0]
            lignes = open(f, encoding="utf-8").read().split("\n")
            del lignes[n]
            open(f, "w", encoding="utf-8").write("\n".join(lignes))
        lignes_droits = retirer_droits(nom)
        if not vide:
            ecrire_reste(entete, reste, nouveau, apres)
            print("%s: identical (%d methods, %d conversions), %s keeps the rest, %d rights segments" %
                  (nom, len(ecrite["methodes"]), len(ecrite["conversions"]), entete, lignes_droits))
        else:
            # Its includers include every interface the header held, now written.
            autres = [x for x in re.findall(r'^#include "([^"]+\.interface\.h)"', open(entete, encoding="utf-8").read(), re.M)]
            os.remove(entete)
            remplacer_inclusions(entete, nouveau)
            for x in autres:
                if x != nouveau:
                    ajouter_inclusion_apres(nouveau, x)
            print("%s: identical (%d methods, %d conversions), %s deleted, %d rights segments" %
                  (nom, len(ecrite["methodes"]), len(ecrite["conversions"]), entete, lignes_droits))
    return mauvais


def ajouter_inclusion_apres(present, ajout):
    """Where a source includes 'present', it includes 'ajout' too, just before it."""
    for f in sources_arbre():
        texte = open(f, encoding="utf-8").read()
        if '#include "%s"' % present in texte and '#include "%s"' % ajout not in texte:
            texte = texte.replace('#include "%s"' % present, '#include "%s"\n#include "%s"' % (ajout, present), 1)
            open(f, "w", encoding="utf-8").write(texte)


def completer_classe_propre(texte, interface, classe):
    """The declaration of a class written by hand with every operation of its interface (those it
    lacks declared of kind main, each before the next declared one, with the comment above its
    declaration in the class), and the class's header without those declarations."""
    lignes = texte.rstrip("\n").split("\n")
    declarees = [l.split()[1] for l in lignes if l.startswith("operation ")]
    source = open(classe, encoding="utf-8").read()
    manquantes = [x for x in interface["methodes"] if x[1] not in declarees]
    blocs = {}
    for r, n, ps in manquantes:
        m = re.search(r"((?:^[ \t]*//.*\n)*)^[ \t]+(?:virtual\s+)?[\w:<>, ]+?[\s&*]%s\([^;{}]*\)\s*override;[ \t]*\n" % n, source, re.M)
        if not m:
            return None, "%s: no declaration of %s in the class" % (classe, n)
        commentaire = ["#" + c.strip()[2:] for c in m.group(1).split("\n") if c.strip()]
        source = source[:m.start()] + source[m.end():]
        blocs[n] = commentaire + ["operation %s main %s" % (n, r)] + [parametres_texte(p) for p in ps]
    # Each missing block before the next declared operation (and the comment lines above it).
    ordre = [x[1] for x in interface["methodes"]]
    position = {n: i for i, n in enumerate(ordre)}
    if any(n not in position for n in declarees):
        return None, "a declared operation the interface lacks"
    sortie = list(lignes)
    for r, n, ps in reversed(manquantes):
        suivante = next((x for x in ordre[position[n] + 1:] if x in declarees), None)
        if suivante is None:
            dernier = max(i for i, l in enumerate(sortie) if l.startswith("operation "))
            while dernier + 1 < len(sortie) and (sortie[dernier + 1].startswith((" ", "\t", "nomme "))):
                dernier += 1
            sortie[dernier + 1:dernier + 1] = blocs[n]
            declarees.append(n)
        else:
            i = next(i for i, l in enumerate(sortie) if l.startswith("operation %s " % suivante))
            while i > 0 and sortie[i - 1].startswith("#"):
                i -= 1
            sortie[i:i] = blocs[n]
        declarees.append(n)
    # The class's blank lines left doubled by what went out.
    source = re.sub(r"\n{3,}", "\n\n", source)
    return "\n".join(sortie) + "\n", source


def migrer(arguments):
    generateur, declarations = arguments[0], arguments[1:]
    mauvais = 0
    for d in declarations:
        if d.endswith(".h") or ".h:" in d:
            entete, _, noms = d.partition(":")
            mauvais += migrer_entete(generateur, entete, [n for n in noms.split(",") if n])
            continue
        texte = open(d, encoding="utf-8").read()
        m = re.search(r"^\s*interface\s+(\S+)\s*$", texte, re.M)
        nom = "IService" + re.search(r"^service\s+(\w+)", texte, re.M).group(1)
        if not m or m.group(1) in ("seule",):
            print("%s: names no hand-written interface" % d)
            continue
        entete = entete_reel(m.group(1))
        nouvelle = declaration([entete, nom, d], imprimer=False)
        classe = re.search(r"^\s*classe propre\s+(\S+)", texte, re.M)
        retraits_classe = None
        if classe:
            # A class written by hand: the interface's operations the declaration lacks are
            # declared, of kind main, and their declarations leave the class.
            nouvelle, retraits_classe = completer_classe_propre(nouvelle, interfaces(entete)[nom], classe.group(1))
            if nouvelle is None:
                print("%s: left: %s" % (d, retraits_classe))
                mauvais += 1
                continue
        stem = os.path.basename(d)[:-len(".service")]
        nouveau = os.path.dirname(entete) + "/" + stem + ".interface.h"
        vide, reste = retirer_interface(entete, nom, nouveau)
        # The interface over types that the hand header keeps includes it.
        types = " ".join(t for _, _, ps in interfaces(entete)[nom]["methodes"] for _, t, _ in ps) + " " + \
            " ".join(r for r, _, _ in interfaces(entete)[nom]["methodes"])
        apres = not vide and any(re.search(r"\b%s\b" % t, types) for t in types_gardes(reste))
        if apres:
            nouvelle = re.sub(r"^(interface dans .*)$", "\\1\ninclut " + entete, nouvelle, count=1, flags=re.M)
            if "inclut " + entete not in nouvelle:
                nouvelle = re.sub(r"^(service .*)$", "\\1\ninclut " + entete, nouvelle, count=1, flags=re.M)
        dossier_decl = os.path.dirname(d)
        dossier_interface = os.path.dirname(entete)
        with tempfile.TemporaryDirectory() as t:
            essai = os.path.join(t, stem + ".service")
            open(essai, "w", encoding="utf-8").write(nouvelle)
            if dossier_interface != dossier_decl:
                commande = [generateur, essai, d, "--interface", t, dossier_interface + "/" + stem]
            else:
                commande = [generateur, essai, d, "--service", t, dossier_decl + "/" + stem,
                            "school/services/core/ServicesBaseScolaire.h"]
            r = subprocess.run(commande, capture_output=True, text=True)
            if r.returncode:
                print("%s: left: %s" % (d, r.stderr.strip()))
                mauvais += 1
                continue
            ecrite = interfaces(os.path.join(t, stem + ".interface.h")).get(nom)
        fautes = differences(interfaces(entete)[nom], ecrite)
        if fautes:
            print("%s: left, %s differs: %s" % (d, nom, "; ".join(fautes)))
            mauvais += 1
            continue
        open(d, "w", encoding="utf-8").write(nouvelle)
        if retraits_classe is not None:
            open(classe.group(1), "w", encoding="utf-8").write(retraits_classe)
        if not vide:
            ecrire_reste(entete, reste, nouveau, apres)
        else:
            os.remove(entete)
            remplacer_inclusions(entete, nouveau)
            if m.group(1) != entete:
                os.remove(m.group(1))
                remplacer_inclusions(m.group(1), nouveau)
        print("%s: %s identical (%d methods, %d conversions), %s" %
              (d, nom, len(ecrite["methodes"]), len(ecrite["conversions"]),
               entete + " deleted" if vide else entete + " keeps the rest"))
    return 1 if mauvais else 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "comparer":
        sys.exit(comparer(sys.argv[2:]))
    if len(sys.argv) >= 4 and sys.argv[1] == "migrer":
        sys.exit(migrer(sys.argv[2:]))
    if len(sys.argv) >= 4 and sys.argv[1] == "declaration":
        sys.exit(declaration(sys.argv[2:]))
    sys.exit(__doc__)
