#include "store/NetBaseTrans.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

#include "core/objets/GenerationExtensions.h"
#include "core/base/AuFinal.h"
#include "core/base/ConversionMemorisee.h"
#include "core/config/JournalEvenements.h"
#include "store/CommandeModificationParametreBase.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NetFichier.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBaseTrans, TNetBase)

// ---------------------------------------------------------------------------------------------
// TNetTransaction

TNetTransaction::TNetTransaction(INetBaseTrans* ABase, Integer AMode, TBaseXi* ABaseXi)
    : TTransactionBaseMemoire(ABase, AMode, ABaseXi), FBase(ABase) {
  if (EstSimulation()) FBase->EntrerSimulation();
}

TNetTransaction::~TNetTransaction() = default;

void TNetTransaction::Rouvrir(Integer AMode, TBaseXi* ABaseXi) {
  TTransactionBaseMemoire::Rouvrir(AMode, ABaseXi);
  if (EstSimulation()) FBase->EntrerSimulation();
}

void TNetTransaction::Reprendre(Integer AMode, TBaseXi* ABaseXi, TRef<ITransactionBase> ACourante) {
  TTransactionBaseMemoire::Reprendre(AMode, ABaseXi, std::move(ACourante));
  if (EstSimulation()) FBase->EntrerSimulation();
}

Integer TNetTransaction::_Release() {
  // Most releases are not the last one: one load and one compare for them.
  if (CompteReferences() == 1 && FBaseTrans && FBaseTrans->FNiveauxLibres.size() < TNetBaseTrans::CNiveauxLibres &&
      !FBaseTrans->EstEnDestruction() && FCommandes.empty() && PeutAttendre()) {
    // The last reference becomes the base's (the count stays at one), before the parent is let
    // go, so that the parent finds its place after it.
    FBaseTrans->FNiveauxLibres.push_back(TRef<TNetTransaction>::Adopter(this));
    FParentNet = nullptr;
    Attendre();
    return 1;
  }
  return TTransactionBaseMemoire::_Release();
}

namespace {

// The room of a level's emptied command list, kept on its thread for the next level's first
// command: the many short nested levels of a long transaction then allocate no list each. Only
// a small room is kept.
constexpr size_t CPlaceGardeeCommandes = 256;
thread_local TListeCommandes GPlaceCommandes;

void GarderPlace(TListeCommandes& AListe) {
  AListe.clear();
  if (AListe.capacity() > GPlaceCommandes.capacity() && AListe.capacity() <= CPlaceGardeeCommandes)
    GPlaceCommandes.swap(AListe);
}

}  // namespace

void TNetTransaction::AjouterCommandes(TListeCommandes ACommandes) {
  if (FCommandes.empty()) {
    // The list changes owner whole (its room with it); only missing commands are left out.
    FCommandes.swap(ACommandes);
    std::erase_if(FCommandes, [](const TCommandeModificationPossedee& C) { return !C; });
    GarderPlace(ACommandes);
    return;
  }
  // Room made before any move, so that a failure leaves both lists whole; grown by doubling, as
  // each nested level of a long transaction hands over a few commands.
  const size_t Requis = FCommandes.size() + ACommandes.size();
  if (Requis > FCommandes.capacity()) FCommandes.reserve(std::max(Requis, 2 * FCommandes.capacity()));
  for (TCommandeModificationPossedee& Commande : ACommandes)
    if (Commande) FCommandes.push_back(std::move(Commande));
  GarderPlace(ACommandes);
}

void TNetTransaction::AjouterCommande(TCommandeModificationPossedee ACommande) {
  if (!ACommande) return;
  if (FCommandes.size() == FCommandes.capacity()) {
    if (FCommandes.capacity() == 0 && GPlaceCommandes.capacity() > 0)
      FCommandes.swap(GPlaceCommandes);
    else
      FCommandes.reserve(std::max<size_t>(4, 2 * FCommandes.capacity()));
  }
  FCommandes.push_back(std::move(ACommande));
}

