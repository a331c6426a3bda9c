// Small helpers of the console's scripts: XML escaping, the translations, texts and dates, HTML
// composition, colour themes, the Basic credentials and the console's event manager.

function EchapperXml(aTexte) {
  return String(aTexte).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// The translated texts, filled by the space's script traductions.js (loaded after this one):
// one list of texts per key, in the order added.
var GTraductions = {
  textes: {},
  add: function (aCle, aTexte) {
    if (!Object.prototype.hasOwnProperty.call(this.textes, aCle)) {
      this.textes[aCle] = [];
    }
    this.textes[aCle].push(aTexte);
  }
};

// The text of aCle at rank aRang (0 when omitted); the key itself when there is none.
function Traduire(aCle, aRang) {
  var lTextes = Object.prototype.hasOwnProperty.call(GTraductions.textes, aCle) ? GTraductions.textes[aCle] : null;
  var lRang = aRang || 0;
  return lTextes && lRang < lTextes.length ? lTextes[lRang] : aCle;
}

// Texts: the translation of a key with its placeholders "#1", "#2"… filled, its "<br>" turned
// into line breaks (every text is shown as text, never as markup).
const ObjetChaine = {
  Remplir(aTexte, ...aValeurs) {
    return String(aTexte).replace(/#(\d)/g, (aTout, aRang) => {
      const lValeur = aValeurs[Number(aRang) - 1];
      return lValeur === undefined ? aTout : String(lValeur);
    });
  },
  Texte(aCle, ...aValeurs) {
    return ObjetChaine.Remplir(Traduire(aCle), ...aValeurs).replace(/\s*<br\s*\/?>\s*/gi, "\n").replace(/[ \t]*\n[ \t]*/g, "\n");
  },
  // A server's message with every path it marks (between "<*" and "*>", or their escaped forms)
  // shown by its name between double quotes.
  SansMarques(aTexte) {
    return String(aTexte).replace(/(?:<|&lt;)\*([\s\S]*?)\*(?:>|&gt;)/g, (aTout, aChemin) => "\"" + ObjetChaine.NomFichier(aChemin) + "\"");
  },
  // The last name of a path, "\" or "/" delimited.
  NomFichier(aChemin) {
    const lMorceaux = String(aChemin).split(/[\\/]/);
    return lMorceaux[lMorceaux.length - 1];
  },
  // A size in bytes, in the largest unit that keeps it at 1 or more.
  Taille(aOctets) {
    const lUnites = ["o", "Ko", "Mo", "Go", "To"];
    let lValeur = Number(aOctets) || 0;
    let lRang = 0;
    while (lValeur >= 1024 && lRang < lUnites.length - 1) {
      lValeur /= 1024;
      lRang++;
    }
    return (lRang === 0 ? String(lValeur) : lValeur.toFixed(1).replace(".", ",")) + " " + lUnites[lRang];
  }
};

// Dates of the answers (XML-schema date-times, the server's local time): shown as they are
// written, never moved to the browser's time zone.
const ObjetDate = {
  Lire(aTexte) {
    const lMorceaux = /^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d))?)?/.exec(String(aTexte || "").trim());
    if (!lMorceaux) {
      return null;
    }
    return {
      annee: Number(lMorceaux[1]), mois: Number(lMorceaux[2]), jour: Number(lMorceaux[3]),
      heure: Number(lMorceaux[4] || 0), minute: Number(lMorceaux[5] || 0), seconde: Number(lMorceaux[6] || 0)
    };
  },
  // "dd/mm/yyyy hh:nn" (without the time when aSansHeure); empty for a text that is no date.
  Formater(aTexte, aSansHeure) {
    const lDate = ObjetDate.Lire(aTexte);
    if (!lDate || lDate.annee < 1900) {
      return "";
    }
    const l2 = (aValeur) => String(aValeur).padStart(2, "0");
    const lJour = l2(lDate.jour) + "/" + l2(lDate.mois) + "/" + lDate.annee;
    return aSansHeure ? lJour : lJour + " " + l2(lDate.heure) + ":" + l2(lDate.minute);
  },
  // Milliseconds between two date-times of the same zone.
  Ecart(aDebut, aFin) {
    const lEnMs = (aDate) => Date.UTC(aDate.annee, aDate.mois - 1, aDate.jour, aDate.heure, aDate.minute, aDate.seconde);
    const lDebut = ObjetDate.Lire(aDebut);
    const lFin = ObjetDate.Lire(aFin);
    return lDebut && lFin ? lEnMs(lFin) - lEnMs(lDebut) : 0;
  }
};

