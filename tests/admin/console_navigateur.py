#!/usr/bin/env python3
"""Drives the administration console's page in headless Chromium and prints what it sees.

Usage: console_navigateur.py <port> <login:password>. The credentials reach every request of
the page as a Basic "Authorization" header that the driver adds (the browser's network layer),
as a browser that already answered the challenge would. Prints, one per line:
  TETE <tag>[ <src or href>]...      the children of the page's head, in order
  ONGLETS <title>|...                 the tabs' titles; TITRES <hint>|... their hints
  BLACKLIST <button's class>          after the security tab's button was clicked and answered
  FILE <in progress> <queued>         right after two calls were queued
  ORDRE <first>,<second>              the order in which the two calls were answered
  DECONNECTE <line>|<line>            the page after an empty 200 answer
Chromedriver and the browser are always shut down.
"""
import base64
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pilote_chromium import pilote_chromium  # noqa: E402


def attendre(condition, delai=30):
    fin = time.time() + delai
    while time.time() < fin:
        valeur = condition()
        if valeur:
            return valeur
        time.sleep(0.1)
    raise RuntimeError("délai dépassé")


def main():
    port, identifiants = sys.argv[1], sys.argv[2]
    pilote = pilote_chromium()
    try:
        script = pilote.execute_script
        pilote.execute_cdp_cmd("Network.enable", {})
        entete = "Basic " + base64.b64encode(identifiants.encode("cp1252")).decode()
        pilote.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {"Authorization": entete}})
        pilote.get(f"http://127.0.0.1:{port}/administration.serveur.html")
        # The console's login window, answered with the same credentials.
        login, mot_de_passe = identifiants.split(":", 1)
        attendre(lambda: script("return document.getElementById('ConnexionMotDePasse') !== null;"))
        script("document.getElementById('ConnexionLogin').value = arguments[0];"
               "document.getElementById('ConnexionMotDePasse').value = arguments[1];"
               "document.getElementById('ConnexionValider').click();", login, mot_de_passe)
        attendre(lambda: script("return document.querySelectorAll('.Onglet').length") == 6)
        attendre(lambda: script("return !gCommunication.enCours && gCommunication.NombreEnAttente() === 0;"))

        tete = script("""return Array.prototype.map.call(document.head.children, function (e) {
            var l = e.getAttribute('src') || e.getAttribute('href');
            return e.tagName.toLowerCase() + (l ? ' ' + l : ''); });""")
        print("TETE " + " ".join(t.replace(" ", "=") for t in tete), flush=True)
        onglets = script("return Array.prototype.map.call(document.querySelectorAll('.Onglet'),"
                         " function (e) { return e.textContent + '\\t' + e.title; });")
        print("ONGLETS " + "|".join(o.split("\t")[0] for o in onglets), flush=True)
        print("TITRES " + "|".join(o.split("\t")[1] for o in onglets), flush=True)

        script("document.getElementById('Onglet_securite').click();")
        script("document.getElementById('EffacerBlackList').click();")
        print("BLACKLIST " + attendre(lambda: script(
            "var b = document.getElementById('EffacerBlackList'); return b && b.className;")), flush=True)

        file = script("""window.gOrdre = [];
            ['premier', 'second'].forEach(function (n) {
              gCommunication.AppelSoap('Journal', 'AjouterEvenement',
                {ACategorie: 'HIST', AStatut: 0, AMessage: n}, function () { window.gOrdre.push(n); });
            });
            return [gCommunication.enCours, gCommunication.NombreEnAttente()];""")
        print(f"FILE {str(file[0]).lower()} {file[1]}", flush=True)
        attendre(lambda: script("return window.gOrdre.length") == 2)
        print("ORDRE " + ",".join(script("return window.gOrdre;")), flush=True)

        script("GServicesWeb.Service('VtSvcAdminServeur').AjouterPort('Deconnexion', {GetInformations: {}});"
               "gCommunication.AppelSoap('Deconnexion', 'GetInformations', {});")
        lignes = attendre(lambda: script(
            "var p = document.body.querySelectorAll('p'); return p.length === 2 && !document.getElementById('Page')"
            " ? Array.prototype.map.call(p, function (e) { return e.textContent; }) : null;"))
        print("DECONNECTE " + "|".join(lignes), flush=True)
    finally:
        pilote.quit()


if __name__ == "__main__":
    main()
