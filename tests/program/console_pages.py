#!/usr/bin/env python3
"""Drives the built server's administration console in headless Chromium, tab by tab.

Usage: console_pages.py <port> <SPR's password> <folder of the screenshots>. The console's own
login window is used (first with a wrong password). Prints, one per line:
  REFUS <message>|<raw>        the login window's message after a wrong password; raw is 1 when
                               the page shows the server's bare refusal (a "403"/"Forbidden" page)
  DEMARRER <base>|<state>      the served base's name and state in the header
  CARTE <title>|<counts>       the served base's identity card: its window's title, its counts
  UPLOAD_EXTENSION <message>   after a file of another extension was chosen there
  UPLOAD_ARCHIVE <message>     after a ".hvlt" that is no archive was sent
  UPLOAD <message>             after a base archive was sent from the start page
  SAUVEGARDES <name>|...       the names listed on the backups page
  CLIENTS <user>|...           the connected clients; DECONNEXION <message> after the first was
                               disconnected, RESTANTS <number> the clients left
  AUTRES <category>=<name>,...;...  the bases of each category on the other bases' page
  ARRET <state>                after the served base was taken out of service there
  RENOMMEE <name>              the served base's name after its rename there
  HISTORIQUE <message>|...     the history's first lines
  BLACKLIST <button's class>   after the black list was cleared
  SERVICE <state>              after the base was put back in service from the start page
  ANNEAU <number>              how many of 60 calls asked at once the request queue took
  ERREURS <number>|<message>…  the script errors and the events of the console's event manager
Each tab's screenshot is <folder>/<n>-<tab>.png (0: the refused login). Chromedriver and the browser are always shut down.
"""
import os
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pilote_chromium import pilote_chromium  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


def attendre(condition, delai=60):
    fin = time.time() + delai
    derniere = None
    while time.time() < fin:
        try:
            valeur = condition()
        except Exception as erreur:  # an element replaced while it was read: read again
            derniere = erreur
            valeur = None
        if valeur:
            return valeur
        time.sleep(0.1)
    raise RuntimeError(f"délai dépassé ({derniere})")