void TNetTransaction::AnnulerNiveau() {
  // Tables and participants first; the level's commands are freed even when they fail.
  TAuFinal Liberer([this] {
    TListeCommandes Commandes = std::move(FCommandes);
    FCommandes.clear();
  });
  TTransactionBaseMemoire::AnnulerNiveau();
}

void TNetTransaction::ValiderNiveau() {
  TTransactionBaseMemoire::ValiderNiveau();
  if (FCommandes.empty()) return;
  // The list changes owner whole: whatever the receiver does not keep, it frees.
  TListeCommandes Commandes = std::move(FCommandes);
  FCommandes.clear();
  if (FBaseTrans) {
    // Opened by the stored base: the parent's side is known (none at the outermost level).
    if (FParentNet)
      FParentNet->AjouterCommandes(std::move(Commandes));
    else
      FBase->CommitCommandes(Commandes, true, false);
    return;
  }
  // Asked at the end of every nested level: the parent is a level of this same class, converted
  // without asking for its interface (another kind of parent is still asked).
  thread_local TConversionMemorisee<ITransactionNetBase> VersNet;
  const TRef<ITransactionBase> Parent = GetParent();
  TRef<ITransactionNetBase> Demandee;
  ITransactionNetBase* ParentNet = VersNet(Parent.get());
  if (!ParentNet && Parent) ParentNet = (Demandee = Supports<ITransactionNetBase>(Parent)).get();
  if (ParentNet)
    ParentNet->AjouterCommandes(std::move(Commandes));
  else
    FBase->CommitCommandes(Commandes, true, false);
}

bool TNetTransaction::EstCouranteConnue() const noexcept {
  return FBaseTrans && FBaseTrans->FTransactionCourante.get() == static_cast<const ITransactionNetBase*>(this);
}

void TNetTransaction::Terminer() {
  // The slot goes back to the parent as SetTransactionCourante(parent) gives it back.
  if (FBaseTrans)
    FBaseTrans->FTransactionCourante = TRef<ITransactionNetBase>(FParentNet);
  else
    TTransactionBaseMemoire::Terminer();
  if (EstSimulation()) FBase->SortirSimulation();
}

// ---------------------------------------------------------------------------------------------
// TNetBaseTrans

