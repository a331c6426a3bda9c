/*
 * Ties an in-memory base of tables to the files and stored data that persist it, up to closing.
 * Setting a version rebuilds the stored data, each attached to a file found or created by
 * extension. A network request is bracketed by a start and an end call; its writes are flushed at
 * that end, or once for the whole pass when one is running. A refused flush unloads the base and
 * raises an exception asking for the server to stop.
 */
#include "store/NetBase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/Chaines.h"
#include "core/base/PasseTraitement.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"
#include "core/config/I_InformationApplication.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"
#include "store/NetXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBase, TObjetInterfacable)

namespace {

// One non-zero number anywhere, as in 0.0.1, is enough for a real version; all zeros mean that
// none is set.
bool VersionVide(const TypeVersion& AVersion) {
  for (Byte Numero : AVersion.Numeros)
    if (Numero != 0) return false;
  return true;
}

}  // namespace

TNetBase::TNetBase(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                   TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
                   const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats, TBaseXi* ABaseXi)
    : TObjetInterfacable(false),
      FGestionnaireEvenementsPartage(AGestionnaireEvenements),
      FGestionnaireEvenements(std::make_unique<TMulticastEventsManager>()),
      FEtats(AEtats),
      FClasseFormatter(&AClasseFormatter),
      FInstanciateur(AInstanciateur),
      FNumero(ANumero),
      FClasseFichierParametres(AClasseFichierParametres) {
  if (FInstanciateur) FInstanciateur->GetListeFormatters(FListeFormatters);
  std::unique_ptr<TNetFichierParametres> Parametres = AClasseFichierParametres(this, AClasseFormatter);
  Parametres->SetGestionnaireEvenements(AGestionnaireEvenements);
  TRef<IErreur> Erreur;
  Parametres->SetNomBase(FNomFichier, true, Erreur);
  // Raw view taken before the move: FFichiers owns the file, so this pointer must be dropped
  // whenever that file is.
  FFichierParametres = Parametres.get();
  FFichiers.push_back(std::move(Parametres));
  // No proxy list exists yet, so this sets null services (unless EB_SansServices is set);
  // SetListeProxies attaches a list later.
  SetBaseXi(ABaseXi);
}

TNetBase::~TNetBase() {
  // The pass may hold a flush callback that captures this object, so it is told first, before
  // anything is torn down.
  if (TPasseTraitement* Passe = TPasseTraitement::Courante()) Passe->Retirer(this);
  FBaseSource = nullptr;
  FConvertisseurs.reset();
  FSession.reset();
  // FNetXis holds raw pointers, and FNetDonneesParNom also views of the keys of FNetDonnees; both
  // go before the map that owns the data and the names.
  FNetXis.clear();
  FNetDonneesParNom.clear();
  FNetDonnees.clear();
  FFichiers.clear();
  FFichierParametres = nullptr;
  FNotifiant.reset();
  // The base of tables outlives this object: it must not keep a list that is freed here.
  DetacherServices(FBaseXi);
  FSecondeListeProxies.reset();
  FListeProxies.reset();
  FBaseXi = nullptr;
  // Raised through this object's own event manager, hence before that is freed. A subscriber
  // receives a base whose files, stored data and base of tables are already gone.
  Signaler(evt_DestructionBase);
  FGestionnaireEvenements.reset();
}

bool TNetBase::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  // Own interfaces come first, then the inherited ones. The parameters interface is the exception
  // below: the pointer obtained there belongs to the parameters file object, and the query fails
  // when there is none.
  if (detail::ObtenirParmi<TNetBase, IInfosNetBase, IBaseDeDonnees, IControleBase, ISessionDeTravail>(this, AIID,
                                                                                                      AObjet) ||
      TObjetInterfacable::ObtenirInterface(AIID, AObjet))
    return true;
  if (AIID == INetFichierParametres::IID && FFichierParametres)
    return FFichierParametres->QueryInterface(AIID, AObjet) == S_OK;
  return false;
}

TNetSessionDeTravail& TNetBase::Session() {
  // Created on first request, on this base's own event manager and not on the shared one.
  if (!FSession) FSession = FClasseSession(FGestionnaireEvenements.get(), static_cast<IInfosNetBase*>(this), {});
  return *FSession;
}

