/*
 * Builds a small TBaseXi of pupils, teachers and classes, and checks its construction, table
 * lookup, transactions, events, initial articles, purge and emptying. The hooks and table
 * overrides append a line to the global GJournalB, and the tests compare that list with the
 * expected order of calls, so it is cleared before each stretch to be checked. Transactions pass
 * through a local manager, which opens a level on the base's tables by way of TSetupBaseXi. The
 * last two tests do without the fixture: one follows global variables as bases come and go, the
 * other looks up a service by its interface.
 */
#include "tables/BaseXi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/base/Unicode.h"
#include "tables/MajGlobalesTablesXi.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

// Callers leave Ident at 0 and the table assigns it: the first class created becomes number 1,
// which is the value people then store in NumeroClasse.
#define QV_CHAMPS_TypeClasseB(C) C(Cardinal, Ident) C(String, Nom)
QV_ENREGISTREMENT(TypeClasseB)
#define QV_CHAMPS_TypePersonneB(C) C(Cardinal, Ident) C(String, Nom) C(Cardinal, NumeroClasse)
QV_ENREGISTREMENT(TypePersonneB)

std::vector<std::string> GJournalB;

class TXiClassesB : public TXiClientServeur<TypeClasseB> {
  QV_CLASSE(TXiClassesB)
 public:
  TXiClassesB() { CreerIndex(true, {u"Nom"}); }
  void DeclarerReferences() override { GJournalB.push_back("References classes"); }
  void DeclarerValeursInterdites() override { GJournalB.push_back("Interdites classes"); }
};
// The ancestor named here has to follow the C++ base, because the lookup by class accepts tables
// of derived classes.
QV_DEFINIR_CLASSE(TXiClassesB, TXiClientServeur<TypeClasseB>)

// People point to a class; the base finds the classes' table by its class.
class TXiPersonnesB : public TXiClientServeur<TypePersonneB> {
  QV_CLASSE(TXiPersonnesB)
 public:
  // ABase may stay null only while DeclarerReferences is not called, since that method goes
  // through FBase.
  explicit TXiPersonnesB(TBaseXi* ABase = nullptr) : FBase(ABase) {}
  void DeclarerReferences() override {
    // The name comes from the object's actual class, so this one override writes "References
    // TXiElevesB" for pupils and "References TXiProfsB" for teachers.
    GJournalB.push_back("References " + StringVersUtf8(ClasseObjet().NomClasse()));
    // The lookup waits for this hook because the classes' table does not exist yet when the people
    // tables are built.
    DeclarerReferencement(u"NumeroClasse", FBase->ChercherTable<TXiClassesB>(), true);
  }
  void DeclarerValeursInterdites() override { GJournalB.push_back("Interdites " + StringVersUtf8(ClasseObjet().NomClasse())); }
  // Not owned: it is the base that receives the table in a unique_ptr, not the reverse.
  TBaseXi* FBase;
};
QV_DEFINIR_CLASSE(TXiPersonnesB, TXiClientServeur<TypePersonneB>)

class TXiElevesB : public TXiPersonnesB {
  QV_CLASSE(TXiElevesB)
 public:
  using TXiPersonnesB::TXiPersonnesB;
};
QV_DEFINIR_CLASSE(TXiElevesB, TXiPersonnesB)

class TXiProfsB : public TXiPersonnesB {
  QV_CLASSE(TXiProfsB)
 public:
  using TXiPersonnesB::TXiPersonnesB;
};
QV_DEFINIR_CLASSE(TXiProfsB, TXiPersonnesB)

// Two classes that no table of the fixture is of: the second derives from the first.
class TXiDeleguesB : public TXiElevesB {
  QV_CLASSE(TXiDeleguesB)
 public:
  using TXiElevesB::TXiElevesB;
};
QV_DEFINIR_CLASSE(TXiDeleguesB, TXiElevesB)

class TXiDeleguesTitulairesB : public TXiDeleguesB {
  QV_CLASSE(TXiDeleguesTitulairesB)
 public:
  using TXiDeleguesB::TXiDeleguesB;
};
QV_DEFINIR_CLASSE(TXiDeleguesTitulairesB, TXiDeleguesB)

