// The console: its start, its frame (header, served base, tabs, pages), the bases by category,
// the base zone and its windows.

// The console's own texts, for what the translation table has no entry for (the login window,
// a few labels).
const GTextesConsole = {
  titre: "Console d'administration du serveur",
  connexion: "Connexion à la console",
  explicationConnexion: "Identifiez-vous avec le compte du superviseur (SPR) de la base.",
  login: "Identifiant",
  motDePasse: "Mot de passe",
  seConnecter: "Se connecter",
  identifiantsRefuses: "Identifiant ou mot de passe incorrect : la console n'accepte que le compte du superviseur (SPR).",
  repertoiresNonDefinis: "Erreur de fonctionnement sur le serveur : Les répertoires ne sont pas définis dans le *.xcfg",
  carteIdentite: "Carte d'identité",
  actualiser: "Actualiser",
  chemin: "Chemin",
  nouveauNom: "Nouveau nom :",
  destination: "Destination",
  problemeSauvegarde: "La dernière sauvegarde a échoué.",
  problemeArchivage: "Le dernier archivage a échoué.",
  changerMdpSPR: "Changer le mot de passe du SPR",
  chargerBase: "Charger la base",
  depuis: "depuis",
  statut: "Statut",
  echec: "Échec",
  aucuneSauvegarde: "Aucune sauvegarde ni archive."
};

// The bases' categories, their order and wire names.
const EGenreRepertoireDeBase = { courante: 0, archives: 1, sauvegardes: 2, telecharges: 3, anciennes: 4 };
const KNomsCategoriesBases = ["CATBASECOURANTE", "CATARCHIVAGE", "CATSAUVEGARDE", "CATTELECHARGEMENT", "CATANCIENNESBASESDETRAVAIL"];
const ECategorieJournalLogs = { historique: "HIST", trace: "TRACE", navigation: "NAVIGATION", rlbc: "RlBC" };

// What the pages last read of the server, and the console's own state.
var gEtatServeur = { actif: false, baseChargee: false, nomBaseChargee: "", modeExclusif: false, erreur: "" };
var gEtatConsole = { onglet: EGenreOnglet.aideDemarrage, categoriesDepliees: {}, login: "SPR" };
var gCommunication = null;
var gInterface = null;
var gGestionRepertoiresBases = null;
var GMessage = null;
var GMessageInformatif = null;

// A base of a category: its path ("|CODE|\name"), dates and size.
class ObjetBase {
  // aElement: the base's element of the answer of GetBases, or its fields by name.
  constructor(aGenre, aElement) {
    const lTexte = (aNom) => {
      if (!(aElement instanceof Element)) {
        return aElement[aNom] || "";
      }
      const lEnfant = Array.prototype.find.call(aElement.children, (aEnfant) => aEnfant.localName === aNom);
      return lEnfant ? lEnfant.textContent : "";
    };
    this.genre = aGenre;
    this.chemin = lTexte("CHEMIN");
    this.dateCreation = lTexte("DATECREATION");
    this.dateModification = lTexte("DATEMODIFICATION");
    this.taille = Number(lTexte("TAILLE")) || 0;
  }
  get nom() {
    return ObjetChaine.NomFichier(this.chemin);
  }
  // The folder's code of the path ("SAUVEGARDE" of "|SAUVEGARDE|\x.vlt").
  get code() {
    const lCode = /^\|([^|]*)\|/.exec(this.chemin);
    return lCode ? lCode[1] : "";
  }
  // The path shown: the folder's code, then the rest, "/" delimited.
  get cheminAffiche() {
    return ObjetBase.Affichage(this.chemin);
  }
  static Affichage(aChemin) {
    return String(aChemin).replace(/^\|([^|]*)\|[\\/]?/, "$1/").replace(/\\/g, "/");
  }
}

