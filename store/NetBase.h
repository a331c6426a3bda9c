// The database object: the persistent side of one base. The in-memory tables live in a base
// of tables (TBaseXi); the TNetBase bound to it knows the files that hold them,
// the stored data inside those files, the version of the base and the product that wrote it,
// its state, and the bracket around each network request after which the appended commands
// are flushed to disk.
//
// A base is an ordered list of file objects; file 0 is the parameter file, created with the
// base; the others are created when stored data are registered for another extension. The
// datum registry owns every stored datum of every file; a datum that is freed leaves its file
// through its deletion event.
//
// Derived classes fill the hooks; opening, reading, writing and copying whole bases build on
// the operations here.
#pragma once

#include <utility>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/I_BaseDeDonnees.h"
#include "core/base/MulticastEvents.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/base/Progression.h"
#include "core/base/ResourceString.h"
#include "core/objets/Version.h"
#include "store/ExceptionsNet.h"
#include "store/InfosFichierEnregistrerSous.h"
#include "store/NetDonnee.h"
#include "store/NetFormatter.h"
#include "store/NetNotifiantReseau.h"
#include "store/NetSessionDeTravail.h"
#include "tables/BaseXi.h"
#include "tables/Type_PublishSubscribeStd.h"

namespace qv {

class TNetBase;
class TNetFichier;
class TNetFichierParametres;
class TNetXi;
class TDictionnaireConvertisseurs;
class TCompresseurZip;
struct IFournisseurFluxLecture;

QV_RESOURCESTRING(SLectureBaseUlterieureImpossible, u"Lecture de base ultérieure impossible")
QV_RESOURCESTRING(SCauseVersionUlterieure, u"Cette base est illisible car enregistrée avec une version ultérieure !")
QV_RESOURCESTRING(SCauseCommandeSurConversion, u"La base n'est pas correctement compactée.")
QV_RESOURCESTRING(SCauseCommandeSurConversionSuite,
                  u"Veuillez l'enregistrer à nouveau avec la dernière version de %s pour pouvoir l'ouvrir dans %s.")
QV_RESOURCESTRING(SCauseAutre, u"Votre installation ne vous permet pas de lire cette base !")
QV_RESOURCESTRING(SJournalCategorieBase, u"Base")
QV_RESOURCESTRING(SFlushEnErreur, u"Flush en erreur")
QV_RESOURCESTRING(SErreurEcritureFermetureBase, u"Erreur écriture fichier : fermeture base")
QV_RESOURCESTRING(SErreurEcritureFlush, u"Erreur écriture fichier : Flush")
QV_RESOURCESTRING(SFichierNExistePas, u"Le fichier n'existe pas !")
QV_RESOURCESTRING(SFichierUtiliseAutreProcessus, u"Le fichier est utilisé par un autre processus")
QV_RESOURCESTRING(SFichierInvalide, u"Fichier invalide")
QV_RESOURCESTRING(SLectureDeLaBase, u"Lecture de la base %s")
QV_RESOURCESTRING(SConversionDeLaBase, u"Conversion de la base de %s en %s")
QV_RESOURCESTRING(SErreurLectureBase, u"Erreur lecture base")
QV_RESOURCESTRING(SErreurEcritureBase, u"Erreur écriture base")
QV_RESOURCESTRING(SChargementParametresUtilisateur, u"Chargement des paramètres utilisateur")
QV_RESOURCESTRING(SEnregistrementBaseEnCours, u"Enregistrement base en cours")
QV_RESOURCESTRING(SEnregistrementParametresUtilisateurs, u"Enregistrement des paramètres utilisateurs")
QV_RESOURCESTRING(SCreationDeLaBase, u"Création de la base %s")
QV_RESOURCESTRING(SCopieMemeFichierQueSource, u"Appel EnregistrerUneCopieSous avec même fichier que la base source")
QV_RESOURCESTRING(SSuppressionHomonymesImpossible, u"Impossible de supprimer les fichiers de meme nom avant écriture")
QV_RESOURCESTRING(SErreurCopieFichier, u"Erreur de copie du fichier %s en %s")
QV_RESOURCESTRING(SErreurRenommageFichier, u"Erreur de renommage du fichier %s en %s")

// The state bits of a base (GetEtats gives them as one 32-bit set).
enum : Integer {
  EB_Lecture = 0,                    // the files are being read
  EB_SansCommandes = 1,              // no modification command is recorded
  EB_Creation = 2,                   // the files of a new base are being created
  EB_Conversion = 3,                 // the base's version is below the program's
  EB_DestinationImport = 7,          // the base receives an import from a teacher-edition base
  EB_EnvoiPartiel = 8,               // partial sending of the files is on
  EB_SansServices = 9,               // no service proxies are attached (clones)
  EB_CibleEnregistrerSous = 10,      // the clone of a save-as creates its files
  EB_LectureFlux = 11,               // the base is read from one agglomerated stream
  EB_SourceImport = 12,              // that base is the source of an import
  EB_EcritureFlux = 13,              // the base is written into a stream
  EB_Ecriture = 14,                  // a full write to disk runs
  EB_Chargee = 15,                   // the base is loaded
  EB_ChangementFichiers = 16,        // a save-as switches the base to its new files
  EB_SansNotificationSession = 17,   // after a full write the session is not told
};

// A base received whole as one stream (a base read from an agglomerated stream that is not the
// source of an import): its initial-article managers prepare and create but do not complete,
// its instantiator is told at the end of the read, and it keeps no name translator.
constexpr bool EstBaseRecue(Cardinal AEtats) {
  return ((AEtats >> EB_LectureFlux) & 1u) != 0 && ((AEtats >> EB_SourceImport) & 1u) == 0;
}

QV_ENUMERATION(TypeEvenementNetBase, evt_NomBaseChange, evt_ChargementBaseChange, evt_FinLectureDonnees,
               evt_FinLectureBase, evt_FinLectureParametresUtilisateurs, evt_DestructionBase)
using TEvenementNetBase = TGestionnaireEvenement<void(TNetBase*, TypeEvenementNetBase), struct TEvenementNetBase_>;

// Opening and closing of the base of tables (TypeOperationOuverture is the table engine's).
using TNotifOpenCloseBaseXi =
    TGestionnaireEvenement<void(TBaseXi*, TypeOperationOuverture), struct TNotifOpenCloseBaseXi_>;

struct IControleBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{B4E15C7F-8012-4E48-85FA-F8595C7A3790}");
  virtual bool GetGenerationCommandes() = 0;
  virtual void SetGenerationCommandes(bool AValeur) = 0;
  virtual bool EcritureDirecteEtDiffusionActives() = 0;
  virtual void SetEcritureDirecteEtDiffusionActives(bool AValeur) = 0;
};

