// The console: its tabs and their pages, started once the scripts are loaded.
var gCommunication = null;
var gEtatConsole = { onglet: EGenreOnglet.aideDemarrage };

function AfficherPage(aGenre) {
  gEtatConsole.onglet = aGenre;
  gMenu.Afficher(aGenre);
  var lPage = document.getElementById("Page");
  lPage.innerHTML = "";
  if (aGenre === EGenreOnglet.securite) {
    var lExplication = document.createElement("p");
    lExplication.textContent = Traduire("pageSecurite.viderBlackList");
    lPage.appendChild(lExplication);
    var lBouton = document.createElement("button");
    lBouton.id = "EffacerBlackList";
    lBouton.textContent = Traduire("pageSecurite.fermerClient");
    lBouton.onclick = function () {
      gCommunication.AppelSoap("ParametresSecurite", "EffacerBlackList", {}, function () {
        lBouton.disabled = true;
        lBouton.className = "Fait";
      }, function (aStatut, aTexte) {
        lPage.appendChild(document.createTextNode(aTexte));
      });
    };
    lPage.appendChild(lBouton);
  }
}

var gMenu = null;

function Demarrer() {
  GMessageInformatifChargement.Terminer();
  gCommunication = new Communication();
  var lMenu = document.createElement("div");
  var lPage = document.createElement("div");
  lPage.id = "Page";
  lPage.className = "Panneau";
  document.body.appendChild(lMenu);
  document.body.appendChild(lPage);
  gMenu = new ObjetMenuOnglets(lMenu, AfficherPage);
  AfficherPage(gEtatConsole.onglet);
}

// Started by the page's body ("new Main().start();").
function Main() {}
Main.prototype.start = function () {
  Demarrer();
};