void TNetBase::Signaler(TypeEvenementNetBase AEvenement) {
  if (FGestionnaireEvenements) FGestionnaireEvenements->Event<TEvenementNetBase>().Declencher(this, AEvenement);
}

TypeVersion TNetBase::GetVersionProgramme() {
  if (TRef<IInformationApplication> Information = Supports<IInformationApplication>(
          TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID)))
    return Information->GetVersion();
  return {};
}

// ---------------------------------------------------------------------------------------------
// Network requests

bool TNetBase::ModificationsIgnorees() { return FNumero != 0; }

bool TNetBase::TransactionEnCours() { return false; }

// True only for the call that opens the request. A nested call gets false, and its caller must
// then not close the request, as DansTraitementReseau shows.
bool TNetBase::CommencerTraitementReseau() {
  if (FTraitementReseau) return false;
  FTraitementReseau = true;
  // Comes before the notifier's start, so that the file sizes are recorded before this request can
  // write.
  InscrireFlushPasse();
  if (FNotifiant) FNotifiant->CommencerTraitementReseau();
  return true;
}

// Registers one flush per base and pass. The sizes are taken at the first registration only: a
// file of 1000 bytes that grows to 1200, then 1500, over two requests is cut back to 1000 if the
// flush is refused, since both requests fail together. Files without an open handle are not
// recorded. False when no pass is running.
bool TNetBase::InscrireFlushPasse() {
  TPasseTraitement* Passe = TPasseTraitement::Courante();
  if (!Passe) return false;
  if (!Passe->ADurabilite(this)) {
    FTaillesDebutPasse.clear();
    for (const auto& Fichier : FFichiers)
      if (TFichierReseau* Handle = Fichier->GetHandle()) FTaillesDebutPasse.emplace_back(Fichier.get(), Handle->Flux()->GetSize());
    Passe->AjouterDurabilite(this, [this] { FlushPasse(); });
  }
  return true;
}

void DansTraitementReseau(TNetBase* ABase, const std::function<void()>& AAction) {
  // When the base is nil, not loaded or already in a request, the action simply runs, without
  // opening or closing anything.
  const bool Traitement = ABase && ABase->EstChargee() && ABase->CommencerTraitementReseau();
  try {
    AAction();
  } catch (...) {
    if (Traitement) {
      // The caller must see the action's exception, so one raised while closing the request is
      // swallowed.
      try {
        ABase->TerminerTraitementReseau();
      } catch (...) {
      }
    }
    throw;
  }
  // Outside the try block: a failure here reaches the caller, and the request is not ended a
  // second time.
  if (Traitement) ABase->TerminerTraitementReseau();
}

void TNetBase::TerminerTraitementReseau() {
  // Lowered first: if the notifier or the flush throws, the base is not left in a request, which
  // would make every later start return false.
  FTraitementReseau = false;
  if (FNotifiant) FNotifiant->TerminerTraitementReseau();
  if (TPasseTraitement* Passe = TPasseTraitement::Courante()) {
    // What the notifier sent waits in the pass with the answers: the flush at its end covers
    // this request and the others of the pass.
    if (!Passe->ADurabilite(this)) {
      // The pass had no flush for this base, so the lengths from before the request are unknown.
      // Old ones are dropped, and a refused flush then cuts nothing back.
      FTaillesDebutPasse.clear();
      Passe->AjouterDurabilite(this, [this] { FlushPasse(); });
    }
    return;
  }
  // Without a pass no later flush is planned, so this request does its own.
  FlusherFichiers();
}