namespace {

// The base's stored parameters, asked by every transaction level and every parameter command:
// their name is made a string once.
TNetDonneeParametresBase* ParametresDeLaBase(TNetBase& ABase) {
  static const String LNom(cNomNetDonneeParametresBase);
  return dynamic_cast<TNetDonneeParametresBase*>(ABase.TrouverNetDonnee(LNom));
}

// Starts the disk's write of what the file holds unflushed (the appends since its last flush)
// without waiting for it: the flush that comes later finds it under way. Write-out only, with no
// wait flag: the call neither waits for the disk nor takes its error, which the file keeps for
// the flush's fdatasync. A hint, whose failure changes nothing.
void AmorcerEcriture(TNetFichier& AFichier) {
  TFichierReseau* Handle = AFichier.GetHandle();
  if (TFileStream* Flux = Handle ? Handle->FluxFichier() : nullptr)
    (void)::sync_file_range(Flux->Descripteur(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

}  // namespace

TNetBaseTrans::TNetBaseTrans(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                             TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
                             const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats, TBaseXi* ABaseXi,
                             bool AAuxiliaire)
    : TNetBase(ANumero, AClasseFichierParametres, AGestionnaireEvenements, AInstanciateur, AClasseFormatter, AEtats,
               ABaseXi),
      FAuxiliaire(AAuxiliaire) {
  // Room for every level kept: keeping one never allocates.
  FNiveauxLibres.reserve(CNiveauxLibres);
  // The base's constructor ran its own step only: the base of tables gets its manager now.
  if (ABaseXi) TSetupBaseXi::SetGestionnaireTransactions(ABaseXi, this);
}

TNetBaseTrans::~TNetBaseTrans() {
  FTransactionCourante = nullptr;
  // Freed now: the base in destruction keeps none of them again.
  std::vector<TRef<TNetTransaction>> Libres;
  Libres.swap(FNiveauxLibres);
  Libres.clear();
  if (TBaseXi* Base = GetBaseXi(); Base && Base->GestionnaireTransactions() == static_cast<IBaseTrans*>(this))
    TSetupBaseXi::SetGestionnaireTransactions(Base, nullptr);
}

bool TNetBaseTrans::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  return detail::ObtenirParmi<TNetBaseTrans, IBaseTrans, INetBaseTrans, IGestionNetModifParametreBase>(this, AIID,
                                                                                                      AObjet) ||
         TNetBase::ObtenirInterface(AIID, AObjet);
}

TRef<ITransactionBase> TNetBaseTrans::DebuterTransaction(Integer AMode) {
  TRef<TNetTransaction> Transaction;
  if (!FNiveauxLibres.empty()) {
    // A level kept: the same as a new one, without a level object made.
    Transaction = std::move(FNiveauxLibres.back());
    FNiveauxLibres.pop_back();
    ITransactionNetBase* const Courante = FTransactionCourante.get();
    if (AMode == cModeTransactionNormal && (!Courante || !Courante->EstSimulation())) {
      // Neither the level nor its parent simulates: nothing the level's start calls asks for the
      // current level, whose reference passes from the slot to the level as its parent's (the
      // slot gets it again on a failure).
      try {
        Transaction->Reprendre(AMode, GetBaseXi(), TRef<ITransactionBase>::Adopter(FTransactionCourante.Detacher()));
      } catch (...) {
        FTransactionCourante = TRef<ITransactionNetBase>(Courante);
        throw;
      }
      // Made current above Courante, as OuvrirNiveau makes it, the slot empty.
      Transaction->FBaseTrans = this;
      Transaction->FParentNet = Courante;
      FTransactionCourante = TRef<ITransactionNetBase>(Transaction.get());
      return TRef<ITransactionBase>(std::move(Transaction));
    } else {
      Transaction->Reprendre(AMode, GetBaseXi(), TRef<ITransactionBase>(Courante));
    }
  } else {
    Transaction = qv::Creer<TNetTransaction>(static_cast<INetBaseTrans*>(this), AMode, GetBaseXi());
  }
  OuvrirNiveau(Transaction.get());
  // The parameters' backups join a level at its first change of a parameter object
  // (TNetParametresBase::AvantModification): a level that changes none carries none.
  return TRef<ITransactionBase>(std::move(Transaction));
}

TRef<ITransactionBase> TNetBaseTrans::RouvrirTransaction(TRef<ITransactionBase>& AFini, Integer AMode) {
  // Only a level of exactly this class: another one may keep state of its own.
  thread_local TConversionMemorisee<TNetTransaction> VersNiveau;
  ITransactionBase* const Fini = AFini.get();
  TNetTransaction* Niveau = Fini && typeid(*Fini) == typeid(TNetTransaction) ? VersNiveau(Fini) : nullptr;
  const ITransactionBase* Courante = FTransactionCourante.get();
  if (!Niveau || !Niveau->PeutRouvrir(this, Courante)) {
    AFini = nullptr;
    return DebuterTransaction(AMode);
  }
  Niveau->Rouvrir(AMode, GetBaseXi());
  OuvrirNiveau(Niveau);
  return std::move(AFini);
}

void TNetBaseTrans::OuvrirNiveau(TNetTransaction* ANiveau) {
  ANiveau->FBaseTrans = this;
  ANiveau->FParentNet = FTransactionCourante.get();
  FTransactionCourante = TRef<ITransactionNetBase>(ANiveau);
}

void TNetBaseTrans::AjouterParticipants(ITransactionBase* ATransaction) {
  auto* Donnee = ParametresDeLaBase(*this);
  if (!Donnee || !ATransaction) return;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::make_unique<TInfosRollbackParametresBase>(&Donnee->GetDictionnaire()));
  ATransaction->AjouterInfosSupplementaires(std::move(Infos));
}

void TNetBaseTrans::CreerCommandeModification(const String& ANom, Integer AOperation,
                                              TTableauOuvert<TRef<ICustomParametre>> AParametres, bool AForce) {
  if (!CommandesActives()) return;
  auto* Donnee = ParametresDeLaBase(*this);
  if (!Donnee || !DoitProduireCommandes() || !(EnService() || AForce)) return;
  AjouterCommande(TCommandeModificationPossedee(
                      Construire<TCommandeModificationParametreBase>(false, Donnee, ANom, AOperation, AParametres)),
                  AForce);
}

TRef<ITransactionBase> TNetBaseTrans::GetTransactionCourante() { return TRef<ITransactionBase>(FTransactionCourante.get()); }

void TNetBaseTrans::SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) {
  // Twice for every level (opened, ended): a level of this base's class is converted by class.
  thread_local TConversionMemorisee<ITransactionNetBase> VersNet;
  if (ITransactionNetBase* Net = VersNet(ATransaction.get()))
    FTransactionCourante = TRef<ITransactionNetBase>(Net);
  else
    FTransactionCourante = Supports<ITransactionNetBase>(ATransaction);
}