// HTML composition: an element with its attributes (a function for "on…" names, a Boolean for
// flags) and its children (texts become text nodes).
const ObjetHtml = {
  Creer(aBalise, aAttributs, ...aEnfants) {
    const lElement = document.createElement(aBalise);
    for (const [lNom, lValeur] of Object.entries(aAttributs || {})) {
      if (lValeur === undefined || lValeur === null || lValeur === false) {
        continue;
      }
      if (typeof lValeur === "function") {
        lElement.addEventListener(lNom.replace(/^on/, ""), lValeur);
      } else if (lNom === "className") {
        lElement.className = lValeur;
      } else {
        lElement.setAttribute(lNom, lValeur === true ? "" : String(lValeur));
      }
    }
    ObjetHtml.Ajouter(lElement, ...aEnfants);
    return lElement;
  },
  Ajouter(aParent, ...aEnfants) {
    for (const lEnfant of aEnfants.flat(Infinity)) {
      if (lEnfant === undefined || lEnfant === null || lEnfant === false) {
        continue;
      }
      aParent.appendChild(lEnfant instanceof Node ? lEnfant : document.createTextNode(String(lEnfant)));
    }
    return aParent;
  },
  Vider(aElement) {
    while (aElement.firstChild) {
      aElement.removeChild(aElement.firstChild);
    }
    return aElement;
  }
};

// Colour themes by index; the console's own is set up at the start and applied as the page's
// style variables.
const GThemesCouleurs = {
  themes: {},
  Ajouter(aIndex, aTheme) {
    this.themes[aIndex] = aTheme;
  },
  Appliquer(aIndex) {
    const lTheme = this.themes[aIndex];
    if (!lTheme) {
      return;
    }
    const lStyle = document.documentElement.style;
    lTheme.couleurs.forEach((aCouleur, aRang) => lStyle.setProperty("--theme-" + aRang, aCouleur));
    lStyle.setProperty("--theme-survol", lTheme.survol);
  }
};

// The "Authorization" value of a login and password: Base64 of "login:password" in the
// Windows-1252 code page, as the server compares them.
const KCp1252 = {
  0x20ac: 0x80, 0x201a: 0x82, 0x0192: 0x83, 0x201e: 0x84, 0x2026: 0x85, 0x2020: 0x86, 0x2021: 0x87, 0x02c6: 0x88,
  0x2030: 0x89, 0x0160: 0x8a, 0x2039: 0x8b, 0x0152: 0x8c, 0x017d: 0x8e, 0x2018: 0x91, 0x2019: 0x92, 0x201c: 0x93,
  0x201d: 0x94, 0x2022: 0x95, 0x2013: 0x96, 0x2014: 0x97, 0x02dc: 0x98, 0x2122: 0x99, 0x0161: 0x9a, 0x203a: 0x9b,
  0x0153: 0x9c, 0x017e: 0x9e, 0x0178: 0x9f
};
function AutorisationBasic(aLogin, aMotDePasse) {
  let lOctets = "";
  for (const lCaractere of String(aLogin) + ":" + String(aMotDePasse)) {
    const lCode = lCaractere.codePointAt(0);
    if (lCode < 0x80 || (lCode >= 0xa0 && lCode <= 0xff)) {
      lOctets += String.fromCharCode(lCode);
    } else if (Object.prototype.hasOwnProperty.call(KCp1252, lCode)) {
      lOctets += String.fromCharCode(KCp1252[lCode]);
    } else {
      lOctets += "?";
    }
  }
  return "Basic " + btoa(lOctets);
}

// The console's event manager: an exception inside a page or a callback is kept here and goes
// to the server's journal (category "TRACE", status error) with the unit it came from.
const GestionnaireEvenements_ConsoleAdmin_Serveur = {
  evenements: [],
  enEnvoi: false,
  Exception(aUnite, aErreur) {
    const lMessage = aUnite + " : " + (aErreur && aErreur.message ? aErreur.message : String(aErreur));
    this.evenements.push(lMessage);
    if (window.console) {
      console.error(lMessage, aErreur);
    }
    // An event whose own sending fails is not sent again.
    if (this.enEnvoi || typeof gCommunication === "undefined" || !gCommunication) {
      return;
    }
    this.enEnvoi = true;
    try {
      gCommunication.AppelSoap("Journal", "AjouterEvenement", { ACategorie: "TRACE", AStatut: 2, AMessage: lMessage },
        () => { this.enEnvoi = false; }, () => { this.enEnvoi = false; });
    } catch (lErreur) {
      this.enEnvoi = false;
    }
  },
  // aFonction run with its exceptions caught as events of aUnite.
  Proteger(aUnite, aFonction) {
    return (...aArguments) => {
      try {
        return aFonction(...aArguments);
      } catch (lErreur) {
        this.Exception(aUnite, lErreur);
        return undefined;
      }
    };
  }
};