void TNetBase::FlusherFichiers(const std::vector<std::pair<TNetFichier*, Int64>>& ATaillesARetablir) {
  for (size_t I = 0; I < FFichiers.size(); ++I) {
    TNetFichier* Fichier = FFichiers[I].get();
    // Only files that report something to flush are touched. Just the physical write error is
    // handled below; another exception goes straight to the caller.
    if (!Fichier->BesoinFlush()) continue;
    try {
      Fichier->Flush();
    } catch (EExceptionEcritureFichierPhysique& E) {
      // Every request the flush covered fails: the files are cut back to the lengths given (a
      // pass's start) and keep none of what they appended. A file that cannot be cut back is
      // left as it is (the base is unloaded below either way).
      for (const auto& Entree : ATaillesARetablir) {
        TNetFichier* const Coupe = Entree.first;
        const Int64 Taille = Entree.second;
        // The recorded file may have been destroyed since the pass began. Its address is looked up
        // among the living files before the pointer is followed.
        const bool Present = std::any_of(FFichiers.begin(), FFichiers.end(),
                                         [Coupe](const std::unique_ptr<TNetFichier>& F) { return F.get() == Coupe; });
        TFichierReseau* Handle = Present ? Coupe->GetHandle() : nullptr;
        if (!Handle) continue;
        try {
          Handle->Flux()->SetSize(Taille);
          if (TFileStream* Flux = Handle->FluxFichier()) Flux->Vider();
        } catch (const std::exception&) {
        }
      }
      // This call ends in an exception, so the files after the refused one are not flushed.
      ArreterSurFlushRefuse(E);
    }
  }
}

void TNetBase::FlushPasse() {
  // Moved to a local before flushing: a refusal unloads the base, and nothing run from there finds
  // the lengths of a finished pass. The clear below makes the moved-from vector surely empty.
  const std::vector<std::pair<TNetFichier*, Int64>> Tailles = std::move(FTaillesDebutPasse);
  FTaillesDebutPasse.clear();
  FlusherFichiers(Tailles);
}

// Does not return normally. The journal entry comes first, so it is asked for even if unloading
// fails; then the base is unloaded, and the write error is grouped under a flush message in the
// exception thrown.
void TNetBase::ArreterSurFlushRefuse(EExceptionEcritureFichierPhysique& AException) {
  AjouterEvenementSiPublie(Texte(SJournalCategorieBase), Texte(SPrioriteAnomalie), Texte(SErreurEcritureFermetureBase),
                           Texte(SFlushEnErreur), 1);
  Decharger();
  TRef<IErreur> Groupe;
  RegrouperErreur(AException.GetErreur(), Groupe, Texte(SErreurEcritureFlush));
  throw EExceptionArretServeurNecessaire(Groupe, Texte(SErreurEcritureFlush));
}

void TNetBase::CreerNotifiant(Integer aSeuil, Integer aNbNotifications, Integer aAutorisationsSpeciales) {
  FNotifiant = std::make_unique<TNetNotifiantReseau>(aSeuil, aNbNotifications, aAutorisationsSpeciales);
}

void TNetBase::AjouterCommandesModif(TListeCommandes ACommandes) {
  // A base without a notifier frees them as the list goes.
  if (FNotifiant) FNotifiant->AjouterCommandesModif(std::move(ACommandes));
}

void TNetBase::SetEcritureDirecteEtDiffusionActives(bool AValeur) {
  if (AValeur == FEcritureDirecteEtDiffusion) return;
  FEcritureDirecteEtDiffusion = AValeur;
  // Runs on the change from off to on only, with the flag already set, so the hook sees the new
  // state.
  if (AValeur && FHookEcritureDirecte) FHookEcritureDirecte();
}

// ---------------------------------------------------------------------------------------------
// Hooks

bool TNetBase::EstChargee() { return AEtat(EB_Chargee); }

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
  // Without this the former base of tables would keep services owned here. When the same base is
  // given again nothing is detached, but the services are attached anew.
  if (FBaseXi != ABaseXi) DetacherServices(FBaseXi);
  FBaseXi = ABaseXi;
  AttacherServices();
}

// Emptying the error is how success is reported: the caller's reference may still hold an earlier
// error. The other default hooks that take an error do the same.
void TNetBase::AvantLectureFichiers(TRef<IErreur>& AErreur) { AErreur.Vider(); }

void TNetBase::ApresLectureFichiers(IProgression*, TRef<IErreur>& AErreur) { AErreur.Vider(); }

