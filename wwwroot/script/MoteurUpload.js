// File upload: a form posted with the multipart encoding to "uploadfichier", its file field
// "fichier" and its hidden field "NomFichier" (the name under which the server stores the file,
// set just before sending). The form goes through the request queue with the console's
// credentials, and the answer's body text is the server's ("1|<stored path>" or "0|<failure>").
class MoteurUpload {
  // aFiltre: the one extension accepted ("hvlt", any case; none: every file); aLibelle the
  // sending button's text; aSurSucces(stored path) and aSurEchec(message) follow each sending.
  constructor(aFiltre, aLibelle, aSurSucces, aSurEchec) {
    this.filtre = aFiltre ? String(aFiltre).replace(/^\*?\./, "").toLowerCase() : "";
    this.champFichier = ObjetHtml.Creer("input", { type: "file", name: "fichier", className: "ChampFichier",
      accept: this.filtre ? "." + this.filtre : undefined, "aria-label": aLibelle });
    this.champNom = ObjetHtml.Creer("input", { type: "hidden", name: "NomFichier", value: "" });
    this.bouton = ObjetHtml.Creer("button", { type: "submit", className: "Bouton" }, aLibelle);
    this.formulaire = ObjetHtml.Creer("form", { method: "post", action: "uploadfichier", enctype: "multipart/form-data",
      className: "FormulaireUpload", onsubmit: (aEvenement) => {
        aEvenement.preventDefault();
        this.Envoyer(aSurSucces, aSurEchec);
      } }, this.champNom, this.champFichier, this.bouton);
  }
  EstAccepte(aNom) {
    if (!this.filtre) {
      return true;
    }
    const lPoint = String(aNom).lastIndexOf(".");
    return lPoint >= 0 && String(aNom).substring(lPoint + 1).toLowerCase() === this.filtre;
  }
  Envoyer(aSurSucces, aSurEchec) {
    const lFichier = this.champFichier.files && this.champFichier.files[0];
    if (!lFichier || !this.EstAccepte(lFichier.name)) {
      aSurEchec(Traduire("upload.echecSelection"));
      return;
    }
    this.champNom.value = ObjetChaine.NomFichier(lFichier.name);
    const lDonnees = new FormData(this.formulaire);
    gCommunication.AppelUpload((aEntetes, aSurFin) => {
      MoteurAjax.Envoyer("POST", this.formulaire.getAttribute("action"), aEntetes, lDonnees, aSurFin);
    }, (aTexte, aStatut) => {
      // The answer is read as the body text of an HTML page (the server escapes it so).
      const lTexte = aTexte === null ? "" : new DOMParser().parseFromString(String(aTexte), "text/html").body.textContent;
      const lReponse = /^([01])\|([\s\S]*)$/.exec(lTexte.trim());
      if (!lReponse) {
        aSurEchec(aTexte === null && aStatut ? Traduire("upload.formatReponseIncorrect") + " (HTTP " + aStatut + ")"
          : Traduire("upload.formatReponseIncorrect"));
      } else if (lReponse[1] === "1") {
        aSurSucces(lReponse[2]);
      } else {
        aSurEchec(lReponse[2]);
      }
    });
  }
}