// A transactional singleton of the base.
class TCompteurB : public TObjetTransactionnelDe<TCompteurB> {
  QV_CLASSE(TCompteurB)
 public:
  TCompteurB() = default;
  TCompteurB(const TCompteurB&) = default;
  TCompteurB& operator=(const TCompteurB&) = default;
  // AvantChangement has to come before the write, while FValeur still holds the old value that a
  // cancelled level must bring back.
  void Definir(Integer V) {
    AvantChangement();
    FValeur = V;
  }
  // Going through Definir makes the reset a tracked change like the others; emptying the base ends
  // up here and turns 5 into 0.
  void Initialiser() override { Definir(0); }
  Integer FValeur = 0;
};
QV_DEFINIR_CLASSE(TCompteurB, TObjetTransactionnel)

class TParametresB : public TParametresBase {
  void InitialiserValeurs() override {}
};
class TRequetesB : public TRequetesXi {};
class TRequetesVisuB : public TRequetesVisu {};

// The people tables are registered before the classes they point to.
class TBaseTest : public TBaseXi {
 public:
  // AEchec makes CreerTables raise. The hooks overridden below cannot be reached from the TBaseXi
  // constructor, since the derived part does not exist yet, so tests build through TBaseXi::Creer,
  // which calls them on the finished object.
  explicit TBaseTest(Cardinal ANumero, bool AEchec = false) : TBaseXi(ANumero), FEchec(AEchec) {}

  void CreerParametres() override {
    GJournalB.push_back("CreerParametres");
    AjouterParametres(std::make_unique<TParametresB>());
  }
  // The order of registration fixes the indices the tests use: pupils 0, teachers 1, classes 2.
  void CreerTables() override {
    GJournalB.push_back("CreerTables");
    FEleves = AjouterTable(std::make_unique<TXiElevesB>(this));
    FProfs = AjouterTable(std::make_unique<TXiProfsB>(this));
    // Raised after two tables are already registered, so the failure hits a half-built base rather
    // than an empty one.
    if (FEchec) throw Exception(u"tables impossibles");
    FClasses = AjouterTable(std::make_unique<TXiClassesB>());
  }
  void DeclarerTablesParGenre() override { GJournalB.push_back("DeclarerTablesParGenre"); }
  void CreerRequetes() override {
    GJournalB.push_back("CreerRequetes");
    AjouterRequetes(std::make_unique<TRequetesB>());
  }
  // The display requests go through the same AjouterRequetes as the others, hence a count of 2 for
  // the two hooks.
  void CreerRequetesVisu() override {
    GJournalB.push_back("CreerRequetesVisu");
    AjouterRequetes(std::make_unique<TRequetesVisuB>());
  }
  // Only classes are offered to the purge; people, whom nothing references either, must not be
  // listed or they would be candidates too.
  std::vector<const TClasse*> ListeTablesAPurger() override { return {&TXiClassesB::Classe()}; }

  bool FEchec;
  // These pointers are borrowed from the base, which owns the tables, and are filled in by
  // CreerTables.
  TXiElevesB* FEleves = nullptr;
  TXiProfsB* FProfs = nullptr;
  TXiClassesB* FClasses = nullptr;
};

// A transaction manager whose levels are the base's table levels.
class TTransactionB : public TObjetInterfacable, public virtual ITransactionBase {
  QV_INTERFACES(TObjetInterfacable, ITransactionBase)
 public:
  // Creating the object opens the level on the tables. FEtat receives what is needed to close it,
  // so the same object must later be given Annuler or Valider.
  TTransactionB(TBaseXi* ABase, bool ASimulation) : TObjetInterfacable(true), FSimulation(ASimulation) {
    TSetupBaseXi::DebuterTransactionTables(ABase, FEtat);
  }
  Integer Niveau() override { return 0; }
  void Annuler() override { TSetupBaseXi::AnnulerTransactionTables(FEtat); }
  void Valider() override { TSetupBaseXi::ValiderTransactionTables(FEtat); }
  // Nesting is not tracked here: no parent and no sub-transaction. The tables count their own
  // levels, which is enough as long as the inner transaction is ended before the outer one.
  TRef<ITransactionBase> DebuterSousTransaction(Integer) override { return nullptr; }
  void AjouterInfosSupplementaires(std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const String&) override { return nullptr; }
  TRef<ITransactionBase> GetParent() override { return nullptr; }
  bool EstSimulation() override { return FSimulation; }
  TypeTransactionBaseXi FEtat;