// The instantiator of a base, as the base calls it.
struct IPersonnalisationNetBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}");
  virtual void SurVidage(TNetBase* ANetBase) = 0;
  virtual void SurFinLecture(TNetBase* ANetBase) = 0;
  virtual void SurFermeture(TNetBase* ANetBase) = 0;
  virtual void AvantFermeture(TNetBase* ANetBase) = 0;
  virtual void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) = 0;
  virtual bool NouvelIdentifiantSurCopie() = 0;
};

// Told of the opening attempts of a base's files: each failed attempt (the mode tried, the
// files that could not be had, the next mode to try or GOF_Aucun after the last), then the mode
// obtained. It decides what to report when every mode failed (it may raise
// EExceptionVerrouillageFichier).
struct IGestionResultatVerrouillageFichier : virtual IInterface {
  static constexpr TGUID IID = GUID("{6E0B1F4C-2D7A-4B93-8C55-1A9E3F6D7B20}");
  virtual void EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeTente,
                                 const std::vector<String>& AFichiersVerrouilles,
                                 TypeModeOuvertureFichier AModeSuivant) = 0;
  virtual void SuccesVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeObtenu) = 0;
};

// Rewrites a base file whose commands cannot be replayed (they were recorded against an older
// layout): true when the file was rewritten.
struct ICompactageNetBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{A7C3E2D1-5F60-4B8E-9D14-2B6F8E0C3A59}");
  virtual bool Compacter(const String& ANomFichier, TypeProduitQuorvale AProduit, IProgression* AProgression,
                         const TypeVersion& AVersion) = 0;
};

// The optional step of a creation that receives the new base once its tables are emptied.
using TCreationNetBase = std::function<void(TNetBase*)>;

// Options of OuvrirFichiers.
enum : Integer {
  OOF_SansFichierParametres = 1,  // the parameter file is left alone
  OOF_SansFichiersOuverts = 2,    // files already open are left alone
};