def main():
    port, mot_de_passe, dossier = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(dossier, exist_ok=True)
    # A hosting archive as the establishment's client exports it: its description names no base
    # identifier and the server's (empty) hosting number.
    archive = os.path.join(dossier, "essai.hvlt")
    with zipfile.ZipFile(archive, "w") as z:
        z.writestr("ContenuArchive.xml", '<?xml version="1.0" encoding="UTF-8"?><InfosArchive NumeroHebergement=""/>')
    autre = os.path.join(dossier, "essai.txt")
    abimee = os.path.join(dossier, "abimee.hvlt")
    for nom in (autre, abimee):
        with open(nom, "w", encoding="utf-8") as f:
            f.write("pas une archive")
    pilote = pilote_chromium()
    try:
        pilote.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
        script = pilote.execute_script

        def texte(selecteur):
            return script("var e = document.querySelector(arguments[0]); return e ? e.textContent : null;", selecteur)

        def textes(selecteur):
            return script("return Array.prototype.map.call(document.querySelectorAll(arguments[0]),"
                          " function (e) { return e.textContent; });", selecteur)

        def cliquer(selecteur):
            attendre(lambda: script("var e = document.querySelector(arguments[0]);"
                                    " if (!e || e.disabled) return false; e.click(); return true;", selecteur))

        def onglet(nom, rang):
            cliquer("#Onglet_" + nom)
            attendre(lambda: script("var o = document.getElementById('Onglet_' + arguments[0]);"
                                    " return o && o.getAttribute('aria-selected') === 'true' && !gCommunication.enCours"
                                    " && gCommunication.NombreEnAttente() === 0;", nom))
            time.sleep(0.3)

        def capture(rang, nom):
            pilote.save_screenshot(os.path.join(dossier, f"{rang}-{nom}.png"))

        def calme():
            attendre(lambda: script("return !gCommunication.enCours && gCommunication.NombreEnAttente() === 0;"))

        # The script errors of the page, from its first script on.
        pilote.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
                               "window.gErreursEssai = []; window.addEventListener('error', function (e) {"
                               " window.gErreursEssai.push(String(e.message)); });"})
        pilote.get(f"http://127.0.0.1:{port}/administration.serveur.html")
        champ = attendre(lambda: pilote.find_element(By.ID, "ConnexionMotDePasse"))
        champ.send_keys("mauvais" + Keys.ENTER)
        refus = attendre(lambda: texte(".FenetreErreur:not([hidden])"))
        brut = "403" in script("return document.body.innerText;") or "Forbidden" in script("return document.body.innerText;")
        print(f"REFUS {refus}|{1 if brut else 0}", flush=True)
        capture(0, "connexion-refusee")
        champ = attendre(lambda: pilote.find_element(By.ID, "ConnexionMotDePasse"))
        champ.clear()
        champ.send_keys(mot_de_passe + Keys.ENTER)
        attendre(lambda: script("return document.querySelectorAll('.Onglet').length") == 6)
        calme()

        # Start: the served base; an archive sent from the guide's second step.
        print(f"DEMARRER {texte('#NomBaseServie')}|{texte('#EtatBaseServie')}", flush=True)
        capture(1, "demarrer")
        cliquer("#Page .ZoneBase.Servie .CarteIdentite")
        attendre(lambda: texte(".Fenetre .Carte"))
        print(f"CARTE {texte('.Fenetre .FenetreTitre')}|{len(textes('.Fenetre .Carte dd'))}", flush=True)
        capture(1, "demarrer-carte")
        pilote.switch_to.active_element.send_keys(Keys.ESCAPE)
        attendre(lambda: script("return document.querySelector('.Voile') === null;"))
        # Refused by the page (not a ".hvlt"), then by the server (no hosting archive), then sent.
        for ligne, fichier in (("UPLOAD_EXTENSION", autre), ("UPLOAD_ARCHIVE", abimee), ("UPLOAD", archive)):
            script("var z = document.querySelector('.ResultatUpload'); z.className = 'ResultatUpload'; z.textContent = '';")
            champ_fichier = pilote.find_element(By.CSS_SELECTOR, "#Page input.ChampFichier")
            champ_fichier.send_keys(fichier)
            cliquer("#Page .FormulaireUpload button")
            print(ligne + " " + attendre(lambda: texte(".ResultatUpload.Succes") or texte(".ResultatUpload.Erreur")), flush=True)
            calme()

        # Backups.
        onglet("sauvegardes", 2)
        attendre(lambda: texte(".ListeParametres"))
        print("SAUVEGARDES " + "|".join(textes("#Page .Tableau td.Nom")), flush=True)
        capture(2, "sauvegardes")

        # Connections: the client listed, then disconnected.
        onglet("suiviConnexions", 3)
        attendre(lambda: script("return document.querySelector('#ListeClients .Tableau, #ListeClients .Vide') !== null;"))
        print("CLIENTS " + "|".join(textes("#ListeClients td.Nom")), flush=True)
        capture(3, "connexions")
        cliquer("#ListeClients .Deconnecter")
        cliquer("#BoutonOui")
        print("DECONNEXION " + attendre(lambda: texte("#Page .Resultat.Succes") or texte("#Page .Resultat.Erreur")), flush=True)
        print(f"RESTANTS {len(textes('#ListeClients td.Nom'))}", flush=True)

        # The other bases: each category's bases; the served base out of service, then renamed.
        onglet("gestionBases", 4)
        categories = script("""return Array.prototype.map.call(document.querySelectorAll('#Page .Categorie'), function (c) {
            return c.getAttribute('data-categorie') + '=' + Array.prototype.map.call(c.querySelectorAll('.NomBase'),
              function (n) { return n.textContent; }).join(','); });""")
        print("AUTRES " + ";".join(categories), flush=True)
        capture(4, "autres-bases")
        cliquer("[data-categorie=CATBASECOURANTE] .ZoneBase.Servie .Arreter")
        print("ARRET " + attendre(lambda: texte("#EtatBaseServie") if texte("#EtatBaseServie") != "En service" else None), flush=True)
        calme()
        cliquer("[data-categorie=CATBASECOURANTE] .ZoneBase .Renommer")
        nom = attendre(lambda: pilote.find_element(By.ID, "NouveauNomBase"))
        nom.send_keys(Keys.CONTROL + "a")
        nom.send_keys("lycee.vlt" + Keys.ENTER)
        print("RENOMMEE " + attendre(lambda: texte("#NomBaseServie") if texte("#NomBaseServie") == "lycee.vlt" else None), flush=True)
        calme()
        capture(5, "autres-bases-renommee")

        # History.
        onglet("historique", 5)
        attendre(lambda: script("return document.querySelector('#ListeHistorique .Tableau, #ListeHistorique .Vide') !== null;"))
        print("HISTORIQUE " + "|".join(textes("#ListeHistorique td.Message")[:8]), flush=True)
        capture(6, "historique")

        # Security.
        onglet("securite", 6)
        cliquer("#EffacerBlackList")
        print("BLACKLIST " + attendre(lambda: script("var b = document.getElementById('EffacerBlackList');"
                                                     " return b && b.className;")), flush=True)
        capture(7, "securite")

        # Back in service from the start page.
        onglet("aideDemarrage", 1)
        cliquer("#Page .MettreEnService")
        print("SERVICE " + attendre(lambda: texte("#EtatBaseServie") if texte("#EtatBaseServie") == "En service" else None),
              flush=True)
        capture(8, "demarrer-en-service")
        # The ring: 60 calls asked at once, those beyond its 50 slots refused; the others answered.
        acceptes = script("var n = 0; for (var i = 0; i < 60; i++) { if (gCommunication.AppelSoap('Journal', 'GetJournal',"
                          " {ACategories: ['HIST'], AIndex: 0})) n++; } return n;")
        calme()
        print(f"ANNEAU {acceptes}", flush=True)
        erreurs = script("return window.gErreursEssai.concat(GestionnaireEvenements_ConsoleAdmin_Serveur.evenements);")
        print(f"ERREURS {len(erreurs)}" + "".join("|" + e for e in erreurs), flush=True)
    finally:
        pilote.quit()


if __name__ == "__main__":
    main()
