// The product's stored school base as the server holds it (TNetBaseClientServeurVLT), the other
// bases it opens beside the served one (TVltNetBaseAuxiliaire: read-only, never among the recent
// bases) and the served base itself (TVltNetBaseServeur: commands on, a notifier for the
// logged-in clients).
//
// Over TNetBaseVlt it refuses, with the product's messages, the files this version cannot read,
// and after reading a base older than the program it runs load-time corrections
// (CorrectionsApresLecture, in ApresLectureFichiers) and version upgrades (MiseAJourVersion, in
// TraiterApresChargement), each step a data fix made through the base's own services so that it
// becomes ordinary modification commands. The steps and their conditions are fixed here (by the
// version V the base was read at):
//
//   corrections, only while the base is converting (EB_Conversion):
//     ECS_PiliersNiveaux              V's first number is 10
//     ECS_StagesEtMetaMatieres        V below 11
//     ECS_DatesFinRelations ... ECS_LettresSuivis   V below 12 (the empty-establishments step,
//                                     always, sits between them)
//     ECS_SMSAutorise                 V at least 12.0.0.0
//     ECS_EtablissementsVides         V at least 13.0.0.0
//     ...
//   upgrades, on every load: the table of TypeEtapeClientServeur below, from EMV_DatePublierBrevet.
//
// The work of a step belongs to the domain of its tables, which installs it
// (DefinirEtapeClientServeur); a step without work does nothing. This unit installs its own for
// the students' relation end dates, the empty civilities and levels, the meta-subjects' pillars,
// the shared login records (TDuplicateurAuthentifiant), the students' e-mail permission, the
// report of logins and the mobile numbers' country codes. Inside a step each record's change is
// guarded (AppelGarde): a refusal leaves that record and the next one goes on; a step that
// raises is journalled and the next step runs.
//
//   DefinirEtapeClientServeur(ECS_Punitions, [](const TypeVersion& V, TNetBaseClientServeurVLT& B) -> Integer { ... });
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/I_ControleurEtatApplication.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/NetBaseVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "store/Verificateurs.h"

