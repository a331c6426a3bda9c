#!/usr/bin/env python3
"""Opens request logs in headless Chromium and checks what their page shows.

Usage: journal_navigateur.py <log written by the server> <work folder>. The server's log gives
the page (everything up to its "<SCRIPT>" line); the cases below write their own logs with it
into the work folder, as ".html" files (a file opened from disk is shown by its extension). Prints, one per line:
  SERVEUR <notice or ->                    the server's log: the notice of ignored lines
  LIGNE <value>|<value>|...                one per row of the server's log, its ten values
  CAS <name> OK | CAS <name> ECHEC <why>   one per case of the table
  FIN                                      when every case ran
Chromedriver and the browser are always shut down.
"""
import os
import sys
import traceback

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pilote_chromium import pilote_chromium  # noqa: E402

PIED = "</SCRIPT>\r\n</BODY>\r\n</HTML>\r\n"
BLANC, GRIS = "#FFFFFF", "#F3F3F3"

LIGNES_JS = """return Array.prototype.map.call(
    document.querySelectorAll('#TableauEvenements > tbody > tr.evenement'), function (tr) {
      var c = Array.prototype.filter.call(tr.children, function (e) { return e.tagName == 'TD'; });
      return {fond: tr.getAttribute('bgcolor'),
              marques: Array.prototype.map.call(c[0].querySelectorAll('td'), function (t) { return t.getAttribute('bgcolor'); }),
              valeurs: c.slice(1).map(function (e) { return e.textContent.replace(/\\u00a0/g, ''); })};
    });"""


def ligne(heure, ip="10.0.0.1 (#1)", statut="200", session="", requete="\\\\a", message=""):
    valeurs = [heure, ip, "GET", requete, statut, session, "", "", message, ""]
    return "AjouterEvenement (" + ", ".join('"' + v + '"' for v in valeurs) + ");"


class Page:
    def __init__(self, pilote, dossier, entete):
        self.pilote, self.dossier, self.entete, self.numero = pilote, dossier, entete, 0

    def ouvrir_fichier(self, chemin):
        self.pilote.get("file://" + chemin)
        self.pilote.find_element(By.ID, "TableauEvenements")

    def ouvrir(self, lignes, pied=PIED):
        self.numero += 1
        chemin = os.path.join(self.dossier, f"cas{self.numero}.html")
        with open(chemin, "wb") as f:
            f.write((self.entete + "".join(l + "\r\n" for l in lignes) + pied).encode("utf-8"))
        self.ouvrir_fichier(chemin)

    def script(self, texte):
        return self.pilote.execute_script(texte)

    def saisir(self, **champs):
        for nom, valeur in champs.items():
            e = self.pilote.find_element(By.ID, nom)
            e.clear()
            if valeur:
                e.send_keys(valeur)

    def masquer(self, coche):
        if self.pilote.find_element(By.ID, "Masquer").is_selected() != coche:
            self.pilote.find_element(By.ID, "Masquer").click()

    def trier(self, numero):
        Select(self.pilote.find_element(By.ID, "Trier")).select_by_index(numero)

    def valider(self):
        self.pilote.find_element(By.ID, "Valider").click()

    def lignes(self):
        return self.script(LIGNES_JS)

    def valeurs(self, colonne):
        return [l["valeurs"][colonne] for l in self.lignes()]

    def avis(self):
        return self.script("var e = document.getElementById('LignesIgnorees'); return e ? e.textContent : '-';")


def egal(obtenu, attendu, quoi=""):
    if obtenu != attendu:
        raise AssertionError(f"{quoi}: {obtenu!r} au lieu de {attendu!r}")


def cas_journal_vide(p):
    p.ouvrir([])
    titres = p.script("return Array.prototype.map.call(document.querySelectorAll("
                      "'#TableauEvenements > tbody > tr:first-child > td'), function (e) { return e.textContent; });")
    egal(titres, ["\u00a0", "Heure", "IP", "Méthode", "Requête", "Statut", "Session", "Système", "Navigateur",
                  "Message", "XForwaded-For"], "titres")
    egal(p.script("return document.querySelectorAll('#TableauEvenements tr').length"), 1, "rangées")
    formulaire = p.script("return Array.prototype.map.call(document.querySelectorAll('#Requete input, #Requete select'),"
                          " function (e) { return e.id; });")
    egal(formulaire, ["NumeroConnexion0", "IP0", "Statut0", "HeureDeb", "MinuteDeb", "HeureFin", "MinuteFin", "Trier",
                      "NumeroConnexion1", "IP1", "Statut1", "NumeroConnexion2", "IP2", "Statut2", "NumeroConnexion3",
                      "IP3", "Statut3", "Masquer", "Exporter", "Valider"], "formulaire")
    egal(p.script("return Array.prototype.map.call(document.querySelectorAll('#Requete tr:first-child > td'),"
                  " function (e) { return e.textContent; });"),
         ["\u00a0", "Session", "IP", "Statut", "Heure de début", "Heure de  fin", "Trier par", "\u00a0"], "titres du formulaire")
    egal([o.text for o in Select(p.pilote.find_element(By.ID, "Trier")).options],
         ["Heure", "IP", "Méthode", "Requête", "Statut", "Session", "Système", "Navigateur", "Message"], "tris")
    egal(p.avis(), "-", "avis")


