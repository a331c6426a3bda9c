// The client-side description of the administration service "VtSvcAdminServeur": the ports and
// operations the console's pages call, with their parameters in order and their types (the same
// as the served description, AdminServeur.wsdl).
function ConstruireDescriptionAdministration() {
  const lTypes = {
    TArrayOfStringSvcW: { tableau: "xsd:string" },
    TInfosRenommer: { champs: [["AncienNom", "xsd:string"], ["NouveauNom", "xsd:string"]] },
    TContexteNouvelleBase: { champs: [["ForcerEcrasementFichier", "xsd:boolean"], ["NomFichierChoisi", "xsd:string"]] },
    TContexteArretMiseEnService: { champs: [["ForcerArret", "xsd:boolean"]] },
    TInfosDeconnexionClient: { champs: [["IdentClient", "xsd:unsignedInt"], ["StrUtilisateur", "xsd:string"]] }
  };
  const lDescription = new Description_ServicesWeb("VtSvcAdminServeur", lTypes);
  lDescription.espaceTypes = "urn:VtSvcAdminServeur-Types";
  lDescription.AjouterPort("EtatServeur", {
    GetInfosEtatServeur: { resultat: "pn:TInfosEtatServeur" },
    GetClientsConnectes: { resultat: "pn:TArrayOfInfosClientConnecte" }
  });
  lDescription.AjouterPort("PublicationServeur", {
    ArreterMiseEnService: { parametres: [["AContexte", "TContexteArretMiseEnService"]] },
    MettreEnService: {},
    DeconnecterClient: { parametres: [["AParam", "TInfosDeconnexionClient"]] }
  });
  lDescription.AjouterPort("GestionUtilisateurs", {
    SetMotDePasseSPR: { parametres: [["AMotDePasse", "xsd:string"]] }
  });
  lDescription.AjouterPort("ParametresSecurite", {
    EffacerBlackList: {}
  });
  lDescription.AjouterPort("GestionFichierBase", {
    NouvelleBase: { parametres: [["AContexte", "TContexteNouvelleBase"]] },
    ChargerBase: { parametres: [["ANomBase", "xsd:string"]] },
    Renommer: { parametres: [["AInfos", "TInfosRenommer"]] },
    GetBases: { parametres: [["ACategories", "TArrayOfStringSvcW"]], resultat: "xsd:string" },
    GetCarteIdentiteBase: { parametres: [["ANomFichierBase", "xsd:string"]], resultat: "xsd:string" },
    SupprimerBase: { parametres: [["ACheminRelatifBase", "xsd:string"]] },
    RemplacerBaseCourante: { parametres: [["ACheminRelatifBaseCourante", "xsd:string"],
      ["ACheminRelatifBaseDeRemplacement", "xsd:string"], ["ACheminRelatifRepertoireSauvegardeBaseCourante", "xsd:string"]] },
    GererErreurBaseCourante: { parametres: [["AMessage", "xsd:string"]] },
    GetParametresBase: { resultat: "pn:TParametresBase" },
    FabriquerZipPreparationAnneeSuivante: { parametres: [["AForcerEcrasement", "xsd:boolean"]] }
  });
  lDescription.AjouterPort("ArchivageSauvegarde", {
    GetInfos: { resultat: "pn:TInfosSauvegardeArchivage" }
  });
  lDescription.AjouterPort("Journal", {
    AjouterEvenement: { parametres: [["ACategorie", "xsd:string"], ["AStatut", "xsd:int"], ["AMessage", "xsd:string"]] },
    GetJournal: { parametres: [["ACategories", "TArrayOfStringSvcW"], ["AIndex", "xsd:unsignedInt"]], resultat: "xsd:string" }
  });
  return lDescription;
}
