// The console's six tabs, in their order (the rank of their title and hint in the translations).
var EGenreOnglet = { aideDemarrage: 0, sauvegardes: 1, suiviConnexions: 2, gestionBases: 3, historique: 4, securite: 5 };

function ObjetMenuOnglets(aConteneur, aSurChoix) {
  this.conteneur = aConteneur;
  this.surChoix = aSurChoix;
}

ObjetMenuOnglets.prototype.Afficher = function (aSelection) {
  var lThis = this;
  var lMenu = document.createElement("div");
  lMenu.className = "Onglets";
  for (var lNom in EGenreOnglet) {
    var lOnglet = document.createElement("div");
    lOnglet.className = "Onglet" + (EGenreOnglet[lNom] === aSelection ? " Actif" : "");
    lOnglet.id = "Onglet_" + lNom;
    lOnglet.textContent = Traduire("onglets.onglets", EGenreOnglet[lNom]);
    lOnglet.title = Traduire("onglets.hint", EGenreOnglet[lNom]);
    lOnglet.onclick = (function (aGenre) {
      return function () { lThis.surChoix(aGenre); };
    })(EGenreOnglet[lNom]);
    lMenu.appendChild(lOnglet);
  }
  this.conteneur.innerHTML = "";
  this.conteneur.appendChild(lMenu);
};
