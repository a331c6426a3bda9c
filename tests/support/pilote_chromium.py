"""Starts headless Chromium under chromedriver for the tests that drive a page in a browser."""
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def pilote_chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"):
        options.add_argument(argument)
    pilote = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    pilote.set_page_load_timeout(30)
    return pilote