namespace qv {

class TNetBaseClientServeurVLT;

QV_ENUMERATION(TypeEtapeClientServeur,
               // Load-time corrections (CorrectionsApresLecture), in their order.
               ECS_PiliersNiveaux,                // V's first number is 10
               ECS_StagesEtMetaMatieres,          // below 11
               ECS_DatesFinRelations,             // below 12
               ECS_EtiquettesCoursEcartees,       // below 12
               ECS_CiviliteEtNiveauVides,         // below 12
               ECS_EtablissementsInutilises,      // always
               ECS_PiliersMetaMatieres,           // below 12
               ECS_LettresSuivis,                 // below 12
               ECS_SMSAutorise,                   // at least 12.0.0.0
               ECS_EtablissementsVides,           // at least 13.0.0.0
               ECS_RelationsElevePilier,          // always
               ECS_ProgressionParDefaut,          // below 20
               ECS_PeriodesServices,              // always
               ECS_OrdreHierarchiqueStages,       // below 21
               ECS_AuthentifiantsPartages,        // always
               ECS_ServicesParties,               // always
               ECS_DevoirsServices,               // always
               ECS_PunitionsSeancesMultiples,     // always
               // Version upgrades (MiseAJourVersion), in their order.
               EMV_Responsables,                  // below 11.0.0.5 (the guardians without students)
               EMV_RelationsElevePilier,          // always (the work tests below 11.0.0.6, below 12 or the conversion)
               EMV_RelationsPublicsInternet,      // always (the work tests below 11.0.0.8 or the conversion)
               EMV_Punitions,                     // always (the purge of those older than a year, the default criteria)
               EMV_Sanctions,                     // always (the purge of those older than a year)
               EMV_DatePublierBrevet,             // below 12
               EMV_DroitsPublipostage,            // below 12.0.0.6
               EMV_CompetenceAutoEvaluation,      // always (the work creates it when absent)
               EMV_SMSAutorise,                   // below 12.0.0.5
               EMV_InfosBrevet,                   // below 12.0.0.8
               EMV_SousItems,                     // below 12.0.0.11
               EMV_AutorisationsPersonnels,       // below 12.0.0.12
               EMV_ExamensBrevet,                 // always (the work tests below 21.0.0.13 or the configuration flag)
               EMV_MasquerHistoireDesArts,        // below 12.0.0.15
               EMV_EmailAutoriseEleves,           // below 21.0.0.2
               EMV_AutorisationsProfesseursWeb,   // below 21.0.0.4
               EMV_RapportAuthentifiants,         // always
               EMV_CodesCompetences,              // always
               EMV_MetaMatieresParDefaut,         // always
               EMV_IndicatifsPortables,           // below 21.0.0.13
               EMV_EtiquetteChangementSalle)      // below 21.0.0.13

// The work of a step, given the version the base was read at: the number of records changed.
using TTravailEtapeClientServeur = std::function<Integer(const TypeVersion& AVersion, TNetBaseClientServeurVLT& ABase)>;
// Installs the work of a step (an empty one removes it); answers the work it replaces.
TTravailEtapeClientServeur DefinirEtapeClientServeur(TypeEtapeClientServeur AEtape, TTravailEtapeClientServeur ATravail);
// The steps whose condition holds for a base read at AVersion: the corrections (ECS_) or the
// upgrades (EMV_), in order.
std::vector<TypeEtapeClientServeur> EtapesClientServeurApplicables(const TypeVersion& AVersion, bool AMiseAJour);

// The competence pillar (by its code) that a meta-subject of each label gets, first row first.
struct TypeCorrespondanceMetaMatierePilier {
  const char16_t* LibelleMetaMatiere;
  const char16_t* CodePilier;
};
extern const std::array<TypeCorrespondanceMetaMatierePilier, 29> CorrespondancesMetaMatierePilier;

// One record's change inside a step: true when it went through; a refusal is journalled and
// answers false.
bool AppelGarde(const std::function<void()>& AAppel, const String& ALieu);

// The country code that a mobile number's first four digits (spaces removed) call for:
// "0694" "+594", "0690" "+590", "0696" "+596", "0692" and "0693" "+262"; the number is left as
// it was otherwise (also when it is shorter).
void NormaliserIndicatifPortable(TypeTelephonePortable& ATelephone);

// The report of logins: every login record named by a person whose person kind or login kind
// differs from the one expected of that field is corrected (IServiceAuthentifiant.Modifier); a
// refused login is retried with a suffix (EssayerLoginAvecSuffixe). The number corrected.
Integer CorrigerGenresAuthentifiants(TBaseXiDor* ABase);

// The teacher-edition companion of a client/server base: it answers INetBaseDastrel for the
// base, which holds it (GetDastrel) from a copy of a teacher-edition base until the base is
// unloaded. The block it makes belongs to the base's datum "PARAMBASE"; the base makes the block
// again each time it registers its stored data, so the companion keeps the current one.
class TVltImplNetBaseDastrel : public TObjetInterfacable, public virtual INetBaseDastrel {
  QV_CLASSE(TVltImplNetBaseDastrel)
  QV_INTERFACES(TObjetInterfacable, INetBaseDastrel)
 public:
  // Self-destroying at reference count zero.
  explicit TVltImplNetBaseDastrel(TNetBaseDor* ANetBase) : TObjetInterfacable(true), FNetBase(ANetBase) {}
  ~TVltImplNetBaseDastrel() override;
  void CreerParametresDastrel() override;
  TNetParametresBase* GetParametresDastrel() override { return FParametresDastrel; }

 private:
  TNetBaseDor* FNetBase;
  TNetParametresBase* FParametresDastrel = nullptr;
};

class TNetBaseClientServeurVLT : public TNetBaseVlt {
  QV_CLASSE(TNetBaseClientServeurVLT)
 public:
  using TNetBaseVlt::TNetBaseVlt;
  ~TNetBaseClientServeurVLT() override;

  // INetBaseDastrel is answered by the teacher-edition companion, when the base has one.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override;
  // Inherited; a copy of a base that offers INetBaseDastrel gets a teacher-edition companion (its
  // block comes with the stored data the copy registers), a copy of any other base none.
  void CopierOrigine(TNetBase* ABase) override;
  // The hook given to DefinirAuDechargement (the absence grids' display state of this base
  // number), inherited, then the teacher-edition companion dropped.
  void DechargerDonnees() override;
  // What a base's unloading resets above this layer, given the base's number (installed at
  // start-up; none by default).
  using TAuDechargement = std::function<void(Cardinal ANumeroBase)>;
  static void DefinirAuDechargement(TAuDechargement AHook);
  INetBaseDastrel* GetDastrel() const { return FDastrel.get(); }