void TNetBase::ApresEnregistrerSous(const String&, IProgression*) {
  for (auto& [Nom, Donnee] : FNetDonnees) Donnee->ApresEnregistrementSous();
}

void TNetBase::InstancierNetDonnees() { InstancierParametres(); }

void TNetBase::InstancierParametres() {}

void TNetBase::CopierOrigine(TNetBase* ABase) {
  if (ABase) FProduitOrigine = ABase->FProduitOrigine;
}

Integer TNetBase::VerifierLisible(Integer ACode, TNetFormatterClass, TRef<IErreur>& AErreur, const TypeVersion& AVersion) {
  AErreur.Vider();
  if (ACode == 1 && VersionSuperieure(TronquerVersion(AVersion, 3), TronquerVersion(GetVersionProgramme(), 3))) {
    AErreur = NouvelleErreur(Texte(SLectureBaseUlterieureImpossible));
    return -1;
  }
  return 0;
}

void TNetBase::ModesOuverture(TModeOuvertureFichierDynArray& AModes) { AModes = {GOF_LectureEcriture}; }

void TNetBase::NomsComplementaires(std::vector<String>& ANoms) { ANoms.clear(); }

void TNetBase::SignalerFichiersManquants(const std::vector<TNetFichier*>&) {}

void TNetBase::SupprimerFichiers(const std::vector<String>& ANoms) {
  for (const String& Nom : ANoms) {
    // The file system is tried directly when the first deletion fails. A file that resists both is
    // left in place and the loop goes on to the next name.
    if (TFile::Delete(Nom)) continue;
    std::error_code Erreur;
    std::filesystem::remove(detail::CheminSysteme(Nom), Erreur);
  }
}

bool TNetBase::GereParametresUtilisateur(bool) { return false; }

bool TNetBase::AvecParametresUtilisateurParDefaut() { return true; }

void TNetBase::ControlerApresLecture() {}

void TNetBase::ApresConversion(const TypeVersion&) {}

bool TNetBase::ChoisirNomFichier(const String&, String&, bool&) { return false; }

void TNetBase::PreparerSuppressionAnciensFichiers(std::vector<String>&) {}

bool TNetBase::PreparerLecture() { return true; }

bool TNetBase::TraiterApresChargement(const TypeVersion&, bool, IProgression*) { return true; }

void TNetBase::Fermer(bool AEcrireParametres, Integer AGenre, IProgression* AProgression, Integer ANumero) {
  // Done before unloading, because the names of the user files are built from FNomFichier, which
  // DechargerDonnees empties.
  if (AEcrireParametres && GereParametresUtilisateur(false)) {
    try {
      SauverParametresUtilisateur(AGenre, ANumero, AProgression);
    } catch (...) {
      // Closing goes on: the user parameters are a convenience, the base is what matters.
      JournaliserExceptionIgnoree(u"TNetBase::Fermer");
    }
  }
  Decharger();
}

bool TNetBase::SupprimerFichiersBase() {
  // Stops at the first file that cannot be deleted: those before it stay deleted, and the users'
  // folder is not touched.
  for (const auto& Fichier : FFichiers)
    if (!Fichier->Supprimer()) return false;
  String Nom;
  // Genre 0 and number 0 serve only to obtain the folder, which is the same for every user. All
  // its regular files are then removed, whatever their extension; subfolders and the folder itself
  // stay. A failure there does not change the result.
  NomFichierParametresUtilisateur(0, 0, Nom);
  const std::filesystem::path Dossier = detail::CheminSysteme(ExtractFilePath(Nom));
  std::error_code Erreur;
  if (std::filesystem::is_directory(Dossier, Erreur)) {
    for (const auto& Entree : std::filesystem::directory_iterator(Dossier, Erreur)) {
      std::error_code ErreurSuppression;
      if (Entree.is_regular_file(ErreurSuppression)) std::filesystem::remove(Entree.path(), ErreurSuppression);
    }
  }
  return true;
}

bool TNetBase::GetMessageAbandonLecture(TypeCauseAbandonLecture, String& ATitre, String& AMessage) {
  ATitre.clear();
  AMessage.clear();
  return false;
}

void TNetBase::ApresEchecOuverture() {}

