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
