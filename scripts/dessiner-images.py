#!/usr/bin/env python3
"""Draws the program's own pictures (ui/widgets/images/*.png), compiled in by Qt's resource compiler.

Every picture is drawn here, in the shades of the colour set "Olive" (the reference set that the
skin recolours from), magenta (255, 0, 255) being the transparent colour. The buttons' pictures
are strips of six 18 x 18 images, one per state of the flat picture button: up, disabled,
pressed, down, hot, down and hot; they sit on the title bands' dark shade, so the glyph is white
when up (white is never recoloured). The lists' pictures are single 16 x 16 images.

Four pictures are drawn in their own colours: the message boxes' title icons (18 x 18, a disc in
a deep shade of their title's colour with a white sign), the endless gauge's element (12 x 12, a
rounded square in one dominant shade with a lighter highlight, which the gauge recolours) and the
wait window's logo (48 x 48, an hourglass on the light shade, shown stretched, so without
transparent colour).

    python3 scripts/dessiner-images.py      # writes ui/widgets/images/ and images.qrc
"""
import os
import struct
import zlib

OLIVE = dict(light=0xFEFFE5, legere=0xF1F2C2, claire=0xD6D98D, moyen1=0xC9CC66, moyen2=0xAFB33E,
             foncee=0x898C1C, sombre=0x63660A)
MAGENTA = 0xFF00FF
BLANC = 0xFFFFFF