 private:
  bool FSimulation;
};

class TGestionnaireB : public TObjetInterfacable, public virtual IBaseTrans {
  QV_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  explicit TGestionnaireB(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // Returns a new transaction and keeps no pointer to it, so the caller's reference is what holds
  // it until it is ended.
  TRef<ITransactionBase> DebuterTransaction(Integer AMode) override {
    // The count goes up here and is not lowered when the simulation ends, so a test that opens one
    // sets it back to 0 itself.
    if (AMode == cModeTransactionSimulation) ++FSimulations;
    return Creer<TTransactionB>(FBase, AMode == cModeTransactionSimulation);
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return nullptr; }
  void SetTransactionCourante(const TRef<ITransactionBase>&) override {}
  // The publisher's suspension of notifications follows this answer.
  bool EstEnSimulation() override { return FSimulations > 0; }
  Integer FSimulations = 0;

 private:
  TBaseXi* FBase;
};

// Initial articles for the classes' table. The steps write to the journal before doing anything
// else, so a step that raises still leaves its trace.
class TGestionnaireInitiauxB : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireInitiauxB(TXiClassesB* ATable, bool AEchec = false) : FTable(ATable), FEchec(AEchec) {}
  void InitialiserArticlesSysteme(bool ALectureSeule) override {
    GJournalB.push_back(std::string("Systeme ") + (ALectureSeule ? "lecture" : "ecriture"));
    // With AEchec the exception leaves from the first step, which shows whether the later steps
    // are still attempted.
    if (FEchec) throw Exception(u"échec");
  }
  void InitialiserArticlesPredefinis(bool) override {
    GJournalB.push_back("Predefinis");
    // Created only in an empty table, so running the initialisation twice does not add a second
    // "Sans classe".
    if (FTable->NombreArticles() == 0) FTable->Creer(TypeClasseB{0, u"Sans classe"});
  }
  void CompleterArticlesInitiaux(Integer ANombre) override { GJournalB.push_back("Completer " + std::to_string(ANombre)); }

 private:
  TXiClassesB* FTable;
  bool FEchec;
};

namespace {

class BaseXi : public testing::Test {
 protected:
  // The journal is cleared before the base is created, so that it holds the whole construction and
  // nothing from an earlier test. The manager comes afterwards because it needs the base's
  // address.
  void SetUp() override {
    GJournalB.clear();
    FBase = TBaseXi::Creer<TBaseTest>(3);
    FGestionnaire = Creer<TGestionnaireB>(FBase.get());
    TSetupBaseXi::SetGestionnaireTransactions(FBase.get(), FGestionnaire.get());
  }
  // Members are destroyed in reverse order of declaration, which would release FGestionnaire
  // first. Resetting the base here makes it go while its manager is still alive.
  void TearDown() override { FBase.reset(); }