// Owned by the list of bases (never self-destroying).
class TNetBase : public TObjetInterfacable,
                 public virtual IInfosNetBase,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase,
                 public virtual ISessionDeTravail {
  QV_CLASSE(TNetBase)
 public:
  // The class of the parameter file: creates it for the base with the formatter class of the
  // physical files.
  using TClasseFichierParametres = std::unique_ptr<TNetFichierParametres> (*)(TNetBase* ABase,
                                                                            const TClasseFormatterBinaire& AClasse);

  TNetBase(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
           TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
           const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats, TBaseXi* ABaseXi);
  ~TNetBase() override;

  // IInfosNetBase, IBaseDeDonnees, IControleBase; INetFichierParametres is the parameter file's.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override;

  // IInfosNetBase
  TypeVersion GetVersionOrigine() override { return FVersionOrigine; }
  TypeVersion GetVersion() final { return FVersion; }
  // The same without a copy (a base declaring its tables compares it once per table).
  const TypeVersion& VersionBase() const { return FVersion; }
  TypeVersion GetVersionProgramme() override;
  Cardinal GetEtats() override { return FEtats; }
  // The next load runs every correction keyed on the converting state, whatever the version
  // read: an explicit option of the opening, for one load.
  void ForcerCorrectionsAuProchainChargement() noexcept { FCorrectionsForcees = true; }
  // Whether the option was given; it is spent.
  bool PrendreCorrectionsForcees() noexcept { return std::exchange(FCorrectionsForcees, false); }
  Integer GetNumeroBase() override { return FNumero; }

  // IBaseDeDonnees
  // Here: the base is not the served one (number 0).
  bool ModificationsIgnorees() override;
  bool TransactionEnCours() override;
  // Inside a pass of the event loop (core/base/PasseTraitement.h), the first request of the
  // pass notes each file's length and registers the pass's flush.
  bool CommencerTraitementReseau() override;
  // Clears the flag, tells the notifier, then flushes every file that needs it. A flush that
  // the disk refuses is journalled, unloads the base and raises
  // EExceptionArretServeurNecessaire: the server cannot go on serving this base.
  // Inside a pass the flush waits for the pass's end, where one flush covers every request of
  // the pass before anything they produced leaves (FlushPasse).
  void TerminerTraitementReseau() override;

  // ISessionDeTravail, forwarded to the work session.
  void Fermer() override { Session().Fermer(); }
  void Ouvrir() override { Session().Ouvrir(); }
  bool EstOuverte() override { return Session().EstOuverte(); }
  // The work session, made on first use from the session class, with this base as container
  // and the base's own events manager (which carries TSessionDeTravailChangeEvent).
  TNetSessionDeTravail& Session();
  // The class of the session made on first use (TNetSessionDeTravail by default).
  void SetClasseSession(TNetSessionDeTravail::TClasse AClasse) { FClasseSession = AClasse; }
  bool TraitementReseauEnCours() const { return FTraitementReseau; }

  // IControleBase
  bool GetGenerationCommandes() override { return FGenerationCommandes; }
  void SetGenerationCommandes(bool AValeur) override { FGenerationCommandes = AValeur; }
  bool EcritureDirecteEtDiffusionActives() override { return FEcritureDirecteEtDiffusion; }
  // Calls the direct-write hook when it becomes true.
  void SetEcritureDirecteEtDiffusionActives(bool AValeur) override;
  void SetHookEcritureDirecte(std::function<void()> AHook) { FHookEcritureDirecte = std::move(AHook); }
  const std::function<void()>& GetHookEcritureDirecte() const { return FHookEcritureDirecte; }

  // Virtual operations (the hooks that derived bases fill).
  virtual bool EstChargee();
  // Keeps the base of tables (not owned), then attaches the services to it.
  virtual void SetBaseXi(TBaseXi* ABaseXi);
  virtual void AvantLectureFichiers(TRef<IErreur>& AErreur);
  virtual void ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur);
  virtual void ApresEnregistrerSous(const String& AAncienNom, IProgression* AProgression);
  // Registers the stored data of the current version: the parameters here.
  virtual void InstancierNetDonnees();
  virtual void InstancierParametres();
  virtual void CopierOrigine(TNetBase* ABase);
  // Judges a format detection: -1 with "Lecture de base ultérieure impossible" when the file
  // (code 1) is of a version above the program's (three numbers); 0 (no decision) otherwise.
  virtual Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                                  const TypeVersion& AVersion);
  virtual void ModesOuverture(TModeOuvertureFichierDynArray& AModes);
  virtual void NomsComplementaires(std::vector<String>& ANoms);
  virtual void SignalerFichiersManquants(const std::vector<TNetFichier*>& AFichiers);
  // Deletes each file (a link as itself); failures are ignored.
  virtual void SupprimerFichiers(const std::vector<String>& ANoms);
  virtual bool GereParametresUtilisateur(bool AEnLecture);
  virtual bool AvecParametresUtilisateurParDefaut();
  // Raises EExceptionControlePostLecture to refuse a base after reading; nothing here.
  virtual void ControlerApresLecture();
  virtual void ApresConversion(const TypeVersion& AVersion);
  // Cancelled here (false).
  virtual bool ChoisirNomFichier(const String& ADossierInitial, String& ANom, bool& ASupprimerResiduels);
  virtual void PreparerSuppressionAnciensFichiers(std::vector<String>& ANoms);
  virtual bool PreparerLecture();
  virtual bool TraiterApresChargement(const TypeVersion& AVersionOrigine, bool ADrapeau, IProgression* AProgression);
  // When asked and the base manages user parameters, saves them (errors ignored); then unloads.
  virtual void Fermer(bool AEcrireParametres, Integer AGenre, IProgression* AProgression, Integer ANumero);
  // Writes that user's parameter file (replaced whole) when its folder is usable.
  virtual void SauverParametresUtilisateur(Integer AGenre, Integer ANumero, IProgression* AProgression);
  // Deletes every file of the base (stopping at the first that stays); when all went, the
  // files of the user-parameter folder too.
  virtual bool SupprimerFichiersBase();
  virtual bool GetMessageAbandonLecture(TypeCauseAbandonLecture ACause, String& ATitre, String& AMessage);
  virtual void ApresEchecOuverture();
  // Empties every in-memory table and runs the after-emptying step; tells the instantiator
  // unless the base is read from a stream received from a client.
  virtual void ViderTables();
  // Tells the instantiator, removes the loaded state, forgets the file name.
  virtual void DechargerDonnees();
  virtual void NomFichierParametresUtilisateur(Integer AGenre, Integer ANumero, String& ANom);
  virtual void NomFichierParametresImpression(Integer AGenre, Integer ANumero, String& ANom);
  virtual void InitialiserParametresUtilisateur(TRef<IErreur>& AErreur);
  virtual void LireParametresUtilisateur(IBinaryFormatter* AFormatter, IProgression* AProgression, TRef<IErreur>& AErreur);
  virtual void EcrireParametresUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur);
  virtual void ApresLectureParametresUtilisateur(TRef<IErreur>& AErreur);
  // The full path of the base (file 0 takes its extension with ASeulNom false, the other files
  // the name with their own extension); evt_NomBaseChange when the name changed. True.
  virtual bool SetNomFichier(const String& ANom, bool ANomSeul);
  virtual void FichierDetruit(TNetFichier* AFichier);

  // Files.
  TNetFichier* GetFichier(Integer AIndice) const;
  Integer NombreFichiers() const { return static_cast<Integer>(FFichiers.size()); }
  TNetFichierParametres* GetFichierParametres() const { return FFichierParametres; }
  // Case ignored; nil when none.
  TNetFichier* FichierParExtension(const String& AExtension) const;
  void DeplacerFichierApres(TNetFichier* AFichier, TNetFichier* AAutre);
  void FermerFichiers();
  // Each file's handle in order: a valid one passes, an invalid one is reopened in the opening
  // mode obtained when AReouvrir, else fails; false at the first that fails.
  bool TesterFichiersAccessibles(bool AReouvrir);

  // Stored data. AjouterNetDonnee takes the datum over; its file (of that extension) is created
  // when missing.
  TCustomNetDonnee* AjouterNetDonnee(const String& AExtension, std::unique_ptr<TCustomNetDonnee> ANetDonnee);
  // The same for a table, known as one (no type query: a base declares hundreds of tables).
  TNetXi* AjouterNetXi(const String& AExtension, std::unique_ptr<TNetXi> ANetXi);
  // The name is first translated from the origin version while a read keeps a translator.
  TCustomNetDonnee* TrouverNetDonnee(const String& ANom);
  TNetXi* TrouverNetXi(const String& ANom);
  TNetXi* GetNetXi(Integer AIndice) const;
  Integer NombreNetXi() const { return static_cast<Integer>(FNetXis.size()); }
  Integer NombreNetDonnees() const { return static_cast<Integer>(FNetDonnees.size()); }

  // State and identity.
  // Nothing for a bit set already or above 31; otherwise the stored tables are told first.
  void AjouterEtat(Integer ABit);
  // Nothing for a bit clear; otherwise the stored tables are told last.
  void RetirerEtat(Integer ABit);
  bool AEtat(Integer ABit) const { return ABit >= 0 && ABit < 32 && (FEtats >> ABit) & 1u; }
  // A change in the first three numbers rebuilds the stored data for the new version.
  void SetVersion(const TypeVersion& AVersion, bool AAussiOrigine);
  // Empty while the base is written into a stream.
  String GetIdentifiant() const;
  void SetIdentifiant(const String& AIdentifiant) { FIdentifiant = AIdentifiant; }
  void NouvelIdentifiant();
  const String& GetNomFichier() const { return FNomFichier; }
  String GetNomAffiche() const;
  void SetNomAffiche(const String& ANom) { FNomAffiche = ANom; }
  TypeProduitQuorvale GetProduitOrigine() const { return FProduitOrigine; }
  void SetProduitOrigine(TypeProduitQuorvale AProduit) { FProduitOrigine = AProduit; }
  TypeModeOuvertureFichier GetModeOuverture() const { return FModeOuverture; }
  void SetModeOuverture(TypeModeOuvertureFichier AMode) { FModeOuverture = AMode; }
  const TClasseFormatterBinaire& GetClasseFormatter() const { return *FClasseFormatter; }
  const TRef<IListeNetFormatterClass>& GetListeFormatters() const { return FListeFormatters; }
  void SetListeFormatters(const TRef<IListeNetFormatterClass>& AListe);
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  TNetBase* GetBaseSource() const { return FBaseSource; }
  void SetBaseSource(TNetBase* ABase) { FBaseSource = ABase; }
  static String TexteCauseAbandon(TypeCauseAbandonLecture ACause, const String& ANomProduit = {});

  // The converters of a conversion: made when the base takes a version other than the
  // program's, given to each stored table registered, run after the read and freed at its end.
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }

  // The name translator of the formatter that reads (nil outside a read).
  INetTranslateurNomNetDonnee* GetTraducteur() const { return FTraducteur; }
  void SetTraducteur(INetTranslateurNomNetDonnee* ATraducteur) { FTraducteur = ATraducteur; }

  // The network notifier (nil for a base that serves nobody).
  void CreerNotifiant(Integer aSeuil, Integer aNbNotifications, Integer aAutorisationsSpeciales);
  void SetNotifiant(std::unique_ptr<TNetNotifiantReseau> ANotifiant) { FNotifiant = std::move(ANotifiant); }
  TNetNotifiantReseau* GetNotifiant() const { return FNotifiant.get(); }
  // The end of the commit road: the base takes the commands over and queues them in its
  // notifier for the clients; without a notifier nobody hears them and they are freed.
  void AjouterCommandesModif(TListeCommandes ACommandes);

  // Service proxies. The base owns its list (and an optional second one, which is the active
  // list when set). SetListeProxies takes the list over: nothing when it is the current list;
  // otherwise it replaces it, attaches the services again and frees the previous list.
  void SetListeProxies(std::unique_ptr<TListeProxiesServicesInvocables> AListe);
  TListeProxiesServicesInvocables* GetListeProxies() const { return FListeProxies.get(); }
  TListeProxiesServicesInvocables* GetSecondeListeProxies() const { return FSecondeListeProxies.get(); }
  // Gives the base of tables (unless the base has no services) the first list while work that
  // must use it runs, else the active list; only when it differs from the one it has.
  void AttacherServices();

  // -------------------------------------------------------------------------------------------
  // Opening and reading a base

  // Detects the file with the list of formatter classes and lets VerifierLisible judge it;
  // raises EExceptionNet with the error unless the file is accepted.
  void ControlerFormat(const String& ANom, TNetFormatterClass& AClasse, TypeProduitQuorvale& AProduit,
                       TypeVersion& AVersion);
  // The store's error for a detection code other than 1 (-3 missing, -2 locked, else invalid).
  static TRef<IErreur> ErreurDetection(Integer ACode);
  // ControlerFormat, then the base takes the file's product and version (AAussiOrigine: the
  // version of origin too).
  void AdopterFormat(const String& ANom, bool AAussiOrigine);
  // The detection of the parameter file through its open handle: -3 without a parameter file,
  // -1 without a handle, else the list's verdict.
  Integer DetecterFichierOuvert(TNetFormatterClass& AClasse, TypeVersion& AVersion, TypeProduitQuorvale& AProduit);
  // Whether the file can be read as a base of this class (its header and parameters are read);
  // false for a missing file, and whenever anything raises. The base is left on that file,
  // opened read-only.
  bool EstFichierBaseLisible(const String& ANom);
  // Opens the base in the first mode of AModes (ModesOuverture when empty) in which every file
  // can be had, reads it, brings it to the program version and loads the user's parameters.
  // AErreur is cleared and stays empty: every failure is an exception, after which the base is
  // closed and unloaded. A file whose commands cannot be replayed is compacted once through the
  // compaction hook and opened again.
  void Ouvrir(const String& ANom, const TModeOuvertureFichierDynArray& AModes, TRef<IErreur>& AErreur,
              IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage = nullptr, Integer ANumeroUtilisateur = 0,
              Integer AGenreUtilisateur = 0, IProgression* AProgression = nullptr);
  // Opens every file (AOptions: OOF_...) in the first mode in which none is locked; files
  // created by a failed attempt are deleted again. The lock-result handler (AGestionnaire, else
  // the base's own) is told of each attempt. When every mode fails, nothing is raised here and
  // the opening mode stays as it was.
  virtual void OuvrirFichiers(const TModeOuvertureFichierDynArray& AModes, Integer AOptions,
                              IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage);
  // Reads every file through the provider (memory copies); the errors of the steps are
  // grouped under "Erreur lecture base" and reading goes on; exceptions stop it.
  virtual void LireFichiers(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, TRef<IErreur>& AErreur);
  // Reads the base again from its own files (errors dropped, exceptions passed on).
  void RelireFichiers(IProgression* AProgression);
  // Reads that user's parameter file when it exists (any failure ignored), else sets up the
  // defaults.
  void ChargerParametresUtilisateur(Integer AGenre, Integer ANumero, IProgression* AProgression);
  virtual void LibelleConversion(const TypeVersion& AVersion, String& ATexte);
  // Records the base among the recently opened ones; nothing here.
  virtual void AjouterAuxBasesRecentes();
  // The files left by the layout of the version the base was converted from, deleted after the
  // next full write; nil when none.
  const std::vector<String>* FichiersObsoletes() const { return FFichiersObsoletes.get(); }

  // -------------------------------------------------------------------------------------------
  // Writing, creating and copying a base

  // Writes every file whole: to disk when ACible is nil (each file replaced at once, so that a
  // crash leaves the old file or the new one), else into ACible, one stream value per file.
  // Errors are grouped under "Erreur écriture base"; an exception becomes
  // EExceptionEcritureFichier carrying them. The base stays loaded.
  virtual void Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur,
                      IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage = nullptr);
  // Ecrire to disk, then the user parameters (AOption 2, or 1 when the base manages them).
  void Enregistrer(Integer AGenre, Integer ANumero, TRef<IErreur>& AErreur,
                   IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage, Integer AOption,
                   IProgression* AProgression);
  // Creates a new base ANom: set up in memory, files created, written and read back. AErreur
  // stays empty; a failure is an exception, after which the base is closed and unloaded.
  void Creer(const String& ANom, const TModeOuvertureFichierDynArray& AModes, TRef<IErreur>& AErreur,
             IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage = nullptr, Integer ANumero = 0,
             Integer AGenre = 0, IProgression* AProgression = nullptr, const TCreationNetBase& ACreation = {});
  virtual void InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee, TRef<IErreur>& AErreur);
  virtual void CreerFichiersBase(const String& ANom, const TModeOuvertureFichierDynArray& AModes,
                                 TRef<IErreur>& AErreur, Integer ANumero, Integer AGenre,
                                 IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage,
                                 IProgression* AProgression);
  // A base of the same class over the same in-memory base, without services (state 9) and
  // without instantiator, registered for the same version. The caller frees it.
  std::unique_ptr<TNetBase> Cloner();
  // Saves the base under a name chosen by the user or given by AInfos, and goes on working on
  // the new files; companion files go along. AErreur receives only the companion copy's error.
  void EnregistrerSous(const TModeOuvertureFichierDynArray& AModes, IProgression* AProgression, TRef<IErreur>& AErreur,
                       IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage,
                       const TInfosFichierEnregistrerSous* AInfos, bool AAvecUtilisateurs, bool AExclusion,
                       const std::vector<String>& AExtensions, Integer ANumero, Integer AGenre);
  // Writes a copy of the base to ANom; the base stays on its own files. Errors are returned.
  void EnregistrerUneCopieSous(const String& ANom, const std::vector<String>& AExtensions, TRef<IErreur>& AErreur,
                               bool ASupprimerHomonymes, bool AAvecUtilisateurs, bool AExclusion);
  void EnregistrerUneCopieSous(const String& ANom, bool ASupprimerHomonymes, TRef<IErreur>& AErreur);
  // Copies the base files (and the chosen companions) to the base name ANom: on disk, or from
  // the open streams when the base is open exclusively.
  void CopierFichiers(const String& ANom, TRef<IErreur>& AErreur);
  void CopierFichiersEtAnnexes(const String& ANom, const std::vector<String>& AExtensions, TRef<IErreur>& AErreur,
                               bool AAvecUtilisateurs, bool AExclusion);
  // Reads the base from one stream holding each file's content as a stream value, in file order.
  void LireDepuisFlux(IBinaryFormatter* AFormatter, IProgression* AProgression, TRef<IErreur>& AErreur);
  // Each file's raw bytes as one stream value, in file order; with AVerifier, every file must be
  // accessible first (else EExceptionEcritureFichier before anything is written).
  void EcrireFichiersDansFlux(IBinaryFormatter* AFormatter, bool AVerifier);
  Int64 TailleTotale();
  bool ZipperFichiers(TCompresseurZip* AZip, const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                      bool AExclusion);

  // Companion files of a base name: the standard extensions, in order.
  static std::vector<String> GetExtensionsFichiersAnnexes();
  // The files of the base's folder named as the base with another extension (kept when their
  // extension is in AExtensions, or, with AExclusion, when it is not; none for an empty list
  // without exclusion), the base files left out; with AAvecUtilisateurs, the files of the
  // user-parameter folder.
  static std::vector<String> ListerFichiersAnnexes(const String& ANom, const std::vector<String>& AExtensions,
                                                   const std::vector<String>& AFichiersBase, bool AAvecUtilisateurs,
                                                   bool AExclusion);
  // Copies the base files given (checked first; named after ANouveau, with their own extension
  // when there are several), then each listed file to its name under ANouveau.
  static void CopierFichiersAnnexes(const String& AAncien, const String& ANouveau, TRef<IErreur>& AErreur,
                                    bool ACopieDisque, const std::vector<String>& AListe,
                                    const std::vector<TNetFichier*>& AFichiersBase);
  // The companions of AAncien moved (ADeplacer) or copied to their names under ANouveau.
  static void RenommerFichiersAnnexes(const String& AAncien, const String& ANouveau, TRef<IErreur>& AErreur,
                                      const std::vector<String>& AExtensions, bool AAvecUtilisateurs, bool AExclusion,
                                      bool ADeplacer);
  static bool ZipperFichiersAnnexes(const String& ANom, TCompresseurZip* AZip, const std::vector<String>& AExtensions,
                                    bool AAvecUtilisateurs, bool AExclusion);

  // The lock-result handler and the compaction hook the instantiator gives the base.
  void SetGestionnaireVerrouillage(const TRef<IGestionResultatVerrouillageFichier>& AGestionnaire) {
    FGestionnaireVerrouillage = AGestionnaire;
  }
  const TRef<IGestionResultatVerrouillageFichier>& GetGestionnaireVerrouillage() const {
    return FGestionnaireVerrouillage;
  }
  void SetCompactage(const TRef<ICompactageNetBase>& ACompactage) { FCompactage = ACompactage; }

  // Events: the shared manager (may be nil) and the base's own.
  TMulticastEventsManager* GetGestionnaireEvenementsPartage() const { return FGestionnaireEvenementsPartage; }
  TMulticastEventsManager& GetGestionnaireEvenements() { return *FGestionnaireEvenements; }
  void Decharger();

 protected:
  void Signaler(TypeEvenementNetBase AEvenement);
  // Empties the datum registry and the stored tables and removes every file but file 0.
  void NouvelleVersionFichiers();
  // The second list, owned like the first; the previous one is freed once the services are
  // attached again.
  void SetSecondeListeProxies(std::unique_ptr<TListeProxiesServicesInvocables> AListe);
  // Around work that must use the first list whatever the active one: raise, then lower (never
  // below zero); each change attaches the services again.
  void AugmenterUsagePremiereListe();
  void DiminuerUsagePremiereListe();
  Integer UsagePremiereListe() const { return FUsagePremiereListe; }

  // A new, empty base of this class (Cloner): derived classes that add state to their
  // construction build themselves here.
  virtual std::unique_ptr<TNetBase> NouvelleInstance(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                                                     TMulticastEventsManager* AGestionnaireEvenements,
                                                     const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats,
                                                     TBaseXi* ABaseXi);
  // The work session is told that the base was written whole: it closes.
  virtual void InformerSessionEcriture();
  // Inside a pass of the event loop: the pass's flush of this base registered, once per pass,
  // each file's length noted at that moment as the pass's start (what a refused flush cuts the
  // files back to). False outside a pass.
  bool InscrireFlushPasse();

 private:
  // AjouterNetDonnee's work; ATable: the datum as a table, nil when it is none.
  TCustomNetDonnee* AjouterNetDonnee(const String& AExtension, std::unique_ptr<TCustomNetDonnee> ANetDonnee,
                                     TNetXi* ATable);
  void OuvrirEssai(const String& ANom, const TModeOuvertureFichierDynArray& AModes,
                   IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage, Integer ANumeroUtilisateur,
                   Integer AGenreUtilisateur, IProgression* AProgression, bool ACompactageFait);
  void PreparerProgressionLecture(IProgression* AProgression);
  // The progress as one that shows a title and a maximum, when it offers that (nil otherwise),
  // and the title set on it then.
  static IProgressionEtapes* Etapes(IProgression* AProgression);
  static void Titrer(IProgression* AProgression, const String& ATitre);
  std::vector<INetFichier*> FichiersInterface() const;
  // The full names of the base's files, in their order.
  std::vector<String> NomsFichiers() const;
  // A file of the user's (genre, number) in the base's UTILISATEURS folder, with that extension.
  String NomFichierDUtilisateur(Integer AGenre, Integer ANumero, StringView AExtension) const;
  void NotifierOuvertureBaseXi(TypeOperationOuverture AOperation);
  // The pass's flush: every file marked since its start is flushed; when the disk refuses, the
  // files are cut back to their lengths at the start of the pass (they hold none of its
  // requests), then as a refused flush at the end of a request.
  void FlushPasse();
  // Flushes every file that needs it; on a refused flush, cuts the files back to the lengths
  // given, journals, unloads the base and raises the server's stop.
  void FlusherFichiers(const std::vector<std::pair<TNetFichier*, Int64>>& ATaillesARetablir = {});
  [[noreturn]] void ArreterSurFlushRefuse(EExceptionEcritureFichierPhysique& AException);
  // A base of tables this base lets go of keeps none of its lists, which it may free.
  void DetacherServices(TBaseXi* ABaseXi);

  TMulticastEventsManager* FGestionnaireEvenementsPartage;
  std::unique_ptr<TMulticastEventsManager> FGestionnaireEvenements;
  bool FTraitementReseau = false;
  // The files' lengths when the current pass met this base first.
  std::vector<std::pair<TNetFichier*, Int64>> FTaillesDebutPasse;
  TNetFichierParametres* FFichierParametres = nullptr;
  bool FGenerationCommandes = false;
  bool FEcritureDirecteEtDiffusion = false;
  std::unique_ptr<TNetNotifiantReseau> FNotifiant;
  TNetSessionDeTravail::TClasse FClasseSession = &TNetSessionDeTravail::Fabriquer<TNetSessionDeTravail>;
  std::unique_ptr<TNetSessionDeTravail> FSession;
  std::function<void()> FHookEcritureDirecte;
  Cardinal FEtats;
  bool FCorrectionsForcees = false;
  const TClasseFormatterBinaire* FClasseFormatter;
  String FIdentifiant;
  INetTranslateurNomNetDonnee* FTraducteur = nullptr;
  // TrouverNetDonnee's translated name (its room kept).
  String FNomTraduit;
  TNetBase* FBaseSource = nullptr;
  TBaseXi* FBaseXi = nullptr;
  TRef<IPersonnalisationNetBase> FInstanciateur;
  TRef<IListeNetFormatterClass> FListeFormatters;
  Integer FNumero;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
  std::unique_ptr<TListeProxiesServicesInvocables> FSecondeListeProxies;
  Integer FUsagePremiereListe = 0;
  TypeModeOuvertureFichier FModeOuverture = GOF_Aucun;
  TypeVersion FVersion;
  TypeVersion FVersionOrigine;
  TypeProduitQuorvale FProduitOrigine = PQV_NONASSIGNE;
  String FNomFichier;
  String FNomAffiche;
  std::vector<std::unique_ptr<TNetFichier>> FFichiers;
  std::map<String, std::unique_ptr<TCustomNetDonnee>> FNetDonnees;
  // The same data by name, for TrouverNetDonnee (each datum read asks): the keys are views of
  // FNetDonnees' own.
  std::unordered_map<StringView, TCustomNetDonnee*> FNetDonneesParNom;
  std::vector<TNetXi*> FNetXis;
  TClasseFichierParametres FClasseFichierParametres;
  TRef<IGestionResultatVerrouillageFichier> FGestionnaireVerrouillage;
  TRef<ICompactageNetBase> FCompactage;
  std::unique_ptr<std::vector<String>> FFichiersObsoletes;
  std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
};

// AAction as one network processing of ABase when it is loaded: the level's commands appended and
// flushed at its end and the clients told of them, as a request's. After a failure of AAction the
// processing still ends (a failure of its own then dropped) and AAction's goes on.
void DansTraitementReseau(TNetBase* ABase, const std::function<void()>& AAction);

}  // namespace qv
