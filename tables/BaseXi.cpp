/*
 * Builds and owns the parameters, tables and queries of a base, finds tables by class, tells
 * subscribers about changes and opens and ends transaction levels over the tables. Construire is a
 * separate step after the constructor and fills the base in a fixed order, which the destructor
 * undoes in reverse. TSetupBaseXi opens a level either in each table at once or on demand through
 * FNiveauxALaDemande; both forms record their state in a TypeTransactionBaseXi, which the calls
 * that validate, cancel or forget the level use and then empty.
 */
#include "tables/BaseXi.h"
#include "core/config/JournalEvenements.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// TPublisherBaseXi

TStringDynArray TPublisherBaseXi::CheminEvenement(const TXi_* ATable, TypeOperation AOperation, Cardinal ANumero) {
  // A null table leaves the class name out of the path, the form used by subscriptions that name
  // no table.
  TStringDynArray R{cEvtXiCS};
  if (ATable) R.push_back(ATable->ClasseObjet().NomClasse());
  AjouterOperationEtArticle(R, AOperation, ANumero);
  return R;
}

bool TPublisherBaseXi::Abonner(const TXi_* ATable, TypeOperation AOperation, Cardinal ANumero,
                               const TypeCallbackNotification& ACallback) {
  if (!TPublisher::Abonner(CheminEvenement(ATable, AOperation, ANumero), ACallback)) return false;
  // Counted only once the publisher has accepted, so that the counts match its subscriptions. A
  // first subscription starts from the 0 that the map creates.
  ++FAbonnements[ATable];
  return true;
}

bool TPublisherBaseXi::Desabonner(const TXi_* ATable, TypeOperation AOperation, Cardinal ANumero,
                                  const TypeCallbackNotification& ACallback) {
  if (!TPublisher::Desabonner(CheminEvenement(ATable, AOperation, ANumero), ACallback)) return false;
  const auto I = FAbonnements.find(ATable);
  // An entry that falls to 0 is erased, because Notifier takes an empty map to mean that nobody
  // listens.
  if (I != FAbonnements.end() && --I->second <= 0) FAbonnements.erase(I);
  return true;
}

Integer TPublisherBaseXi::NombreAbonnements(const TXi_* ATable) const {
  const auto I = FAbonnements.find(ATable);
  return I == FAbonnements.end() ? 0 : I->second;
}

bool TPublisherBaseXi::NotificationsSuspendues() {
  IBaseTrans* LGestionnaire = FBase ? FBase->GestionnaireTransactions() : nullptr;
  return LGestionnaire && LGestionnaire->EstEnSimulation();
}

void TPublisherBaseXi::Notifier(const TXi_* ATable, TypeOperation AOperation, void* AData, Cardinal ANumero) {
  // No subscription at all (the usual case, asked before each change and after it): nothing to
  // tell, whatever the rest says.
  if (FAbonnements.empty()) return;
  if (NotificationsSuspendues()) return;
  // The null key counts the subscriptions made without a table, so one of them is enough to let a
  // change of any table through.
  if (NombreAbonnements(ATable) == 0 && NombreAbonnements(nullptr) == 0) return;
  TPublisher::Notifier(CheminEvenement(ATable, AOperation, ANumero), AData);
}

// ---------------------------------------------------------------------------------------------
// TBaseXi: construction

QV_DEFINIR_CLASSE(TBaseXi, TObjIntf)

TBaseXi::TBaseXi(Cardinal ANumeroBase)
    : FNumeroBase(ANumeroBase), FPublisher(std::make_unique<TPublisherBaseXi>(this)) {}

// Queries go first and parameters last, the reverse of their creation. Tables are removed one by
// one from the end, since clearing a vector does not promise an order. The publisher, a member, is
// still alive here for the parameters that were given its address.
TBaseXi::~TBaseXi() {
  FRequetes.clear();
  while (!FTables.empty()) FTables.pop_back();
  FParametres.clear();
}

void TBaseXi::Construire() {
  CreerParametres();
  CreerTables();
  DeclarerTablesParGenre();
  for (const auto& T : FTables) T->SetAssocGenre(&FAssocGenre);
  // Every table has the genre association before the first one declares its references, hence two
  // loops.
  for (const auto& T : FTables) T->DeclarerReferences();
  CreerRequetes();
  CreerRequetesVisu();
}

void TBaseXi::CreerParametres() {}
void TBaseXi::DeclarerTablesParGenre() {}
void TBaseXi::CreerRequetes() {}
void TBaseXi::CreerRequetesVisu() {}
void TBaseXi::SetServices(TListeProxiesServicesInvocables* AServices) { FServices = AServices; }
std::vector<const TClasse*> TBaseXi::ListeTablesAPurger() { return {}; }
void TBaseXi::ApresVidage() {}

