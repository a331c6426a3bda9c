#!/usr/bin/env python3
"""Drives the administration console's page in headless Chromium through chromedriver's
WebDriver interface (the standard library's HTTP client only) and prints what it sees.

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
import json
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request


def appel(base, methode, chemin, corps=None):
    donnees = None if corps is None else json.dumps(corps).encode()
    requete = urllib.request.Request(base + chemin, data=donnees, method=methode,
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(requete, timeout=60) as reponse:
        return json.loads(reponse.read().decode() or "null")["value"]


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
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port_pilote = s.getsockname()[1]
    pilote = subprocess.Popen(["/usr/bin/chromedriver", f"--port={port_pilote}"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    base = f"http://127.0.0.1:{port_pilote}"
    session = None
    profil = tempfile.mkdtemp(prefix="qv-chromium-")
    try:
        attendre(lambda: _pret(base))
        session = appel(base, "POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": "/usr/bin/chromium", "args": [
                "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                f"--user-data-dir={profil}"]}}}})["sessionId"]
        s = f"/session/{session}"

        def script(texte, *arguments):
            return appel(base, "POST", s + "/execute/sync", {"script": texte, "args": list(arguments)})

        def cdp(commande, parametres):
            appel(base, "POST", s + "/goog/cdp/execute", {"cmd": commande, "params": parametres})

        cdp("Network.enable", {})
        entete = "Basic " + base64.b64encode(identifiants.encode("cp1252")).decode()
        cdp("Network.setExtraHTTPHeaders", {"headers": {"Authorization": entete}})
        appel(base, "POST", s + "/url", {"url": f"http://127.0.0.1:{port}/administration.serveur.html"})
        attendre(lambda: script("return document.querySelectorAll('.Onglet').length") == 6)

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
            return [gCommunication.enCours, gCommunication.file.length];""")
        print(f"FILE {str(file[0]).lower()} {file[1]}", flush=True)
        attendre(lambda: script("return window.gOrdre.length") == 2)
        print("ORDRE " + ",".join(script("return window.gOrdre;")), flush=True)

        script("gCommunication.AppelSoap('Deconnexion', 'GetInformations', {});")
        lignes = attendre(lambda: script(
            "var p = document.body.querySelectorAll('p'); return p.length === 2 && !document.getElementById('Page')"
            " ? Array.prototype.map.call(p, function (e) { return e.textContent; }) : null;"))
        print("DECONNECTE " + "|".join(lignes), flush=True)
    finally:
        if session:
            try:
                appel(base, "DELETE", f"/session/{session}")
            except Exception:  # the driver is stopped below in any case
                pass
        pilote.terminate()
        pilote.wait(timeout=10)
        shutil.rmtree(profil, ignore_errors=True)


def _pret(base):
    try:
        return appel(base, "GET", "/status")["ready"]
    except Exception:
        return False


if __name__ == "__main__":
    main()