def cas_heure_a_un_chiffre(p):
    p.ouvrir([ligne("10:00:00"), ligne("9:05:07"), ligne("9:59:59")])
    p.saisir(HeureDeb="9", MinuteDeb="59", HeureFin="10", MinuteFin="0")
    p.valider()
    egal(p.valeurs(0), ["10:00:00", "9:59:59"], "entre 9 h 59 et 10 h 0")
    # Sorted by time: in minutes, not as texts ("10" before "9").
    p.saisir(HeureDeb="", MinuteDeb="", HeureFin="", MinuteFin="")
    p.trier(1)
    p.trier(0)
    p.valider()
    egal(p.valeurs(0), ["9:05:07", "9:59:59", "10:00:00"], "tri par heure")


def cas_bornes(p):
    p.ouvrir([ligne("08:00:00"), ligne("09:30:00"), ligne("11:00:00")])
    egal(len(p.lignes()), 3, "sans bornes")
    p.saisir(HeureDeb="10", MinuteDeb="0", HeureFin="9", MinuteFin="0")
    p.valider()
    egal(len(p.lignes()), 0, "début après la fin")
    # An hour without its minutes sets no bound.
    p.saisir(HeureDeb="10", MinuteDeb="", HeureFin="9", MinuteFin="30")
    p.valider()
    egal(p.valeurs(0), ["08:00:00", "09:30:00"], "fin seule")


def cas_tri_par_statut(p):
    statuts = [("a", "200"), ("b", "404"), ("c", "200"), ("d", "500"), ("e", "404"), ("f", "200")]
    p.ouvrir([ligne("09:00:00", statut=s, requete=r) for r, s in statuts])
    p.trier(4)
    p.valider()
    lignes = p.lignes()
    egal([l["valeurs"][3] for l in lignes], ["a", "c", "f", "b", "e", "d"], "ordre")
    egal([l["fond"] for l in lignes], [BLANC, BLANC, BLANC, GRIS, GRIS, BLANC], "couleurs")
    # Hidden rows switch nothing: the 500 differs from the hidden 404 before it, so it switches once.
    p.saisir(Statut0="200", Statut1="500")
    p.masquer(True)
    p.valider()
    egal([(l["valeurs"][3], l["fond"]) for l in p.lignes()],
         [("a", BLANC), ("c", BLANC), ("f", BLANC), ("d", GRIS)], "couleurs des lignes extraites")
    # Sessions compared as numbers: 9 before 10.
    p.ouvrir([ligne("09:00:00", session="10"), ligne("09:00:00", session="9"), ligne("09:00:00", session="10")])
    p.trier(5)
    p.valider()
    egal([l["valeurs"][5] for l in p.lignes()], ["9", "10", "10"], "sessions")
    egal([l["fond"] for l in p.lignes()], [BLANC, GRIS, GRIS], "couleurs des sessions")


def cas_criteres_et_masquer(p):
    p.ouvrir([ligne("09:00:00", session="s1", statut="200"), ligne("09:01:00", session="s2", statut="404"),
              ligne("09:02:00", session="s3", statut="500"), ligne("12:00:00", session="s2")])
    p.saisir(NumeroConnexion0="s2", Statut1="500", Statut2="404", HeureFin="11", MinuteFin="0")
    p.valider()
    egal([(l["valeurs"][5], l["marques"]) for l in p.lignes()],
         [("s1", []), ("s2", ["green", "blue"]), ("s3", ["purple"])], "sans masquer")
    p.masquer(True)
    p.valider()
    egal(p.valeurs(5), ["s2", "s3"], "masquer")