# Glyphs, 12 x 12, '#' drawn.
GLYPHES = {
    "croix": ["#.........#.", ".#.......#..", "..#.....#...", "...#...#....", "....#.#.....", ".....#......",
              "....#.#.....", "...#...#....", "..#.....#...", ".#.......#..", "#.........#.", "............"],
    "fiche": ["..#######...", "..#.....##..", "..#.....#.#.", "..#.###.####", "..#........#", "..#.#####..#",
              "..#........#", "..#.#####..#", "..#........#", "..#.####...#", "..#........#", "..##########"],
    "outils": ["........###.", ".......#..#.", "......#..#..", ".....#..#...", "....#..#....", "...#..#.....",
               "..##.#......", ".#..#.......", "#..#........", "#.#.........", ".#..........", "............"],
    "photo": ["............", "...####.....", "############", "#..........#", "#...####...#", "#..#....#..#",
              "#..#....#..#", "#..#....#..#", "#...####...#", "#..........#", "############", "............"],
    "contact": ["....####....", "...#....#...", "...#....#...", "...#....#...", "....####....", "............",
                "..########..", ".#........#.", "#..........#", "#..........#", "############", "............"],
    "punaise": ["...######...", "....#..#....", "....#..#....", "....#..#....", "...#....#...", "..########..",
                ".....##.....", ".....##.....", ".....##.....", ".....##.....", ".....#......", "............"],
    "assistant": [".....##.....", "....#..#....", "...#....#...", "..#..##..#..", "..#..##..#..", "...#....#...",
                  "....#..#....", ".....##.....", ".....##.....", "....####....", "...######...", "............"],
    "pleinecran": ["####....####", "##........##", "#.#......#.#", "#..#....#..#", "............", "............",
                   "............", "............", "#..#....#..#", "#.#......#.#", "##........##", "####....####"],
    "maximiser": ["############", "############", "#..........#", "#..........#", "#..........#", "#..........#",
                  "#..........#", "#..........#", "#..........#", "#..........#", "#..........#", "############"],
    "personnalise": ["...#########", "...#########", "...#.......#", "#########..#", "#########..#", "#.......#..#",
                     "#.......#..#", "#.......####", "#.......#...", "#.......#...", "#.......#...", "#########..."],
    "plus": ["............", ".....##.....", ".....##.....", ".....##.....", ".....##.....", ".##########.",
             ".##########.", ".....##.....", ".....##.....", ".....##.....", ".....##.....", "............"],
    "moins": ["............"] * 5 + [".##########.", ".##########."] + ["............"] * 5,
    "vide": ["############", "#..........#"] + ["#..........#"] * 8 + ["#..........#", "############"],
    "points": ["............"] * 8 + [".##..##..##.", ".##..##..##."] + ["............"] * 2,
    "haut": ["............", ".....##.....", "....####....", "...######...", "..########..", ".##########.",
             ".....##.....", ".....##.....", ".....##.....", ".....##.....", ".....##.....", "............"],
    "bas": ["............", ".....##.....", ".....##.....", ".....##.....", ".....##.....", ".....##.....",
            ".##########.", "..########..", "...######...", "....####....", ".....##.....", "............"],
    "crayon": [".........##.", "........#..#", ".......#..#.", "......#..#..", ".....#..#...", "....#..#....",
               "...#..#.....", "..#..#......", ".#..#.......", ".###........", ".##.........", "............"],
    "deployer": ["............", "..#.........", "..##........", "..###.......", "..####......", "..#####.....",
                 "..####......", "..###.......", "..##........", "..#.........", "............", "............"],
    "ouvert": ["............", "............", "............", ".#########..", "..#######...", "...#####....",
               "....###.....", ".....#......", "............", "............", "............", "............"],
    "tri": [".....#......", "....###.....", "...#####....", "............", "............", "............",
            "............", "............", "...#####....", "....###.....", ".....#......", "............"],
    "liste": ["############", "#..........#", "#.########.#", "#..........#", "#.########.#", "#..........#",
              "#.########.#", "#..........#", "#.########.#", "#..........#", "############", "............"],
    "parametres": ["....####....", "..##....##..", ".#..####..#.", ".#.#....#.#.", "#.#......#.#", "#.#......#.#",
                   "#.#......#.#", "#.#......#.#", ".#.#....#.#.", ".#..####..#.", "..##....##..", "....####...."],
    "multi": ["####........", "#..#........", "####.#######", "............", "####........", "#..#........",
              "####.#######", "............", "####........", "#..#........", "####.#######", "............"],
    "famille": ["..##....##..", ".#..#..#..#.", ".#..#..#..#.", "..##....##..", "............", ".####..####.",
                "#....##....#", "#....##....#", "#....##....#", "############", "............", "............"],
    "creationdroite": ["............", ".........#..", "........##..", ".......###..", "......####..", ".....#####..",
                       "......####..", ".......###..", "........##..", ".........#..", "............", "............"],
    "agrandir": ["############", "#..........#", "#.######...#", "#.#....#...#", "#.#....#...#", "#.######...#",
                 "#.......##.#", "#......#.#.#", "#.....#..#.#", "#.....####.#", "#..........#", "############"],
    "coche": ["............", "..........#.", ".........##.", "........##..", ".......##...", "#.....##....",
              "##...##.....", ".##.##......", "..###.......", "...#........", "............", "............"],
    "clef": ["............", ".###........", "#...#.......", "#...#######.", "#...#...#.#.", ".###....#.#.",
             "............", "............", "............", "............", "............", "............"],
    "poubelle": ["....####....", "############", ".#........#.", ".#.#.##.#.#.", ".#.#.##.#.#.", ".#.#.##.#.#.",
                 ".#.#.##.#.#.", ".#.#.##.#.#.", ".#.#.##.#.#.", ".#........#.", "..########..", "............"],
}


def page(horizontal, parts, orientation):
    """A sheet with its pages' division: parts count, split horizontally or vertically."""
    rows = []
    for y in range(12):
        line = ""
        for x in range(12):
            inside = (1 <= x <= 10) if orientation == "portrait" else True
            border = x in (1, 10) if orientation == "portrait" else x in (0, 11)
            edge = y in (0, 11) if orientation == "portrait" else y in (2, 9)
            if orientation == "paysage" and not 2 <= y <= 9:
                line += "."
                continue
            c = "#" if (border or edge) and inside else "."
            line += c
        rows.append(list(line))
    x0, x1 = (1, 10) if orientation == "portrait" else (0, 11)
    y0, y1 = (0, 11) if orientation == "portrait" else (2, 9)
    cols, lines = {1: (1, 1), 2: (2, 1), 3: (3, 1), 4: (2, 2), 6: (3, 2)}[parts]
    if not horizontal:
        cols, lines = lines, cols
    for i in range(1, cols):
        x = x0 + (x1 - x0) * i // cols
        for y in range(y0, y1 + 1):
            rows[y][x] = "#"
    for j in range(1, lines):
        y = y0 + (y1 - y0) * j // lines
        for x in range(x0, x1 + 1):
            rows[y][x] = "#"
    return ["".join(r) for r in rows]


