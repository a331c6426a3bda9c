// The base of tables: one in-memory database made of base parameter objects, client/server
// tables (tables/XiCS.h), the map from genre values to tables, query objects and display-query
// objects, built in a fixed order by virtual steps that each concrete base overrides:
//
//   1. CreerParametres        the parameter objects (AjouterParametres)
//   2. CreerTables            the tables (AjouterTable), in dependency order
//   3. DeclarerTablesParGenre the genre map
//   4. every table receives the genre map, then every table's DeclarerReferences runs, in
//      registration order: a reference can name any table and any genre
//   5. CreerRequetes, 6. CreerRequetesVisu
//
//   class TBaseEcole : public TBaseXi {
//    public:
//     using TBaseXi::TBaseXi;
//     void CreerTables() override { FEleves = AjouterTable(std::make_unique<TXiEleves>()); }
//   };
//   std::unique_ptr<TBaseEcole> LBase = TBaseXi::Creer<TBaseEcole>(0);
//
// C++ runs no overridden virtual from a constructor: a base is made by TBaseXi::Creer, which
// constructs it and then runs the steps; a base whose steps raise is not created.
//
// The base links its tables to its transaction manager's levels (TSetupBaseXi: a level on each
// table it changes, or on every table, and on its transactional singletons), keeps the managers of its tables' initial
// articles, empties itself, purges unreferenced articles, and publishes table events.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/Classe.h"
#include "core/objets/ObjetInterfacable.h"
#include "tables/ParametresBase.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "tables/I_GestionnaireArticlesInitiaux.h"
#include "tables/I_TransactionBase.h"
#include "tables/ObjetTransactionnel.h"
#include "tables/XiCS.h"

namespace qv {

class TBaseXi;
// The list of a base's service proxies (service proxies and their registry).

// The base classes of query objects and of display-query objects; owned by their base.
class TRequetesXi : public TObjetInterfacable {
 public:
  TRequetesXi() : TObjetInterfacable(false) {}
};
class TRequetesVisu : public TRequetesXi {};

// The state of one base transaction level over the tables.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;
  std::vector<TypeTransactionXi> FTransactionsXi;  // one per table, in registration order
  // A level opened on demand: the base's levels, its depth among them and its mark.
  TNiveauxALaDemande* FNiveaux = nullptr;
  Integer FNiveau = 0;
  uint64_t FJeton = 0;
};

// The publisher of a base's table events: paths "XICS", the table's class name (when a table is
// given), the operation's word (when the operation is not cNotifGenerique or a number is
// given), the number in decimal (when not 0).
class TPublisherBaseXi : public TPublisherParametresBase {
 public:
  explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

  // The path of a table event.
  static TStringDynArray CheminEvenement(const TXi_* ATable, TypeOperation AOperation, Cardinal ANumero);
  // ATable none: every table.
  bool Abonner(const TXi_* ATable, TypeOperation AOperation, Cardinal ANumero, const TypeCallbackNotification& ACallback);
  bool Desabonner(const TXi_* ATable, TypeOperation AOperation, Cardinal ANumero,
                  const TypeCallbackNotification& ACallback);
  // Nothing while the base is in simulation, or when nobody subscribed to that table nor to
  // every table.
  void Notifier(const TXi_* ATable, TypeOperation AOperation, void* AData, Cardinal ANumero);
  // The base's simulation test.
  bool NotificationsSuspendues() override;

  // Subscriptions counted per table (none: every table).
  Integer NombreAbonnements(const TXi_* ATable) const;

 private:
  TBaseXi* FBase;
  std::map<const TXi_*, Integer> FAbonnements;
};

class TBaseXi : public TObjIntf {
  QV_CLASSE(TBaseXi)
 public:
  // Constructs the base and runs its build steps.
  template <class TBase, class... TArguments>
  static std::unique_ptr<TBase> Creer(TArguments&&... AArguments) {
    std::unique_ptr<TBase> LBase(new TBase(std::forward<TArguments>(AArguments)...));
    LBase->Construire();
    return LBase;
  }

  // The registries, the singletons, the genre map and the publisher; the steps run in Creer.
  explicit TBaseXi(Cardinal ANumeroBase);
  // Frees the query objects, the tables (last registered first) and the parameter objects.
  ~TBaseXi() override;
  TBaseXi(const TBaseXi&) = delete;
  TBaseXi& operator=(const TBaseXi&) = delete;

  // Build steps (nothing here, but the tables).
  virtual void CreerParametres();
  virtual void CreerTables() = 0;
  virtual void DeclarerTablesParGenre();
  virtual void CreerRequetes();
  virtual void CreerRequetesVisu();
  // Keeps the proxy list.
  virtual void SetServices(TListeProxiesServicesInvocables* AServices);
  // The classes of the tables whose unreferenced articles are purged (none here).
  virtual std::vector<const TClasse*> ListeTablesAPurger();
  // Called by the store once the base was emptied (nothing here).
  virtual void ApresVidage();
  // Deletes, with the checked deletion, every article of those tables that nothing references;
  // a deletion that raises is skipped.
  virtual void PurgerArticlesNonReferences();

  // Registration, from the build steps.
  void AjouterParametres(std::unique_ptr<TParametresBase> AParametres);
  // Appends the table and maps its class to it (a second table of a class replaces the first in
  // the map).
  template <class T>
  T* AjouterTable(std::unique_ptr<T> ATable) {
    T* R = ATable.get();
    AjouterTableXi(std::unique_ptr<TXiClientServeur_>(ATable.release()));
    return R;
  }
  void AjouterTableXi(std::unique_ptr<TXiClientServeur_> ATable);
  void AjouterRequetes(std::unique_ptr<TRequetesXi> ARequetes);