  std::unique_ptr<TBaseTest> FBase;
  TRef<TGestionnaireB> FGestionnaire;
};

TEST_F(BaseXi, ConstruitDansLOrdreEtDeclareLesReferencesApresLesTables) {
  // The three "References" lines come after all the tables exist, in order of registration, and
  // before the requests are created.
  EXPECT_EQ(GJournalB, (std::vector<std::string>{"CreerParametres", "CreerTables", "DeclarerTablesParGenre",
                                                 "References TXiElevesB", "References TXiProfsB", "References classes",
                                                 "CreerRequetes", "CreerRequetesVisu"}));
  EXPECT_EQ(FBase->NumeroBase(), 3u);
  ASSERT_EQ(FBase->NombreTables(), 3);
  EXPECT_EQ(FBase->GetTableParIndice(0), FBase->FEleves);
  EXPECT_EQ(FBase->GetTableParIndice(2), FBase->FClasses);
  // An index equal to the number of tables gives null instead of raising.
  EXPECT_EQ(FBase->GetTableParIndice(3), nullptr);
  // The association by kind belongs to the base and is shared: the table holds the very same
  // object, not a copy.
  EXPECT_EQ(FBase->FEleves->AssocGenre(), &FBase->AssocGenre());
  EXPECT_EQ(FBase->NombreParametres(), 1);
  EXPECT_EQ(FBase->GetParametres(0)->GetPublisher(), &FBase->Publisher());
  EXPECT_EQ(FBase->NombreRequetes(), 2);

  // The people's reference to a table registered after them works.
  FBase->FClasses->Creer(TypeClasseB{0, u"6A"});
  // Pupils and classes are numbered separately: "6A" is class 1, and Alice is also number 1 in her
  // own table.
  EXPECT_EQ(FBase->FEleves->Creer(TypePersonneB{0, u"Alice", 1}), 1u);
  // Class 2 does not exist yet, so the reference is refused when the article is created.
  EXPECT_THROW(FBase->FEleves->Creer(TypePersonneB{0, u"Bob", 2}), EExceptionReferencementInvalide);
  // Alice still points to class 1, which blocks its deletion.
  EXPECT_THROW(FBase->FClasses->Supprimer(1), EExceptionReferencementArticleSurSuppression);

  // Forbidden values are absent from the construction journal above: they are declared only on
  // this explicit call, again in order of registration.
  GJournalB.clear();
  FBase->DeclarerValeursInterditesDesTables();
  EXPECT_EQ(GJournalB, (std::vector<std::string>{"Interdites TXiElevesB", "Interdites TXiProfsB", "Interdites classes"}));

  // A base whose tables cannot be built is not created.
  EXPECT_THROW(TBaseXi::Creer<TBaseTest>(4, true), Exception);
}

TEST_F(BaseXi, TablesParClasse) {
  EXPECT_EQ(FBase->GetTable(TXiProfsB::Classe()), FBase->FProfs);
  // GetTable wants the exact class. Pupils and teachers derive from TXiPersonnesB, but no table is
  // of that class itself, so the answer is null where ChercherTable finds one.
  EXPECT_EQ(FBase->GetTable(TXiPersonnesB::Classe()), nullptr);
  EXPECT_EQ(FBase->ChercherTable(TXiProfsB::Classe()), FBase->FProfs);
  // A class that two tables derive from: the first registered, then kept.
  EXPECT_EQ(FBase->ChercherTable(TXiPersonnesB::Classe()), FBase->FEleves);
  EXPECT_EQ(FBase->ChercherTable(TXiClientServeur_::Classe()), FBase->FEleves);
  EXPECT_EQ(FBase->ChercherTable(TXiPersonnesB::Classe()), FBase->FEleves);
  // A class unrelated to any table gives null.
  EXPECT_EQ(FBase->ChercherTable(TBaseXi::Classe()), nullptr);
  // Until a table of exactly that class is registered.
  auto* LPersonnes = FBase->AjouterTable(std::make_unique<TXiPersonnesB>(FBase.get()));
  // The exact match wins over the answer given just before, which was the pupils' table. A
  // remembered result must therefore not survive the registration of a better one.
  EXPECT_EQ(FBase->ChercherTable(TXiPersonnesB::Classe()), LPersonnes);
  // A second table of a class replaces the first in the map.
  auto* LAutresProfs = FBase->AjouterTable(std::make_unique<TXiProfsB>(FBase.get()));
  EXPECT_EQ(FBase->GetTable(TXiProfsB::Classe()), LAutresProfs);
  EXPECT_EQ(FBase->ChercherTable(TXiProfsB::Classe()), LAutresProfs);
  // A class looked for in vain is found once a table of a class derived from it is registered.
  EXPECT_EQ(FBase->ChercherTable(TXiDeleguesB::Classe()), nullptr);
  // The earlier null must not be remembered either: TXiDeleguesTitulairesB derives from
  // TXiDeleguesB and now answers for it.
  auto* LDelegues = FBase->AjouterTable(std::make_unique<TXiDeleguesTitulairesB>(FBase.get()));
  EXPECT_EQ(FBase->ChercherTable(TXiDeleguesB::Classe()), LDelegues);
  // The new table also derives from TXiElevesB, but the pupils' table is of exactly that class and
  // keeps its place.
  EXPECT_EQ(FBase->ChercherTable(TXiElevesB::Classe()), FBase->FEleves);
  // Three from the fixture plus three added here. The teachers' table replaced in the map still
  // counts, as it stays registered.
  EXPECT_EQ(FBase->NombreTables(), 6);
}

TEST_F(BaseXi, UnNiveauSurToutesLesTables) {
  // Set outside any level, so 1 is the value to which the cancelled level below must return.
  FBase->Singletons().Obtenir<TCompteurB>().Definir(1);
  FBase->FClasses->Creer(TypeClasseB{0, u"6A"});
  {
    const TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionNormal);
    ASSERT_TRUE(T);
    // The level covers the tables that nothing has changed yet as well as those about to change.
    for (Integer I = 0; I < FBase->NombreTables(); ++I)
      EXPECT_EQ(FBase->GetTableParIndice(I)->NbTransactionsEnAttente(), 1) << I;
    FBase->FClasses->Creer(TypeClasseB{0, u"6B"});
    // Class 2 is "6B", created just above in the same level: a reference can point to an article
    // that is not committed.
    FBase->FEleves->Creer(TypePersonneB{0, u"Alice", 2});
    FBase->Singletons().Obtenir<TCompteurB>().Definir(2);
    T->Annuler();
  }
  EXPECT_EQ(FBase->FClasses->NombreArticles(), 1u);
  EXPECT_EQ(FBase->FEleves->NombreArticles(), 0u);
  // The number counter goes back to 1 as well, so the next class takes number 2 again, and the
  // nested case below relies on it.
  EXPECT_EQ(FBase->FClasses->CompteurIdent(), 1u);
  EXPECT_EQ(FBase->Singletons().Obtenir<TCompteurB>().FValeur, 1);
  for (Integer I = 0; I < FBase->NombreTables(); ++I) {
    EXPECT_EQ(FBase->GetTableParIndice(I)->NbTransactionsEnAttente(), 0);
    EXPECT_EQ(FBase->GetTableParIndice(I)->InfosTransaction(), nullptr);
  }