bool TNetBaseTrans::EstEnSimulation() {
  return FAuxiliaire || (FTransactionCourante && FTransactionCourante->EstSimulation());
}

bool TNetBaseTrans::TransactionEnCours() { return FTransactionCourante != nullptr; }

void TNetBaseTrans::TerminerTraitementReseau() {
  // A failed rollback is raised once every level is closed and the queued work is sent.
  const std::exception_ptr Echec = AnnulerNiveauxOuverts(this, -1);
  TNetBase::TerminerTraitementReseau();
  if (Echec) std::rethrow_exception(Echec);
}

TRef<IModeCommit> TNetBaseTrans::GetModeCommit() {
  // Asked at every change made (whether it gives a command).
  return ExtensionMemorisee<IModeCommit>();
}

bool TNetBaseTrans::DoitProduireCommandes() {
  if (EstEnSimulation()) return false;
  if (TRef<IModeCommit> Mode = GetModeCommit(); Mode && Mode->CommandesInhibees()) return false;
  if (AEtat(EB_Lecture) || AEtat(EB_SansCommandes)) return false;
  return EstChargee();
}

void TNetBaseTrans::AjouterCommande(TCommandeModificationPossedee ACommande, bool AForce) {
  if (!ACommande) return;
  if (FTransactionCourante) {
    FTransactionCourante->AjouterCommande(std::move(ACommande));
    return;
  }
  TListeCommandes Liste;
  Liste.push_back(std::move(ACommande));
  CommitCommandes(Liste, true, AForce);
}

void TNetBaseTrans::EcrireCommandes(const TListeCommandes& AListe) {
  if (!FFichierCommandes) throw EExceptionEcritureFichier(Texte(SErreurEcritureArticleCS));
  std::vector<TCommandeModification*> Commandes;
  Commandes.reserve(AListe.size());
  for (const auto& Commande : AListe) Commandes.push_back(Commande.get());
  // Inside a pass of the event loop nothing is acknowledged before the pass's end, whose flush
  // covers this append (TNetBase::FlushPasse). The flush is registered here, before the append,
  // whether or not a request began the base's network processing: an append of a pass is never
  // left to the page cache.
  const bool DansPasse = InscrireFlushPasse();
  // The size to come back to when the flush below fails (a pass's flush keeps its own).
  TFichierReseau* Handle = DansPasse ? nullptr : FFichierCommandes->GetHandle();
  const Int64 TailleAvant = Handle ? Handle->Flux()->GetSize() : -1;
  const bool PremierAjout = !FFichierCommandes->BesoinFlush();
  TRef<IErreur> Erreur;
  FFichierCommandes->EcrireCommandes(Commandes, Erreur);
  if (Erreur) throw EExceptionEcritureFichier(Erreur, Texte(SErreurEcritureArticleCS));
  // A command acknowledged is on disk: the append is forced there before the commit returns.
  // When the disk refuses, the append is cut off again so that a retry does not repeat it.
  if (DansPasse) {
    // The pass's flush comes after the rest of its work (its answers and notifications built):
    // the disk's write of the append starts now, beside that work. Once between two flushes: the
    // appends that follow in a busy pass do not each send a write of their own.
    if (PremierAjout) AmorcerEcriture(*FFichierCommandes);
    return;
  }
  try {
    FFichierCommandes->Flush();
  } catch (...) {
    if (TFichierReseau* H = FFichierCommandes->GetHandle(); H && TailleAvant >= 0) {
      try {
        H->Flux()->SetSize(TailleAvant);
      } catch (...) {
        // The first failure goes on below; the torn tail is cut off at the next opening.
        JournaliserExceptionIgnoree(u"TNetBaseTrans::EcrireCommandes");
      }
    }
    throw;
  }
}