void TBaseXi::AjouterParametres(std::unique_ptr<TParametresBase> AParametres) {
  AParametres->SetPublisher(FPublisher.get());
  FParametres.push_back(std::move(AParametres));
}

void TBaseXi::AjouterTableXi(std::unique_ptr<TXiClientServeur_> ATable) {
  // Kept because ATable is null after the move.
  TXiClientServeur_* T = ATable.get();
  FTables.push_back(std::move(ATable));
  // The table must already be in FTables: its index there is the count less one, so the third
  // table gets 2.
  T->RattacherNiveauxBase(&FNiveauxALaDemande, NombreTables() - 1);
  // A second table of the same class takes over this entry, while the ancestor entries below keep
  // the first.
  FTablesParClasse[&T->ClasseObjet()] = T;
  // Each class that the table's class inherits from (its own included) leads to the first table
  // added that inherits from it.
  for (const TClasse* C = &T->ClasseObjet(); C; C = C->Parent()) FTablesParAncetre.try_emplace(C, T);
}

void TBaseXi::AjouterRequetes(std::unique_ptr<TRequetesXi> ARequetes) { FRequetes.push_back(std::move(ARequetes)); }

// ---------------------------------------------------------------------------------------------
// Lookups

TXiClientServeur_* TBaseXi::GetTableParIndice(Integer AIndice) const noexcept {
  return AIndice >= 0 && AIndice < NombreTables() ? FTables[static_cast<size_t>(AIndice)].get() : nullptr;
}

TXiClientServeur_* TBaseXi::GetTable(const TClasse& AClasse) const {
  const auto I = FTablesParClasse.find(&AClasse);
  return I == FTablesParClasse.end() ? nullptr : I->second;
}

// An exact class wins; failing that, an ancestor gives the first added table that descends from
// it. If B and C both inherit from A and B's table was added first, A leads to B's table.
TXiClientServeur_* TBaseXi::ChercherTable(const TClasse& AClasse) const {
  if (TXiClientServeur_* T = GetTable(AClasse)) return T;
  const auto I = FTablesParAncetre.find(&AClasse);
  return I == FTablesParAncetre.end() ? nullptr : I->second;
}

TParametresBase* TBaseXi::GetParametres(Integer AIndice) const noexcept {
  return AIndice >= 0 && AIndice < NombreParametres() ? FParametres[static_cast<size_t>(AIndice)].get() : nullptr;
}