// The lists of bases by category (GetBases): gGestionRepertoiresBases.
class GestionRepertoiresBases {
  constructor() {
    this.bases = KNomsCategoriesBases.map(() => []);
    this.definis = false;
    this.erreur = "";
  }
  Actualiser(aSurFin) {
    gCommunication.AppelSoap("GestionFichierBase", "GetBases", { ACategories: KNomsCategoriesBases }, (aXml) => {
      const lDocument = NoeudReceptionSoap.Document(aXml);
      this.bases = KNomsCategoriesBases.map(() => []);
      this.definis = false;
      this.erreur = "";
      if (lDocument) {
        KNomsCategoriesBases.forEach((aNom, aGenre) => {
          const lCategorie = lDocument.getElementsByTagName(aNom)[0];
          if (lCategorie) {
            this.definis = true;
            this.bases[aGenre] = Array.prototype.filter.call(lCategorie.children, (aEnfant) => aEnfant.localName === "BASE")
              .map((aElement) => new ObjetBase(aGenre, aElement));
          }
        });
      }
      if (!this.definis) {
        this.erreur = GTextesConsole.repertoiresNonDefinis;
      }
      aSurFin();
    }, (aMessage) => {
      this.bases = KNomsCategoriesBases.map(() => []);
      this.erreur = aMessage;
      aSurFin();
    });
  }
  Bases(aGenre) {
    return this.bases[aGenre] || [];
  }
  // The served base among the current ones (by its path), else the first current one; the
  // served base alone when the folders list none.
  BaseCourante() {
    const lCourantes = this.Bases(EGenreRepertoireDeBase.courante);
    const lServie = lCourantes.find((aBase) => aBase.chemin === gEtatServeur.nomBaseChargee) || lCourantes[0] || null;
    if (!lServie && gEtatServeur.nomBaseChargee) {
      return new ObjetBase(EGenreRepertoireDeBase.courante, { CHEMIN: gEtatServeur.nomBaseChargee });
    }
    return lServie;
  }
  // The folder code of a category, from its bases; aDefaut when it holds none.
  Code(aGenre, aDefaut) {
    const lBase = this.Bases(aGenre)[0];
    return lBase && lBase.code ? lBase.code : aDefaut;
  }
}

