// The stored base with base transactions: every level opened through it is a TNetTransaction,
// which also gathers the modification commands of the changes made inside it. A level that
// commits hands its commands to its parent; the outermost commit hands them to the base, which
// appends them to its command file (forced to disk before the commit returns) and queues them
// for the connected clients. A rollback frees them; a simulation level produces none.
#pragma once

#include <memory>
#include <vector>

#include "core/base/I_ModeCommit.h"
#include "core/base/ResourceString.h"
#include "store/CommandeModification.h"
#include "store/I_GestionNetModifParametreBase.h"
#include "store/NetBase.h"
#include "tables/TransactionBaseMemoire.h"

namespace qv {

class TNetFichier;
class TNetBaseTrans;

QV_RESOURCESTRING(SErreurEcritureArticleCS, u"Erreur écriture article mode client/serveur")
QV_RESOURCESTRING(SEExceptionEcritureCommande, u"EExceptionEcritureCommande")
QV_RESOURCESTRING(STentativeReconnexionEnEchec, u"TentativeReconnexion en échec")
QV_RESOURCESTRING(SExceptionInattendueCommitCommandes, u"Exception inattendue sur CommitCommandes")

struct INetBaseTrans : virtual IBaseTrans {
  static constexpr TGUID IID = GUID("{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
  // Raise and lower (never below 0) the base's simulation counter.
  virtual void EntrerSimulation() = 0;
  virtual void SortirSimulation() = 0;
  // Hands committed commands over: takes the list's commands (the list is left empty).
  virtual void CommitCommandes(TListeCommandes& AListe, bool ARetryAutorise, bool AForce) = 0;
};

// One level of a stored base's transaction.
class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
  QV_INTERFACES(TTransactionBaseMemoire, ITransactionNetBase)
 public:
  // A simulation level raises the base's simulation counter until it ends.
  TNetTransaction(INetBaseTrans* ABase, Integer AMode, TBaseXi* ABaseXi);
  ~TNetTransaction() override;

  void AjouterCommandes(TListeCommandes ACommandes) override;
  void AjouterCommande(TCommandeModificationPossedee ACommande) override;
  Integer NombreCommandes() const { return static_cast<Integer>(FCommandes.size()); }
  TCommandeModification* GetCommande(Integer AIndice) const { return FCommandes.at(static_cast<size_t>(AIndice)).get(); }
  // Also a level of ABase holding no command.
  bool PeutRouvrir(const INetBaseTrans* ABase, const ITransactionBase* ACourante) const noexcept {
    return FBase == ABase && FCommandes.empty() && TTransactionBaseMemoire::PeutRouvrir(ABase, ACourante);
  }
  // Then enters the simulation again when the level is one.
  void Rouvrir(Integer AMode, TBaseXi* ABase) override;
  void Reprendre(Integer AMode, TBaseXi* ABase, TRef<ITransactionBase> ACourante) override;
  // The last reference of a level of the stored base that ended cleanly and holds no command:
  // the base keeps the level, its parent let go, for its next new level when it keeps none yet.
  Integer _Release() override;

 protected:
  // Frees the pending commands.
  void AnnulerNiveau() override;
  // Hands the pending commands to the parent level, or, outermost, to the base.
  void ValiderNiveau() override;
  // Then leaves the simulation when the level is one.
  void Terminer() override;
  // A level opened by the stored base is its current one when the base's slot holds it.
  bool EstCouranteConnue() const noexcept override;

 private:
  // The manager the level counts a reference on (TTransactionBaseMemoire), seen as the stored
  // base: it lives as long as the level.
  INetBaseTrans* FBase;
  // Set by the stored base that opens the level: itself, and the ITransactionNetBase side of the
  // parent (the base's current level then), which the level hands its commands to and gives the
  // current-level slot back to without converting it each time.
  TNetBaseTrans* FBaseTrans = nullptr;
  ITransactionNetBase* FParentNet = nullptr;
  TListeCommandes FCommandes;

