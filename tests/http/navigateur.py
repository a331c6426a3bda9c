#!/usr/bin/env python3
"""Loads two pages of the console's HTTP server in headless Chromium and prints their text.

Usage: navigateur.py <port>. Prints the body text of /page (sent deflated) and of /absente
(the 404 page), one per line prefixed by "TEXTE ". The browser is always shut down.
"""
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By


def main():
    port = int(sys.argv[1])
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"):
        options.add_argument(argument)
    pilote = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        pilote.set_page_load_timeout(30)
        for chemin in ("/page", "/absente"):
            pilote.get(f"http://127.0.0.1:{port}{chemin}")
            print("TEXTE " + pilote.find_element(By.TAG_NAME, "body").text.replace("\n", " "), flush=True)
    finally:
        pilote.quit()


if __name__ == "__main__":
    main()