void TNetBase::ViderTables() {
  if (FBaseXi) {
    FBaseXi->ViderBase();
    FBaseXi->ApresVidage();
  }
  // Told last, once the tables are empty, and not for a received base.
  if (FInstanciateur && !EstBaseRecue(FEtats)) FInstanciateur->SurVidage(this);
}

void TNetBase::DechargerDonnees() {
  if (FInstanciateur) {
    // Both closing calls run while the base still counts as loaded and still has its file name.
    FInstanciateur->AvantFermeture(this);
    FInstanciateur->SurFermeture(this);
  }
  RetirerEtat(EB_Chargee);
  Signaler(evt_ChargementBaseChange);
  // Only the base's own name is emptied; the file objects keep theirs. A name that was set raises
  // evt_NomBaseChange, after evt_ChargementBaseChange.
  SetNomFichier(String(), true);
  if (FListeProxies) FListeProxies->Vider();
  if (FSecondeListeProxies) FSecondeListeProxies->Vider();
}

// The first notification finds the tables still filled, the second finds them empty. The tables
// are emptied directly, not through ViderTables, so neither ApresVidage nor the instantiator's
// SurVidage is called from here. FermerFichiers is a separate step.
void TNetBase::Decharger() {
  NotifierOuvertureBaseXi(cNotifAvantFermeture);
  DechargerDonnees();
  if (FBaseXi) FBaseXi->ViderBase();
  NotifierOuvertureBaseXi(cNotifApresFermeture);
}

// For a base /bases/demo.xyz, genre 1, number 26 and ".util", gives
// /bases/demo/UTILISATEURS/01_0000001a.util: the base's extension goes, and both numbers are in
// hexadecimal, on at least 2 and 8 digits. Only the numeric part is put in lower case.
String TNetBase::NomFichierDUtilisateur(Integer AGenre, Integer ANumero, StringView AExtension) const {
  const String Base(Trim(ChangeFileExt(FNomFichier, u"")));
  return Base + PathDelim + u"UTILISATEURS" + PathDelim + MinusculesAscii(Format(u"%.2x_%.8x", {AGenre, ANumero})) +
         String(AExtension);
}

void TNetBase::NomFichierParametresUtilisateur(Integer AGenre, Integer ANumero, String& ANom) {
  ANom = NomFichierDUtilisateur(AGenre, ANumero, u".util");
}

void TNetBase::NomFichierParametresImpression(Integer AGenre, Integer ANumero, String& ANom) {
  ANom = NomFichierDUtilisateur(AGenre, ANumero, u".imp");
}

void TNetBase::InitialiserParametresUtilisateur(TRef<IErreur>& AErreur) { AErreur.Vider(); }

void TNetBase::LireParametresUtilisateur(IBinaryFormatter*, IProgression*, TRef<IErreur>& AErreur) { AErreur.Vider(); }

void TNetBase::EcrireParametresUtilisateur(IBinaryFormatter*, TRef<IErreur>& AErreur) { AErreur.Vider(); }

void TNetBase::ApresLectureParametresUtilisateur(TRef<IErreur>& AErreur) { AErreur.Vider(); }

bool TNetBase::SetNomFichier(const String& ANom, bool ANomSeul) {
  const String Nom = ANom.empty() ? String() : TFile::ExpandName(ANom);
  const String Ancien = FNomFichier;
  // With ANomSeul the files are not renamed. Otherwise each file receives the name, and the base
  // takes the full name of the first one, so the list must not be empty.
  if (ANomSeul) {
    FNomFichier = Nom;
  } else {
    TRef<IErreur> Erreur;
    for (size_t I = 0; I < FFichiers.size(); ++I) FFichiers[I]->SetNomBase(Nom, I == 0, Erreur);
    FNomFichier = FFichiers[0]->GetNomComplet();
  }
  // Compares the final, expanded names: the same file given by a relative path raises no event.
  if (FNomFichier != Ancien) Signaler(evt_NomBaseChange);
  return true;
}

void TNetBase::FichierDetruit(TNetFichier*) {}

// ---------------------------------------------------------------------------------------------
// Files

