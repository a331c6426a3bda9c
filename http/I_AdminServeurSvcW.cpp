/*
 * Holds the administration's SOAP contract as tables built on first use, and turns a raised fault
 * into the XML of a SOAP fault detail. A caller finds a port by its namespace suffix, then an
 * operation within that port, and reads there the parameters, the result type and the fault. The
 * tables refer to each other by text: "pn:TInfosVersion" names the row "TInfosVersion" of the
 * types, and an operation's fault names a row of the faults. The compiler checks none of these
 * links, so a renamed row must be renamed wherever it is quoted.
 */
#include "http/I_AdminServeurSvcW.h"

#include "core/base/Format.h"
#include "core/config/XMLUtils.h"

namespace qv {

// One line per concrete fault class of the header, for the members declared there without a body
// (Lancer and Cloner). A new fault class needs its line too, otherwise these virtual functions
// have no definition and the program does not link.
QV_DEFINIR_EXCEPTION(REMotDePasseNonValide)
QV_DEFINIR_EXCEPTION(REMiseEnServiceImpossibleMdpSPRNonValide)
QV_DEFINIR_EXCEPTION(REDesactivationImpossibleClientsConnectes)
QV_DEFINIR_EXCEPTION(REFichierDejaExistant)
QV_DEFINIR_EXCEPTION(REFichierDejaExistantAvecDate)
QV_DEFINIR_EXCEPTION(ERemotableExceptionCodee)

const TOperationSoapDeclaree* TPortAdministration::Operation(StringView ANom) const {
  // Exact comparison, case included: "GetInfos" is found in the port ArchivageSauvegarde,
  // "getinfos" is not. The pointer aims into Operations, so it is valid only while that vector
  // lives unchanged; for the ports of PortsAdministration, until the program ends.
  for (const TOperationSoapDeclaree& O : Operations)
    if (O.Nom == ANom) return &O;
  // An unknown name is an ordinary answer, not an exception: the caller has to test the pointer
  // before reading Parametres or Faute.
  return nullptr;
}

// Expects only what follows CEspaceSoapAdmin in the namespace: "Journal" finds the port whose
// Espace() is "urn:VtSvcAdminServeur-PortJournal", whereas the whole namespace or the interface
// name gives nullptr. The first match wins, so suffixes must stay distinct.
const TPortAdministration* PortAdministration(StringView ASuffixe) {
  for (const TPortAdministration& P : PortsAdministration())
    if (P.Suffixe == ASuffixe) return &P;
  return nullptr;
}

String DateHeureSoap(TDateTime A) {
  Word An, Mo, J, H, Mi, S, Ms;
  DecodeDateTime(A, An, Mo, J, H, Mi, S, Ms);
  // The precision pads each field with zeros. This matters most for the milliseconds, read as a
  // decimal fraction: 50 ms must be written ".050", since ".50" would mean half a second. 5
  // January 2026 at 7:08:09 and 50 ms gives "2026-01-05T07:08:09.050".
  return Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d", {An, Mo, J, H, Mi, S, Ms});
}

// Name and type have to agree with this fault's row in FautesSoapAdministration, which declares
// the same property. The value is returned unescaped; DetailFauteSoap escapes it.
std::vector<TProprieteFauteSoap> REFichierDejaExistantAvecDate::Proprietes() const {
  return {{u"DateFichier", u"xsd:dateTime", DateHeureSoap(DateFichier)}};
}

// Works through the virtual NomClasse and Proprietes, so a reference to the base class is enough
// to write the actual fault. REMotDePasseNonValide gives an element without content;
// REFichierDejaExistantAvecDate gives one child, DateFichier. The message and CodeFaute are not
// part of the detail and have to be carried separately.
String DetailFauteSoap(const ERemotableException& AFaute) {
  const String Nom = AFaute.NomClasse();
  // The prefixes used in the fragment are declared on its root, so it does not depend on those of
  // the surrounding envelope. A property type may therefore use "xsd:" but not "pn:", which is not
  // bound here.
  String R = u"<NS2:" + Nom + u" xmlns:NS2=\"" + String(CEspaceTypesSoapAdmin) +
             u"\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             u"xsi:type=\"NS2:" +
             Nom + u"\">";
  // Only the value is escaped, since it may hold characters such as "&"; names and types are
  // written raw and must already be valid XML names.
  for (const TProprieteFauteSoap& P : AFaute.Proprietes())
    R += u"<" + P.Nom + u" xsi:type=\"" + P.Type + u"\">" + EchapperTexteXml(P.Valeur) + u"</" + P.Nom + u">";
  return R + u"</NS2:" + Nom + u">";
}

// The tables below say what the served description says, in its order.

const std::vector<TPortAdministration>& PortsAdministration() {
  // Built once, even when several threads make the first call together, and valid until the
  // program ends, so pointers into it may be kept. An operation is read by position: name,
  // parameters, result type, fault. NouvelleBase has one parameter, an empty result (a procedure)
  // and the fault REFichierDejaExistant. Result and fault are both strings, so swapping them still
  // compiles.
  static const std::vector<TPortAdministration> L = {
      {u"IVtAdminServeurEtatServeur",
       u"EtatServeur",
       {
           {u"GetInfosEtatServeur", {}, u"pn:TInfosEtatServeur", {}},
           {u"GetClientsConnectes", {}, u"pn:TArrayOfInfosClientConnecte", {}},
           {u"GetInfosVersion", {}, u"pn:TInfosVersion", {}},
       }},
      {u"IVtAdminServeurPublicationServeur",
       u"PublicationServeur",
       {
           {u"ArreterMiseEnService",
            {{u"AContexte", u"pn:TContexteArretMiseEnService"}},
            {},
            u"REDesactivationImpossibleClientsConnectes"},
           {u"MettreEnService", {}, {}, u"REMiseEnServiceImpossibleMdpSPRNonValide"},
           {u"EnregistrerParametresPublication", {}, {}, {}},
           {u"InitialiserParametres", {}, {}, {}},
           {u"GetParametresPublication", {}, u"pn:TInfosPublication", {}},
           {u"SetParametresPublication", {{u"AParam", u"pn:TInfosPublication"}}, {}, {}},
           {u"DeconnecterClient", {{u"AParam", u"pn:TInfosDeconnexionClient"}}, {}, {}},
       }},
      {u"IVtAdminServeurGestionUtilisateurs",
       u"GestionUtilisateurs",
       {
           {u"SetMotDePasseSPR", {{u"AMotDePasse", u"xsd:string"}}, {}, u"REMotDePasseNonValide"},
           {u"RemplacerFichierProfils", {{u"AFichierProfil", u"xsd:string"}}, {}, {}},
       }},
      {u"IVtAdminServeurParametresSecurite",
       u"ParametresSecurite",
       {
           {u"GetParametres", {}, u"xsd:string", {}},
           {u"GetInfosSurveillance", {}, u"xsd:string", {}},
           {u"Initialiser", {{u"ADonnees", u"xsd:string"}}, {}, {}},
           {u"EffacerBlackList", {}, {}, {}},
           {u"GetModePasDeBlacklistage", {}, u"xsd:boolean", {}},
           {u"SetModePasDeBlacklistage", {{u"AValeur", u"xsd:boolean"}}, {}, {}},
           {u"GetModeBlacklistageMachine", {}, u"xsd:boolean", {}},
           {u"SetModeBlacklistageMachine", {{u"AValeur", u"xsd:boolean"}}, {}, {}},
       }},
      {u"IVtAdminServeurGestionFichierBase",
       u"GestionFichierBase",
       {
           {u"NouvelleBase", {{u"AContexte", u"pn:TContexteNouvelleBase"}}, {}, u"REFichierDejaExistant"},
           {u"ChargerBase", {{u"ANomBase", u"xsd:string"}}, {}, {}},
           {u"Enregistrer", {}, {}, {}},
           {u"EnregistrerSous", {{u"AInfos", u"pn:TInfosEnregistrerSous"}}, {}, {}},
           {u"Renommer", {{u"AInfos", u"pn:TInfosRenommer"}}, {}, {}},
           {u"EcrireCopieBase", {}, u"xsd:base64Binary", {}},
           {u"GetBases", {{u"ACategories", u"pn:TArrayOfStringSvcW"}}, u"xsd:string", {}},
           {u"GetCarteIdentiteBase", {{u"ANomFichierBase", u"xsd:string"}}, u"xsd:string", {}},
           {u"GererRepertoire",
            {{u"ACode", u"xsd:string"}, {u"ACategorie", u"xsd:string"}, {u"ACheminAbsolu", u"xsd:string"}},
            {},
            {}},
           {u"SupprimerRepertoire", {{u"ACode", u"xsd:string"}}, {}, {}},
           {u"SupprimerBase", {{u"ACheminRelatifBase", u"xsd:string"}}, {}, {}},
           {u"GetInfoBaseExisteDeja", {{u"ANomFichierBase", u"xsd:string"}, {u"ACategorie", u"xsd:string"}}, u"xsd:boolean", {}},
           {u"RemplacerBaseCourante",
            {{u"ACheminRelatifBaseCourante", u"xsd:string"},
             {u"ACheminRelatifBaseDeRemplacement", u"xsd:string"},
             {u"ACheminRelatifRepertoireSauvegardeBaseCourante", u"xsd:string"}},
            {},
            {}},
           {u"GererErreurBaseCourante", {{u"AMessage", u"xsd:string"}}, {}, {}},
           {u"GetParametresBase", {}, u"pn:TParametresBase", {}},
           {u"FabriquerZipPreparationAnneeSuivante",
            {{u"AForcerEcrasement", u"xsd:boolean"}},
            {},
            u"REFichierDejaExistantAvecDate"},
           {u"FabriquerBAPDepuisZipPreparationAnneeSuivante", {{u"AAnneeDebut", u"xsd:unsignedShort"}}, {}, {}},
           {u"RecupererBaseProfilsDepuisZipPreparationAnneeSuivante", {{u"AAnneeDebut", u"xsd:unsignedShort"}}, {}, {}},
           {u"GetAnneeScolaireBaseCourante", {}, u"pn:TAnneeScolaire", {}},
       }},
      {u"IVtAdminServeurArchivageSauvegarde",
       u"ArchivageSauvegarde",
       {
           {u"GetListeArchivesEtSauvegardes", {}, u"pn:TArrayOfInfosArchiveSauvegarde", {}},
           {u"Reinitialiser", {{u"ARAJDate", u"xsd:boolean"}}, {}, {}},
           {u"GetInfos", {}, u"pn:TInfosSauvegardeArchivage", {}},
           {u"SetInfosSauvegarde", {{u"AInfos", u"pn:TInfosSauvegarde"}}, u"xsd:boolean", {}},
           {u"VerifierRepertoireSauvegarde", {}, u"xsd:string", {}},
           {u"LancerSauvegardeManuelle", {}, {}, {}},
           {u"SetInfosArchivage", {{u"AInfos", u"pn:TInfosArchivage"}}, u"xsd:boolean", {}},
           {u"VerifierRepertoireArchivage", {}, u"xsd:string", {}},
           {u"LancerArchivageManuel", {}, {}, {}},
           {u"SetModeleActif", {{u"AActif", u"xsd:boolean"}}, {}, {}},
           {u"SetModeleArchivage", {{u"AModele", u"pn:TModeleArchivage"}}, {}, {}},
           {u"SetModeleSauvegarde", {{u"AModele", u"pn:TModeleSauvegarde"}}, {}, {}},
           {u"LancerArchivageSpecial", {}, {}, {}},
       }},
      {u"IVtAdminServeurAntiVirus",
       u"AntiVirus",
       {
           {u"DefinirParametresSse",
            {{u"AInterrogerServeur", u"xsd:boolean"}, {u"ANomServeur", u"xsd:string"}, {u"APortIp", u"xsd:unsignedShort"}},
            {},
            {}},
       }},
      {u"IVtAdminServeurDozeZod",
       u"DozeZod",
       {
           {u"DefinirParametresDozeZod",
            {{u"AActif", u"xsd:boolean"},
             {u"ANomDomaine", u"xsd:string"},
             {u"AEmpreinteCertificat", u"xsd:string"},
             {u"ACodeSiteID", u"xsd:string"}},
            {},
            {}},
           {u"GenererExportDozeZod", {{u"APath", u"xsd:string"}}, {}, {}},
           {u"AnalyserRapportDozeZod", {{u"APath", u"xsd:string"}}, {}, {}},
           {u"GenererExportComptesDozeZodActifs", {{u"APath", u"xsd:string"}}, {}, {}},
           {u"GenererExportDistributionDozeZod", {{u"APath", u"xsd:string"}}, {}, {}},
       }},
      {u"IVtAdminServeurJournal",
       u"Journal",
       {
           {u"AjouterEvenement",
            {{u"ACategorie", u"xsd:string"}, {u"AStatut", u"xsd:int"}, {u"AMessage", u"xsd:string"}},
            {},
            {}},
           {u"GetJournal", {{u"ACategories", u"pn:TArrayOfStringSvcW"}, {u"AIndex", u"xsd:unsignedInt"}}, u"xsd:string", {}},
       }},
      {u"IVtAdminServeurGestionStatistiques",
       u"GestionStatistiques",
       {
           {u"DefinirParametresExportLogJournaliers", {{u"AParametres", u"pn:TParametresExportLog"}}, {}, {}},
       }},
      {u"IVtAdminServeurSurveillanceServeur",
       u"SurveillanceServeur",
       {
           {u"GetInformations", {}, u"xsd:string", {}},
       }},
  };
  return L;
}

// Rows carry bare names while references carry the prefix "pn:", so a lookup has to drop it first.
// A row may refer to one further down, as TParametresBase does to TInfosDeconnexionAutomatique, so
// references resolve only against the whole table.
const std::vector<TTypeSoapDeclare>& TypesSoapAdministration() {
  // The same property name does not imply the same type: Heure is xsd:time in TInfosArchivage but
  // xsd:unsignedInt in TModeleArchivage and TParametresExportLog, so a conversion must follow the
  // type declared in the row.
  static const std::vector<TTypeSoapDeclare> L = {
      {u"TParametresBase", {{u"DeconnexionAutomatique", u"pn:TInfosDeconnexionAutomatique"}}},
      {u"TInfosDeconnexionAutomatique", {{u"Activation", u"xsd:boolean"}, {u"Delai", u"xsd:unsignedInt"}}},
      {u"TInfosSauvegardeArchivage",
       {{u"Sauvegarde", u"pn:TInfosSauvegarde"},
        {u"Archivage", u"pn:TInfosArchivage"},
        {u"ProblemeSauvegarde", u"xsd:boolean"},
        {u"ProblemeArchivage", u"xsd:boolean"}}},
      {u"TInfosSauvegarde", {{u"Active", u"xsd:boolean"}, {u"Frequence", u"xsd:unsignedInt"}, {u"Destination", u"xsd:string"}}},
      {u"TInfosArchivage",
       {{u"Actif", u"xsd:boolean"},
        {u"Heure", u"xsd:time"},
        {u"NbArchives", u"xsd:unsignedInt"},
        {u"AvecPhotos", u"xsd:boolean"},
        {u"AvecLettresTypes", u"xsd:boolean"},
        {u"AvecDocumentsJoints", u"xsd:boolean"},
        {u"Destination", u"xsd:string"}}},
      {u"TModeleSauvegarde",
       {{u"Frequence", u"xsd:unsignedInt"}, {u"Destination", u"xsd:string"}, {u"PointInitial", u"xsd:unsignedInt"}}},
      {u"TModeleArchivage",
       {{u"Heure", u"xsd:unsignedInt"},
        {u"NbArchives", u"xsd:unsignedInt"},
        {u"AvecPhotos", u"xsd:boolean"},
        {u"AvecLettresTypes", u"xsd:boolean"},
        {u"AvecDocumentsJoints", u"xsd:boolean"},
        {u"Destination", u"xsd:string"}}},
      {u"TInfosArchiveSauvegarde",
       {{u"Genre", u"pn:TypeGenreArchiveSauvegarde"},
        {u"Date", u"xsd:dateTime"},
        {u"NbDevoirs", u"xsd:unsignedInt"},
        {u"NbAbscences", u"xsd:unsignedInt"},
        {u"NbNotes", u"xsd:unsignedInt"},
        {u"NbAppreciations", u"xsd:unsignedInt"}}},
      {u"TContexteNouvelleBase", {{u"ForcerEcrasementFichier", u"xsd:boolean"}, {u"NomFichierChoisi", u"xsd:string"}}},
      {u"TResultatSvcW",
       {{u"EstUneErreur", u"xsd:boolean"},
        {u"EstUneAnnulation", u"xsd:boolean"},
        {u"TitreResultat", u"xsd:string"},
        {u"MessageResultat", u"xsd:string"}}},
      {u"TAnneeScolaire", {{u"DateDebut", u"xsd:dateTime"}, {u"DateFin", u"xsd:dateTime"}}},
      {u"TInfosPublication",
       {{u"ActiverUdp", u"xsd:boolean"},
        {u"PortUdp", u"xsd:string"},
        {u"PortTcp", u"xsd:string"},
        {u"RechargerDerniereBase", u"xsd:boolean"}}},
      {u"TInfosDeconnexionClient", {{u"IdentClient", u"xsd:unsignedInt"}, {u"StrUtilisateur", u"xsd:string"}}},
      {u"TParametresExportLog", {{u"Actif", u"xsd:boolean"}, {u"Heure", u"xsd:unsignedInt"}, {u"Destination", u"xsd:string"}}},
      {u"TInfosVersion",
       {{u"NoVersion", u"xsd:unsignedInt"},
        {u"NoSousVersion", u"xsd:unsignedInt"},
        {u"NoRelease", u"xsd:unsignedInt"},
        {u"NoSousRelease", u"xsd:unsignedInt"},
        {u"Millesime", u"xsd:string"}}},
      {u"TInfosEtatServeur",
       {{u"Actif", u"xsd:boolean"},
        {u"BaseChargee", u"xsd:boolean"},
        {u"NomBaseChargee", u"xsd:string"},
        {u"ModeExclusif", u"xsd:boolean"}}},
      {u"TInfosEnregistrerSous", {{u"NomFichierChoisi", u"xsd:string"}}},
      {u"TContexteArretMiseEnService", {{u"ForcerArret", u"xsd:boolean"}}},
      {u"TInfosRenommer", {{u"AncienNom", u"xsd:string"}, {u"NouveauNom", u"xsd:string"}}},
      {u"TInfosClientConnecte",
       {{u"IdentConnexion", u"xsd:unsignedInt"},
        {u"IdentConnexionParent", u"xsd:unsignedInt"},
        {u"Protocole", u"pn:TypeGenreProtocole"},
        {u"Poste", u"xsd:string"},
        {u"AdresseIp", u"xsd:int"},
        {u"PortTcp", u"xsd:int"},
        {u"StrBaseDemandee", u"xsd:string"},
        {u"GenreBaseDemandee", u"pn:TypeGenreBaseDemandeePourConnexion"},
        {u"GenreUtilisateur", u"xsd:unsignedInt"},
        {u"CodeUtilisateur", u"xsd:string"},
        {u"CodeUtilisateurEtendu", u"xsd:string"},
        {u"NomUtilisateur", u"xsd:string"},
        {u"Information", u"xsd:string"},
        {u"Statut", u"pn:TypeStatutClientConnecte"},
        {u"Genre", u"pn:TypeGenreClient"},
        {u"ModeExclusif", u"xsd:boolean"},
        {u"HeureConnexion", u"xsd:dateTime"},
        {u"HeureCourante", u"xsd:dateTime"}}},
  };
  return L;
}

// The values are texts with no number attached: Protocole in TInfosClientConnecte, of type
// "pn:TypeGenreProtocole", admits "GP_Udp" or "GP_Tcp". Renaming a value therefore changes the
// contract with the clients.
const std::vector<TEnumerationSoapDeclaree>& EnumerationsSoapAdministration() {
  static const std::vector<TEnumerationSoapDeclaree> L = {
      {u"TypeGenreArchiveSauvegarde", {u"GAS_Archive", u"GAS_Sauvegarde"}},
      {u"TypeGenreProtocole", {u"GP_Udp", u"GP_Tcp"}},
      {u"TypeGenreBaseDemandeePourConnexion",
       {u"GBDPC_Nul", u"GBDPC_BasePubliee", u"GBDPC_BaseAnneePrecedente", u"GBDPC_BaseArchive", u"GBDPC_BaseSauvegarde"}},
      {u"TypeStatutClientConnecte",
       {u"SCC_AutoriseModif", u"SCC_AutoriseModifRestreinte", u"SCC_AutoriseConsult", u"SCC_DemandeModif",
        u"SCC_DemandeModifRestreinte", u"SCC_DemandeConsult", u"SCC_NonAutorise", u"SCC_DemandeInvite", u"SCC_DemandeAdmin",
        u"SCC_DemandeAutomatique"}},
      {u"TypeGenreClient",
       {u"GC_Inconnu", u"GC_Controleur", u"GC_Serveur", u"GC_Client", u"GC_ServeurHttp", u"GC_Relais", u"GC_ServiceWeb"}},
  };
  return L;
}

// An operation's type is a single name, so an array needs a named row to tell its element type.
// GetClientsConnectes quotes "pn:TArrayOfInfosClientConnecte", this table leads to
// "pn:TInfosClientConnecte", and that type's Statut leads on to an enumeration.
const std::vector<TTableauSoapDeclare>& TableauxSoapAdministration() {
  static const std::vector<TTableauSoapDeclare> L = {
      {u"TArrayOfStringSvcW", u"xsd:string"},
      {u"TArrayOfInfosClientConnecte", u"pn:TInfosClientConnecte"},
      {u"TArrayOfInfosArchiveSauvegarde", u"pn:TInfosArchiveSauvegarde"},
  };
  return L;
}

// A fault is described in places that have to agree: NomClasse and Proprietes of its class, its
// row here, and Faute of the operation that may answer it. An empty list means that the class name
// alone tells the client what happened. ERemotableExceptionCodee has no row, as it travels under
// the name of its base class.
const std::vector<TTypeSoapDeclare>& FautesSoapAdministration() {
  static const std::vector<TTypeSoapDeclare> L = {
      {u"REMotDePasseNonValide", {}},
      {u"REMiseEnServiceImpossibleMdpSPRNonValide", {}},
      {u"REDesactivationImpossibleClientsConnectes", {}},
      {u"REFichierDejaExistant", {}},
      {u"REFichierDejaExistantAvecDate", {{u"DateFichier", u"xsd:dateTime"}}},
  };
  return L;
}

}  // namespace qv