def png(largeur, hauteur, pixels):
    brut = b"".join(b"\0" + b"".join(struct.pack(">BBB", (p >> 16) & 255, (p >> 8) & 255, p & 255)
                                     for p in pixels[y * largeur:(y + 1) * largeur]) for y in range(hauteur))

    def bloc(genre, donnees):
        return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0))
            + bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))


def bande(glyphe):
    """Six 18 x 18 states side by side."""
    taille = 18
    etats = [  # background, glyph, frame
        (MAGENTA, BLANC, None),
        (MAGENTA, OLIVE["claire"], None),
        (OLIVE["sombre"], BLANC, OLIVE["light"]),
        (OLIVE["moyen2"], BLANC, OLIVE["sombre"]),
        (OLIVE["moyen1"], OLIVE["sombre"], OLIVE["foncee"]),
        (OLIVE["moyen2"], OLIVE["light"], OLIVE["light"]),
    ]
    largeur = taille * 6
    pixels = [MAGENTA] * (largeur * taille)
    for i, (fond, trait, cadre) in enumerate(etats):
        for y in range(taille):
            for x in range(taille):
                couleur = fond
                if cadre is not None and (x in (0, taille - 1) or y in (0, taille - 1)):
                    couleur = cadre
                gx, gy = x - 3, y - 3
                if 0 <= gx < 12 and 0 <= gy < 12 and glyphe[gy][gx] == "#":
                    couleur = trait
                pixels[y * largeur + i * taille + x] = couleur
    return largeur, taille, pixels


def simple(glyphe):
    taille = 16
    pixels = [MAGENTA] * (taille * taille)
    for y in range(taille):
        for x in range(taille):
            gx, gy = x - 2, y - 2
            if 0 <= gx < 12 and 0 <= gy < 12 and glyphe[gy][gx] == "#":
                pixels[y * taille + x] = OLIVE["foncee"]
    return taille, taille, pixels


def coche(glyphe, couleur, cadre):
    """A tick cell's picture: the glyph in that colour, framed in the dark shade when asked."""
    taille = 16
    largeur, hauteur, pixels = simple(glyphe)
    pixels = [couleur if p == OLIVE["foncee"] else p for p in pixels]
    if cadre:
        for i in range(1, 15):
            for x, y in ((i, 1), (i, 14), (1, i), (14, i)):
                pixels[y * taille + x] = OLIVE["foncee"]
    return largeur, hauteur, pixels


# The tick pictures of the selection lists (green: the set's middle shade, grey: never recoloured).
COCHES = {
    "COCHEVERTE": ("coche", OLIVE["moyen2"], False), "CocheGrise": ("coche", 0x808080, False),
    "COCHEVERTEAVECCADRE": ("coche", OLIVE["moyen2"], True), "CocheGriseAvecCadre": ("coche", 0x808080, True),
    "CocheVideAvecCadre": ("vide_coche", MAGENTA, True),
    # The student-match screen's yes and no.
    "CorrespondanceOui": ("coche", OLIVE["moyen2"], False), "CorrespondanceNon": ("croix", 0xA33A3A, False),
}
GLYPHES["vide_coche"] = ["." * 12] * 12

