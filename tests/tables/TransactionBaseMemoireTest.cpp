// Base transaction levels without a store: nesting, participants, a level ended while an
// inner one is still open, and the tables' levels opened at their first change.
#include <gtest/gtest.h>

#include "tests/support/core/config/JournauxEssai.h"
#include "AideTables.h"
#include "core/base/Chaines.h"
#include "core/ordres/Initialisation.h"
#include "tables/BaseTransMemoire.h"
#include "tables/TransactionBaseMemoire.h"

namespace qv {
namespace test {
namespace {

class TParticipant : public TInfosTransactionSupplementaire {
 public:
  TParticipant(String ANom, std::vector<std::string>& AJournal) : TInfosTransactionSupplementaire(std::move(ANom)), FJournal(AJournal) {}
  void Rollback() override {
    FJournal.push_back("Rollback " + StringVersUtf8(FNom));
    if (FEchec) throw Exception(u"annulation de " + FNom + u" impossible");
  }
  void Commit() override { FJournal.push_back("Commit " + StringVersUtf8(FNom)); }
  std::vector<std::string>& FJournal;
  bool FEchec = false;
};

void Participer(ITransactionBase* ANiveau, const char16_t* ANom, std::vector<std::string>& AJournal, bool AEchec = false) {
  auto Participant = std::make_unique<TParticipant>(ANom, AJournal);
  Participant->FEchec = AEchec;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::move(Participant));
  ANiveau->AjouterInfosSupplementaires(std::move(Infos));
}

TEST(TransactionBaseMemoire, NiveauxParticipantsEtOubliDeFin) {
  InitialiserCore();
  TBaseTransMemoire Gestionnaire(nullptr);
  std::vector<std::string> Journal;
  TRef<ITransactionBase> T = Gestionnaire.DebuterTransaction(cModeTransactionSimulation);
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::make_unique<TParticipant>(u"A", Journal));
  Infos.push_back(std::make_unique<TParticipant>(u"B", Journal));
  T->AjouterInfosSupplementaires(std::move(Infos));
  EXPECT_EQ(T->GetInfosSupplementaires(u"B")->FNom, u"B");
  EXPECT_EQ(T->GetInfosSupplementaires(u"b"), nullptr);

  TRef<ITransactionBase> I = T->DebuterSousTransaction(cModeTransactionNormal);
  EXPECT_EQ(I->Niveau(), 1);
  EXPECT_TRUE(I->EstSimulation()) << "inside a simulation";
  EXPECT_EQ(I->GetParent().get(), T.get());

  // Committing the outer level while the inner one is open rolls both back and raises.
  try {
    T->Valider();
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"GestionOubliFinTransaction");
  }
  EXPECT_EQ(Journal, (std::vector<std::string>{"Rollback A", "Rollback B"}));
  EXPECT_FALSE(Gestionnaire.GetTransactionCourante());
  EXPECT_THROW(T->Annuler(), Exception) << "a level ends once";
  EXPECT_FALSE(Gestionnaire.GetTransactionCourante());
}

// Inner levels left open whose rollback fails: each failure is journalled, every level is
// closed all the same, and the first failure is raised once they are.
TEST(TransactionBaseMemoire, UnEchecDAnnulationDesNiveauxInterieursEstJournaliseEtLeve) {
  InitialiserCore();
  TJournauxEssaiPublies Journaux;
  TBaseTransMemoire Gestionnaire(nullptr);
  std::vector<std::string> Journal;
  TRef<ITransactionBase> T = Gestionnaire.DebuterTransaction(cModeTransactionNormal);
  Participer(T.get(), u"A", Journal);
  TRef<ITransactionBase> I1 = T->DebuterSousTransaction(cModeTransactionNormal);
  Participer(I1.get(), u"B", Journal, true);
  TRef<ITransactionBase> I2 = I1->DebuterSousTransaction(cModeTransactionNormal);
  Participer(I2.get(), u"C", Journal, true);
  try {
    T->Valider();
    FAIL() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"annulation de C impossible");
  }
  EXPECT_EQ(Journal, (std::vector<std::string>{"Rollback C", "Rollback B", "Rollback A"}));
  EXPECT_FALSE(Gestionnaire.GetTransactionCourante()) << "every level is closed";
  EXPECT_EQ(Journaux->FEntrees,
            (std::vector<String>{u"Base|Anomalie|Échec de l'annulation d'un niveau de transaction|annulation de C impossible|1",
                                 u"Base|Anomalie|Échec de l'annulation d'un niveau de transaction|annulation de B impossible|1"}));
}

// A base of several tables of towns, each holding one town, each hook's calls journalled.
class TXiVillesN : public TXiClientServeur<TypeVilleTest> {
  QV_CLASSE(TXiVillesN)
 public:
  TXiVillesN() { FIndexNom = CreerIndex(true, {u"Nom"}); }
  TIndexComparaison<TypeVilleTest>* FIndexNom;
};
QV_DEFINIR_CLASSE(TXiVillesN, TXiClientServeur<TypeVilleTest>)