TRequetesXi* TBaseXi::GetRequetes(Integer AIndice) const noexcept {
  return AIndice >= 0 && AIndice < NombreRequetes() ? FRequetes[static_cast<size_t>(AIndice)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Operations on the whole base

TRef<ITransactionBase> TBaseXi::DebuterTransaction(Integer AMode) {
  return FGestionnaireTransactions ? FGestionnaireTransactions->DebuterTransaction(AMode) : nullptr;
}

TRef<ITransactionBase> TBaseXi::RouvrirTransaction(TRef<ITransactionBase>& AFini, Integer AMode) {
  if (FGestionnaireTransactions) return FGestionnaireTransactions->RouvrirTransaction(AFini, AMode);
  AFini = nullptr;
  return nullptr;
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(const TClasse& AClasse,
                                                   const TRef<IGestionnaireArticlesInitiaux>& AGestionnaire) {
  FGestionnairesArticlesInitiaux[&AClasse] = AGestionnaire;
}

void TBaseXi::InitialiserArticlesInitiaux(const TClasse* AClasse, bool ALectureSeule) {
  const auto Initialiser = [&](const TClasse& LClasse, TXiClientServeur_* ATable) {
    const auto I = FGestionnairesArticlesInitiaux.find(&LClasse);
    if (I == FGestionnairesArticlesInitiaux.end() || !I->second || !ATable) return;
    // This reference keeps the manager alive through the calls, even if its entry in the map is
    // replaced meanwhile.
    const TRef<IGestionnaireArticlesInitiaux> LGestionnaire = I->second;
    // Counted before the system and predefined articles are initialised, so that
    // CompleterArticlesInitiaux receives the number the table held at the start.
    const Integer LNombre = static_cast<Integer>(ATable->NombreArticles());
    try {
      LGestionnaire->InitialiserArticlesSysteme(ALectureSeule);
      LGestionnaire->InitialiserArticlesPredefinis(ALectureSeule);
      if (!ALectureSeule) LGestionnaire->CompleterArticlesInitiaux(LNombre);
    } catch (...) {
      // A manager that fails leaves its table as it made it; the others still run.
      JournaliserExceptionIgnoree(u"TBaseXi::InitialiserArticlesInitiaux");
    }
  };
  if (AClasse) {
    // The manager is sought under the exact class asked for, while the table may be of a class
    // derived from it.
    Initialiser(*AClasse, ChercherTable(*AClasse));
    return;
  }
  for (const auto& T : FTables) Initialiser(T->ClasseObjet(), T.get());
}

void TBaseXi::DeclarerValeursInterditesDesTables() {
  for (const auto& T : FTables) T->DeclarerValeursInterdites();
}

void TBaseXi::ViderBase() {
  for (const auto& T : FTables) T->Vider();
  FSingletons.Initialiser();
}

void TBaseXi::PurgerArticlesNonReferences() {
  for (const TClasse* LClasse : ListeTablesAPurger()) {
    TXiClientServeur_* T = LClasse ? ChercherTable(*LClasse) : nullptr;
    if (!T) continue;
    for (Cardinal N : T->ListeNumeros()) {
      // Asked just before each deletion, so earlier deletions count. There is a single pass: an
      // article that loses its last reference after its turn stays until the next purge.
      if (T->NombreReferencements(N) != 0) continue;
      try {
        T->Supprimer(N);
      } catch (...) {
        // An article that cannot go stays.
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// TSetupBaseXi

namespace {

// Empties the state of a level ended (the end of a level opened on demand leaves the base's
// levels without it) or forgotten.
void Vider(TypeTransactionBaseXi& ATransaction) noexcept {
  ATransaction.FNiveaux = nullptr;
  ATransaction.FTransactionsXi.clear();
  ATransaction.FSingletons = nullptr;
}

}  // namespace

void TSetupBaseXi::SetServices(TBaseXi* ABase, TListeProxiesServicesInvocables* AServices) {
  if (ABase->FServices != AServices) ABase->SetServices(AServices);
}

void TSetupBaseXi::DebuterTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction) {
  ATransaction.FTransactionsXi.clear();
  ATransaction.FTransactionsXi.reserve(ABase->FTables.size());
  for (const auto& T : ABase->FTables) ATransaction.FTransactionsXi.push_back(T->DebuterTransaction());
  ATransaction.FSingletons = &ABase->FSingletons;
  ABase->FSingletons.InitTransaction();
}

void TSetupBaseXi::DebuterTransactionTablesALaDemande(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction) {
  // Left empty: no table opens its level here, and the loops that end a level then have nothing to
  // do.
  ATransaction.FTransactionsXi.clear();
  ATransaction.FNiveaux = &ABase->FNiveauxALaDemande;
  ATransaction.FNiveau = ATransaction.FNiveaux->Empiler(ATransaction.FJeton);
  ATransaction.FSingletons = &ABase->FSingletons;
  ABase->FSingletons.InitTransaction();
}

void TSetupBaseXi::ValiderTransactionTables(TypeTransactionBaseXi& ATransaction) {
  // A level on demand ends through FNiveaux, one opened in each table through FTransactionsXi.
  // Emptying the state at the end makes a second call do nothing.
  if (ATransaction.FNiveaux) ATransaction.FNiveaux->Terminer(ATransaction.FNiveau, ATransaction.FJeton, true);
  for (const TypeTransactionXi& T : ATransaction.FTransactionsXi) T.Valider();
  if (ATransaction.FSingletons) ATransaction.FSingletons->Commit();
  Vider(ATransaction);
}

void TSetupBaseXi::AnnulerTransactionTables(TypeTransactionBaseXi& ATransaction) {
  if (ATransaction.FNiveaux) ATransaction.FNiveaux->Terminer(ATransaction.FNiveau, ATransaction.FJeton, false);
  for (const TypeTransactionXi& T : ATransaction.FTransactionsXi) T.Annuler();
  if (ATransaction.FSingletons) ATransaction.FSingletons->Rollback();
  Vider(ATransaction);
}

// Calls neither Commit nor Rollback on the singletons, nor Valider or Annuler on the tables'
// transactions; it only drops the records of them.
void TSetupBaseXi::OublierTransactionTables(TypeTransactionBaseXi& ATransaction) noexcept {
  if (ATransaction.FNiveaux) ATransaction.FNiveaux->Oublier(ATransaction.FNiveau, ATransaction.FJeton);
  Vider(ATransaction);
}

}  // namespace qv