BOUTONS = {
    "CroixPourFermetureFenetre": "croix", "MonsieurFiche": "fiche", "OutilsPourBandeauTitre": "outils",
    "PhotoPourBandeauTitre": "photo", "ContactPourBandeauTitre": "contact", "PunaisePourBandeauTitre": "punaise",
    "AssistantSaisieAppreciation": "assistant", "PleinEcranPourBandeauTitre": "pleinecran",
    "FenetreTailleMaximiser": "maximiser", "FenetreTaillePersonnalisee": "personnalise",
}
LISTES = {
    "+AjoutItem": "plus", "+RetraitItem": "moins", "BtnVide": "vide", "Btn3Points": "points",
    "ModifEnMultiSelection": "multi", "FlecheVersLeHautPourListe": "haut", "FlecheVersLeBasPourListe": "bas",
    "crayon": "crayon", "DeployerDetailLigne": "deployer", "TriCurseur": "tri", "SystemeListe": "liste",
    "SystemeParametres": "parametres", "AgrandissementFicheCours": "agrandir", "DeployerPourListe": "ouvert",
    "choixFamille": "famille", "DeployerDetailLigneOuvert": "ouvert", "DeployerDetailLigneFerme": "deployer",
    "CREATIONGAUCHE": "deployer", "CREATIONDROITE": "creationdroite", "CREATIONPLUS": "plus",
}


def bande_liste(glyphe, teinte=None):
    """The skinned list's buttons: six 15 x 15 states side by side, the glyph in the dark shade
    (a level: a square of its shade), framed when pressed, down or hot."""
    taille = 15
    etats = [  # background, glyph, frame
        (MAGENTA, OLIVE["foncee"], None), (MAGENTA, OLIVE["claire"], None),
        (OLIVE["claire"], OLIVE["sombre"], OLIVE["sombre"]), (OLIVE["legere"], OLIVE["sombre"], OLIVE["foncee"]),
        (OLIVE["light"], OLIVE["foncee"], OLIVE["foncee"]), (OLIVE["legere"], OLIVE["sombre"], OLIVE["sombre"]),
    ]
    largeur = taille * 6
    pixels = [MAGENTA] * (largeur * taille)
    for i, (fond, trait, cadre) in enumerate(etats):
        for y in range(taille):
            for x in range(taille):
                couleur = fond
                if cadre is not None and (x in (0, taille - 1) or y in (0, taille - 1)):
                    couleur = cadre
                elif teinte is not None and 3 <= x <= 11 and 3 <= y <= 11:
                    couleur = OLIVE["sombre"] if x in (3, 11) or y in (3, 11) else teinte
                elif teinte is None and 1 <= x <= 12 and 1 <= y <= 12 and glyphe[y - 1][x - 1] == "#":
                    couleur = trait
                pixels[y * largeur + i * taille + x] = couleur
    return largeur, taille, pixels


BANDES_LISTE = {
    "ClefPourListe": ("clef", None), "CrayonPourListe": ("crayon", None), "PoubellePourListe": ("poubelle", None),
    "BtnListeVide": ("vide", None), "CumulLight": ("vide", OLIVE["light"]), "CumulClair": ("vide", OLIVE["claire"]),
    "CumulMoyen": ("vide", OLIVE["moyen2"]), "CumulFonce": ("vide", OLIVE["foncee"]),
    "CumulSombre": ("vide", OLIVE["sombre"]), "CumulSans": ("croix", None),
}
for orientation, prefixe in (("portrait", "Impportrait"), ("paysage", "ImpPaysage")):
    for parts in (1, 2, 3, 4, 6):
        for sens in (("",) if parts in (1, 4) else ("Horizontal", "Vertical")):
            GLYPHES[f"{prefixe}{parts}{sens}"] = page(sens != "Vertical", parts, orientation)
            LISTES[f"{prefixe}{parts}KRT{sens}"] = f"{prefixe}{parts}{sens}"


# Signs of the title icons, 8 x 12, '#' drawn.
SIGNES = {
    "information": ["...##...", "...##...", "........", "..###...", "...##...", "...##...", "...##...",
                    "...##...", "...##...", "...##...", "..####..", "........"],
    "question": ["..####..", ".##..##.", ".##..##.", ".....##.", "....##..", "...##...", "...##...",
                 "...##...", "........", "...##...", "...##...", "........"],
}