  // Inherited, then SurChangementIdentifiant subscribed to the property block's notifications.
  void AvantLectureFichiers(TRef<IErreur>& AErreur) override;
  // Inherited; CorrectionsApresLecture; the obsolete external files deleted when the origin
  // version's first three numbers are the program's; the subscription dropped; with a
  // teacher-edition companion, the deleted articles read from the file moved into the
  // teacher-edition parameters (articles that cannot be converted left out, their errors added
  // to AErreur).
  void ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur) override;
  // The product's readability rules (by the detecting formatter's class name).
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override;
  // "Conversion de la base de %s en %s", the origin version then AVersion, each with four numbers
  // by the product's version text, without the "Serveur" prefix nor the "VS" mark (the inherited
  // text when the application's information is not published).
  void LibelleConversion(const TypeVersion& AVersion, String& ATexte) override;
  // Inherited, then the owner's ident (property 1 of the property block) set to 0; for the
  // served base, the connected user's identity reset.
  void InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee, TRef<IErreur>& AErreur) override;
  // Inherited for the served base only.
  void AjouterAuxBasesRecentes() override;
  // Adds the base file's name with ".EVE", ".CGS" and ".EXC".
  void PreparerSuppressionAnciensFichiers(std::vector<String>& ANoms) override;
  // Inherited, the post-load hook (the users' copies and the file manager's check, with
  // CorrigerApresChargement), MiseAJourVersion, then EB_Conversion cleared. True.
  bool TraiterApresChargement(const TypeVersion& AVersionOrigine, bool ADrapeau, IProgression* AProgression) override;
  // Inherited, then SignalerErreurBase on the errors, also when an abandoned read or a net
  // exception passes (raised again after it).
  void LireFichiers(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, TRef<IErreur>& AErreur) override;
  void Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur,
              IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage = nullptr) override;
  // For the developer, when the library option netbase.affichageTrace is on and AErreur is an
  // error: its message, "Détail :" and each sub-result's message, shown as a report titled
  // "Erreur Base de données", with the process's current base number set to 0 meanwhile.
  void SignalerErreurBase(IErreur* AErreur);
  // For every cause but ResterSilencieux: no title, the cause's message, True.
  bool GetMessageAbandonLecture(TypeCauseAbandonLecture ACause, String& ATitre, String& AMessage) override;

  // The steps of the corrections, only while the base is converting; of the upgrades, always.
  void CorrectionsApresLecture(const TypeVersion& AVersion);
  void MiseAJourVersion(const TypeVersion& AVersion);
  // The property block announced a new base identifier: the base's path told again to the
  // external files (as for a new name), unless the base runs without services.
  void SurChangementIdentifiant(TPublisher* APublisher, const TStringDynArray& AEvenement, void* AArgument);

  // What runs between the inherited after-load step and the upgrades: the users' copies
  // synchronised and the file manager's post-load check, which runs CorrigerApresChargement
  // (installed by the application); CorrigerApresChargement alone when none is installed.
  using TControleApresChargement = std::function<void(const TypeVersion& AVersion, TNetBase& ABase, IProgression* AProgression)>;
  static void DefinirControleApresChargement(TControleApresChargement AControle);

 private:
  void Desabonner();
  bool FAbonne = false;
  // The base was converting when its files had been read: bringing it to the program version
  // clears that state before the load's corrections, which take it from here.
  bool FConversionALaLecture = false;
  TRef<INetBaseDastrel> FDastrel;
};

class TVltNetBaseAuxiliaire : public TNetBaseClientServeurVLT {
  QV_CLASSE(TVltNetBaseAuxiliaire)
 public:
  using TNetBaseClientServeurVLT::TNetBaseClientServeurVLT;
  // Read-only, but read-write and exclusive while its files are created or a save-as writes it
  // to new files.
  void ModesOuverture(TModeOuvertureFichierDynArray& AModes) override;
  void AjouterAuxBasesRecentes() override {}
};

// Where the served base's file lies: advice (TResultatBaseSurLecteurReseau) when the file is on
// a network drive (remote) or a removable disk, nil on a fixed disk or any other kind of drive.
class TControleEmplacementBase : public TObjetInterfacable, public virtual IControleEtatApplication {
  QV_CLASSE(TControleEmplacementBase)
  QV_INTERFACES(TObjetInterfacable, IControleEtatApplication)
 public:
  // The kind of drive of a file (DRIVE_ kinds); the system's (GenreLecteurDuFichier) by default.
  using TGenreLecteur = std::function<Cardinal(const String& ANomFichier)>;
  // Self-destroying at reference count zero.
  explicit TControleEmplacementBase(String ANomFichier, TGenreLecteur AGenreLecteur = {});
  void ControlerEtat(TRef<IResultat>& AResultat) override;
  const String& GetNomFichier() const { return FNomFichier; }
  // The kind of drive the checks made from now on use (empty: the system's); for the tests.
  static void DefinirGenreLecteur(TGenreLecteur AGenreLecteur);

 private:
  String FNomFichier;
  TGenreLecteur FGenreLecteur;
};

