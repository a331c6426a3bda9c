// The pages that follow the server: connections, history and security.

// Connections: the connected clients (GetClientsConnectes), each to disconnect, and the
// automatic disconnection of the base's settings (GetParametresBase).
class ObjetAffichagePageSuiviConnexions {
  Afficher(aPage) {
    this.page = aPage;
    this.liste = ObjetHtml.Creer("div", { className: "ListeClients", id: "ListeClients" });
    this.parametres = ObjetHtml.Creer("p", { className: "Remarque" });
    this.resultat = ObjetHtml.Creer("p", { className: "Resultat", role: "status" });
    const lActualiser = ObjetHtml.Creer("button", { type: "button", className: "Bouton", id: "ActualiserClients",
      onclick: () => this.Lire() }, GTextesConsole.actualiser);
    ObjetHtml.Ajouter(aPage, SectionPage(Traduire("pageSuiviConnexions.titre"), ObjetHtml.Creer("div", { className: "Actions" }, lActualiser),
      this.resultat, this.liste, this.parametres));
    this.Lire();
    if (gEtatServeur.baseChargee) {
      gCommunication.AppelSoap("GestionFichierBase", "GetParametresBase", {}, (aParametres) => {
        const lDeconnexion = (aParametres || {}).DeconnexionAutomatique || {};
        if (lDeconnexion.Activation) {
          const lDelai = Number(lDeconnexion.Delai) || 0;
          this.parametres.textContent = ObjetChaine.Texte("pageSuiviConnexions.deconnexionAutoMessage", Math.floor(lDelai / 60),
            String(lDelai % 60).padStart(2, "0")) + Traduire("pageSuiviConnexions.deconnexionAutoCommande");
        }
      }, () => {});
    }
  }
  Lire(aSurFin) {
    gCommunication.AppelSoap("EtatServeur", "GetClientsConnectes", {}, (aClients) => {
      this.Dessiner(Array.isArray(aClients) ? aClients : []);
      if (aSurFin) {
        aSurFin(Array.isArray(aClients) ? aClients : []);
      }
    }, (aMessage) => {
      ObjetHtml.Vider(this.liste).appendChild(ObjetHtml.Creer("p", { className: "Erreur" }, aMessage));
    });
  }
  // The name shown for a client: VELTRAC.net, a relay, or its user (else its machine).
  static Designation(aClient) {
    if (aClient.Genre === "GC_ServeurHttp") {
      return Traduire("pageSuiviConnexions.constVeltracNet");
    }
    if (aClient.Genre === "GC_Relais") {
      return Traduire("pageSuiviConnexions.constRelais");
    }
    return aClient.NomUtilisateur || aClient.Poste || Traduire("pageSuiviConnexions.informationNonDisponible");
  }
  static Etat(aClient) {
    const lEtats = {
      SCC_AutoriseModif: "ConnecteEnModification", SCC_AutoriseModifRestreinte: "ConnecteEnModification",
      SCC_AutoriseConsult: "ConnecteEnConsultation", SCC_DemandeModif: "connexionEnCours",
      SCC_DemandeModifRestreinte: "connexionEnCours", SCC_DemandeConsult: "connexionEnCours", SCC_DemandeInvite: "connexionEnCours",
      SCC_DemandeAdmin: "connexionEnCours", SCC_DemandeAutomatique: "connexionEnCours", SCC_NonAutorise: "informationNonDisponible"
    };
    if (aClient.ModeExclusif) {
      return Traduire("pageSuiviConnexions.connecteModeExclusif");
    }
    return Traduire("pageSuiviConnexions." + (lEtats[aClient.Statut] || "connecte"));
  }
  static Base(aClient) {
    const lGenres = { GBDPC_BaseAnneePrecedente: "anneePrecedente", GBDPC_BaseArchive: "archive", GBDPC_BaseSauvegarde: "sauvegarde" };
    const lNom = aClient.StrBaseDemandee ? ObjetChaine.NomFichier(aClient.StrBaseDemandee) : "";
    return lGenres[aClient.GenreBaseDemandee] ? ObjetChaine.Texte("pageSuiviConnexions." + lGenres[aClient.GenreBaseDemandee], lNom) : lNom;
  }
  static Duree(aClient) {
    const lMinutes = Math.max(0, Math.floor(ObjetDate.Ecart(aClient.HeureConnexion, aClient.HeureCourante) / 60000));
    const lJours = Math.floor(lMinutes / 1440);
    const lHeures = Math.floor((lMinutes % 1440) / 60);
    const lTexte = String(lHeures).padStart(2, "0") + "h" + String(lMinutes % 60).padStart(2, "0");
    if (lJours === 0) {
      return lTexte;
    }
    return (lJours + Traduire("pageSuiviConnexions." + (lJours > 1 ? "jours" : "jour")) + lTexte).trim();
  }
  Dessiner(aClients) {
    const lTableau = new ObjetTableau([
      { titre: Traduire("pageSuiviConnexions.utilisateur"), cellule: (aClient) => ObjetAffichagePageSuiviConnexions.Designation(aClient),
        classe: "Nom" },
      { titre: Traduire("pageSuiviConnexions.poste"), cellule: (aClient) => aClient.Poste || "" },
      { titre: Traduire("pageSuiviConnexions.base"), cellule: (aClient) => ObjetAffichagePageSuiviConnexions.Base(aClient) },
      { titre: Traduire("pageSuiviConnexions.etatConnexion"), cellule: (aClient) => ObjetAffichagePageSuiviConnexions.Etat(aClient) },
      { titre: Traduire("pageSuiviConnexions.duree"), cellule: (aClient) => ObjetAffichagePageSuiviConnexions.Duree(aClient),
        classe: "Nombre" },
      { titre: "", classe: "ActionsLigne", cellule: (aClient) => ObjetHtml.Creer("button", { type: "button", className: "Bouton Deconnecter",
        "data-ident": aClient.IdentConnexion, onclick: () => this.Deconnecter(aClient) }, Traduire("pageSuiviConnexions.deconnecter")) }
    ], gEtatServeur.actif ? Traduire("pageSuiviConnexions.aucunClientConnecte") : Traduire("pageSuiviConnexions.serveurInactif"));
    ObjetHtml.Vider(this.liste).appendChild(lTableau.Construire(aClients));
  }
  Deconnecter(aClient) {
    const lNom = ObjetAffichagePageSuiviConnexions.Designation(aClient);
    const lQuestion = aClient.Genre === "GC_ServeurHttp" ? Traduire("pageSuiviConnexions.deconnecterServeurHttp")
      : aClient.Genre === "GC_Relais" ? Traduire("pageSuiviConnexions.deconnecterRelais")
        : ObjetChaine.Texte("pageSuiviConnexions.deconnecterClientQuestion", lNom);
    GMessage.Confirmer(lQuestion, () => {
      gCommunication.AppelSoap("PublicationServeur", "DeconnecterClient",
        { AParam: { IdentClient: aClient.IdentConnexion, StrUtilisateur: lNom } }, () => this.Suivre(aClient, 40),
        () => { this.resultat.className = "Resultat Erreur"; this.resultat.textContent = Traduire("pageSuiviConnexions.echecDeconnexion"); });
    });
  }
  // The list read again until the client has left it (the server closes its connection after
  // the answer), a few times at most.
  Suivre(aClient, aEssais) {
    this.Lire((aClients) => {
      const lPresent = aClients.some((aAutre) => aAutre.IdentConnexion === aClient.IdentConnexion);
      if (!lPresent) {
        this.resultat.className = "Resultat Succes";
        this.resultat.textContent = Traduire("pageSuiviConnexions.succesDeconnexion");
      } else if (aEssais > 1) {
        setTimeout(() => this.Suivre(aClient, aEssais - 1), 500);
      } else {
        this.resultat.className = "Resultat Erreur";
        this.resultat.textContent = Traduire("pageSuiviConnexions.echecDeconnexion");
      }
    });
  }
}