def icone(signe, disque):
    """18 x 18: a disc of radius 8 in the deep shade, the sign in white at its centre."""
    taille = 18
    pixels = [MAGENTA] * (taille * taille)
    for y in range(taille):
        for x in range(taille):
            if (x - 8.5) ** 2 + (y - 8.5) ** 2 <= 8.2 ** 2:
                pixels[y * taille + x] = disque
            gx, gy = x - 5, y - 3
            if 0 <= gx < 8 and 0 <= gy < 12 and SIGNES[signe][gy][gx] == "#":
                pixels[y * taille + x] = BLANC
    return taille, taille, pixels


def element_jauge():
    """12 x 12, the track of the wait window's gauge: a square with cut corners in the dark shade, a
    lighter streak along its top."""
    taille = 12
    pixels = [MAGENTA] * (taille * taille)
    for y in range(taille):
        for x in range(taille):
            coin = min(x, taille - 1 - x) + min(y, taille - 1 - y)
            if coin < 2:
                continue
            pixels[y * taille + x] = OLIVE["claire"] if y in (2, 3) and 3 <= x <= 8 else OLIVE["foncee"]
    return taille, taille, pixels


def logo():
    """48 x 48: on the light shade inside a dark border, an hourglass whose sand runs down."""
    taille = 48
    pixels = [OLIVE["light"]] * (taille * taille)
    for y in range(taille):
        for x in range(taille):
            if x in (0, 1, taille - 2, taille - 1) or y in (0, 1, taille - 2, taille - 1):
                pixels[y * taille + x] = OLIVE["foncee"]
                continue
            if 7 <= y <= 9 or 38 <= y <= 40:  # the two plates
                if 10 <= x <= 37:
                    pixels[y * taille + x] = OLIVE["sombre"]
                continue
            if not 10 <= y <= 37:
                continue
            # The glass narrows from 11 pixels each side of the middle to 1 at the waist (y 23.5).
            demi = 1 + 10 * abs(y - 23.5) / 13.5
            d = abs(x - 23.5)
            if demi - 1.5 <= d <= demi:
                pixels[y * taille + x] = OLIVE["sombre"]
            elif d < demi - 1.5:
                haut = y < 23.5
                sable = (haut and y >= 17) or (not haut and y >= 30) or (not haut and d < 1.5)
                if sable:
                    pixels[y * taille + x] = OLIVE["moyen2"]
    return taille, taille, pixels


PROPRES = {
    "MessageInformationIcone": icone("information", 0x2E7D32),
    "MessageConfirmationIcone": icone("question", 0xA33A3A),
    "ImageJaugeInfinie": element_jauge(),
    "LogoQuorvaleFairePatienter": logo(),
}

racine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "widgets", "images")
os.makedirs(racine, exist_ok=True)
noms = []
for nom, glyphe in BOUTONS.items():
    with open(os.path.join(racine, nom + ".png"), "wb") as f:
        f.write(png(*bande(GLYPHES[glyphe])))
    noms.append(nom)
for nom, glyphe in LISTES.items():
    with open(os.path.join(racine, nom + ".png"), "wb") as f:
        f.write(png(*simple(GLYPHES[glyphe])))
    noms.append(nom)
for nom, (glyphe, teinte) in BANDES_LISTE.items():
    with open(os.path.join(racine, nom + ".png"), "wb") as f:
        f.write(png(*bande_liste(GLYPHES[glyphe], teinte)))
    noms.append(nom)
for nom, (glyphe, couleur, cadre) in COCHES.items():
    with open(os.path.join(racine, nom + ".png"), "wb") as f:
        f.write(png(*coche(GLYPHES[glyphe], couleur, cadre)))
    noms.append(nom)
for nom, image in PROPRES.items():
    with open(os.path.join(racine, nom + ".png"), "wb") as f:
        f.write(png(*image))
    noms.append(nom)
with open(os.path.join(racine, "..", "images.qrc"), "w") as f:
    f.write("<!DOCTYPE RCC>\n<!-- Written by scripts/dessiner-images.py. -->\n<RCC version=\"1.0\">\n"
            "  <qresource prefix=\"/images\">\n")
    for nom in sorted(noms):
        f.write(f"    <file alias=\"{nom}.png\">images/{nom}.png</file>\n")
    f.write("  </qresource>\n</RCC>\n")