class TBaseVilles : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  static constexpr Integer cNombre = 6;
  void CreerTables() override {
    for (Integer I = 0; I < cNombre; ++I) FVilles.push_back(AjouterTable(std::make_unique<TXiVillesN>()));
  }
  std::vector<TXiVillesN*> FVilles;
};

class TablesALaDemande : public testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    FBase = TBaseXi::Creer<TBaseVilles>(0);
    FGestionnaire = std::make_unique<TBaseTransMemoire>(FBase.get());
    TSetupBaseXi::SetGestionnaireTransactions(FBase.get(), FGestionnaire.get());
    for (Integer I = 0; I < TBaseVilles::cNombre; ++I) {
      Table(I)->Creer(Ville(u"V" + IntToStr(I), I));
      Table(I)->AjouterHook(new THookTrace(Table(I), FJournaux[I], "h"));
    }
  }
  TXiVillesN* Table(Integer I) const { return FBase->FVilles[static_cast<size_t>(I)]; }
  TRef<ITransactionBase> Debuter() { return FBase->DebuterTransaction(cModeTransactionNormal); }
  void Renommer(Integer I, const String& ANom) {
    TypeVilleTest V = Table(I)->Lire(1);
    V.Nom = ANom;
    ASSERT_TRUE(Table(I)->Modifier(1, V));
  }
  // Each table's towns, "name/population" joined by commas.
  std::vector<std::string> Contenus() const {
    std::vector<std::string> R;
    for (Integer I = 0; I < TBaseVilles::cNombre; ++I) {
      std::string L;
      for (Cardinal N : Table(I)->ListeNumeros()) {
        const TypeVilleTest V = Table(I)->Lire(N);
        L += (L.empty() ? "" : ",") + StringVersUtf8(V.Nom) + "/" + std::to_string(V.Population);
      }
      R.push_back(L);
    }
    return R;
  }
  // No table keeps a level, pending or real.
  void SansNiveau() const {
    for (Integer I = 0; I < TBaseVilles::cNombre; ++I) {
      EXPECT_EQ(Table(I)->NbTransactionsEnAttente(), 0) << I;
      EXPECT_EQ(Table(I)->InfosTransaction(), nullptr) << I;
    }
  }

  std::unique_ptr<TBaseTransMemoire> FGestionnaire;
  std::unique_ptr<TBaseVilles> FBase;
  std::vector<std::string> FJournaux[TBaseVilles::cNombre];
};

const std::vector<std::string> cContenusInitiaux{"V0/0", "V1/1", "V2/2", "V3/3", "V4/4", "V5/5"};

// Two of six tables changed: the rollback restores both, in the base's order; the other four
// never see the level.
TEST_F(TablesALaDemande, UneAnnulationRestaureLesTablesTouchees) {
  const TRef<ITransactionBase> T = Debuter();
  Renommer(4, u"Quatre");
  Table(1)->Creer(Ville(u"Neuve", 10));
  for (Integer I : {0, 2, 3, 5}) EXPECT_EQ(Table(I)->NbTransactionsEnAttente(), 0) << I;
  EXPECT_NE(Table(1)->InfosTransaction(), nullptr);
  EXPECT_EQ(Contenus(), (std::vector<std::string>{"V0/0", "V1/1,Neuve/10", "V2/2", "V3/3", "Quatre/4", "V5/5"}));
  T->Annuler();
  EXPECT_EQ(Contenus(), cContenusInitiaux);
  SansNiveau();
  EXPECT_EQ(Table(1)->NumeroDeChamp(Table(1)->FIndexNom, &TypeVilleTest::Nom, String(u"Neuve")), 0u);
  EXPECT_EQ(Table(4)->NumeroDeChamp(Table(4)->FIndexNom, &TypeVilleTest::Nom, String(u"V4")), 1u);
  for (Integer I : {0, 2, 3, 5}) EXPECT_TRUE(FJournaux[I].empty()) << I;
  EXPECT_EQ(FJournaux[1].back(), "h.AnnulerTransaction");
  EXPECT_EQ(FJournaux[4].back(), "h.AnnulerTransaction");
}

