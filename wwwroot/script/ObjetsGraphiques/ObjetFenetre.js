// Modal windows: a title, a content and a row of buttons over a layer that blocks the page.
// The first field (else the default button) takes the focus; Enter validates a form, Escape
// closes the window as its cancelling button would; Tab stays inside the window.
class ObjetFenetre {
  constructor(aTitre) {
    this.titre = aTitre;
    this.contenu = ObjetHtml.Creer("div", { className: "FenetreContenu" });
    this.boutons = ObjetHtml.Creer("div", { className: "FenetreBoutons" });
    this.message = ObjetHtml.Creer("p", { className: "FenetreErreur", role: "alert", hidden: true });
    this.surAnnulation = null;
  }
  // A button: aSurClic returns false to keep the window open.
  AjouterBouton(aLibelle, aSurClic, aOptions) {
    const lOptions = aOptions || {};
    const lBouton = ObjetHtml.Creer("button", { type: lOptions.defaut ? "submit" : "button",
      className: "Bouton" + (lOptions.defaut ? " Defaut" : ""), id: lOptions.id }, aLibelle);
    lBouton.addEventListener("click", (aEvenement) => {
      aEvenement.preventDefault();
      if (aSurClic && aSurClic() === false) {
        return;
      }
      this.Fermer();
    });
    if (lOptions.annulation) {
      this.surAnnulation = () => { if (aSurClic) { aSurClic(); } };
    }
    this.boutons.appendChild(lBouton);
    return lBouton;
  }
  MontrerErreur(aTexte) {
    this.message.textContent = aTexte;
    this.message.hidden = !aTexte;
  }
  Afficher() {
    const lIdTitre = "TitreFenetre" + (++ObjetFenetre.nombre);
    this.formulaire = ObjetHtml.Creer("form", { className: "Fenetre Ombre", role: "dialog", "aria-modal": "true",
      "aria-labelledby": lIdTitre, onsubmit: (aEvenement) => aEvenement.preventDefault() },
    ObjetHtml.Creer("h2", { id: lIdTitre, className: "FenetreTitre" }, this.titre), this.contenu, this.message, this.boutons);
    this.voile = ObjetHtml.Creer("div", { className: "Voile" }, this.formulaire);
    this.focusAvant = document.activeElement;
    this.voile.addEventListener("keydown", (aEvenement) => this.Touche(aEvenement));
    document.body.appendChild(this.voile);
    const lPremier = this.formulaire.querySelector("input, select, textarea") || this.boutons.querySelector(".Defaut") ||
      this.boutons.querySelector("button");
    if (lPremier) {
      lPremier.focus();
    }
  }
  Touche(aEvenement) {
    if (aEvenement.key === "Escape") {
      aEvenement.preventDefault();
      if (this.surAnnulation) {
        this.surAnnulation();
      }
      this.Fermer();
    } else if (aEvenement.key === "Tab") {
      const lFocalisables = Array.from(this.formulaire.querySelectorAll("input, button, select, textarea, a[href]"))
        .filter((aElement) => !aElement.disabled);
      if (lFocalisables.length === 0) {
        return;
      }
      const lPremier = lFocalisables[0];
      const lDernier = lFocalisables[lFocalisables.length - 1];
      if (aEvenement.shiftKey && document.activeElement === lPremier) {
        aEvenement.preventDefault();
        lDernier.focus();
      } else if (!aEvenement.shiftKey && document.activeElement === lDernier) {
        aEvenement.preventDefault();
        lPremier.focus();
      }
    }
  }
  Fermer() {
    if (this.voile && this.voile.parentNode) {
      this.voile.parentNode.removeChild(this.voile);
    }
    if (this.focusAvant && this.focusAvant.isConnected) {
      this.focusAvant.focus();
    }
  }
}
ObjetFenetre.nombre = 0;

// The modal message (GMessage): a text and its buttons, their labels translated.
class ObjetMessage {
  constructor() {
    this.libelles = { fermer: Traduire("principal.fermer"), oui: Traduire("principal.oui"), non: Traduire("principal.non"),
      annuler: Traduire("principal.annuler") };
  }
  // An information or an error (aErreur) with one closing button.
  Afficher(aTexte, aTitre, aErreur) {
    const lFenetre = new ObjetFenetre(aTitre || document.title);
    lFenetre.contenu.appendChild(ObjetHtml.Creer("p", { className: "TexteMessage" + (aErreur ? " Erreur" : "") }, aTexte));
    lFenetre.AjouterBouton(this.libelles.fermer, null, { defaut: true, annulation: true });
    lFenetre.Afficher();
    return lFenetre;
  }
  // A question: aSurOui when confirmed, aSurNon otherwise (Escape included).
  Confirmer(aTexte, aSurOui, aSurNon, aTitre) {
    const lFenetre = new ObjetFenetre(aTitre || document.title);
    lFenetre.contenu.appendChild(ObjetHtml.Creer("p", { className: "TexteMessage" }, aTexte));
    lFenetre.AjouterBouton(this.libelles.oui, aSurOui, { defaut: true, id: "BoutonOui" });
    lFenetre.AjouterBouton(this.libelles.non, aSurNon, { annulation: true });
    lFenetre.Afficher();
    return lFenetre;
  }
}