  // Nested levels: the inner one committed into the outer one, then the outer one committed;
  // every table ends with no level, changed or not.
  {
    const TRef<ITransactionBase> T1 = FBase->DebuterTransaction(cModeTransactionNormal);
    FBase->FClasses->Creer(TypeClasseB{0, u"6B"});
    // The second level stacks on the first in the tables. T2 has to end before T1, since levels
    // close from the inside out.
    const TRef<ITransactionBase> T2 = FBase->DebuterTransaction(cModeTransactionNormal);
    // The inner level sees class 2, which was created in the outer one.
    FBase->FEleves->Creer(TypePersonneB{0, u"Alice", 2});
    FBase->Singletons().Obtenir<TCompteurB>().Definir(3);
    T2->Valider();
    // The teachers' table was not touched, yet it had two levels and is down to one: the commit
    // closes the inner level on unchanged tables too.
    EXPECT_EQ(FBase->FProfs->NbTransactionsEnAttente(), 1);
    T1->Valider();
  }
  EXPECT_EQ(FBase->FClasses->NombreArticles(), 2u);
  EXPECT_EQ(FBase->FEleves->NombreArticles(), 1u);
  EXPECT_EQ(FBase->Singletons().Obtenir<TCompteurB>().FValeur, 3);
  for (Integer I = 0; I < FBase->NombreTables(); ++I) {
    EXPECT_EQ(FBase->GetTableParIndice(I)->NbTransactionsEnAttente(), 0);
    EXPECT_EQ(FBase->GetTableParIndice(I)->InfosTransaction(), nullptr);
  }
  EXPECT_FALSE(FBase->Singletons().Obtenir<TCompteurB>().EnTransaction());

