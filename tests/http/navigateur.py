#!/usr/bin/env python3
"""Loads pages of the console's HTTP server in headless Chromium and prints what they show.

Usage: navigateur.py <port>. Prints the body text of /page (sent deflated) and of /absente
(the 404 page), one per line prefixed by "TEXTE "; then follows the links of the log page (/journaux.html) to the
request log of 2026-03-04 and prints, one per line: its rows and whether the form is there
("LIGNES n FORMULAIRE n"), the rows left by a start time after the end time
("DEBUT_APRES_FIN n"), the status and colour of each row sorted by status ("TRI s:c ..."), the
addresses kept by "Masquer" with the criterion "127.0.0.*" ("MASQUER ..."), and the message
cell of the row whose message holds quotes and a line break ("MESSAGE ..."). The browser is
always shut down.
"""
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pilote_chromium import pilote_chromium  # noqa: E402


def lignes(pilote):
    return pilote.find_elements(By.CSS_SELECTOR, "#Page tr.evenement")


def cellules(ligne):
    return ligne.find_elements(By.XPATH, "./td")


def saisir(pilote, nom, texte):
    champ = pilote.find_element(By.ID, nom)
    champ.clear()
    if texte:
        champ.send_keys(texte)


def suivre(pilote, texte):
    """Follows the link showing texte and waits for the page it opens to be loaded whole: a click
    returns before the navigation it starts may have begun, so that a loaded machine read the
    old page."""
    ancienne = pilote.find_element(By.TAG_NAME, "html")
    pilote.find_element(By.LINK_TEXT, texte).click()
    attente = WebDriverWait(pilote, 30)
    attente.until(EC.staleness_of(ancienne))
    attente.until(lambda p: p.execute_script("return document.readyState") == "complete")


def journal_des_requetes(pilote, port):
    pilote.get(f"http://127.0.0.1:{port}/journaux.html")
    suivre(pilote, "Console_Evenements")
    suivre(pilote, "log du 2026-03-04")
    print(f"LIGNES {len(lignes(pilote))} FORMULAIRE {len(pilote.find_elements(By.ID, 'Requete'))}", flush=True)

    for nom, texte in (("HeureDeb", "11"), ("MinuteDeb", "0"), ("HeureFin", "10"), ("MinuteFin", "0")):
        saisir(pilote, nom, texte)
    pilote.find_element(By.ID, "Valider").click()
    print(f"DEBUT_APRES_FIN {len(lignes(pilote))}", flush=True)
    for nom in ("HeureDeb", "MinuteDeb", "HeureFin", "MinuteFin"):
        saisir(pilote, nom, "")

    Select(pilote.find_element(By.ID, "Trier")).select_by_index(4)
    pilote.find_element(By.ID, "Valider").click()
    tri = [cellules(ligne)[5].text + ":" + ligne.get_attribute("bgcolor").upper()
           for ligne in lignes(pilote)]
    print("TRI " + " ".join(tri), flush=True)

    saisir(pilote, "IP0", "127.0.0.*")
    pilote.find_element(By.ID, "Masquer").click()
    pilote.find_element(By.ID, "Valider").click()
    print("MASQUER " + " ".join(cellules(ligne)[2].text for ligne in lignes(pilote)), flush=True)

    pilote.find_element(By.ID, "Masquer").click()
    pilote.find_element(By.ID, "Valider").click()
    for ligne in lignes(pilote):
        if cellules(ligne)[5].text == "404":
            print("MESSAGE " + cellules(ligne)[9].text, flush=True)


def main():
    port = int(sys.argv[1])
    pilote = pilote_chromium()
    try:
        for chemin in ("/page", "/absente"):
            pilote.get(f"http://127.0.0.1:{port}{chemin}")
            print("TEXTE " + pilote.find_element(By.TAG_NAME, "body").text.replace("\n", " "), flush=True)
        journal_des_requetes(pilote, port)
    finally:
        pilote.quit()


if __name__ == "__main__":
    main()
