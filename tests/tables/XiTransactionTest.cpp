/*
 * Exercises nested transaction levels on a table: opening, committing, rolling back, and what they
 * do to the hooks and number sets attached to it. DebuterTransaction merely adds to a count of
 * waiting levels; the first change turns them into one real level with its own saved state. Levels
 * are closed innermost first. The fixture supplies four articles and a tracing hook, and
 * VerifierAucuneTrace confirms after the last close that no level or backup is left behind.
 * Further on, special hooks count their backups or observe the table's destruction, and a random
 * run compares the table with a plain model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "tables/Xi.h"
#include "tests/tables/AideTables.h"

namespace qv {
namespace {

using test::THookTrace;
using test::TXiVilles;
using test::TypeVilleTest;
using test::Ville;

class XiTransaction : public ::testing::Test {
 protected:
  // The four articles get numbers 1 to 4 outside any level. The journal is emptied last, so tests
  // see just the events they cause themselves.
  void SetUp() override {
    FHook = new THookTrace(&FXi, FJournal, "H");
    FXi.AjouterHook(FHook);
    for (const char16_t* N : {u"Lyon", u"Nantes", u"Lille", u"Brest"}) FXi.Creer(Ville(N));
    FJournal.clear();
  }
  // Articles: allocated = live + kept for a rollback; backups: held by open levels.
  void VerifierAucuneTrace() {
    // Meant for use once every level has ended: with one still waiting, the count checked next
    // would be 1, not 0.
    EXPECT_EQ(FXi.InfosTransaction(), nullptr);
    EXPECT_EQ(FXi.NbTransactionsEnAttente(), 0);
    // An article deleted in a level stays allocated until that level's fate is known, so a surplus
    // over NombreArticles means a close did not release it.
    EXPECT_EQ(FXi.AllocateurArticles().NbElemsAlloues(), static_cast<Integer>(FXi.NombreArticles()));
    EXPECT_EQ(FXi.AllocateurBackups().NbElemsAlloues(), 0);
    EXPECT_EQ(FXi.ListeArticles().NiveauTransaction(), 0);
    EXPECT_EQ(FXi.NumerosLibres().NiveauTransaction(), 0);
  }
  // Iterating over the table yields article numbers, hence the Lire for each. Comparing the whole
  // list checks content, order and number of articles together.
  std::vector<String> Noms() {
    std::vector<String> L;
    for (Cardinal N : FXi) L.push_back(FXi.Lire(N).Nom);
    return L;
  }

  // Declared before FXi and so destroyed after it: the hook, freed with the table, was handed this
  // journal and must not outlive it.
  std::vector<std::string> FJournal;
  TXiVilles FXi;
  THookTrace* FHook;
};

// Reading, or naming an absent article, must leave both levels waiting. Closing them then just
// lowers the count from 2 to 0, and the hook hears nothing.
TEST_F(XiTransaction, SansChangementAucunNiveauReel) {
  auto T1 = FXi.DebuterTransaction();
  auto T2 = FXi.DebuterTransaction();
  EXPECT_EQ(T1.FXi, &FXi);
  EXPECT_EQ(FXi.NbTransactionsEnAttente(), 2);
  FXi.ListeNumeros();
  FXi.Lire(2);
  FXi.Modifier(9, Ville(u"absent"));  // an absent article changes nothing
  FXi.Supprimer(9);
  EXPECT_EQ(FXi.InfosTransaction(), nullptr);
  T2.Valider();
  T1.Valider();
  // The message is evaluated on failure alone, so front() is not reached when the journal is
  // empty.
  EXPECT_TRUE(FJournal.empty()) << FJournal.front();
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, LePremierChangementOuvreLeNiveau) {
  auto T1 = FXi.DebuterTransaction();
  auto T2 = FXi.DebuterTransaction();
  FXi.Modifier(1, Ville(u"Lyon 2"));
  ASSERT_NE(FXi.InfosTransaction(), nullptr);
  EXPECT_EQ(FXi.InfosTransaction()->FTampon, 4);
  // Of the two waiting levels, one became real and the snapshot remembers the other. That is how
  // the table knows, when the real level is closed, that an outer one still needs it.
  EXPECT_EQ(FXi.InfosTransaction()->FInstantane->FNbTransactionsEnAttente, 1);
  EXPECT_EQ(FXi.NbTransactionsEnAttente(), 0);
  // Asked first, then the level opens, before the change.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"H.AvantModification 1 Lyon>Lyon 2", "H.InitTransaction",
                                                "H.ApresModification 1"}));
  T2.Valider();  // the real level now stands for the outer one
  ASSERT_NE(FXi.InfosTransaction(), nullptr);
  // Closing the inner level tells the hook nothing, as the same real level carries on for T1. The
  // commit event comes with the outermost close.
  EXPECT_EQ(FJournal.back(), "H.ApresModification 1");
  T1.Valider();
  EXPECT_EQ(FJournal.back(), "H.ValiderTransaction");
  EXPECT_EQ(FXi.Lire(1).Nom, u"Lyon 2");
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, UnHookAjouteDansUnNiveauNeRejointQueLesNiveauxSuivants) {
  // Added inside a real level, the hook counts it as joined and is told of none of it; once that
  // level has ended, the next levels take it in at their opening, nested ones too.
  auto T1 = FXi.DebuterTransaction();
  FXi.Modifier(1, Ville(u"Lyon 2"));
  FXi.AjouterHook(new THookTrace(&FXi, FJournal, "H2"));
  FXi.Modifier(2, Ville(u"Nantes 2"));
  T1.Valider();
  // The first pass commits and the second rolls back, so H2 is shown to join new levels after
  // either ending. Each pass opens two real levels, hence two InitTransaction per hook.
  for (int I = 0; I < 2; ++I) {
    FJournal.clear();
    auto T2 = FXi.DebuterTransaction();
    FXi.Modifier(1, Ville(u"Lyon 3"));
    auto T3 = FXi.DebuterTransaction();
    FXi.Modifier(2, Ville(u"Nantes 3"));
    T3.Valider();
    if (I == 0) T2.Valider(); else T2.Annuler();
    EXPECT_EQ(std::count(FJournal.begin(), FJournal.end(), "H2.InitTransaction"), 2) << I;
    EXPECT_EQ(std::count(FJournal.begin(), FJournal.end(), "H.InitTransaction"), 2) << I;
  }
  // "Nantes 3" comes from the committed first pass; the second pass wrote the same name and was
  // undone back to it.
  EXPECT_EQ(FXi.Lire(2).Nom, u"Nantes 3");
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, CreationValideeDedansAnnuleeDehors) {
  auto TExt = FXi.DebuterTransaction();
  auto TInt = FXi.DebuterTransaction();
  EXPECT_EQ(FXi.Creer(Ville(u"Paris")), 5u);
  // Both levels were waiting when the article was created, so they share one real level. This
  // commit passes it to TExt, whose rollback must still undo the creation.
  TInt.Valider();
  EXPECT_EQ(FXi.NombreArticles(), 5u);
  TExt.Annuler();
  EXPECT_FALSE(FXi.ArticleExiste(5));
  EXPECT_EQ(FXi.NombreArticles(), 4u);
  EXPECT_EQ(FXi.ListeNumeros(), (TCardinalDynArray{1, 2, 3, 4}));
  VerifierAucuneTrace();
  // Getting 5 again shows that the rollback gave the number back too, not just the article.
  EXPECT_EQ(FXi.Creer(Ville(u"Paris")), 5u);
}

TEST_F(XiTransaction, CreationAnnuleeDedansValideeDehors) {
  auto TExt = FXi.DebuterTransaction();
  auto TInt = FXi.DebuterTransaction();
  FXi.Creer(Ville(u"Paris"));
  TInt.Annuler();
  EXPECT_FALSE(FXi.ArticleExiste(5));
  EXPECT_EQ(FXi.NombreArticles(), 4u);
  // Unlike a commit, an inner rollback closes the shared real level, since nothing changed remains
  // for the outer one. The count saved in the snapshot is put back, so TExt waits again as if
  // untouched.
  EXPECT_EQ(FXi.InfosTransaction(), nullptr);
  EXPECT_EQ(FXi.NbTransactionsEnAttente(), 1);  // the outer level, still pending
  TExt.Valider();
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, DeuxModificationsUneSauvegarde) {
  auto T = FXi.DebuterTransaction();
  FXi.Modifier(2, Ville(u"Nantes 2", 2));
  FXi.Modifier(2, Ville(u"Nantes 3", 3));
  // The first modification saves the article and marks it as handled by this level. The second
  // finds the mark and saves nothing more, so the backup still holds the content from before the
  // level, not "Nantes 2".
  EXPECT_EQ(FXi.AllocateurBackups().NbElemsAlloues(), 1);
  EXPECT_EQ(FXi.InfosTransaction()->FSauvegardes.size(), 1u);
  EXPECT_EQ(FXi.GetArticle(2, gaNil)->FTampon, 4 + 2);
  T.Annuler();
  EXPECT_EQ(FXi.Lire(2), Ville(u"Nantes"));
  EXPECT_EQ(FXi.GetArticle(2, gaNil)->FTampon, 0);
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, CreerPuisSupprimerDansUnNiveauNeLaissePasDeTrace) {
  for (bool LValider : {true, false}) {
    SCOPED_TRACE(LValider ? "commit" : "rollback");
    auto T = FXi.DebuterTransaction();
    ASSERT_TRUE(FXi.Supprimer(2));
    const Cardinal N = FXi.Creer(Ville(u"éphémère"));
    // The number freed by the deletion is reused at once, so a new article sits at 2 while the
    // original is held aside for a rollback. With 2 taken again, the next creation gets 5.
    EXPECT_EQ(N, 2u);
    const Cardinal N2 = FXi.Creer(Ville(u"éphémère 2"));
    EXPECT_EQ(N2, 5u);
    ASSERT_TRUE(FXi.Supprimer(N2));
    ASSERT_TRUE(FXi.Supprimer(N));
    // Created and deleted in the level: gone at once, not kept for a rollback.
    EXPECT_TRUE(FXi.InfosTransaction()->FCrees.empty());
    EXPECT_EQ(FXi.InfosTransaction()->FLiberes.size(), 1u);  // the original article 2
    LValider ? T.Valider() : T.Annuler();
    VerifierAucuneTrace();
    if (!LValider) {
      EXPECT_EQ(Noms(), (std::vector<String>{u"Lyon", u"Nantes", u"Lille", u"Brest"}));
    } else {
      EXPECT_EQ(Noms(), (std::vector<String>{u"Lyon", u"Lille", u"Brest"}));
      EXPECT_EQ(FXi.NumerosLibres().Items(), std::vector<Cardinal>{2});
      // Fills the gap left by the commit, so the rollback pass starts from the same four articles.
      FXi.Creer(Ville(u"Nantes"));
    }
  }
}

TEST_F(XiTransaction, SuppressionAnnuleeRendLeMemeArticle) {
  // Addresses are kept to prove that a rollback puts back the very same article objects, not
  // copies; code holding such a pointer across a rollback depends on it.
  const auto* LArticle = FXi.GetArticle(4, gaNil);
  const auto* LAutre = FXi.GetArticle(2, gaNil);
  auto T = FXi.DebuterTransaction();
  FXi.Modifier(4, Ville(u"Brest modifiée"));
  ASSERT_TRUE(FXi.Supprimer(4));
  ASSERT_TRUE(FXi.Supprimer(2));
  // Number 4 is not listed although it was deleted: with 3 as the highest article left, 4 lies
  // past the end, and just the gaps below the highest count as free.
  EXPECT_EQ(FXi.NumerosLibres().Items(), std::vector<Cardinal>{2});
  T.Annuler();
  EXPECT_EQ(FXi.GetArticle(4, gaNil), LArticle);
  EXPECT_EQ(FXi.GetArticle(2, gaNil), LAutre);
  EXPECT_EQ(LArticle->FNumero, 4u);
  // The article was modified before being deleted, so the rollback has to undo both steps to get
  // back to "Brest".
  EXPECT_EQ(LArticle->FContenu.Nom, u"Brest");
  EXPECT_EQ(FXi.NumerosLibres().Count(), 0);
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, ViderAnnuleToutRevient) {
  // Done before any level opens, so the rollback must bring back the gap at 2 and not Nantes.
  FXi.Supprimer(2);
  auto* LEnsemble = new TEnsembleNumerosArticles(&FXi);
  LEnsemble->Add(3);
  LEnsemble->Add(4);
  const auto* LArticle = FXi.GetArticle(3, gaNil);
  auto T = FXi.DebuterTransaction();
  FXi.Creer(Ville(u"dans le niveau"));  // takes number 2
  FXi.Vider();
  EXPECT_EQ(FXi.NombreArticles(), 0u);
  EXPECT_EQ(LEnsemble->Count(), 0);
  // Emptying also resets the numbering: the next article gets 1, not a number after the former
  // ones.
  EXPECT_EQ(FXi.Creer(Ville(u"après")), 1u);
  T.Annuler();
  EXPECT_EQ(Noms(), (std::vector<String>{u"Lyon", u"Lille", u"Brest"}));
  EXPECT_EQ(FXi.NumerosLibres().Items(), std::vector<Cardinal>{2});
  EXPECT_TRUE(LEnsemble->IsEqual({3, 4}));
  EXPECT_EQ(FXi.GetArticle(3, gaNil), LArticle);
  VerifierAucuneTrace();
}

// The first real level bears the mark 4 and the second 8. An article holds its level's mark plus 1
// if created there, plus 2 if modified there: 4 + 1 = 5, 8 + 1 = 9, 8 + 2 = 10.
TEST_F(XiTransaction, TamponsDesArticles) {
  EXPECT_EQ(FXi.GetArticle(1, gaNil)->FTampon, 0);  // created outside any level
  auto TExt = FXi.DebuterTransaction();
  const Cardinal N = FXi.Creer(Ville(u"ext"));
  EXPECT_EQ(FXi.GetArticle(N, gaNil)->FTampon, 5);
  auto TInt = FXi.DebuterTransaction();
  const Cardinal N2 = FXi.Creer(Ville(u"int"));
  EXPECT_EQ(FXi.InfosTransaction()->FTampon, 8);
  EXPECT_EQ(FXi.GetArticle(N2, gaNil)->FTampon, 9);
  FXi.Modifier(1, Ville(u"Lyon 2"));
  FXi.Modifier(N, Ville(u"ext 2"));
  EXPECT_EQ(FXi.GetArticle(1, gaNil)->FTampon, 10);
  // Created by the outer level but modified in the inner one, so it counts as modified here and
  // has a backup, needed if the inner level alone is rolled back.
  EXPECT_EQ(FXi.GetArticle(N, gaNil)->FTampon, 10);
  TInt.Valider();
  // Handed to the outer level: created ones as its creations, backups of articles it had not
  // handled as its backups.
  EXPECT_EQ(FXi.GetArticle(N2, gaNil)->FTampon, 5);
  // Back to 4 + 1: undoing the outer level would remove this article altogether, so its inner
  // backup serves no more. The one backup left below is that of article 1, which existed before
  // both levels.
  EXPECT_EQ(FXi.GetArticle(N, gaNil)->FTampon, 5);
  EXPECT_EQ(FXi.GetArticle(1, gaNil)->FTampon, 6);
  EXPECT_EQ(FXi.AllocateurBackups().NbElemsAlloues(), 1);
  TExt.Valider();
  // After the last commit, an article born in a level ends at -2, whereas one that was modified
  // returns to the 0 it had before.
  EXPECT_EQ(FXi.GetArticle(N2, gaNil)->FTampon, -2);
  EXPECT_EQ(FXi.GetArticle(1, gaNil)->FTampon, 0);
  VerifierAucuneTrace();
}

TEST_F(XiTransaction, FermerSansNiveauOuvertLeve) {
  // With neither a real nor a waiting level, both calls must throw and leave the table as it was.
  EXPECT_THROW(FXi.Valider(), Exception);
  EXPECT_THROW(FXi.Annuler(), Exception);
  VerifierAucuneTrace();
}

// A hook whose backup object per level counts its destructions.
class TBackupCompte : public TObjIntf {
 public:
  explicit TBackupCompte(int& ALiberes) : FLiberes(ALiberes) {}
  ~TBackupCompte() override { ++FLiberes; }
  // Refers to the hook's own counter, so the hook has to outlive its backups.
  int& FLiberes;
};

// Hands over a fresh counted backup at each level's opening and notes which one comes back at its
// end. The noted pointers serve for comparing addresses and must not be dereferenced, as the
// backups are freed afterwards.
class THookAvecBackup : public THookXi {
 public:
  using THookXi::THookXi;
  std::unique_ptr<TObjIntf> InitTransaction() override { return std::make_unique<TBackupCompte>(FLiberes); }
  void AnnulerTransaction(TObjIntf* B) override { FRecus.push_back(B); }
  void ValiderTransaction(TObjIntf* B) override { FRecus.push_back(B); }
  int FLiberes = 0;
  std::vector<TObjIntf*> FRecus;
};

TEST_F(XiTransaction, BackupsDesHooksRendusPuisLiberes) {
  auto* LHook = new THookAvecBackup(&FXi);
  FXi.AjouterHook(LHook);
  auto T1 = FXi.DebuterTransaction();
  FXi.Creer(Ville(u"a"));
  auto T2 = FXi.DebuterTransaction();
  FXi.Creer(Ville(u"b"));
  // LHook was added last, so its backup is the last pair of the level. The address is taken before
  // the close, which frees the object.
  const TObjIntf* LBackupInterieur = FXi.InfosTransaction()->FBackupsHooks.back().second.get();
  T2.Valider();
  ASSERT_EQ(LHook->FRecus.size(), 1u);
  EXPECT_EQ(LHook->FRecus[0], LBackupInterieur);
  // The inner commit frees its own backup and leaves the outer level's alive until T1 ends.
  EXPECT_EQ(LHook->FLiberes, 1);
  T1.Annuler();
  EXPECT_EQ(LHook->FRecus.size(), 2u);
  EXPECT_EQ(LHook->FLiberes, 2);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"H.AvantCreation 5 a", "H.InitTransaction", "H.ApresCreation 5",
                                                "H.AvantCreation 6 b", "H.InitTransaction", "H.ApresCreation 6",
                                                "H.ValiderTransaction", "H.AnnulerTransaction"}));
}

// A hook removed while levels are open has its backups freed at once and hears nothing of their
// ends; the hook that stays is told of each and its backups are freed with them.
TEST_F(XiTransaction, BackupsDUnHookRetireLibresAussitot) {
  auto* LRetire = new THookAvecBackup(&FXi);
  auto* LGarde = new THookAvecBackup(&FXi);
  FXi.AjouterHook(LRetire);
  FXi.AjouterHook(LGarde);
  auto T1 = FXi.DebuterTransaction();
  FXi.Creer(Ville(u"a"));
  auto T2 = FXi.DebuterTransaction();
  FXi.Creer(Ville(u"b"));
  EXPECT_EQ(LRetire->FLiberes, 0);
  FXi.RetirerHook(LRetire);
  EXPECT_EQ(LRetire->FLiberes, 2) << "one backup a level";
  EXPECT_EQ(LGarde->FLiberes, 0);
  T2.Valider();
  EXPECT_EQ(LGarde->FLiberes, 1);
  T1.Annuler();
  EXPECT_TRUE(LRetire->FRecus.empty());
  EXPECT_EQ(LGarde->FRecus.size(), 2u);
  EXPECT_EQ(LGarde->FLiberes, 2);
  EXPECT_EQ(LRetire->FLiberes, 2);
  // RetirerHook gives the hook back to the caller: the table no longer frees it, and its counters
  // could still be read above.
  delete LRetire;
}

TEST_F(XiTransaction, AjoutDansLEnsembleAvantToutChangementAnnule) {
  auto* LEnsemble = new TEnsembleNumerosArticles(&FXi);
  LEnsemble->Add(1);
  auto T = FXi.DebuterTransaction();
  LEnsemble->Add(3);  // the table itself has not changed in the level
  // A change to an attached number set opens the waiting level just as a change to the table does;
  // otherwise the rollback would have nothing to restore the set from.
  EXPECT_NE(FXi.InfosTransaction(), nullptr);
  T.Annuler();
  EXPECT_TRUE(LEnsemble->IsEqual({1}));
  VerifierAucuneTrace();
}

// A hook freed first by its table's destruction: it notes what the table and the number set
// hold once the open levels were rolled back.
class TTemoinDestruction : public THookXi {
 public:
  // Lives outside the hook, because the results are read after the hook has been destroyed.
  struct TEtat {
    bool FVu = false;
    bool FSansNiveau = false;
    Cardinal FNombre = 0;
    String FNom4;
    bool FArticle3 = false;
    std::vector<Cardinal> FEnsemble;
  };
  TTemoinDestruction(TXiVilles* AXi, TEnsembleNumerosArticles* AEnsemble, TEtat& AEtat)
      : THookXi(AXi), FVilles(AXi), FEnsemble(AEnsemble), FEtat(AEtat) {}
  // Reads the table and the set while the table is being destroyed, so both must still be usable
  // here. That is why the hook must be added after the set is created.
  ~TTemoinDestruction() override {
    FEtat.FVu = true;
    FEtat.FSansNiveau = FVilles->InfosTransaction() == nullptr && FVilles->NbTransactionsEnAttente() == 0;
    FEtat.FNombre = FVilles->NombreArticles();
    FEtat.FArticle3 = FVilles->ArticleExiste(3);
    if (FVilles->ArticleExiste(4)) FEtat.FNom4 = FVilles->Lire(4).Nom;
    for (Integer I = 0; I < FEnsemble->Count(); ++I) FEtat.FEnsemble.push_back((*FEnsemble)[I]);
  }
  // This hook has nothing to save; a null backup is a valid answer.
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}

 private:
  TXiVilles* FVilles;
  TEnsembleNumerosArticles* FEnsemble;
  TEtat& FEtat;
};

TEST_F(XiTransaction, DestructionAnnuleLesNiveauxOuverts) {
  // Longer than a string object stores inline, so an article that was not freed would also leak
  // its text.
  const String Nom = u"article avec un nom assez long pour le tas";
  auto* LXi = new TXiVilles;
  for (int I = 0; I < 50; ++I) LXi->Creer(Ville(Nom));
  auto* LEnsemble = new TEnsembleNumerosArticles(LXi);  // freed with the table
  LEnsemble->Add(3);
  TTemoinDestruction::TEtat Etat;
  LXi->AjouterHook(new TTemoinDestruction(LXi, LEnsemble, Etat));  // the last hook: freed first
  LXi->DebuterTransaction();
  LXi->Supprimer(3);
  LXi->Modifier(4, Ville(u"modifié dans le niveau, nom assez long pour le tas"));
  LXi->DebuterTransaction();
  LXi->Creer(Ville(u"créé dans le niveau intérieur, nom assez long"));
  LXi->Vider();
  // The first two levels were made real by changes, while this one sees none and is still waiting
  // when the table is deleted. The destruction thus meets both kinds.
  LXi->DebuterTransaction();
  delete LXi;  // the sanitizer build checks that nothing leaks
  ASSERT_TRUE(Etat.FVu);
  EXPECT_TRUE(Etat.FSansNiveau);
  // The count went from 50 to 49 with the deletion, to 50 with the creation and to 0 with the
  // emptying; undoing these in reverse gives 50 again.
  EXPECT_EQ(Etat.FNombre, 50u) << "the emptying and the creation are undone";
  EXPECT_TRUE(Etat.FArticle3) << "the deletion is undone";
  EXPECT_EQ(Etat.FNom4, Nom) << "the modification is undone";
  EXPECT_EQ(Etat.FEnsemble, std::vector<Cardinal>{3}) << "the set follows the table";
}

TEST_F(XiTransaction, AnnulationApresBeaucoupDeChangements) {
  auto T = FXi.DebuterTransaction();
  // Creates numbers 5 to 5004. The steps below overlap on purpose of coverage: 13 is modified at
  // both levels, 16 is modified then deleted, and 23 is already deleted when the second level
  // tries to modify it.
  for (int I = 0; I < 5000; ++I) FXi.Creer(Ville(u"créé dans le niveau, un nom assez long pour le tas", I));
  for (Cardinal N = 1; N <= 5004; N += 3) FXi.Modifier(N, Ville(u"modifié dans le niveau, un nom assez long", 1));
  for (Cardinal N = 2; N <= 5004; N += 7) FXi.Supprimer(N);
  auto T2 = FXi.DebuterTransaction();
  for (Cardinal N = 3; N <= 5004; N += 5) FXi.Modifier(N, Ville(u"modifié au deuxième niveau, nom long", 2));
  T2.Valider();
  T.Annuler();
  // The four originals were all touched: 1 and 4 modified, 2 deleted, 3 modified in the inner
  // level, whose commit must not shield it from the outer rollback.
  EXPECT_EQ(Noms(), (std::vector<String>{u"Lyon", u"Nantes", u"Lille", u"Brest"}));
  VerifierAucuneTrace();
}

// Random creations, modifications, deletions and emptyings inside up to three nested levels,
// committed or rolled back, against a plain model of the table and of a number set beside it.
TEST(XiTransactionModele, TroisNiveauxContreUnModele) {
  for (unsigned LGraine : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(testing::Message() << "graine " << LGraine);
    std::mt19937 LAlea(LGraine);
    // The C++ standard fixes the output of mt19937, unlike that of its distributions, so the plain
    // remainder makes a seed replay the same steps on any platform.
    auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(N)); };

    struct TEtat {
      std::map<Cardinal, TypeVilleTest> FArticles;
      std::vector<Cardinal> FEnsemble;
    };
    TXiVilles LXi;
    auto* LEnsemble = new TEnsembleNumerosArticles(&LXi);
    TEtat LModele;
    // Holds the model as it stood when each open level began. It grows and shrinks together with
    // LNiveaux, so the last entries of both belong to the same level.
    std::vector<TEtat> LPile;
    std::vector<TypeTransactionXi> LNiveaux;

    auto Verifier = [&](int AEtape) {
      SCOPED_TRACE(testing::Message() << "étape " << AEtape);
      ASSERT_EQ(LXi.NombreArticles(), LModele.FArticles.size());
      const Cardinal LMax = LModele.FArticles.empty() ? 0 : LModele.FArticles.rbegin()->first;
      std::vector<Cardinal> LTrous;
      // Goes two past the highest number to check that nothing exists there. With articles 1, 3
      // and 6, the gaps gathered are 2, 4 and 5, while 7 and 8 must be absent but not listed as
      // free.
      for (Cardinal N = 1; N <= LMax + 2; ++N) {
        const auto I = LModele.FArticles.find(N);
        ASSERT_EQ(LXi.ArticleExiste(N), I != LModele.FArticles.end()) << N;
        if (I != LModele.FArticles.end())
          ASSERT_EQ(LXi.Lire(N), I->second) << N;
        else if (N < LMax)
          LTrous.push_back(N);
      }
      ASSERT_EQ(LXi.NumerosLibres().Items(), LTrous);
      ASSERT_EQ(LEnsemble->Items(), LModele.FEnsemble);
    };

    for (int LEtape = 0; LEtape < 1500; ++LEtape) {
      // Out of 100 draws: 30 create, 20 modify, 16 delete, 6 add to the set, 1 empties, 11 open a
      // level, 8 commit and 8 roll back.
      const int LChoix = Tirer(100);
      auto NumeroAuHasard = [&]() -> Cardinal {
        // On an empty table, 1 names an absent article, so modifying or deleting it must return
        // false.
        if (LModele.FArticles.empty()) return 1;
        auto I = LModele.FArticles.begin();
        std::advance(I, Tirer(static_cast<int>(LModele.FArticles.size())));
        return I->first;
      };
      if (LChoix < 30) {
        // A new article takes the lowest free number: with 1, 2 and 4 in use, 3 is expected.
        Cardinal LAttendu = 1;
        while (LModele.FArticles.count(LAttendu)) ++LAttendu;
        TypeVilleTest V = Ville(u"ville " + Utf8VersString(std::to_string(LEtape)) + u" au nom assez long", LEtape);
        ASSERT_EQ(LXi.Creer(V), LAttendu);
        LModele.FArticles[LAttendu] = V;
      } else if (LChoix < 50) {
        const Cardinal N = NumeroAuHasard();
        TypeVilleTest V = Ville(u"modifiée " + Utf8VersString(std::to_string(LEtape)), -LEtape);
        ASSERT_EQ(LXi.Modifier(N, V), LModele.FArticles.count(N) == 1);
        if (LModele.FArticles.count(N)) LModele.FArticles[N] = V;
      } else if (LChoix < 66) {
        // One draw in ten takes a number from 0 to 39 whether or not it exists, which also tries 0
        // and gaps.
        const Cardinal N = Tirer(10) == 0 ? static_cast<Cardinal>(Tirer(40)) : NumeroAuHasard();
        ASSERT_EQ(LXi.Supprimer(N), LModele.FArticles.erase(N) == 1);
        // Deleting an article also drops its number from the attached set, and the model has to
        // follow.
        std::erase(LModele.FEnsemble, N);
      } else if (LChoix < 72) {
        if (!LModele.FArticles.empty()) {
          const Cardinal N = NumeroAuHasard();
          // Add returns false for a number already in the set, so the model gains no duplicate.
          // Sorting matches the ascending order that Items is compared in.
          if (LEnsemble->Add(N)) {
            LModele.FEnsemble.push_back(N);
            std::sort(LModele.FEnsemble.begin(), LModele.FEnsemble.end());
          }
        }
      } else if (LChoix < 73) {
        LXi.Vider();
        LModele.FArticles.clear();
        LModele.FEnsemble.clear();
      } else if (LChoix < 84) {
        if (LNiveaux.size() < 3) {
          LNiveaux.push_back(LXi.DebuterTransaction());
          LPile.push_back(LModele);
        }
      } else if (!LNiveaux.empty()) {
        if (LChoix < 92) {
          LNiveaux.back().Valider();
        } else {
          LNiveaux.back().Annuler();
          // A commit keeps the current model and simply drops the saved one. A rollback returns to
          // the saved state, which also undoes inner levels committed since.
          LModele = LPile.back();
        }
        LNiveaux.pop_back();
        LPile.pop_back();
      }
      Verifier(LEtape);
      // A failed ASSERT inside the lambda leaves just the lambda, so the test has to stop here
      // itself.
      if (HasFatalFailure()) return;
      if (LNiveaux.empty()) {
        // Whenever no level is open, nothing may be kept for a rollback, whatever mix of commits
        // and rollbacks came before.
        ASSERT_EQ(LXi.AllocateurArticles().NbElemsAlloues(), static_cast<Integer>(LXi.NombreArticles()));
        ASSERT_EQ(LXi.AllocateurBackups().NbElemsAlloues(), 0);
        ASSERT_EQ(LXi.InfosTransaction(), nullptr);
        ASSERT_EQ(LXi.NbTransactionsEnAttente(), 0);
        ASSERT_EQ(LEnsemble->NiveauTransaction(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace qv