// A table first changed in an inner level joins the outer one too: it follows the outer
// level's end, committed or rolled back, as do the tables changed in the outer level only.
TEST_F(TablesALaDemande, UneTableToucheeAuNiveauInterieurSuitLeNiveauExterieur) {
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider);
    const TRef<ITransactionBase> T1 = Debuter();
    Renommer(0, u"Zero");
    const TRef<ITransactionBase> T2 = Debuter();
    Renommer(3, u"Trois");
    EXPECT_EQ(Table(3)->InfosTransaction()->FInstantane->FNbTransactionsEnAttente, 1) << "the outer level, pending";
    // An inner level rolled back alone undoes only its own change.
    const TRef<ITransactionBase> T3 = Debuter();
    Renommer(5, u"Cinq");
    T3->Annuler();
    T2->Valider();
    EXPECT_EQ(Contenus(), (std::vector<std::string>{"Zero/0", "V1/1", "V2/2", "Trois/3", "V4/4", "V5/5"}));
    if (LValider) {
      T1->Valider();
      EXPECT_EQ(Contenus(), (std::vector<std::string>{"Zero/0", "V1/1", "V2/2", "Trois/3", "V4/4", "V5/5"}));
      EXPECT_EQ(FJournaux[3].back(), "h.ValiderTransaction");
    } else {
      T1->Annuler();
      EXPECT_EQ(Contenus(), cContenusInitiaux);
      EXPECT_EQ(FJournaux[3].back(), "h.AnnulerTransaction");
    }
    SansNiveau();
    EXPECT_FALSE(FGestionnaire->GetTransactionCourante());
    FBase->ViderBase();
    for (Integer I = 0; I < TBaseVilles::cNombre; ++I) Table(I)->Creer(Ville(u"V" + IntToStr(I), I));
  }
}

// The tables a level holds end with it in the base's order, whatever the order they were
// changed in: an inner level's real levels, committed or rolled back, then the outer level's.
TEST_F(TablesALaDemande, LesTablesDUnNiveauFinissentDansLOrdreDeLaBase) {
  std::vector<std::string> LOrdre;
  for (Integer I = 0; I < TBaseVilles::cNombre; ++I)
    Table(I)->AjouterHook(new THookTrace(Table(I), LOrdre, "t" + std::to_string(I)));
  // The ends told to the shared hooks since the last call, "t<table> V" or "t<table> A".
  const auto Fins = [&] {
    std::vector<std::string> R;
    for (const std::string& L : LOrdre) {
      const size_t P = L.find('.');
      if (L.compare(P + 1, std::string::npos, "ValiderTransaction") == 0) R.push_back(L.substr(0, P) + " V");
      if (L.compare(P + 1, std::string::npos, "AnnulerTransaction") == 0) R.push_back(L.substr(0, P) + " A");
    }
    LOrdre.clear();
    return R;
  };
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider);
    const std::string F = LValider ? " V" : " A";
    const TRef<ITransactionBase> T1 = Debuter();
    for (Integer I : {3, 5, 0, 4, 1, 2}) Renommer(I, u"Un" + IntToStr(I));
    const TRef<ITransactionBase> T2 = Debuter();
    for (Integer I : {4, 1, 5, 0, 3}) Renommer(I, u"Deux" + IntToStr(I));
    Fins();
    LValider ? T2->Valider() : T2->Annuler();
    EXPECT_EQ(Fins(), (std::vector<std::string>{"t0" + F, "t1" + F, "t3" + F, "t4" + F, "t5" + F}));
    LValider ? T1->Valider() : T1->Annuler();
    EXPECT_EQ(Fins(), (std::vector<std::string>{"t0" + F, "t1" + F, "t2" + F, "t3" + F, "t4" + F, "t5" + F}));
    if (LValider) {
      EXPECT_EQ(Contenus(), (std::vector<std::string>{"Deux0/0", "Deux1/1", "Un2/2", "Deux3/3", "Deux4/4", "Deux5/5"}));
    } else {
      EXPECT_EQ(Contenus(), cContenusInitiaux);
    }
    SansNiveau();
  }
}