TNetFichier* TNetBase::GetFichier(Integer AIndice) const {
  return AIndice >= 0 && AIndice < NombreFichiers() ? FFichiers[static_cast<size_t>(AIndice)].get() : nullptr;
}

TNetFichier* TNetBase::FichierParExtension(const String& AExtension) const {
  for (const auto& Fichier : FFichiers)
    if (detail::MemeNomSansCasse(Fichier->GetExtension(), AExtension)) return Fichier.get();
  return nullptr;
}

void TNetBase::DeplacerFichierApres(TNetFichier* AFichier, TNetFichier* AAutre) {
  auto Trouver = [&](TNetFichier* F) {
    return std::find_if(FFichiers.begin(), FFichiers.end(), [F](const auto& P) { return P.get() == F; });
  };
  // Files A, B, C, D with A moved after C become B, C, A, D. Nothing changes when either file is
  // absent or both are the same.
  auto It = Trouver(AFichier);
  if (It == FFichiers.end() || AFichier == AAutre || Trouver(AAutre) == FFichiers.end()) return;
  // Taken out before its slot is erased, or the file would be destroyed. The erase invalidates
  // iterators, hence the new search for AAutre on insertion.
  std::unique_ptr<TNetFichier> Deplace = std::move(*It);
  FFichiers.erase(It);
  FFichiers.insert(Trouver(AAutre) + 1, std::move(Deplace));
}

void TNetBase::FermerFichiers() {
  for (const auto& Fichier : FFichiers) Fichier->Fermer();
}