void TNetBaseTrans::ReouvrirFichierCommandes() {
  if (!FFichierCommandes) throw EExceptionEcritureFichier(Texte(SErreurEcritureArticleCS));
  FFichierCommandes->Fermer();
  FFichierCommandes->Reouvrir(true);
}

void TNetBaseTrans::CommitCommandes(TListeCommandes& AListe, bool ARetryAutorise, bool AForce) {
  if (AListe.empty()) return;
  const bool ForceHorsService = AForce && !EnService();
  if (!EnService() && !ForceHorsService) {
    // Nobody hears them and nothing is written: they are freed.
    AListe.clear();
    return;
  }
  try {
    EcrireCommandes(AListe);
  } catch (EExceptionEcritureCommande&) {
    AListe.clear();
    throw EExceptionArretServeurNecessaire(NouvelleErreur(Texte(SEExceptionEcritureCommande)),
                                           Texte(SEExceptionEcritureCommande));
  } catch (EExceptionEcritureFichier& E) {
    TRef<IErreur> Erreur = E.GetErreur();
    String Message = Erreur ? Erreur->GetMessage() : String();
    if (Message.empty()) Message = Texte(SErreurEcritureArticleCS);
    AjouterEvenementSiPublie(Texte(SJournalCategorieBase), Texte(SPrioriteAnomalie), Texte(SErreurEcritureArticleCS),
                             Message, 1);
    if (!ARetryAutorise) throw;
    try {
      ReouvrirFichierCommandes();
      // The second attempt keeps the forced flag: a forced change outside service is written
      // on the second attempt as it would have been on the first.
      CommitCommandes(AListe, false, AForce);
    } catch (...) {
      AListe.clear();
      throw EExceptionArretServeurNecessaire(NouvelleErreur(Texte(STentativeReconnexionEnEchec)),
                                             Texte(STentativeReconnexionEnEchec));
    }
    AListe.clear();
    return;
  } catch (EExceptionArretServeurNecessaire&) {
    throw;
  } catch (...) {
    AListe.clear();
    throw EExceptionArretServeurNecessaire(NouvelleErreur(Texte(SExceptionInattendueCommitCommandes)),
                                           Texte(SExceptionInattendueCommitCommandes));
  }
  if (ForceHorsService) {
    AListe.clear();
    return;
  }
  // The base's notifier takes the commands over (a base without one frees them).
  TListeCommandes Commandes = std::move(AListe);
  AListe.clear();
  AjouterCommandesModif(std::move(Commandes));
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
  TBaseXi* Ancienne = GetBaseXi();
  if (!AEtat(EB_SansServices) && Ancienne && Ancienne != ABaseXi &&
      Ancienne->GestionnaireTransactions() == static_cast<IBaseTrans*>(this))
    TSetupBaseXi::SetGestionnaireTransactions(Ancienne, nullptr);
  TNetBase::SetBaseXi(ABaseXi);
  if (ABaseXi) TSetupBaseXi::SetGestionnaireTransactions(ABaseXi, this);
}

void TNetBaseTrans::AvantLectureFichiers(TRef<IErreur>& AErreur) {
  if (TBaseXi* Base = GetBaseXi()) Base->Publisher().ViderAbonnes();
  TNetBase::AvantLectureFichiers(AErreur);
}

void TNetBaseTrans::FichierDetruit(TNetFichier* AFichier) {
  if (AFichier == FFichierCommandes) FFichierCommandes = nullptr;
  TNetBase::FichierDetruit(AFichier);
}

}  // namespace qv