  // A forgotten state closes nothing.
  TypeTransactionBaseXi LEtat;
  TSetupBaseXi::DebuterTransactionTables(FBase.get(), LEtat);
  // One entry for each of the three tables.
  EXPECT_EQ(LEtat.FTransactionsXi.size(), 3u);
  TSetupBaseXi::OublierTransactionTables(LEtat);
  EXPECT_TRUE(LEtat.FTransactionsXi.empty());
  // Forgetting empties the state without ending the level, so the table still counts the one
  // opened above.
  EXPECT_EQ(FBase->FProfs->NbTransactionsEnAttente(), 1);

  // No manager, no transaction.
  TSetupBaseXi::SetGestionnaireTransactions(FBase.get(), nullptr);
  EXPECT_FALSE(FBase->DebuterTransaction(cModeTransactionNormal));
}

TEST_F(BaseXi, EvenementsDesTables) {
  std::vector<std::string> LRecus;
  // Makes a callback that writes "name: path" into LRecus. LRecus is captured by reference and
  // must outlive any notification, while the name is copied. Each call makes a new lambda, so a
  // duplicate or a removal has to be recognised by the key and the name passed with it.
  const auto Abonne = [&](std::string ANom) {
    return TypeCallbackNotification(CleIdentite, ANom, [&LRecus, ANom](TPublisher*, const TStringDynArray& AChemin, void*) {
      std::string L = ANom + ":";
      for (const String& M : AChemin) L += " " + StringVersUtf8(M);
      LRecus.push_back(L);
    });
  };
  TPublisherBaseXi& P = FBase->Publisher();
  // A path goes from general to particular: common root, table class, event, article number.
  // Without a table only the root remains.
  EXPECT_EQ(TPublisherBaseXi::CheminEvenement(FBase->FClasses, cNotifApresCreation, 12),
            (TStringDynArray{u"XICS", u"TXiClassesB", u"ApresCreation", u"12"}));
  EXPECT_EQ(TPublisherBaseXi::CheminEvenement(nullptr, cNotifGenerique, 0), (TStringDynArray{u"XICS"}));
  EXPECT_EQ(TPublisherBaseXi::CheminEvenement(FBase->FEleves, cNotifGenerique, 3),
            (TStringDynArray{u"XICS", u"TXiElevesB", u"NotifGenerique", u"3"}));

  // Nobody: nothing is raised.
  P.Notifier(FBase->FClasses, cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(LRecus.empty());

  EXPECT_TRUE(P.Abonner(nullptr, cNotifGenerique, 0, Abonne("tout")));
  // The same key and name at the same place are refused the second time.
  EXPECT_FALSE(P.Abonner(nullptr, cNotifGenerique, 0, Abonne("tout")));
  EXPECT_TRUE(P.Abonner(FBase->FEleves, cNotifGenerique, 0, Abonne("eleves")));
  EXPECT_EQ(P.NombreAbonnements(nullptr), 1);
  // A table nobody subscribed to reaches the subscriber of every table.
  P.Notifier(FBase->FClasses, cNotifApresModification, nullptr, 4);
  P.Notifier(FBase->FEleves, cNotifApresSuppression, nullptr, 2);
  // A subscriber receives the part of the path below its own subscription: the pupils' one gets
  // "ApresSuppression 2", the general one also gets the class name. The more particular subscriber
  // is called first.
  EXPECT_EQ(LRecus, (std::vector<std::string>{"tout: TXiClassesB ApresModification 4", "eleves: ApresSuppression 2",
                                              "tout: TXiElevesB ApresSuppression 2"}));

  // Nothing while the base is in simulation.
  LRecus.clear();
  const TRef<ITransactionBase> LSimulation = FBase->DebuterTransaction(cModeTransactionSimulation);
  EXPECT_TRUE(P.NotificationsSuspendues());
  // The pupils' table has subscribers, so the silence checked next comes from the simulation
  // alone.
  P.Notifier(FBase->FEleves, cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(LRecus.empty());
  LSimulation->Annuler();
  // Cancelling closes the tables' level but leaves the manager's count at 1, and notifications
  // would stay suspended for the rest of the test.
  FGestionnaire->FSimulations = 0;

  EXPECT_TRUE(P.Desabonner(nullptr, cNotifGenerique, 0, Abonne("tout")));
  EXPECT_FALSE(P.Desabonner(nullptr, cNotifGenerique, 0, Abonne("tout")));
  EXPECT_EQ(P.NombreAbonnements(nullptr), 0);
  P.Notifier(FBase->FClasses, cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(LRecus.empty());
}

TEST_F(BaseXi, ArticlesInitiauxPurgeEtVidage) {
  // A manager that overrides nothing leaves its table unchanged.
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiProfsB::Classe(), Creer<TGestionnaireArticlesInitiaux>());
  // Managers are kept by table class; this one writes through the pointer it is given.
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiClassesB::Classe(), Creer<TGestionnaireInitiauxB>(FBase->FClasses));
  GJournalB.clear();
  // A null class means all the tables that have a manager, and false asks for writing, hence
  // "ecriture".
  FBase->InitialiserArticlesInitiaux(nullptr, false);
  EXPECT_EQ(GJournalB, (std::vector<std::string>{"Systeme ecriture", "Predefinis", "Completer 0"}));
  EXPECT_EQ(FBase->FClasses->NombreArticles(), 1u);
  EXPECT_EQ(FBase->FProfs->NombreArticles(), 0u);
  GJournalB.clear();
  FBase->InitialiserArticlesInitiaux(&TXiClassesB::Classe(), true);
  // In read-only mode the completion step is not called. The table already holds "Sans classe", so
  // the predefined step adds nothing.
  EXPECT_EQ(GJournalB, (std::vector<std::string>{"Systeme lecture", "Predefinis"}));
  // A manager that raises is skipped; a replacement takes its place.
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiClassesB::Classe(), Creer<TGestionnaireInitiauxB>(FBase->FClasses, true));
  GJournalB.clear();
  // The manager's exception stays inside the base, and its remaining steps are dropped: the
  // journal stops at the first line.
  EXPECT_NO_THROW(FBase->InitialiserArticlesInitiaux(nullptr, false));
  EXPECT_EQ(GJournalB, (std::vector<std::string>{"Systeme ecriture"}));

  // Purge: only the classes nobody references go.
  FBase->FClasses->Creer(TypeClasseB{0, u"6A"});
  FBase->FClasses->Creer(TypeClasseB{0, u"6B"});
  // "Sans classe" is 1, "6A" is 2 and "6B" is 3, so this teacher keeps only "6A" alive and the
  // purge removes 1 and 3.
  FBase->FProfs->Creer(TypePersonneB{0, u"Prof", 2});
  FBase->PurgerArticlesNonReferences();
  EXPECT_EQ(FBase->FClasses->ListeNumeros(), (TCardinalDynArray{2}));

  // Emptying.
  FBase->Singletons().Obtenir<TCompteurB>().Definir(5);
  FBase->ViderBase();
  // The classes' table is emptied too, although a teacher was pointing to class 2.
  for (Integer I = 0; I < FBase->NombreTables(); ++I) EXPECT_EQ(FBase->GetTableParIndice(I)->NombreArticles(), 0u);
  EXPECT_EQ(FBase->Singletons().Obtenir<TCompteurB>().FValeur, 0);
}