// History: the journal's "HIST" events (GetJournal), paged by journal (AIndex 0 is the current
// one, each next one older); a path between "<*" and "*>" is shown by its name between quotes.
class ObjetAffichagePageHistorique {
  constructor() {
    this.index = 0;
  }
  Afficher(aPage) {
    this.liste = ObjetHtml.Creer("div", { className: "Historique", id: "ListeHistorique" });
    this.precedent = ObjetHtml.Creer("button", { type: "button", className: "Bouton", id: "HistoriquePrecedent", disabled: true,
      onclick: () => this.Lire(this.index - 1) }, Traduire("pageHistorique.precedent"));
    this.suivant = ObjetHtml.Creer("button", { type: "button", className: "Bouton", id: "HistoriqueSuivant", disabled: true,
      onclick: () => this.Lire(this.index + 1) }, Traduire("pageHistorique.suivant"));
    const lActualiser = ObjetHtml.Creer("button", { type: "button", className: "Bouton", id: "ActualiserHistorique",
      onclick: () => this.Lire(this.index) }, GTextesConsole.actualiser);
    ObjetHtml.Ajouter(aPage, SectionPage(Traduire("pageHistorique.titreBandeau"),
      ObjetHtml.Creer("div", { className: "Actions" }, this.precedent, this.suivant, lActualiser), this.liste));
    this.Lire(this.index);
  }
  Lire(aIndex) {
    gCommunication.AppelSoap("Journal", "GetJournal", { ACategories: [ECategorieJournalLogs.historique], AIndex: Math.max(0, aIndex) },
      (aXml) => {
        this.index = Math.max(0, aIndex);
        this.Dessiner(NoeudReceptionSoap.Document(aXml));
      }, (aMessage) => ObjetHtml.Vider(this.liste).appendChild(ObjetHtml.Creer("p", { className: "Erreur" }, aMessage)));
  }
  Dessiner(aDocument) {
    const lTexte = (aNoeud, aNom) => {
      const lEnfant = aNoeud ? Array.prototype.find.call(aNoeud.children, (aElement) => aElement.localName.toUpperCase() === aNom) : null;
      return lEnfant ? lEnfant.textContent : "";
    };
    const lRacine = aDocument ? aDocument.documentElement : null;
    this.precedent.disabled = !(lRacine && lTexte(lRacine, "JOURNALPRECEDENT") === "true") || this.index === 0;
    this.suivant.disabled = !(lRacine && lTexte(lRacine, "JOURNALSUIVANT") === "true");
    const lEvenements = [];
    if (lRacine) {
      const lConteneur = Array.prototype.find.call(lRacine.children, (aElement) => aElement.children.length > 0 &&
        !/^JOURNAL/.test(aElement.localName));
      Array.prototype.forEach.call(lConteneur ? lConteneur.children : [], (aEvenement) => lEvenements.push({
        date: lTexte(aEvenement, "DATE"), statut: lTexte(aEvenement, "STATUT"), message: lTexte(aEvenement, "MESSAGE")
      }));
    }
    lEvenements.reverse();
    const lTableau = new ObjetTableau([
      { titre: Traduire("pageHistorique.date"), cellule: (aEvenement) => ObjetDate.Formater(aEvenement.date) || aEvenement.date,
        classe: "Date" },
      { titre: GTextesConsole.statut, cellule: (aEvenement) => ObjetHtml.Creer("span", {
        className: "Statut " + (Number(aEvenement.statut) === 0 ? "Succes" : "Erreur") },
      Number(aEvenement.statut) === 0 ? Traduire("pageHistorique.succes") : GTextesConsole.echec) },
      { titre: Traduire("pageHistorique.evenement"), cellule: (aEvenement) => ObjetChaine.SansMarques(aEvenement.message),
        classe: "Message" }
    ], Traduire("pageHistorique.aucunEvenement"));
    ObjetHtml.Vider(this.liste).appendChild(lTableau.Construire(lEvenements));
  }
}

// Security: the suspended addresses unblocked.
class ObjetAffichagePageSecurite {
  Afficher(aPage) {
    const lResultat = ObjetHtml.Creer("p", { className: "Resultat", role: "status" });
    const lBouton = ObjetHtml.Creer("button", { type: "button", id: "EffacerBlackList" }, Traduire("pageSecurite.fermerClient"));
    lBouton.addEventListener("click", () => {
      gCommunication.AppelSoap("ParametresSecurite", "EffacerBlackList", {}, () => {
        lBouton.disabled = true;
        lBouton.className = "Fait";
        lResultat.className = "Resultat Succes";
        lResultat.textContent = Traduire("zoneBase.messageSucces");
      }, (aMessage) => {
        lResultat.className = "Resultat Erreur";
        lResultat.textContent = aMessage;
      });
    });
    ObjetHtml.Ajouter(aPage, SectionPage(Traduire("onglets.onglets", EGenreOnglet.securite),
      ObjetHtml.Creer("p", {}, Traduire("pageSecurite.viderBlackList")), ObjetHtml.Creer("div", { className: "Actions" }, lBouton),
      lResultat));
  }
}