  Integer NombreTables() const noexcept { return static_cast<Integer>(FTables.size()); }
  // 0-based, registration order; none outside.
  TXiClientServeur_* GetTableParIndice(Integer AIndice) const noexcept;
  // The table registered for exactly that class; none otherwise.
  TXiClientServeur_* GetTable(const TClasse& AClasse) const;
  // That table, or else the first registered table whose class derives from the class; none
  // otherwise.
  TXiClientServeur_* ChercherTable(const TClasse& AClasse) const;
  template <class T>
  T* ChercherTable() const {
    return static_cast<T*>(ChercherTable(T::Classe()));
  }

  // The transaction manager's new level (cModeTransactionNormal or cModeTransactionSimulation);
  // none without manager.
  TRef<ITransactionBase> DebuterTransaction(Integer AMode);
  // The same, in the object of an ended level when the manager can (IBaseTrans::RouvrirTransaction).
  TRef<ITransactionBase> RouvrirTransaction(TRef<ITransactionBase>& AFini, Integer AMode);

  // Registers or replaces the manager of the initial articles of a table class.
  void DeclarerGestionnaireArticlesInitiaux(const TClasse& AClasse, const TRef<IGestionnaireArticlesInitiaux>& AGestionnaire);
  // For that table class (none: every registered table, in registration order) with a manager:
  // the table's number of articles taken, then the manager's first and second operations and,
  // when not read only, its third with that number. A manager's exception is swallowed.
  void InitialiserArticlesInitiaux(const TClasse* AClasse, bool ALectureSeule);
  // Every table's DeclarerValeursInterdites, in registration order (once the base is read,
  // since forbidden values name loaded articles).
  void DeclarerValeursInterditesDesTables();
  // Every table's Vider, then every transactional singleton's Initialiser.
  void ViderBase();

  Cardinal NumeroBase() const noexcept { return FNumeroBase; }
  TListeProxiesServicesInvocables* Services() const noexcept { return FServices; }
  // The service of interface I from the base's proxies, asked for that interface; none when the
  // base has no proxies, I is not registered or the service does not support it.
  template <class I>
  TRef<I> GetService() const {
    if (!FServices || !FServices->ProxyRecense(I::IID)) return {};
    return Supports<I>(FServices->GetService(I::IID));
  }
  TCollectionSingletonsTransactionnels& Singletons() noexcept { return FSingletons; }
  IBaseTrans* GestionnaireTransactions() const noexcept { return FGestionnaireTransactions; }
  TAssocParGenreValeurEtTable& AssocGenre() noexcept { return FAssocGenre; }
  TPublisherBaseXi& Publisher() noexcept { return *FPublisher; }
  Integer NombreParametres() const noexcept { return static_cast<Integer>(FParametres.size()); }
  TParametresBase* GetParametres(Integer AIndice) const noexcept;
  Integer NombreRequetes() const noexcept { return static_cast<Integer>(FRequetes.size()); }
  TRequetesXi* GetRequetes(Integer AIndice) const noexcept;

 protected:
  // The build steps, in order.
  void Construire();

 private:
  friend class TSetupBaseXi;

  TListeProxiesServicesInvocables* FServices = nullptr;
  TCollectionSingletonsTransactionnels FSingletons;
  std::unordered_map<const TClasse*, TRef<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
  std::unordered_map<const TClasse*, TXiClientServeur_*> FTablesParClasse;
  // ChercherTable's answers: per class, the first table added whose class inherits from it.
  std::unordered_map<const TClasse*, TXiClientServeur_*> FTablesParAncetre;
  Cardinal FNumeroBase;
  // Uncounted: the store that manages the transactions owns the base.
  IBaseTrans* FGestionnaireTransactions = nullptr;
  std::vector<std::unique_ptr<TParametresBase>> FParametres;
  TNiveauxALaDemande FNiveauxALaDemande;
  std::vector<std::unique_ptr<TXiClientServeur_>> FTables;
  std::vector<std::unique_ptr<TRequetesXi>> FRequetes;
  TAssocParGenreValeurEtTable FAssocGenre;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
};

// What the base transaction layer and the store set on a base and do with its tables.
class TSetupBaseXi : public TClasseNonInstanciable {
 public:
  static void SetGestionnaireTransactions(TBaseXi* ABase, IBaseTrans* AGestionnaire) noexcept {
    ABase->FGestionnaireTransactions = AGestionnaire;
  }
  // Calls the base's SetServices only when the list changes.
  static void SetServices(TBaseXi* ABase, TListeProxiesServicesInvocables* AServices);
  // One level on every table, in registration order, and on the base's transactional
  // singletons.
  static void DebuterTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
  // The same level opened on demand: a table counts it from its first change in it (the other
  // tables see nothing of it); the singletons count it at once.
  static void DebuterTransactionTablesALaDemande(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
  // Commits (rolls back) every table's level, in registration order, then the singletons'; the
  // state is emptied.
  static void ValiderTransactionTables(TypeTransactionBaseXi& ATransaction);
  static void AnnulerTransactionTables(TypeTransactionBaseXi& ATransaction);
  // Empties the state without closing anything (a level opened on demand leaves the base's
  // levels, with those inside it).
  static void OublierTransactionTables(TypeTransactionBaseXi& ATransaction) noexcept;
};

}  // namespace qv