  friend class TNetBaseTrans;
};

// Owned by the list of bases, like every TNetBase.
class TNetBaseTrans : public TNetBase,
                      public virtual IBaseTrans,
                      public virtual INetBaseTrans,
                      public virtual IGestionNetModifParametreBase {
  QV_CLASSE(TNetBaseTrans)
 public:
  // AAuxiliaire: an auxiliary base, always in simulation (it produces no command).
  TNetBaseTrans(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
                const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats, TBaseXi* ABaseXi,
                bool AAuxiliaire = false);
  ~TNetBaseTrans() override;

  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override;

  // IBaseTrans
  TRef<ITransactionBase> DebuterTransaction(Integer AMode) override;
  // A level of this base of class TNetTransaction that can be opened again is (PeutRouvrir).
  TRef<ITransactionBase> RouvrirTransaction(TRef<ITransactionBase>& AFini, Integer AMode) override;
  TRef<ITransactionBase> GetTransactionCourante() override;
  // Final: the base's own levels take the slot and give it back without this call
  // (TNetBaseTrans::OuvrirNiveau, TNetTransaction::Terminer).
  void SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) final;
  bool EstEnSimulation() override;
  // INetBaseTrans
  void EntrerSimulation() override { AugmenterUsagePremiereListe(); }
  void SortirSimulation() override { DiminuerUsagePremiereListe(); }
  void CommitCommandes(TListeCommandes& AListe, bool ARetryAutorise, bool AForce) override;
  // IGestionNetModifParametreBase: an "MP" command on the datum "PARAMBASE", given to the
  // current level or handed over at once. Nothing without that datum (a command that names
  // no datum could not be replayed).
  void CreerCommandeModification(const String& ANom, Integer AOperation,
                                 TTableauOuvert<TRef<ICustomParametre>> AParametres, bool AForce) override;

  // IBaseDeDonnees: a current transaction exists.
  bool TransactionEnCours() override;
  // Ends every level left open (innermost first, by rolling it back), then the base's step.
  void TerminerTraitementReseau() override;

  // Whether a change made now must become a command.
  bool DoitProduireCommandes();
  // Gives the command to the current level, or hands it over at once outside transactions.
  void AjouterCommande(TCommandeModificationPossedee ACommande, bool AForce);
  // The extension published under IModeCommit (none when nothing is registered).
  TRef<IModeCommit> GetModeCommit();
  // Commands are produced while this holds (IControleBase's command generation).
  bool CommandesActives() { return GetGenerationCommandes(); }
  // The base is in service (direct write and broadcast active).
  bool EnService() { return EcritureDirecteEtDiffusionActives(); }
  bool EstAuxiliaire() const { return FAuxiliaire; }
  Integer NiveauSimulation() const { return UsagePremiereListe(); }

  TNetFichier* GetFichierCommandes() const { return FFichierCommandes; }
  void SetFichierCommandes(TNetFichier* AFichier) { FFichierCommandes = AFichier; }

  void SetBaseXi(TBaseXi* ABaseXi) override;
  // Every subscriber of the in-memory base's publisher goes, then the base's step.
  void AvantLectureFichiers(TRef<IErreur>& AErreur) override;
  // The command file forgets a file that goes.
  void FichierDetruit(TNetFichier* AFichier) override;

  // The extra participants of a level, added at its first change of a base parameter object
  // (a level that changes none carries none): the backups of the base parameter objects when
  // the base holds the datum "PARAMBASE".
  virtual void AjouterParticipants(ITransactionBase* ATransaction);

 protected:
  // Closes and opens the command file again, after a failed append.
  virtual void ReouvrirFichierCommandes();
  // Appends the commands to the command file and forces it to disk.
  virtual void EcrireCommandes(const TListeCommandes& AListe);

 private:
  // ANiveau, one of the base's levels, just made or made again, becomes the current level above
  // the current one, its parent: what SetTransactionCourante does, its class known.
  void OuvrirNiveau(TNetTransaction* ANiveau);

  TNetFichier* FFichierCommandes = nullptr;
  TRef<ITransactionNetBase> FTransactionCourante;
  // Levels of this base ended and let go by all their holders (TNetTransaction::_Release), the
  // last one taken again by the next DebuterTransaction in place of a new level: a few, as deep
  // as the nested levels of one operation commonly go.
  static constexpr size_t CNiveauxLibres = 8;
  std::vector<TRef<TNetTransaction>> FNiveauxLibres;
  bool FAuxiliaire;

  friend class TNetTransaction;
};

}  // namespace qv