def cas_adresse_etoile(p):
    adresses = ["192.168.1.5 (#3)", "192.168.1.77 (#12)", "192.168.2.5 (#3)", "10.168.1.5 (#1)"]
    p.ouvrir([ligne("09:00:00", ip=a) for a in adresses])
    p.saisir(IP0="192.168.1.*", IP1="192.168.1.5", IP2="192.168.1.5 (#3)", IP3="192.168")
    p.valider()
    egal([l["marques"] for l in p.lignes()],
         [["green", "blue", "gray"], ["green", "gray"], ["gray"], []], "marques")
    # "*" matches everything from there on, whatever parts follow it.
    p.saisir(IP0="192.*.9", IP1="", IP2="", IP3="")
    p.valider()
    egal([l["marques"] for l in p.lignes()], [["green"], ["green"], ["green"], []], "étoile au milieu")


def cas_exporter(p):
    p.ouvrir([ligne("09:00:00", requete="exporte")])
    principale = p.pilote.current_window_handle
    p.pilote.find_element(By.ID, "Exporter").click()
    autre = [h for h in p.pilote.window_handles if h != principale]
    egal(len(autre), 1, "fenêtres")
    p.pilote.switch_to.window(autre[0])
    try:
        texte = p.script("return document.getElementById('Export').value;")
        egal(p.script("return document.querySelectorAll('body > *').length"), 1, "corps")
    finally:
        p.pilote.close()
        p.pilote.switch_to.window(principale)
    # A text area's value gives its line ends as LF.
    if not texte.startswith("<HTML>\n<STYLE>\n") or ".contenuborddroit" not in texte:
        raise AssertionError("début de l'export: " + texte[:60])
    if "</STYLE>\n<BODY>\n<table" not in texte.replace("<TABLE", "<table") or "exporte" not in texte:
        raise AssertionError("contenu de l'export")
    if not texte.lower().endswith("</table>\n</body>\n</html>"):
        raise AssertionError("fin de l'export: " + texte[-40:])


def cas_ligne_abimee(p):
    p.ouvrir([ligne("09:00:00", requete="avant"), 'AjouterEvenement ("09:00:01", "1.2.3.4 (#1)", "GET", "\\\\',
              'document.title = "pris";', ligne("09:00:02", requete="apres")])
    egal(p.valeurs(3), ["avant", "apres"], "lignes lues")
    egal(p.avis(), "2 ligne(s) illisible(s) du journal ignorée(s)", "avis")
    egal(p.script("return document.title"), "", "titre")
    # Cut in the middle of a line, without its footer.
    p.ouvrir([ligne("09:00:00", requete="entiere"), 'AjouterEvenement ("09:00:01", "1.2'], pied="")
    egal(p.valeurs(3), ["entiere"], "fichier coupé")
    # A well-formed call carrying markup shows it as text.
    p.ouvrir([ligne("09:00:00", message="<b id=\\\"gras\\\">x</b> &amp;")])
    egal(p.valeurs(8), ['<b id="gras">x</b> &amp;'], "balises")
    egal(p.script("return document.getElementById('gras') === null"), True, "élément injecté")


CAS = [cas_journal_vide, cas_heure_a_un_chiffre, cas_bornes, cas_tri_par_statut, cas_criteres_et_masquer,
       cas_adresse_etoile, cas_exporter, cas_ligne_abimee]


def main():
    journal_serveur, dossier = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with open(journal_serveur, "rb") as f:
        texte = f.read().decode("utf-8")
    fin_page = texte.index(" </TABLE>\r\n<SCRIPT>\r\n") + len(" </TABLE>\r\n<SCRIPT>\r\n")
    pilote = pilote_chromium()
    try:
        p = Page(pilote, dossier, texte[:fin_page])
        # A file opened from disk is shown by its extension, as the console's log handler serves it.
        copie = os.path.join(dossier, "serveur.html")
        with open(copie, "wb") as f:
            f.write(texte.encode("utf-8"))
        p.ouvrir_fichier(copie)
        print("SERVEUR " + p.avis(), flush=True)
        for l in p.lignes():
            print("LIGNE " + "|".join(l["valeurs"]), flush=True)
        for cas in CAS:
            nom = cas.__name__[4:]
            try:
                cas(p)
                print(f"CAS {nom} OK", flush=True)
            except Exception as e:  # noqa: BLE001 - every case reports, the next one runs
                detail = str(e) if isinstance(e, AssertionError) else traceback.format_exc(limit=2)
                print(f"CAS {nom} ECHEC {detail}".replace("\n", " "), flush=True)
        print("FIN", flush=True)
    finally:
        pilote.quit()


if __name__ == "__main__":
    main()