TEST(MajGlobalesTablesXi, VariablesEtTableauxSuiventLesBases) {
  // A local class such as TMaj cannot use the automatic variables of the enclosing function, so
  // these are static.
  static TBaseXi* GBases[5];
  static TXiClientServeur_* GClasses[5];
  static TBaseXi* GBasePrincipale;
  // Static variables keep their values if the test is run again in the same process, so they are
  // reset by hand.
  GBasePrincipale = nullptr;
  std::fill(std::begin(GBases), std::end(GBases), nullptr);
  std::fill(std::begin(GClasses), std::end(GClasses), nullptr);

  class TMaj : public TMajGlobalesTablesXi {
   protected:
    void DeclarerGlobales() override {
      // The order of the declarations is the order of Globales(), which the check on entry 0
      // relies on.
      AjouterTableauBases(GBases);
      AjouterGlobale(0, &GBasePrincipale);
      AjouterTableauTables(TXiClassesB::Classe(), GClasses);
    }
  };
  const TRef<TMaj> LMaj = Creer<TMaj>();
  EXPECT_EQ(LMaj->Globales().size(), 3u);
  // The array of bases is marked by a negative value instead of a base number.
  EXPECT_EQ(LMaj->Globales()[0].Infos, -2);
  const TRef<IMajGlobalesTablesXi> LInterface = Supports<IMajGlobalesTablesXi>(static_cast<TObjetInterfacable*>(LMaj.get()));
  ASSERT_TRUE(LInterface);

  GJournalB.clear();
  const auto LBase0 = TBaseXi::Creer<TBaseTest>(0);
  const auto LBase3 = TBaseXi::Creer<TBaseTest>(3);
  // Nothing is touched until the list of bases calls the updater.
  EXPECT_EQ(GBases[3], nullptr);
  LInterface->MettreAJour(0, LBase0.get());
  LInterface->MettreAJour(3, LBase3.get());
  EXPECT_EQ(GBasePrincipale, LBase0.get());
  EXPECT_EQ(GBases[0], LBase0.get());
  EXPECT_EQ(GBases[3], LBase3.get());
  // The updater finds the table by its class in base 3 and puts it at that base's index.
  EXPECT_EQ(GClasses[3], LBase3->FClasses);

  // A null base clears what is bound to number 3 only; the main variable and index 0 belong to
  // base 0 and stay.
  LInterface->MettreAJour(3, nullptr);
  EXPECT_EQ(GBases[3], nullptr);
  EXPECT_EQ(GClasses[3], nullptr);
  EXPECT_EQ(GBasePrincipale, LBase0.get());
  EXPECT_EQ(GBases[0], LBase0.get());
  LInterface->MettreAJour(0, nullptr);
  EXPECT_EQ(GBasePrincipale, nullptr);
  EXPECT_EQ(GBases[0], nullptr);
  // A single variable needs a real base number, so -1 is refused.
  EXPECT_THROW(LMaj->AjouterGlobale(-1, &GBasePrincipale), ERangeError);
}

}  // namespace
}  // namespace test
}  // namespace qv

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"

