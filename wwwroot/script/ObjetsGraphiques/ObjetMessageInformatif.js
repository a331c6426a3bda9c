// The loading message: shown while the page's scripts load, each script advancing it.
var GMessageInformatifChargement = {
  nbCharges: 0,
  Progresser: function (aUrl) {
    this.nbCharges++;
    var lElement = document.getElementById("MessageInformatif");
    if (lElement && typeof GNbFichiersSources !== "undefined") {
      lElement.textContent = GTraductionsChargementSources + " " + this.nbCharges + "/" + GNbFichiersSources;
    }
  },
  Terminer: function () {
    var lElement = document.getElementById("MessageInformatif");
    if (lElement) {
      lElement.parentNode.removeChild(lElement);
    }
  }
};

// The wait message (GMessageInformatif): one line shown while a request waits for its answer,
// read out by screen readers.
function ObjetMessageInformatif() {
  this.element = document.createElement("div");
  this.element.id = "MessageAttente";
  this.element.className = "MessageAttente";
  this.element.setAttribute("role", "status");
  this.element.setAttribute("aria-live", "polite");
  this.element.hidden = true;
  document.body.appendChild(this.element);
}
ObjetMessageInformatif.prototype.Afficher = function (aTexte) {
  this.element.textContent = aTexte;
  this.element.hidden = false;
};
ObjetMessageInformatif.prototype.Masquer = function () {
  this.element.hidden = true;
  this.element.textContent = "";
};
