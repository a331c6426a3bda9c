// The pages about bases: start, backups and the other bases.

// A page's section: its title and content.
function SectionPage(aTitre, ...aContenu) {
  return ObjetHtml.Creer("section", { className: "Section" }, ObjetHtml.Creer("h2", {}, aTitre), ...aContenu);
}

// The upload of a base archive (".hvlt") into the folder of transferred bases.
function FormulaireTransfertBase() {
  const lResultat = ObjetHtml.Creer("p", { className: "ResultatUpload", role: "status" });
  const lMoteur = new MoteurUpload("hvlt", Traduire("pageDemarrage.commandeRecupererBase2"), (aChemin) => {
    gEtatConsole.categoriesDepliees[EGenreRepertoireDeBase.telecharges] = true;
    gInterface.Actualiser(() => {
      const lZone = document.querySelector(".ResultatUpload");
      if (lZone) {
        lZone.className = "ResultatUpload Succes";
        lZone.textContent = Traduire("upload.succesTransfert") + " " + ObjetBase.Affichage(aChemin);
      }
    });
  }, (aMessage) => {
    lResultat.className = "ResultatUpload Erreur";
    lResultat.textContent = aMessage;
  });
  return ObjetHtml.Creer("div", { className: "Transfert" }, lMoteur.formulaire, lResultat);
}

// Start: the served base with its state and actions, then the guide to host a base.
class ObjetAffichagePageDemarrage {
  Afficher(aPage) {
    const lCourante = gGestionRepertoiresBases.BaseCourante();
    const lZone = lCourante ? new InterfaceBase(lCourante, { preparerRentree: true }).Construire()
      : ObjetHtml.Creer("p", { className: "Vide" }, Traduire("zoneBaseCouranteDetail.aucuneBaseChargee"));
    const lBouton = (aLibelle, aAction, aId) => ObjetHtml.Creer("button", { type: "button", className: "Bouton", id: aId,
      onclick: GestionnaireEvenements_ConsoleAdmin_Serveur.Proteger("PageDemarrage", aAction) }, aLibelle);
    const lEtape = (aSousTitre, aInstruction, ...aCommande) => ObjetHtml.Creer("li", { className: "Etape" },
      ObjetHtml.Creer("h4", {}, Traduire("pageDemarrage." + aSousTitre)),
      ObjetHtml.Creer("p", {}, Traduire("pageDemarrage." + aInstruction)), ...aCommande);
    const lCommande = (aCle) => ObjetHtml.Creer("p", { className: "Commande" }, Traduire("pageDemarrage." + aCle));
    ObjetHtml.Ajouter(aPage,
      gGestionRepertoiresBases.erreur ? ObjetHtml.Creer("p", { className: "Erreur", role: "alert" }, gGestionRepertoiresBases.erreur) : null,
      SectionPage(Traduire("objetBaseCourante.baseCourante"), lZone,
        ObjetHtml.Creer("div", { className: "Actions" },
          lBouton(Traduire("zoneNouvelleBase.nouvelleBase"), () => new ObjetNouvelleBase().Afficher(), "NouvelleBase"),
          lBouton(GTextesConsole.changerMdpSPR, () => new ObjetFenetre_SaisieMdpSPR().Afficher(), "ChangerMdpSPR"))),
      SectionPage(Traduire("onglets.hint", EGenreOnglet.aideDemarrage),
        ObjetHtml.Creer("p", { className: "Introduction" }, Traduire("pageDemarrage.quelquesMinutes")),
        ObjetHtml.Creer("div", { className: "Guides" },
          ObjetHtml.Creer("div", { className: "Guide" }, ObjetHtml.Creer("h3", {}, Traduire("pageDemarrage.titreRecupererBase")),
            ObjetHtml.Creer("ol", {},
              lEtape("sousTitreRecupererBase1", "instructionRecupererBase1", lCommande("commandeRecupererBase1")),
              lEtape("sousTitreRecupererBase2", "instructionRecupererBase2", FormulaireTransfertBase()),
              lEtape("sousTitreRecupererBase3", "instructionRecupererBase3", lCommande("commandeRecupererBase3")),
              lEtape("sousTitreRecupererBase4", "instructionRecupererBase6Deb", lCommande("commandeRecupererBase6")))),
          ObjetHtml.Creer("div", { className: "Guide" }, ObjetHtml.Creer("h3", {}, Traduire("pageDemarrage.titreNouvelleBase")),
            ObjetHtml.Creer("ol", {},
              lEtape("sousTitreNouvelleBase1", "instructionNouvelleBase1", lCommande("commandeNouvelleBase1"),
                ObjetHtml.Creer("p", {}, Traduire("pageDemarrage.instructionNouvelleBase1bis"))),
              lEtape("sousTitreNouvelleBase2", "instructionNouvelleBase2", lCommande("commandeNouvelleBase2")),
              lEtape("sousTitreNouvelleBase3", "instructionNouvelleBase3"))))));
  }
}