// The console frame (gInterface): header with the served base, tabs and the selected page.
class InterfaceConsoleAdministration {
  constructor(aConteneur) {
    this.conteneur = aConteneur;
    this.pages = {};
    this.pages[EGenreOnglet.aideDemarrage] = new ObjetAffichagePageDemarrage();
    this.pages[EGenreOnglet.sauvegardes] = new ObjetAffichagePageGestionSauvegardes();
    this.pages[EGenreOnglet.suiviConnexions] = new ObjetAffichagePageSuiviConnexions();
    this.pages[EGenreOnglet.gestionBases] = new ObjetAffichagePageGestionAutresBases();
    this.pages[EGenreOnglet.historique] = new ObjetAffichagePageHistorique();
    this.pages[EGenreOnglet.securite] = new ObjetAffichagePageSecurite();
    this.fenetreConnexion = null;
  }
  // The login window; the console is drawn once the server accepts the credentials.
  Connecter(aMessage) {
    if (this.fenetreConnexion) {
      this.fenetreConnexion.MontrerErreur(aMessage || "");
      return;
    }
    const lFenetre = new ObjetFenetre(GTextesConsole.connexion);
    const lLogin = ObjetHtml.Creer("input", { id: "ConnexionLogin", type: "text", autocomplete: "username",
      value: gEtatConsole.login, required: true });
    const lMotDePasse = ObjetHtml.Creer("input", { id: "ConnexionMotDePasse", type: "password", autocomplete: "current-password" });
    ObjetHtml.Ajouter(lFenetre.contenu, ObjetHtml.Creer("p", {}, GTextesConsole.explicationConnexion),
      ObjetHtml.Creer("label", { for: "ConnexionLogin" }, GTextesConsole.login), lLogin,
      ObjetHtml.Creer("label", { for: "ConnexionMotDePasse" }, GTextesConsole.motDePasse), lMotDePasse);
    lFenetre.AjouterBouton(GTextesConsole.seConnecter, () => {
      gEtatConsole.login = lLogin.value;
      gCommunication.DefinirIdentifiants(lLogin.value, lMotDePasse.value);
      this.fenetreConnexion = null;
      this.Actualiser();
    }, { defaut: true, id: "ConnexionValider" });
    lFenetre.MontrerErreur(aMessage || "");
    this.fenetreConnexion = lFenetre;
    lFenetre.Afficher();
    if (gEtatConsole.login) {
      lMotDePasse.focus();
    }
  }
  IdentifiantsRefuses() {
    ObjetHtml.Vider(this.conteneur);
    document.querySelectorAll(".Voile").forEach((aVoile) => aVoile.remove());
    this.fenetreConnexion = null;
    this.Connecter(GTextesConsole.identifiantsRefuses);
  }
  // Reads the server's state and the bases, then draws the header, the tabs and the page.
  Actualiser(aSurFin) {
    gCommunication.AppelSoap("EtatServeur", "GetInfosEtatServeur", {}, (aEtat) => {
      const lEtat = aEtat || {};
      gEtatServeur = { actif: !!lEtat.Actif, baseChargee: !!lEtat.BaseChargee, nomBaseChargee: lEtat.NomBaseChargee || "",
        modeExclusif: !!lEtat.ModeExclusif, erreur: "" };
      gGestionRepertoiresBases.Actualiser(() => this.Dessiner(aSurFin));
    }, (aMessage) => {
      gEtatServeur = { actif: false, baseChargee: false, nomBaseChargee: "", modeExclusif: false, erreur: aMessage };
      gGestionRepertoiresBases.Actualiser(() => this.Dessiner(aSurFin));
    });
  }
  Dessiner(aSurFin) {
    ObjetHtml.Vider(this.conteneur);
    const lNomBase = gEtatServeur.nomBaseChargee ? ObjetChaine.NomFichier(gEtatServeur.nomBaseChargee)
      : Traduire("objetBaseCourante.aucune");
    const lEtat = gEtatServeur.actif ? Traduire("objetBaseCourante.enService") : Traduire("objetBaseCourante.horsService");
    const lEntete = ObjetHtml.Creer("header", { className: "Entete" },
      ObjetHtml.Creer("h1", {}, GTextesConsole.titre),
      ObjetHtml.Creer("p", { className: "EnteteBase", id: "EnteteBase" },
        Traduire("objetBaseCourante.baseCourante") + " : ", ObjetHtml.Creer("strong", { id: "NomBaseServie" }, lNomBase),
        " ", ObjetHtml.Creer("span", { className: "Etat " + (gEtatServeur.actif ? "EnService" : "HorsService"),
          id: "EtatBaseServie" }, lEtat)),
      gEtatServeur.erreur ? ObjetHtml.Creer("p", { className: "Erreur", role: "alert" }, gEtatServeur.erreur) : null);
    this.menu = ObjetHtml.Creer("nav", { className: "Menu" });
    this.page = ObjetHtml.Creer("main", { id: "Page", className: "Panneau", role: "tabpanel" });
    ObjetHtml.Ajouter(this.conteneur, lEntete, this.menu, this.page);
    this.menuOnglets = new ObjetMenuOnglets(this.menu, (aGenre) => this.SelectionnerOnglet(aGenre));
    this.SelectionnerOnglet(gEtatConsole.onglet);
    // A keyboard user whose control was redrawn goes on from the selected tab.
    if (!document.activeElement || document.activeElement === document.body) {
      const lOnglet = this.menu.querySelector(".Onglet.Actif");
      if (lOnglet && !document.querySelector(".Voile")) {
        lOnglet.focus();
      }
    }
    if (aSurFin) {
      aSurFin();
    }
  }
  SelectionnerOnglet(aGenre) {
    gEtatConsole.onglet = aGenre;
    this.menuOnglets.Afficher(aGenre);
    ObjetHtml.Vider(this.page);
    this.page.setAttribute("aria-labelledby", "Onglet_" + Object.keys(EGenreOnglet)[aGenre]);
    GestionnaireEvenements_ConsoleAdmin_Serveur.Proteger("Page" + aGenre, () => this.pages[aGenre].Afficher(this.page))();
  }
  // The state and bases read again, the selected page drawn again.
  Rafraichir() {
    this.Actualiser();
  }
  // A failed call: its message in the modal message.
  Echec(aMessage) {
    GMessage.Afficher(ObjetChaine.SansMarques(aMessage), null, true);
  }
  ChargerBase(aBase) {
    gCommunication.AppelSoap("GestionFichierBase", "ChargerBase", { ANomBase: aBase.chemin }, () => this.Rafraichir(),
      (aMessage) => new ObjetFenetre_InfoErreurBaseCourante(Traduire("principal.messageEchecChargement") + aMessage, aBase).Afficher());
  }
}