// A level ended and let go by its holders serves as a later new level: it starts as a new one
// (its depth, its parent, no simulation, no participant, no table) and its changes are undone
// or kept as a new level's; a level still held is never taken, and stays ended.
TEST_F(TablesALaDemande, UnNiveauLacheSertCommeUnNouveau) {
  std::vector<std::string> Journal;
  ITransactionBase* Premier;
  {
    const TRef<ITransactionBase> T = FBase->DebuterTransaction(cModeTransactionSimulation);
    Premier = T.get();
    Renommer(2, u"Deux");
    T->Annuler();
  }
  EXPECT_EQ(Contenus(), cContenusInitiaux);
  {
    const TRef<ITransactionBase> T = Debuter();
    ASSERT_EQ(T.get(), Premier) << "the level let go is taken again";
    EXPECT_EQ(T->Niveau(), 0);
    EXPECT_FALSE(T->GetParent());
    EXPECT_FALSE(T->EstSimulation());
    EXPECT_FALSE(FGestionnaire->EstEnSimulation());
    EXPECT_EQ(T->GetInfosSupplementaires(u"A"), nullptr);
    EXPECT_EQ(FGestionnaire->GetTransactionCourante().get(), T.get());
    // A level holding a participant is not kept: the participant ends with it.
    Participer(T.get(), u"A", Journal);
    Renommer(1, u"Un");
    // Inner levels let go one after the other, each taken again above the same parent.
    ITransactionBase* Interieur = nullptr;
    for (const char16_t* LNom : {u"Trois", u"Troisieme"}) {
      const TRef<ITransactionBase> I = Debuter();
      if (Interieur) {
        EXPECT_EQ(I.get(), Interieur);
      }
      Interieur = I.get();
      EXPECT_EQ(I->Niveau(), 1);
      EXPECT_EQ(I->GetParent().get(), T.get());
      Renommer(3, LNom);
      I->Valider();
      EXPECT_EQ(FGestionnaire->GetTransactionCourante().get(), T.get());
    }
    T->Annuler();
  }
  EXPECT_EQ(Contenus(), cContenusInitiaux);
  SansNiveau();
  EXPECT_EQ(Journal, (std::vector<std::string>{"Rollback A"})) << "the participant left with its level";

  const TRef<ITransactionBase> Tenu = Debuter();
  Renommer(0, u"Zero");
  Tenu->Valider();
  const TRef<ITransactionBase> Autre = Debuter();
  EXPECT_NE(Autre.get(), Tenu.get()) << "a level still held is not taken";
  EXPECT_EQ(Autre->Niveau(), 0);
  Renommer(5, u"Cinq");
  Autre->Valider();
  EXPECT_THROW(Tenu->Annuler(), Exception) << "a level ends once";
  EXPECT_EQ(Contenus(), (std::vector<std::string>{"Zero/0", "V1/1", "V2/2", "V3/3", "V4/4", "Cinq/5"}));
  EXPECT_FALSE(FGestionnaire->GetTransactionCourante());
  SansNiveau();
}

// The references a level counts are its holders': a level let go is counted once, by its
// manager, and no longer counts its parent; taken again it counts its parent once more. Round
// after round, committed or rolled back, each count stays what its holders make it.
TEST_F(TablesALaDemande, UnNiveauGardeNEstCompteQueParSesDetenteurs) {
  const auto Compte = [](const ITransactionBase* ANiveau) {
    return dynamic_cast<const TObjetInterfacable&>(*ANiveau).CompteReferences();
  };
  const TRef<ITransactionBase> T = Debuter();
  EXPECT_EQ(Compte(T.get()), 2) << "here and the manager's slot";
  const ITransactionBase* Garde = nullptr;
  for (int Tour = 0; Tour < 3; ++Tour)
    for (const bool Valider : {true, false}) {
      {
        const TRef<ITransactionBase> I = Debuter();
        if (Garde) {
          EXPECT_EQ(I.get(), Garde) << "the level let go is taken again";
        }
        Garde = I.get();
        EXPECT_EQ(Compte(Garde), 2) << "here and the slot";
        EXPECT_EQ(Compte(T.get()), 2) << "here and its inner level";
        Renommer(1, Valider ? u"Un" : u"Annule");
        Valider ? I->Valider() : I->Annuler();
        EXPECT_EQ(Compte(Garde), 1) << "here alone";
        EXPECT_EQ(Compte(T.get()), 3) << "here, the slot and its inner level";
      }
      EXPECT_EQ(Compte(Garde), 1) << "the manager alone";
      EXPECT_EQ(Compte(T.get()), 2) << "the level let go no longer counts its parent";
    }
  T->Valider();
  EXPECT_EQ(Compte(T.get()), 1) << "here alone";
  EXPECT_EQ(Compte(Garde), 1) << "the manager alone";
  EXPECT_EQ(Contenus()[1], "Un/1");
  SansNiveau();
}

// While a base loads, a creation inside a level is not gathered with the load's entries: rolled
// back, it leaves no key in the index.
TEST_F(TablesALaDemande, UneCreationAnnuleePendantLeChargementNeLaissePasSaCle) {
  const TypeVilleTest LLue = Ville(u"Lue", 7), LAnnulee = Ville(u"Annulee", 8);
  Table(2)->DebuterChargement();
  Table(2)->CreerEnMemoire(&LLue);
  const TRef<ITransactionBase> T = Debuter();
  Table(2)->CreerEnMemoire(&LAnnulee);
  T->Annuler();
  Table(2)->TerminerChargement();
  EXPECT_EQ(Table(2)->NumeroDeChamp(Table(2)->FIndexNom, &TypeVilleTest::Nom, String(u"Annulee")), 0u);
  EXPECT_EQ(Table(2)->NumeroDeChamp(Table(2)->FIndexNom, &TypeVilleTest::Nom, String(u"Lue")), 2u);
  EXPECT_NE(Table(2)->Creer(Ville(u"Annulee", 9)), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