// Backups: the backup and archive settings (GetInfos), then the backups and archives of the
// current base, each to replace the current base or to delete.
class ObjetAffichagePageGestionSauvegardes {
  Afficher(aPage) {
    const lParametres = ObjetHtml.Creer("div", { className: "Parametres" });
    ObjetHtml.Ajouter(aPage, SectionPage(Traduire("onglets.hint", EGenreOnglet.sauvegardes), lParametres), this.Listes());
    gCommunication.AppelSoap("ArchivageSauvegarde", "GetInfos", {}, (aInfos) => this.AfficherParametres(lParametres, aInfos || {}),
      (aMessage) => lParametres.appendChild(ObjetHtml.Creer("p", { className: "Erreur" }, aMessage)));
  }
  AfficherParametres(aConteneur, aInfos) {
    const lSauvegarde = aInfos.Sauvegarde || {};
    const lArchivage = aInfos.Archivage || {};
    // The frequency is the number of backups a day, each slot overwritten the next day.
    const lFrequence = Number(lSauvegarde.Frequence) || 0;
    const lHeures = lFrequence > 0 ? Math.round(24 / lFrequence * 10) / 10 : 0;
    const lLigne = (aTitre, aValeur, aMessage, aDestination, aProbleme) => [
      ObjetHtml.Creer("dt", {}, aTitre),
      ObjetHtml.Creer("dd", {}, ObjetHtml.Creer("span", { className: "Valeur" }, aValeur),
        aMessage ? ObjetHtml.Creer("span", { className: "Precision" }, " " + aMessage) : null,
        aDestination ? ObjetHtml.Creer("span", { className: "Destination" }, GTextesConsole.destination + " : " + aDestination) : null,
        aProbleme ? ObjetHtml.Creer("span", { className: "Erreur" }, aProbleme) : null)];
    ObjetHtml.Ajouter(aConteneur, ObjetHtml.Creer("dl", { className: "ListeParametres" },
      lLigne(Traduire("paramSauvegarde.sauvegardesTitre"),
        lSauvegarde.Active === false ? Traduire("objetBaseCourante.aucune")
          : lHeures === 1 ? Traduire("paramSauvegarde.sauvegardesValeurSingulier")
            : ObjetChaine.Texte("paramSauvegarde.sauvegardesValeur", String(lHeures).replace(".", ",")),
        lFrequence > 0 ? ObjetChaine.Texte("paramSauvegarde.sauvegardesMessage", lFrequence) : "",
        lSauvegarde.Destination, aInfos.ProblemeSauvegarde ? GTextesConsole.problemeSauvegarde : ""),
      lLigne(Traduire("paramSauvegarde.archivesTitre"),
        lArchivage.Actif === false ? Traduire("objetBaseCourante.aucune") : ObjetChaine.Texte("paramSauvegarde.archivesValeur", lArchivage.NbArchives),
        lArchivage.Actif === false ? "" : ObjetChaine.Texte("paramSauvegarde.archivesMessage", lArchivage.NbArchives),
        lArchivage.Destination, aInfos.ProblemeArchivage ? GTextesConsole.problemeArchivage : "")),
    ObjetHtml.Creer("p", { className: "Remarque" }, Traduire("paramSauvegarde.message")));
  }
  Listes() {
    const lSauvegardes = gGestionRepertoiresBases.Bases(EGenreRepertoireDeBase.sauvegardes);
    const lArchives = gGestionRepertoiresBases.Bases(EGenreRepertoireDeBase.archives);
    const lTableau = new ObjetTableau([
      { titre: Traduire("pageGestionBases.nom"), cellule: (aBase) => aBase.nom, classe: "Nom" },
      { titre: Traduire("pageGestionBases.type"), cellule: (aBase) => aBase.genre === EGenreRepertoireDeBase.archives
        ? Traduire("pageAffichageCategorieBases.memoArchive") : Traduire("pageAffichageCategorieBases.memoSauvegarde") },
      { titre: Traduire("pageGestionBases.date"), cellule: (aBase) => ObjetDate.Formater(aBase.dateModification) },
      { titre: Traduire("pageGestionBases.taille"), cellule: (aBase) => ObjetChaine.Taille(aBase.taille), classe: "Nombre" },
      { titre: "", cellule: (aBase) => new InterfaceBase(aBase, { remplacer: true, supprimer: true }).Construire().querySelector(".Actions"),
        classe: "ActionsLigne" }
    ], GTextesConsole.aucuneSauvegarde);
    return SectionPage(ObjetChaine.Texte("pageGestionBases.basesArchiveesEtSauvegardees", lSauvegardes.length, lArchives.length),
      gGestionRepertoiresBases.erreur ? ObjetHtml.Creer("p", { className: "Erreur" }, gGestionRepertoiresBases.erreur) : null,
      lTableau.Construire(lSauvegardes.concat(lArchives)));
  }
}

