// The console's six tabs, in their order (the rank of their title and hint in the translations).
var EGenreOnglet = { aideDemarrage: 0, sauvegardes: 1, suiviConnexions: 2, gestionBases: 3, historique: 4, securite: 5 };

// The tabs' bar: one button per tab (its title and hint translated); the arrows, Home and End
// move between them, as in any tab list.
function ObjetMenuOnglets(aConteneur, aSurChoix) {
  this.conteneur = aConteneur;
  this.surChoix = aSurChoix;
}

ObjetMenuOnglets.prototype.Afficher = function (aSelection) {
  var lThis = this;
  var lMenu = document.createElement("div");
  lMenu.className = "Onglets";
  lMenu.setAttribute("role", "tablist");
  var lOnglets = [];
  for (var lNom in EGenreOnglet) {
    var lOnglet = document.createElement("button");
    var lActif = EGenreOnglet[lNom] === aSelection;
    lOnglet.type = "button";
    lOnglet.className = "Onglet" + (lActif ? " Actif" : "");
    lOnglet.id = "Onglet_" + lNom;
    lOnglet.setAttribute("role", "tab");
    lOnglet.setAttribute("aria-selected", lActif ? "true" : "false");
    lOnglet.setAttribute("aria-controls", "Page");
    lOnglet.tabIndex = lActif ? 0 : -1;
    lOnglet.textContent = Traduire("onglets.onglets", EGenreOnglet[lNom]);
    lOnglet.title = Traduire("onglets.hint", EGenreOnglet[lNom]);
    lOnglet.onclick = (function (aGenre) {
      return function () { lThis.surChoix(aGenre); };
    })(EGenreOnglet[lNom]);
    lOnglets.push(lOnglet);
    lMenu.appendChild(lOnglet);
  }
  lMenu.addEventListener("keydown", function (aEvenement) {
    var lRang = lOnglets.indexOf(document.activeElement);
    if (lRang < 0) {
      return;
    }
    var lCible = { ArrowRight: lRang + 1, ArrowLeft: lRang - 1, Home: 0, End: lOnglets.length - 1 }[aEvenement.key];
    if (lCible === undefined) {
      return;
    }
    aEvenement.preventDefault();
    lCible = (lCible + lOnglets.length) % lOnglets.length;
    lThis.surChoix(lCible);
    var lNouvel = lThis.conteneur.querySelectorAll(".Onglet")[lCible];
    if (lNouvel) {
      lNouvel.focus();
    }
  });
  this.conteneur.innerHTML = "";
  this.conteneur.appendChild(lMenu);
};