bool TNetBase::TesterFichiersAccessibles(bool AReouvrir) {
  for (const auto& Fichier : FFichiers) {
    try {
      // An exception is the only sign of failure here. It becomes false, and the files that follow
      // are not tried.
      Fichier->Reouvrir(AReouvrir);
    } catch (...) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Stored data

TCustomNetDonnee* TNetBase::AjouterNetDonnee(const String& AExtension, std::unique_ptr<TCustomNetDonnee> ANetDonnee) {
  // Found before the call: the move empties ANetDonnee, and the order in which arguments are
  // evaluated is not fixed.
  TNetXi* Table = dynamic_cast<TNetXi*>(ANetDonnee.get());
  return AjouterNetDonnee(AExtension, std::move(ANetDonnee), Table);
}

TNetXi* TNetBase::AjouterNetXi(const String& AExtension, std::unique_ptr<TNetXi> ANetXi) {
  TNetXi* Table = ANetXi.get();
  AjouterNetDonnee(AExtension, std::unique_ptr<TCustomNetDonnee>(std::move(ANetXi)), Table);
  return Table;
}

TCustomNetDonnee* TNetBase::AjouterNetDonnee(const String& AExtension, std::unique_ptr<TCustomNetDonnee> ANetDonnee,
                                             TNetXi* ATable) {
  TNetFichier* Fichier = FichierParExtension(AExtension);
  // The first datum of an extension brings its file into being, named after the base's current
  // name.
  if (!Fichier) {
    std::unique_ptr<TNetFichier> Nouveau = CreerPossede<TNetFichier>(this, *FClasseFormatter, AExtension);
    TRef<IErreur> Erreur;
    Nouveau->SetNomBase(FNomFichier, false, Erreur);
    Fichier = Nouveau.get();
    FFichiers.push_back(std::move(Nouveau));
  }
  TCustomNetDonnee* Donnee = ANetDonnee.get();
  const auto Entree = FNetDonnees.try_emplace(Donnee->GetNom()).first;
  std::unique_ptr<TCustomNetDonnee>& Place = Entree->second;
  // A datum of the same name is replaced. Its table must leave FNetXis before the assignment below
  // destroys it, or the list would keep a dangling pointer.
  if (Place) std::erase(FNetXis, dynamic_cast<TNetXi*>(Place.get()));
  Place = std::move(ANetDonnee);
  // The key is a view of the name held in FNetDonnees, not a copy, so an entry here must not
  // outlive the map entry it points to.
  FNetDonneesParNom[StringView(Entree->first)] = Donnee;
  if (ATable) {
    // May be null, when no version change has yet called for converters.
    ATable->SetConvertisseurs(FConvertisseurs.get());
    FNetXis.push_back(ATable);
  }
  Fichier->AjouterNetDonnee(Donnee);
  return Donnee;
}

TCustomNetDonnee* TNetBase::TrouverNetDonnee(const String& ANom) {
  // Without a translator the name is looked up as given, without a copy (every transaction and
  // every command asks for the base's parameters by name). With one, the translation goes to a
  // buffer kept by the base, so that a read of hundreds of data allocates no name.
  if (FTraducteur) {
    // Preloaded with the name asked for, so a translator that leaves it alone yields the same
    // name. The next translated lookup overwrites this buffer.
    FNomTraduit = ANom;
    FTraducteur->TraduireNomNetDonnee(ANom, FVersionOrigine, FNomTraduit);
  }
  const auto It = FNetDonneesParNom.find(StringView(FTraducteur ? FNomTraduit : ANom));
  return It == FNetDonneesParNom.end() ? nullptr : It->second;
}

TNetXi* TNetBase::TrouverNetXi(const String& ANom) { return dynamic_cast<TNetXi*>(TrouverNetDonnee(ANom)); }

TNetXi* TNetBase::GetNetXi(Integer AIndice) const {
  return AIndice >= 0 && AIndice < NombreNetXi() ? FNetXis[static_cast<size_t>(AIndice)] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// State and identity

void TNetBase::AjouterEtat(Integer ABit) {
  // Shifting a 32-bit value by 32 or more is undefined, so other bits are refused. A bit already
  // set is not announced again.
  if (ABit < 0 || ABit > 31 || AEtat(ABit)) return;
  // Loops over a copy, so a table may change FNetXis from its handler. The tables are told before
  // the bit is set: AEtat still answers false inside EtatAjoute.
  for (TNetXi* Table : std::vector<TNetXi*>(FNetXis)) Table->EtatAjoute(ABit);
  FEtats |= 1u << ABit;
  if (ABit == EB_EnvoiPartiel)
    for (const auto& Fichier : FFichiers) Fichier->SetEnvoiPartiel(true);
}

void TNetBase::RetirerEtat(Integer ABit) {
  if (!AEtat(ABit)) return;
  FEtats &= ~(1u << ABit);
  if (ABit == EB_EnvoiPartiel)
    for (const auto& Fichier : FFichiers) Fichier->SetEnvoiPartiel(false);
  // Told after the bit is cleared, so AEtat is false inside EtatRetire too.
  for (TNetXi* Table : std::vector<TNetXi*>(FNetXis)) Table->EtatRetire(ABit);
}

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AAussiOrigine) {
  if (VersionsDifferentes(TronquerVersion(AVersion, 3), TronquerVersion(FVersion, 3))) {
    // Must run before FVersion is replaced. Going from 5.1.9 to 5.2.0 gives a new identifier,
    // since 5.1.9 is below 5.2; from 5.2.0 to 5.2.3 it is kept, since 5.2.0 is not. A base that
    // had no version keeps its identifier.
    if (!VersionVide(FVersion) && VersionInferieure(FVersion, TronquerVersion(AVersion, 2))) NouvelIdentifiant();
    FVersion = AVersion;
    if (AAussiOrigine) FVersionOrigine = AVersion;
    // Compares whole versions, not three numbers. The dictionary has to exist before the next
    // call, which rebuilds the tables and hands each one this pointer.
    if (!VersionVide(FVersion) && VersionsDifferentes(FVersion, GetVersionProgramme()))
      FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
    NouvelleVersionFichiers();
  } else {
    FVersion = AVersion;
    if (AAussiOrigine) FVersionOrigine = AVersion;
  }
}

// Drops all stored data, then lets InstancierNetDonnees declare those of the new version. Pointers
// to data or tables obtained earlier are invalid afterwards.
void TNetBase::NouvelleVersionFichiers() {
  FNetXis.clear();
  FNetDonneesParNom.clear();
  FNetDonnees.clear();
  // Keeps the file at the head of the list, where the constructor puts the parameters file. The
  // list must hold at least that one.
  FFichiers.erase(FFichiers.begin() + 1, FFichiers.end());
  // Without a version there is no layout to build: the base stays without stored data, and the
  // origin version is reset as well.
  if (VersionVide(FVersion)) {
    FVersionOrigine = TypeVersion{};
    return;
  }
  InstancierNetDonnees();
  // Comes after the tables are created, so that a change of this state reaches the new ones.
  if (VersionInferieure(TronquerVersion(FVersion, 3), TronquerVersion(GetVersionProgramme(), 3)))
    AjouterEtat(EB_Conversion);
  else
    RetirerEtat(EB_Conversion);
}

// While EB_EcritureFlux is set the identifier reads as empty; the field itself keeps its value.
String TNetBase::GetIdentifiant() const { return AEtat(EB_EcritureFlux) ? String() : FIdentifiant; }

void TNetBase::NouvelIdentifiant() { FIdentifiant = TQVFactoryGUID::CreateGUID(); }

String TNetBase::GetNomAffiche() const { return FNomAffiche.empty() ? ExtractFileName(FNomFichier) : FNomAffiche; }

void TNetBase::SetListeProxies(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
  // Two owners now hold the same object. Releasing the argument avoids destroying the list that is
  // in use.
  if (AListe && AListe.get() == FListeProxies.get()) {
    AListe.release();  // already ours
    return;
  }
  if (!AListe && !FListeProxies) return;
  // The old list lives until the end of the function, so AttacherServices can switch the base of
  // tables to the new one before the old is freed.
  std::unique_ptr<TListeProxiesServicesInvocables> Ancienne = std::move(FListeProxies);
  FListeProxies = std::move(AListe);
  AttacherServices();
}

void TNetBase::SetSecondeListeProxies(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
  if (AListe && AListe.get() == FSecondeListeProxies.get()) {
    AListe.release();  // already ours
    return;
  }
  // Held to the end for the same reason as in SetListeProxies.
  std::unique_ptr<TListeProxiesServicesInvocables> Ancienne = std::move(FSecondeListeProxies);
  FSecondeListeProxies = std::move(AListe);
  AttacherServices();
}

void TNetBase::AttacherServices() {
  if (!FBaseXi || AEtat(EB_SansServices)) return;
  // The second list takes precedence when there is one. A non-zero FUsagePremiereListe forces the
  // first, even if that one is null.
  TListeProxiesServicesInvocables* Active = FSecondeListeProxies ? FSecondeListeProxies.get() : FListeProxies.get();
  TSetupBaseXi::SetServices(FBaseXi, FUsagePremiereListe != 0 ? FListeProxies.get() : Active);
}

void TNetBase::DetacherServices(TBaseXi* ABaseXi) {
  // Services that come from neither of this object's lists were set by someone else and are left
  // alone.
  if (ABaseXi && ABaseXi->Services() &&
      (ABaseXi->Services() == FListeProxies.get() || ABaseXi->Services() == FSecondeListeProxies.get()))
    TSetupBaseXi::SetServices(ABaseXi, nullptr);
}

void TNetBase::AugmenterUsagePremiereListe() {
  ++FUsagePremiereListe;
  AttacherServices();
}

void TNetBase::DiminuerUsagePremiereListe() {
  // Uses nest: after two increases, two decreases are needed before the second list can return. An
  // extra decrease at zero is ignored.
  if (FUsagePremiereListe > 0) --FUsagePremiereListe;
  AttacherServices();
}

void TNetBase::SetListeFormatters(const TRef<IListeNetFormatterClass>& AListe) { FListeFormatters = AListe; }

String TNetBase::TexteCauseAbandon(TypeCauseAbandonLecture ACause, const String& ANomProduit) {
  switch (ACause) {
    case VersionUlterieure: return Texte(SCauseVersionUlterieure);
    case CommandeSurConversion:
      return Texte(SCauseCommandeSurConversion) + u"\r\n" +
             Texte(SCauseCommandeSurConversionSuite, {ANomProduit, ANomProduit});
    // Every cause without its own case shares this general text.
    default: return Texte(SCauseAutre);
  }
}

}  // namespace qv