// The window after a failed load of the current base: retry, set the base aside (the server
// keeps its folder apart) to replace it by a backup, or nothing.
class ObjetFenetre_InfoErreurBaseCourante extends ObjetFenetre {
  constructor(aMessage, aBase) {
    super(Traduire("fenetreInfoErreurBaseCourante.labelExplicatif"));
    const lChoix = [1, 2, 3].map((aRang) => ObjetHtml.Creer("label", { className: "Choix" },
      ObjetHtml.Creer("input", { type: "radio", name: "ChoixErreurBase", value: String(aRang), checked: aRang === 1 }),
      " " + Traduire("fenetreInfoErreurBaseCourante.labelChoix" + aRang)));
    ObjetHtml.Ajouter(this.contenu, ObjetHtml.Creer("p", { className: "Erreur" }, aMessage),
      ObjetHtml.Creer("fieldset", {}, ObjetHtml.Creer("legend", {}, Traduire("fenetreInfoErreurBaseCourante.labelChoixTitre")), lChoix));
    this.AjouterBouton(Traduire("principal.fermer"), () => {
      const lValeur = (this.contenu.querySelector("input:checked") || {}).value;
      if (lValeur === "1") {
        gInterface.ChargerBase(aBase);
      } else if (lValeur === "2") {
        gCommunication.AppelSoap("GestionFichierBase", "GererErreurBaseCourante", { AMessage: aMessage }, () => {
          gEtatConsole.onglet = EGenreOnglet.sauvegardes;
          gInterface.Rafraichir();
        }, (aEchec) => gInterface.Echec(aEchec));
      }
    }, { defaut: true });
  }
}

// The supervisor's password window: typed twice, 8 to 12 characters; the console's own
// credentials follow it (the server keeps passwords in capitals).
class ObjetFenetre_SaisieMdpSPR extends ObjetFenetre {
  constructor(aSurFin) {
    super(Traduire("zoneBase.titreFenetreSaisieMdpSPR"));
    const lMdp = ObjetHtml.Creer("input", { id: "SaisieMdpSPR", type: "password", autocomplete: "new-password", maxlength: 12 });
    const lConfirmation = ObjetHtml.Creer("input", { id: "ConfirmationMdpSPR", type: "password", autocomplete: "new-password",
      maxlength: 12 });
    ObjetHtml.Ajouter(this.contenu, ObjetHtml.Creer("p", {}, Traduire("fenetreSaisieMdpSPR.labelExplicatif")),
      ObjetHtml.Creer("label", { for: "SaisieMdpSPR" }, Traduire("fenetreSaisieMdpSPR.labelInputSaisieMdp")), lMdp,
      ObjetHtml.Creer("label", { for: "ConfirmationMdpSPR" }, Traduire("fenetreSaisieMdpSPR.labelInputConfirmationMdp")),
      lConfirmation);
    this.AjouterBouton(Traduire("zoneBase.creer"), () => {
      if (lMdp.value.length < 8 || lMdp.value.length > 12) {
        this.MontrerErreur(Traduire("fenetreSaisieMdpSPR.messageSaisieIncorrecte"));
        return false;
      }
      if (lMdp.value !== lConfirmation.value) {
        this.MontrerErreur(Traduire("fenetreSaisieMdpSPR.messageMdpDifferents"));
        return false;
      }
      const lNouveau = lMdp.value;
      gCommunication.AppelSoap("GestionUtilisateurs", "SetMotDePasseSPR", { AMotDePasse: lNouveau }, () => {
        gCommunication.DefinirIdentifiants(gEtatConsole.login, lNouveau.toUpperCase());
        if (aSurFin) {
          aSurFin();
        }
      }, (aMessage) => gInterface.Echec(aMessage));
      return true;
    }, { defaut: true });
    this.AjouterBouton(Traduire("zoneBase.annuler"), null, { annulation: true });
  }
}