namespace qv {
namespace {

struct IServiceEssaiBase : virtual IInterface {
  // The identifier is the key both for registering the proxy and for the search made by
  // GetService.
  static constexpr TGUID IID = GUID("{6F1D2C3B-4A59-4E68-8B7A-9C0D1E2F3A4B}");
  virtual int Repondre() = 0;
};

class TServiceEssaiBase : public TObjetInterfacable, public virtual IServiceEssaiBase {
  QV_INTERFACES(TObjetInterfacable, IServiceEssaiBase)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  int Repondre() override { return 42; }
};

TEST(BaseXiServices, GetServiceParInterfaceOuRien) {
  TListeProxiesServicesInvocables Liste;
  auto Base = TBaseXi::Creer<test::TBaseTest>(5);
  EXPECT_FALSE(Base->GetService<IServiceEssaiBase>());  // no proxies yet
  // The list is passed by address. It is declared before the base and therefore destroyed after
  // it.
  Base->SetServices(&Liste);
  EXPECT_FALSE(Base->GetService<IServiceEssaiBase>());  // not registered
  auto Proxy = Creer<TProxyAutoServiceInvocable>(true);
  TRef<TServiceEssaiBase> Service = Creer<TServiceEssaiBase>(true);
  Proxy->SetGuidService(IServiceEssaiBase::IID);
  // The cast picks the service's interface before it is wrapped as a plain IInterface, the type
  // the proxy takes.
  Proxy->SetImplementation(TRef<IInterface>(static_cast<IServiceEssaiBase*>(Service.get())));
  Liste.DefinirProxy(IServiceEssaiBase::IID, Proxy.get());
  TRef<IServiceEssaiBase> Trouve = Base->GetService<IServiceEssaiBase>();
  ASSERT_TRUE(Trouve);
  // The value 42 shows that the call reached the registered implementation.
  EXPECT_EQ(Trouve->Repondre(), 42);
  Base->SetServices(nullptr);
}

}  // namespace
}  // namespace qv