// The other bases: the five categories, each folded or unfolded, their bases with their path,
// dates and size and their actions (identity card, rename, replace the current base, delete,
// next year's preparation for the current one).
class ObjetAffichagePageGestionAutresBases {
  Afficher(aPage) {
    const lTitres = [
      () => Traduire("objetBaseCourante.baseCourante"),
      (aNombre) => Traduire("paramSauvegarde.archivesTitre") + " (" + aNombre + ")",
      (aNombre) => Traduire("paramSauvegarde.sauvegardesTitre") + " (" + aNombre + ")",
      (aNombre) => ObjetChaine.Texte("pageGestionBases.baseTelechargees", aNombre),
      (aNombre) => ObjetChaine.Texte("pageGestionBases.anciennesBasesCourantes", aNombre)
    ];
    const lMemos = ["", "memoArchive", "memoSauvegarde", "memoTelechargement", "memoAncBase"];
    if (gGestionRepertoiresBases.erreur) {
      aPage.appendChild(ObjetHtml.Creer("p", { className: "Erreur", role: "alert" }, gGestionRepertoiresBases.erreur));
    }
    KNomsCategoriesBases.forEach((aNomCategorie, aGenre) => {
      const lBases = gGestionRepertoiresBases.Bases(aGenre);
      if (!(aGenre in gEtatConsole.categoriesDepliees)) {
        gEtatConsole.categoriesDepliees[aGenre] = aGenre === EGenreRepertoireDeBase.courante || lBases.length > 0;
      }
      const lDepliee = gEtatConsole.categoriesDepliees[aGenre];
      const lIdContenu = "Categorie_" + aNomCategorie;
      const lContenu = ObjetHtml.Creer("div", { id: lIdContenu, className: "ContenuCategorie", hidden: !lDepliee },
        lMemos[aGenre] ? ObjetHtml.Creer("p", { className: "Memo" }, Traduire("pageAffichageCategorieBases." + lMemos[aGenre])) : null,
        lBases.length === 0 ? ObjetHtml.Creer("p", { className: "Vide" }, "—")
          : lBases.map((aBase) => new InterfaceBase(aBase, { renommer: true, remplacer: true, supprimer: true,
            preparerRentree: true }).Construire()),
        aGenre === EGenreRepertoireDeBase.telecharges ? FormulaireTransfertBase() : null);
      const lBouton = ObjetHtml.Creer("button", { type: "button", className: "Deplier", "aria-expanded": lDepliee ? "true" : "false",
        "aria-controls": lIdContenu, "data-categorie": aNomCategorie,
        title: Traduire(lDepliee ? "pageAffichageCategorieBases.titleFermerDeployer" : "pageAffichageCategorieBases.titleOuvrirDeployer")
      }, ObjetHtml.Creer("span", { className: "Chevron", "aria-hidden": "true" }), lTitres[aGenre](lBases.length));
      lBouton.addEventListener("click", () => {
        const lOuvrir = lContenu.hidden;
        gEtatConsole.categoriesDepliees[aGenre] = lOuvrir;
        lContenu.hidden = !lOuvrir;
        lBouton.setAttribute("aria-expanded", lOuvrir ? "true" : "false");
        lBouton.title = Traduire(lOuvrir ? "pageAffichageCategorieBases.titleFermerDeployer"
          : "pageAffichageCategorieBases.titleOuvrirDeployer");
      });
      aPage.appendChild(ObjetHtml.Creer("section", { className: "Categorie", "data-categorie": aNomCategorie },
        ObjetHtml.Creer("h2", {}, lBouton), lContenu));
    });
  }
}