// A new empty base in the current base's folder (the current one kept among the old bases).
class ObjetNouvelleBase extends ObjetFenetre {
  constructor() {
    super(Traduire("zoneNouvelleBase.titreFenetreNouvelleBase"));
    const lNom = ObjetHtml.Creer("input", { id: "NomNouvelleBase", type: "text" });
    ObjetHtml.Ajouter(this.contenu, ObjetHtml.Creer("label", { for: "NomNouvelleBase" }, Traduire("fenetreNouvelleBase.labelExplicatif")),
      lNom, gEtatServeur.baseChargee ? ObjetHtml.Creer("p", {}, ObjetChaine.Texte("fenetreNouvelleBase.detailExplicatifRemplacementBase",
        Traduire("onglets.onglets", EGenreOnglet.gestionBases))) : null);
    this.AjouterBouton(Traduire("zoneNouvelleBase.creer"), () => {
      let lTexte = lNom.value.trim();
      if (!lTexte || /[\\/:*?"<>|]/.test(lTexte) || lTexte === "." || lTexte === "..") {
        this.MontrerErreur(Traduire("fenetreNouvelleBase.messageSaisieIncorrecte"));
        return false;
      }
      if (!/\.vlt$/i.test(lTexte)) {
        lTexte += ".vlt";
      }
      this.Creer(lTexte, false);
      return true;
    }, { defaut: true });
    this.AjouterBouton(Traduire("zoneNouvelleBase.annuler"), null, { annulation: true });
  }
  Creer(aNom, aEcraser) {
    gCommunication.AppelSoap("GestionFichierBase", "NouvelleBase", { AContexte: { ForcerEcrasementFichier: aEcraser,
      NomFichierChoisi: aNom } }, () => gInterface.Rafraichir(), (aMessage, aCode, aFaute) => {
      if (!aEcraser && aFaute && aFaute.classe === "REFichierDejaExistant") {
        GMessage.Confirmer(Traduire("zoneNouvelleBase.messageFichierExistant"), () => this.Creer(aNom, true));
      } else {
        gInterface.Echec(aMessage);
      }
    });
  }
}

// A base's identity card (GetCarteIdentiteBase): its counts by theme and its dates.
class ObjetBaseCouranteDetail extends ObjetFenetre {
  constructor(aBase) {
    super(Traduire("zoneBaseCouranteDetail.detailDe") + " " + aBase.nom);
    this.base = aBase;
    this.AjouterBouton(Traduire("principal.fermer"), null, { defaut: true, annulation: true });
  }
  Ouvrir() {
    gCommunication.AppelSoap("GestionFichierBase", "GetCarteIdentiteBase", { ANomFichierBase: this.base.chemin }, (aXml) => {
      const lDocument = NoeudReceptionSoap.Document(aXml);
      if (!lDocument) {
        this.contenu.appendChild(ObjetHtml.Creer("p", {}, Traduire("zoneBaseCouranteDetail.detailBaseImpossible")));
      } else {
        this.Remplir(lDocument);
      }
      this.Afficher();
    }, (aMessage) => gInterface.Echec(aMessage));
  }
  Remplir(aDocument) {
    const lValeur = (aNom) => {
      const lElement = aDocument.getElementsByTagName(aNom)[0];
      return lElement ? lElement.textContent : "";
    };
    const lGroupes = [
      ["titreRessources", [["professeurs", "NBPROFS"], ["matieres", "NBMATIERES"], ["classes", "NBCLASSES"],
        ["groupes", "NBGROUPES"], ["eleves", "NBELEVES"], ["anciensEleves", "NBANCIENELEVE"]]],
      ["titreScolarite", [["devoirs", "NBDEVOIRS"], ["notes", "NBNOTES"], ["appreciations", "NBAPPREC"],
        ["cdt", "NBCAHIERTEXTE"], ["docsJoints", "NBDOCJOINT"]]],
      ["titreVieScolaire", [["absences", "NBABSENCESELEVES"], ["retards", "NBRETARD"], ["suivis", "NBSUIVI"],
        ["sanctions", "NBSANCTION"], ["punitions", "NBPUNITION"]]]
    ];
    const lConstruite = ObjetDate.Formater(lValeur("DATECONSTRUCTION"));
    ObjetHtml.Ajouter(this.contenu, ObjetHtml.Creer("p", { className: "Dates" },
      lConstruite ? Traduire("zoneBaseCouranteDetail.construiteLe") + " " + lConstruite : null),
    ObjetHtml.Creer("div", { className: "Carte" }, lGroupes.map(([aTitre, aLignes]) => ObjetHtml.Creer("section", {},
      ObjetHtml.Creer("h3", {}, Traduire("zoneBaseCouranteDetail." + aTitre)),
      ObjetHtml.Creer("dl", {}, aLignes.map(([aCle, aElement]) => [ObjetHtml.Creer("dt", {}, Traduire("zoneBaseCouranteDetail." + aCle)),
        ObjetHtml.Creer("dd", {}, lValeur(aElement) || "0")]))))));
  }
}

// The base zone: one base, its dates and size, and the actions its category allows.
class InterfaceBase {
  constructor(aBase, aOptions) {
    this.base = aBase;
    this.options = aOptions || {};
  }
  Construire() {
    const lBase = this.base;
    const lCourante = lBase.genre === EGenreRepertoireDeBase.courante;
    const lServie = lCourante && gEtatServeur.baseChargee && lBase.chemin === gEtatServeur.nomBaseChargee;
    const lDates = [];
    if (ObjetDate.Formater(lBase.dateCreation)) {
      lDates.push(Traduire("objetBaseCourante.creeLe") + " " + ObjetDate.Formater(lBase.dateCreation));
    }
    if (ObjetDate.Formater(lBase.dateModification)) {
      lDates.push(Traduire("objetBaseCourante.derniereSaisieLe").trim() + " " + ObjetDate.Formater(lBase.dateModification));
    }
    const lActions = ObjetHtml.Creer("div", { className: "Actions" });
    const lBouton = (aLibelle, aAction, aClasse) => ObjetHtml.Creer("button", { type: "button", className: "Bouton " + (aClasse || ""),
      onclick: GestionnaireEvenements_ConsoleAdmin_Serveur.Proteger("InterfaceBase", aAction) }, aLibelle);
    if (lServie) {
      lActions.appendChild(gEtatServeur.actif ? lBouton(Traduire("zoneBase.arreterServeur"), () => this.Arreter(false), "Arreter")
        : lBouton(Traduire("zoneBase.mettreEnService"), () => this.MettreEnService(), "Principal MettreEnService"));
    } else if (lCourante && !gEtatServeur.baseChargee) {
      lActions.appendChild(lBouton(GTextesConsole.chargerBase, () => gInterface.ChargerBase(lBase), "Principal Charger"));
    }
    lActions.appendChild(lBouton(GTextesConsole.carteIdentite, () => new ObjetBaseCouranteDetail(lBase).Ouvrir(), "CarteIdentite"));
    if (this.options.renommer) {
      lActions.appendChild(lBouton(Traduire("zoneBase.commandeRenommer"), () => this.Renommer(), "Renommer"));
    }
    if (lServie && this.options.preparerRentree) {
      lActions.appendChild(lBouton(Traduire("zoneBase.preparerRentree"), () => this.PreparerRentree(), "PreparerRentree"));
    }
    if (!lCourante && this.options.remplacer) {
      lActions.appendChild(lBouton(this.LibelleRemplacement(), () => this.Remplacer(), "Remplacer"));
    }
    if (!lCourante && this.options.supprimer) {
      lActions.appendChild(lBouton(Traduire("pageGestionBases.commandeSupprimer"), () => this.Supprimer(), "Supprimer"));
    }
    return ObjetHtml.Creer("div", { className: "ZoneBase" + (lServie ? " Servie" : ""), "data-chemin": lBase.chemin },
      ObjetHtml.Creer("div", { className: "ZoneBaseTexte" },
        ObjetHtml.Creer("span", { className: "NomBase" }, lBase.nom),
        lServie ? ObjetHtml.Creer("span", { className: "Etat " + (gEtatServeur.actif ? "EnService" : "HorsService") },
          gEtatServeur.actif ? Traduire("objetBaseCourante.enService") : Traduire("objetBaseCourante.horsService")) : null,
        ObjetHtml.Creer("span", { className: "CheminBase", title: GTextesConsole.chemin }, lBase.cheminAffiche),
        ObjetHtml.Creer("span", { className: "DatesBase" }, lDates.join(" · ")),
        ObjetHtml.Creer("span", { className: "TailleBase" }, ObjetChaine.Taille(lBase.taille))),
      lActions);
  }
  LibelleRemplacement() {
    if (this.base.genre === EGenreRepertoireDeBase.archives) {
      return Traduire("pageGestionBases.commandeRlbcCasBaseChargeeArchive");
    }
    if (this.base.genre === EGenreRepertoireDeBase.sauvegardes) {
      return Traduire("pageGestionBases.commandeRlbcCasBaseChargeeSauvegarde");
    }
    return gEtatServeur.baseChargee ? Traduire("pageGestionBases.commandeRlbcCasBaseChargee")
      : Traduire("pageGestionBases.commandeRlbcCasBaseNonChargee");
  }
  MettreEnService() {
    gCommunication.AppelSoap("PublicationServeur", "MettreEnService", {}, () => gInterface.Rafraichir(), (aMessage, aCode, aFaute) => {
      if (aFaute && aFaute.classe === "REMiseEnServiceImpossibleMdpSPRNonValide") {
        new ObjetFenetre_SaisieMdpSPR(() => this.MettreEnService()).Afficher();
      } else {
        gInterface.Echec(aMessage);
      }
    });
  }
  Arreter(aForcer) {
    gCommunication.AppelSoap("PublicationServeur", "ArreterMiseEnService", { AContexte: { ForcerArret: aForcer } },
      () => gInterface.Rafraichir(), (aMessage, aCode, aFaute) => {
        if (!aForcer && aFaute && aFaute.classe === "REDesactivationImpossibleClientsConnectes") {
          GMessage.Confirmer(aMessage, () => this.Arreter(true));
        } else {
          gInterface.Echec(aMessage);
        }
      });
  }
  Renommer() {
    const lFenetre = new ObjetFenetre(Traduire("zoneBase.commandeRenommer") + " " + this.base.nom);
    const lNom = ObjetHtml.Creer("input", { id: "NouveauNomBase", type: "text", value: this.base.nom });
    ObjetHtml.Ajouter(lFenetre.contenu, ObjetHtml.Creer("label", { for: "NouveauNomBase" }, GTextesConsole.nouveauNom), lNom);
    lFenetre.AjouterBouton(Traduire("zoneBase.commandeRenommer"), () => {
      const lTexte = lNom.value.trim();
      if (!lTexte || /[\\/:*?"<>|]/.test(lTexte) || lTexte === "." || lTexte === "..") {
        lFenetre.MontrerErreur(Traduire("objetBaseCourante.messageNomBaseInvalide"));
        return false;
      }
      gCommunication.AppelSoap("GestionFichierBase", "Renommer", { AInfos: { AncienNom: this.base.chemin, NouveauNom: lTexte } },
        () => gInterface.Rafraichir(), (aMessage) => gInterface.Echec(aMessage));
      return true;
    }, { defaut: true, id: "ValiderRenommer" });
    lFenetre.AjouterBouton(Traduire("zoneBase.annuler"), null, { annulation: true });
    lFenetre.Afficher();
    lNom.select();
  }
  PreparerRentree() {
    GMessage.Confirmer(ObjetChaine.Texte("zoneBase.messagePreparerRentree"), () => this.FabriquerZip(false),
      null, Traduire("zoneBase.titrePreparerRentree"));
  }
  FabriquerZip(aForcer) {
    gCommunication.AppelSoap("GestionFichierBase", "FabriquerZipPreparationAnneeSuivante", { AForcerEcrasement: aForcer },
      () => GMessage.Afficher(Traduire("zoneBase.messageSucces"), Traduire("zoneBase.titrePreparerRentree")),
      (aMessage, aCode, aFaute) => {
        if (!aForcer && aFaute && aFaute.classe === "REFichierDejaExistantAvecDate") {
          const lDate = ObjetDate.Formater(aFaute.detail && aFaute.detail.DateFichier);
          GMessage.Confirmer(ObjetChaine.Texte("zoneBase.reFichierDejaExistantAvecDate", lDate), () => this.FabriquerZip(true),
            null, Traduire("zoneBase.titrePreparerRentree"));
        } else {
          gInterface.Echec(aMessage);
        }
      }, ObjetChaine.Texte("zoneBase.messagePatience"));
  }
  // The current base replaced by this one, itself kept among the old bases.
  Remplacer() {
    const lCourante = gGestionRepertoiresBases.BaseCourante();
    const lAnciennes = "|" + gGestionRepertoiresBases.Code(EGenreRepertoireDeBase.anciennes, "ANCIENNESBASESDETRAVAIL") + "|";
    GMessage.Confirmer(ObjetChaine.Texte("pageGestionBases.messageConfirmationRLBC", Traduire("onglets.onglets", EGenreOnglet.gestionBases)),
      () => gCommunication.AppelSoap("GestionFichierBase", "RemplacerBaseCourante", {
        ACheminRelatifBaseCourante: lCourante ? lCourante.chemin : "", ACheminRelatifBaseDeRemplacement: this.base.chemin,
        ACheminRelatifRepertoireSauvegardeBaseCourante: lAnciennes
      }, () => gInterface.Rafraichir(), (aMessage) => GMessage.Afficher(ObjetChaine.SansMarques(aMessage),
        Traduire("pageGestionBases.titreMessageRLBCImpossible"), true)));
  }
  Supprimer() {
    GMessage.Confirmer(Traduire("liste.suppressionSelection") + "\n" + this.base.nom,
      () => gCommunication.AppelSoap("GestionFichierBase", "SupprimerBase", { ACheminRelatifBase: this.base.chemin },
        () => gInterface.Rafraichir(), (aMessage) => gInterface.Echec(aMessage)));
  }
}

// Started by the page's body ("new Main().start();") once the scripts are loaded.
function Main() {}
Main.prototype.start = function () {
  // The end of the loading message, the wait message.
  GMessageInformatifChargement.Terminer();
  GMessageInformatif = new ObjetMessageInformatif();
  // The client-side description of the administration service.
  GServicesWeb.Ajouter(ConstruireDescriptionAdministration());
  // The console's colour theme, the modal message.
  GThemesCouleurs.Ajouter(40, { couleurs: ["#dddddd", "#c8c8c8", "#666666"], survol: "#316AC5" });
  GThemesCouleurs.Appliquer(40);
  GMessage = new ObjetMessage();
  document.title = GTextesConsole.titre;
  // The queue with its SOAP and upload parts, the frame; the credentials asked first.
  gCommunication = new Communication();
  gCommunication.ActiverSoap("VtSvcAdminServeur");
  gCommunication.ActiverUpload();
  gCommunication.surIdentifiantsRefuses = () => gInterface.IdentifiantsRefuses();
  gGestionRepertoiresBases = new GestionRepertoiresBases();
  gInterface = new InterfaceConsoleAdministration(document.getElementById("div") || document.body);
  gInterface.Connecter();
};