// A piece of work the served base owns beside its data (the automatic backup and archive tasks
// with their objects, the identifiers export task), tied to the base's parameters that drive it.
// The server's instantiator makes them (program/); a piece that also answers
// IControleEtatApplication is registered with the application-state controller while the base
// is loaded.
struct ITacheNetBaseServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{7C1E5B42-0D8A-4F67-9E13-2B6A4C8D9F01}");
  // Subscribes to the base's parameters that drive it.
  virtual void Abonner(TNetBaseClientServeurVLT& ABase) = 0;
  virtual void Desabonner() = 0;
  // Reads its settings from the base again and restarts.
  virtual void Relancer() = 0;
};

// The served base (number 0): its commands are generated, and its notifier sends them to the
// logged-in connections on the published base (special rights 129). It always opens its files
// read-write and exclusively. It owns the external-files provider and the pieces the
// instantiator gives it: while it is loaded (after a load and after the creation of a new base)
// the pieces are subscribed, restarted and registered with the application-state controller,
// with the check of where its file lies; before it unloads (but for a change of files of a
// save-as) and when it goes, they are unsubscribed and withdrawn.
class TVltNetBaseServeur : public TNetBaseClientServeurVLT {
  QV_CLASSE(TVltNetBaseServeur)
 public:
  static constexpr Integer CAutorisationsSpecialesServeur = 129;
  TVltNetBaseServeur(TClasseFichierParametres AClasseFichierParametres, TMulticastEventsManager* AGestionnaireEvenements,
                     IPersonnalisationNetBase* AInstanciateur, Cardinal AEtats, TBaseXi* ABaseXi, Integer ASeuil,
                     Integer ANbNotifications);
  ~TVltNetBaseServeur() override;
  // The skeleton manager of the base file (an IGestionSqueletteNetBase), which the clients'
  // minimal streams are made from; set by the instantiator.
  void SetGestionSquelette(TRef<IInterface> AGestion) { FGestionSquelette = std::move(AGestion); }
  const TRef<IInterface>& GetGestionSquelette() const { return FGestionSquelette; }
  // The external-files provider (an IFournisseurFichiersExternes), set by the instantiator.
  void SetFournisseurFichiersExternes(TRef<IInterface> AFournisseur) { FFournisseur = std::move(AFournisseur); }
  const TRef<IInterface>& GetFournisseurFichiersExternes() const { return FFournisseur; }
  // Adds a piece (nil ignored); it is tied to the base from its next load or creation.
  void AjouterTache(TRef<ITacheNetBaseServeur> ATache);
  // At the end of each reading of its data the base gets a new verifier from this factory
  // (given by the instantiator: the school base's verifier lives above this folder), listed with
  // the verifiables service, which is switched off; nothing verifies at that moment.
  using TFabriqueVerificateur = std::function<TRef<IVerifiable>(TBaseXi* ABaseXi)>;
  void SetFabriqueVerificateur(TFabriqueVerificateur AFabrique) { FFabriqueVerificateur = std::move(AFabrique); }
  // The previous verifier is switched off and withdrawn from the verifiables service, the new
  // one (may be nil) kept and listed there.
  void SetVerificateur(TRef<IVerifiable> AVerificateur);
  const TRef<IVerifiable>& GetVerifiable() const { return FVerificateur; }
  const std::vector<TRef<ITacheNetBaseServeur>>& GetTaches() const { return FTaches; }
  // The check of the file's location registered with the controller, nil while unloaded.
  const TRef<TControleEmplacementBase>& GetControleEmplacement() const { return FControleEmplacement; }

  void ModesOuverture(TModeOuvertureFichierDynArray& AModes) override { AModes = {GOF_LectureEcritureExclusive}; }
  // Inherited, then the pieces tied to the base.
  bool TraiterApresChargement(const TypeVersion& AVersionOrigine, bool ADrapeau, IProgression* AProgression) override;
  void InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee, TRef<IErreur>& AErreur) override;
  // The pieces withdrawn (unless the base only changes files), then inherited.
  void DechargerDonnees() override;

 private:
  // Each piece's step is guarded: a piece that raises is journalled and the others go on.
  void ActiverTaches();
  void DesactiverTaches();
  TRef<IInterface> FGestionSquelette;
  TRef<IInterface> FFournisseur;
  std::vector<TRef<ITacheNetBaseServeur>> FTaches;
  TRef<TControleEmplacementBase> FControleEmplacement;
  bool FTachesActives = false;
  TFabriqueVerificateur FFabriqueVerificateur;
  TRef<IVerifiable> FVerificateur;
};

}  // namespace qv
