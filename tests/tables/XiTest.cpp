/*
 * Tests a numbered record table through its public calls: number allocation, reads of absent
 * numbers, iteration, stable addresses, emptying, creation, hooks and scratch buffers. Each test
 * starts from a fresh table, often filled by Remplir, then checks both the return value and the
 * state left behind, such as free numbers, live count and allocated elements. Hook tests share a
 * fixture whose trace hooks append one line per notification to a journal, so the order of calls
 * is compared as text. Two global switches, the debug option and GEchec, outlive a single table
 * and are set back to false once used.
 */
#include "tables/Xi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/OptionsLibrairies.h"
#include "core/base/Unicode.h"
#include "tests/tables/AideTables.h"

namespace qv {
namespace {

using test::THookTrace;
using test::TXiVilles;
using test::TypeVilleTest;
using test::Ville;

// Gives "Ville 3" for 3. Remplir stores the same text, so a test can work out the expected name
// from the article number alone.
String Nom(Cardinal N) { return u"Ville " + Utf8VersString(std::to_string(N)); }

// Expects a table that gives out 1, 2, 3 and so on, meaning an empty one with no free number.
// ASSERT_EQ needs a void function and returns only from this helper, so the calling test carries
// on after a failure here.
void Remplir(TXiVilles& AXi, int ANombre) {
  for (int I = 1; I <= ANombre; ++I) ASSERT_EQ(AXi.Creer(Ville(Nom(static_cast<Cardinal>(I)), I)), static_cast<Cardinal>(I));
}

TEST(Xi, NumerosLibresReutilisesDuPlusPetit) {
  // Deleting the highest number shortens the numbering instead of leaving a free number, and free
  // numbers that then sit at the end go too. In the row {5, {2, 4, 5}}, deleting 2 and 4 frees
  // both, then deleting 5 brings the end back to 3. Only 2 stays free, and the creations get 2,
  // then 4 and 5 as new numbers.
  struct TCas {
    int FInitial;
    std::vector<Cardinal> FSuppressions;
    std::vector<Cardinal> FLibres;      // free numbers after the deletions
    std::vector<Cardinal> FCreations;   // numbers the next creations get
  };
  const TCas LCas[] = {
      {0, {}, {}, {1, 2, 3}},
      {5, {3}, {3}, {3, 6}},
      {5, {2, 3}, {2, 3}, {2, 3, 6}},
      {5, {5}, {}, {5, 6}},
      {5, {4, 5}, {}, {4, 5}},
      {5, {5, 4}, {}, {4, 5}},
      {5, {2, 4, 5}, {2}, {2, 4, 5}},
      {5, {1, 2, 3, 4, 5}, {}, {1}},
      {5, {5, 3, 1, 4, 2}, {}, {1}},
      {5, {3, 1, 5, 2, 4}, {}, {1}},
      {6, {1, 3, 6, 5}, {1, 3}, {1, 3, 5}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.FInitial << " articles, " << testing::PrintToString(C.FSuppressions));
    TXiVilles LXi;
    Remplir(LXi, C.FInitial);
    for (Cardinal N : C.FSuppressions) ASSERT_TRUE(LXi.Supprimer(N));
    EXPECT_EQ(LXi.NumerosLibres().Items(), C.FLibres);
    EXPECT_EQ(LXi.NombreArticles(), static_cast<Cardinal>(C.FInitial) - C.FSuppressions.size());
    std::vector<Cardinal> LCrees;
    // Every creation is collected before comparing, so a failure shows the whole sequence of
    // numbers and not just the first wrong one.
    for (size_t I = 0; I < C.FCreations.size(); ++I) LCrees.push_back(LXi.Creer(Ville(u"nouvelle")));
    EXPECT_EQ(LCrees, C.FCreations);
  }
}

TEST(Xi, CreerModifierSupprimerAvecDerniersResultats) {
  TXiVilles LXi;
  EXPECT_EQ(LXi.Creer(Ville(u"Lyon", 500000)), 1u);
  EXPECT_EQ(LXi.DernierResultat(), cResultatCree);
  EXPECT_EQ(LXi.Creer(Ville(u"Nantes", 300000)), 2u);

  EXPECT_TRUE(LXi.Modifier(1, Ville(u"Lyon 1er", 30000)));
  EXPECT_EQ(LXi.DernierResultat(), cResultatFait);
  EXPECT_EQ(LXi.Lire(1).Nom, u"Lyon 1er");
  EXPECT_EQ(LXi.Lire(1).Population, 30000);

  // Number 3 was never created and 0 is never an article number; both are turned down as absent,
  // without an exception.
  EXPECT_FALSE(LXi.Modifier(3, Ville(u"X")));
  EXPECT_EQ(LXi.DernierResultat(), cResultatModificationArticleInexistant);
  EXPECT_FALSE(LXi.Modifier(0, Ville(u"X")));
  // The plain number pins the value of the result code, which a comparison with the named constant
  // would not do.
  EXPECT_EQ(LXi.DernierResultat(), -4);

  EXPECT_TRUE(LXi.Supprimer(1));
  EXPECT_EQ(LXi.DernierResultat(), cResultatFait);
  EXPECT_FALSE(LXi.Supprimer(1));
  EXPECT_EQ(LXi.DernierResultat(), cResultatSuppressionArticleInexistant);
  // Reading the last result does not reset it, so it can be checked a second time, here by value.
  EXPECT_EQ(LXi.DernierResultat(), -3);
  // A deleted number counts as absent for a change as well. The other article keeps its number 2:
  // a deletion never renumbers.
  EXPECT_FALSE(LXi.Modifier(1, Ville(u"X")));
  EXPECT_EQ(LXi.NombreArticles(), 1u);
  EXPECT_EQ(LXi.Lire(2).Nom, u"Nantes");
  // The caller's record is copied: changing it afterwards changes nothing.
  TypeVilleTest LVille = Ville(u"Brest");
  const Cardinal N = LXi.Creer(LVille);
  LVille.Nom = u"autre";
  EXPECT_EQ(LXi.Lire(N).Nom, u"Brest");
}

TEST(Xi, LecturesDArticlesAbsents) {
  TXiVilles LXi;
  Remplir(LXi, 3);
  ASSERT_TRUE(LXi.Supprimer(2));

  // The mode decides what an absent number gives: null with gaNil, an exception with gaException,
  // and an empty article numbered 0 with the two gaVide modes. The last case returns a non-null
  // pointer, so a caller must look at FNumero, not at the pointer, to know that nothing was found.
  EXPECT_EQ(LXi.GetArticle(2, gaNil), nullptr);
  EXPECT_TRUE(TXiVilles::TArticleXi::EstNil(LXi.GetArticle(2, gaNil)));
  EXPECT_THROW(LXi.GetArticle(2, gaException), EExceptionArticleInexistant);
  EXPECT_THROW(LXi.GetArticle(0, gaException), EExceptionArticleInexistant);
  for (TypeModeGetArticle M : {gaVide, gaVideBis}) {
    const auto* A = LXi.GetArticle(9, M);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->FNumero, 0u);
    EXPECT_EQ(A->FContenu, TypeVilleTest{});
  }
  const auto* LTrois = LXi.GetArticle(3, gaNil);
  ASSERT_NE(LTrois, nullptr);
  EXPECT_EQ(LTrois->FNumero, 3u);
  EXPECT_EQ(LTrois->FContenu.Nom, Nom(3));

  // LireArticle of an absent number: the buffer zeroed, false.
  TypeVilleTest LBuffer = Ville(u"sale", 7);
  EXPECT_FALSE(LXi.LireArticle(2, &LBuffer));
  EXPECT_EQ(LBuffer, TypeVilleTest{});
  EXPECT_TRUE(LXi.LireArticle(3, &LBuffer));
  EXPECT_EQ(LBuffer.Nom, Nom(3));
  EXPECT_FALSE(LXi.LireSiExiste(4, LBuffer));
  // Of the three reads into a caller's buffer, this one reports an absent number by throwing; the
  // other two return false.
  EXPECT_THROW(LXi.Lire(2, LBuffer), EExceptionArticleInexistant);

  // The second argument lets the number 0 through and nothing else: with true, 0 passes, but the
  // deleted number 2 still throws.
  EXPECT_NO_THROW(LXi.VerifierArticle(0, true));
  EXPECT_NO_THROW(LXi.VerifierArticle(3, false));
  EXPECT_THROW(LXi.VerifierArticle(0, false), EExceptionArticleInexistant);
  EXPECT_THROW(LXi.VerifierArticle(2, true), EExceptionArticleInexistant);
  // The forms that take the table as an argument accept a null table and treat it as empty: number
  // 1 is absent and the count is 0.
  EXPECT_THROW(TXi_::VerifierArticle(nullptr, 1, true), EExceptionArticleInexistant);
  EXPECT_EQ(TXi_::NombreArticles(nullptr), 0u);
  EXPECT_EQ(TXi_::NombreArticles(&LXi), 2u);
}

TEST(Xi, MessageArticleInexistant) {
  TXiVilles LXi;
  try {
    LXi.VerifierArticle(4, false);
    FAIL();
  } catch (const EExceptionArticleInexistant& E) {
    EXPECT_EQ(E.Message(), u"Article inexistant");
    // The exception carries the table and the number asked for, so a handler can tell which read
    // failed without parsing the message.
    EXPECT_EQ(E.FXi, &LXi);
    EXPECT_EQ(E.FNumeroArticle, 4u);
  }
  // This option is global to the program. While it is on, the message is prefixed with the table
  // type and its record type; it is switched off below so that later tests see the short message.
  OptionsLibrairiesCourantes.debug = true;
  try {
    LXi.GetArticle(5, gaException);
    FAIL();
  } catch (const EExceptionArticleInexistant& E) {
    EXPECT_EQ(E.Message(), u"TXi<TypeVilleTest> Article inexistant");
  }
  OptionsLibrairiesCourantes.debug = false;
}

TEST(Xi, NumerosVivantsEnOrdre) {
  TXiVilles LXi;
  Remplir(LXi, 6);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(LXi.ListeNumeros(), (TCardinalDynArray{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(LXi.Supprimer(1));
  ASSERT_TRUE(LXi.Supprimer(4));
  ASSERT_TRUE(LXi.Supprimer(6));
  EXPECT_EQ(LXi.ListeNumeros(), (TCardinalDynArray{2, 3, 5}));
  std::vector<Cardinal> LParcours;
  // The iterator must step over holes at the start (1), in the middle (4) and at the end (6), and
  // give the same numbers as ListeNumeros.
  for (Cardinal N : LXi) LParcours.push_back(N);
  EXPECT_EQ(LParcours, (std::vector<Cardinal>{2, 3, 5}));
  // The filter keeps the order and the duplicates of its input and drops what is not alive: 4 was
  // deleted, 0 is no article and 9 was never created, which leaves 5, 2, 2.
  EXPECT_EQ(LXi.FiltrerNumerosExistants({5, 4, 0, 2, 9, 2}).GetTableau(), (std::vector<Cardinal>{5, 2, 2}));
  EXPECT_FALSE(LXi.ArticleExiste(6));
  EXPECT_FALSE(LXi.ArticleExiste(1));

  TXiVilles LVide;
  EXPECT_TRUE(LVide.ListeNumeros().empty());
  // Written with != because that is the comparison a range-based for uses; on an empty table the
  // loop must not run at all.
  EXPECT_TRUE(!(LVide.begin() != LVide.end()));
}

TEST(Xi, AdressesDesArticlesStables) {
  TXiVilles LXi;
  Remplir(LXi, 3);
  const auto* LPremier = LXi.GetArticle(1, gaNil);
  ASSERT_TRUE(LXi.Supprimer(2));
  // The first of these creations takes the free number 2, the others 4 to 1002. With 1 and 3 still
  // alive, that makes 1002 allocated elements. Growing this much must not move article 1, since
  // callers may hold pointers to it.
  for (int I = 0; I < 1000; ++I) LXi.Creer(Ville(u"x"));
  EXPECT_EQ(LXi.GetArticle(1, gaNil), LPremier);
  EXPECT_EQ(LXi.AllocateurArticles().NbElemsAlloues(), 1002);
  // The slot of the deleted article was reused.
  EXPECT_EQ(LXi.GetArticle(2, gaNil)->FContenu.Nom, u"x");
}

TEST(Xi, ViderRepartDeUn) {
  std::vector<std::string> LJournal;
  TXiVilles LXi;
  LXi.AjouterHook(new THookTrace(&LXi, LJournal, "H"));
  Remplir(LXi, 4);
  ASSERT_TRUE(LXi.Supprimer(2));
  // Drops the lines written by the creations and the deletion, so that only what Vider sends
  // remains.
  LJournal.clear();
  LXi.Vider();
  EXPECT_EQ(LJournal, std::vector<std::string>{"H.Vider"});  // no deletion notice
  EXPECT_EQ(LXi.NombreArticles(), 0u);
  // Number 2 was free before. Vider forgets the free numbers along with the articles, which is why
  // the next creations get 1 and 2 as in a new table.
  EXPECT_EQ(LXi.NumerosLibres().Count(), 0);
  EXPECT_EQ(LXi.AllocateurArticles().NbElemsAlloues(), 0);
  EXPECT_EQ(LXi.Creer(Ville(u"a")), 1u);
  EXPECT_EQ(LXi.Creer(Ville(u"b")), 2u);
}

// A record whose copy fails while GEchec is set (its move never fails).
struct TypeCopieFragile {
  // Shared by every instance, so it must be set just before the call meant to fail and cleared
  // right after, or later copies would throw too.
  static inline bool GEchec = false;
  Cardinal Code = 0;
  String Nom;
  TypeCopieFragile() = default;
  TypeCopieFragile(Cardinal ACode, String ANom) : Code(ACode), Nom(std::move(ANom)) {}
  // The check runs after the members are copied. A throw from the constructor body destroys them,
  // and no object exists.
  TypeCopieFragile(const TypeCopieFragile& A) : Code(A.Code), Nom(A.Nom) { Verifier(); }
  TypeCopieFragile(TypeCopieFragile&&) noexcept = default;
  TypeCopieFragile& operator=(const TypeCopieFragile& A) {
    // Checked before any member is touched, so a failed assignment leaves the target as it was.
    Verifier();
    Code = A.Code;
    Nom = A.Nom;
    return *this;
  }
  TypeCopieFragile& operator=(TypeCopieFragile&&) noexcept = default;
  bool operator==(const TypeCopieFragile&) const = default;
  static void Verifier() {
    if (GEchec) throw std::runtime_error("copie");
  }
};

// Makes the moving creation public so that the test can call it directly.
class TXiCopieFragile : public TXi<TypeCopieFragile> {
 public:
  using TXiCourant::CreerEnDeplacant;
};

// A creation builds its article from the record in one step, loading or not: a copy that fails
// leaves no article and no element taken, the next creation gets the number; a move empties the
// record it takes.
TEST(Xi, CreationConstruitLArticleDuRecord) {
  for (const bool LChargement : {false, true}) {
    SCOPED_TRACE(LChargement);
    TXiCopieFragile LXi;
    if (LChargement) LXi.DebuterChargement();
    ASSERT_EQ(LXi.Creer(TypeCopieFragile(7, u"sept")), 1u);
    TypeCopieFragile::GEchec = true;
    // The record itself is built without a copy; the exception comes from the copy Creer makes
    // into the article. The checks below show that the table still has one article and one
    // allocated element.
    EXPECT_THROW(LXi.Creer(TypeCopieFragile(8, u"huit")), std::runtime_error);
    TypeCopieFragile::GEchec = false;
    EXPECT_EQ(LXi.NombreArticles(), 1u);
    EXPECT_EQ(LXi.AllocateurArticles().NbElemsAlloues(), 1);
    TypeCopieFragile LDeplace(9, u"un nom assez long pour ne pas tenir en place");
    TypeCopieFragile::GEchec = true;  // a move copies nothing
    // Gets 2, not 3: the failed creation did not use up its number.
    EXPECT_EQ(LXi.CreerEnDeplacant(&LDeplace), 2u);
    TypeCopieFragile::GEchec = false;
    EXPECT_TRUE(LDeplace.Nom.empty());
    // The load is closed before the final checks, so both passes of the loop compare a table in
    // its normal state.
    if (LChargement) LXi.TerminerChargement();
    EXPECT_EQ(LXi.NombreArticles(), 2u);
    EXPECT_EQ(LXi.AllocateurArticles().NbElemsAlloues(), 2);
    const TArticle<TypeCopieFragile>* LArticle = LXi.GetArticle(2, gaNil);
    ASSERT_NE(LArticle, nullptr);
    EXPECT_EQ(LArticle->FNumero, 2u);
    EXPECT_EQ(LArticle->FTampon, 0);
    EXPECT_EQ(LArticle->FContenu.Code, 9u);
    EXPECT_EQ(LArticle->FContenu.Nom, u"un nom assez long pour ne pas tenir en place");
    EXPECT_EQ(LXi.GetArticle(1, gaNil)->FContenu.Nom, u"sept");
  }
}

// Three trace hooks registered in the order A, B, C. The journal is declared before the table, so
// it is destroyed after the table and the hooks the table owns, which write to it. FHooks only
// holds plain pointers for the tests to reach a given hook.
class XiHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* N : {"A", "B", "C"}) {
      FHooks.push_back(new THookTrace(&FXi, FJournal, N));
      FXi.AjouterHook(FHooks.back());
    }
  }
  std::vector<std::string> FJournal;
  TXiVilles FXi;  // owns the hooks
  std::vector<THookTrace*> FHooks;
};

// Each phase runs through all the hooks before the next one begins: every "Avant" call comes
// before the first "Apres" call. The change notice shows the old and new names, and the deletion
// notice the name as last changed.
TEST_F(XiHooks, OrdreDesNotifications) {
  ASSERT_EQ(FXi.Creer(Ville(u"Lyon")), 1u);
  ASSERT_TRUE(FXi.Modifier(1, Ville(u"Lille")));
  ASSERT_TRUE(FXi.Supprimer(1));
  const std::vector<std::string> LAttendu = {
      "A.AvantCreation 1 Lyon", "B.AvantCreation 1 Lyon", "C.AvantCreation 1 Lyon",
      "A.ApresCreation 1", "B.ApresCreation 1", "C.ApresCreation 1",
      "A.AvantModification 1 Lyon>Lille", "B.AvantModification 1 Lyon>Lille", "C.AvantModification 1 Lyon>Lille",
      "A.ApresModification 1", "B.ApresModification 1", "C.ApresModification 1",
      "A.AvantSuppression 1 Lille", "B.AvantSuppression 1 Lille", "C.AvantSuppression 1 Lille",
      "A.ApresSuppression 1", "B.ApresSuppression 1", "C.ApresSuppression 1"};
  EXPECT_EQ(FJournal, LAttendu);
  EXPECT_EQ(FXi.HookRefusant(), nullptr);
}

TEST_F(XiHooks, UnRefusArreteLaPasseEtNeChangeRien) {
  // After the deletion below, 1 and 3 are alive and 2 is free. Each refused operation must leave
  // exactly this state.
  for (int I = 0; I < 3; ++I) FXi.Creer(Ville(u"v"));
  ASSERT_TRUE(FXi.Supprimer(2));
  FJournal.clear();

  struct TCas {
    const char* FOperation;
    Integer FResultat;
  };
  for (const TCas& C : {TCas{"AvantCreation", cResultatCreationRefusee}, TCas{"AvantModification", cResultatModificationRefusee},
                        TCas{"AvantSuppression", cResultatSuppressionRefusee}}) {
    SCOPED_TRACE(C.FOperation);
    FJournal.clear();
    // Replaces the previous list, so B refuses only the operation under test.
    FHooks[1]->FRefus = {C.FOperation};
    bool LFait;
    // The three calls report failure differently: Creer returns the number 0, while Modifier and
    // Supprimer return false. LFait brings them to one boolean.
    if (std::string(C.FOperation) == "AvantCreation")
      LFait = FXi.Creer(Ville(u"refusée")) != 0;
    else if (std::string(C.FOperation) == "AvantModification")
      LFait = FXi.Modifier(3, Ville(u"refusée"));
    else
      LFait = FXi.Supprimer(3);
    EXPECT_FALSE(LFait);
    EXPECT_EQ(FXi.DernierResultat(), C.FResultat);
    EXPECT_EQ(FXi.HookRefusant(), FHooks[1]);
    // A asked, B refused, C never asked, nobody told.
    ASSERT_EQ(FJournal.size(), 2u);
    EXPECT_EQ(FJournal[0].substr(0, 2), "A.");
    EXPECT_EQ(FJournal[1].substr(0, 2), "B.");
    EXPECT_EQ(FXi.NombreArticles(), 2u);
    // A refused creation must hand back the number it was about to use, so 2 is still free.
    EXPECT_EQ(FXi.NumerosLibres().Items(), std::vector<Cardinal>{2});
    EXPECT_EQ(FXi.Lire(3).Nom, u"v");
    EXPECT_EQ(FXi.AllocateurArticles().NbElemsAlloues(), 2);
  }
  // The refusing hook is cleared by the next operation.
  FHooks[1]->FRefus.clear();
  EXPECT_EQ(FXi.Creer(Ville(u"w")), 2u);
  EXPECT_EQ(FXi.HookRefusant(), nullptr);
}

TEST_F(XiHooks, HooksRefusantCreation) {
  FXi.Creer(Ville(u"v"));
  FHooks[0]->FRefus = {"AvantCreation"};
  FHooks[2]->FRefus = {"AvantCreation"};
  FJournal.clear();
  // Unlike a real creation, this question does not stop at the first refusal: A and C refuse, and
  // B between them is still asked. The cast is there because the address of a temporary cannot be
  // taken directly; the temporary lives until the end of the full expression.
  EXPECT_EQ(FXi.HooksRefusantCreation(&static_cast<const TypeVilleTest&>(Ville(u"n"))),
            (std::vector<THookXi*>{FHooks[0], FHooks[2]}));
  // Every hook is asked, with the number the next creation would get; nothing changes.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"A.AvantCreation 2 n", "B.AvantCreation 2 n", "C.AvantCreation 2 n"}));
  EXPECT_EQ(FXi.NombreArticles(), 1u);
}

// A hook registered while a pass runs is not asked in that pass.
class THookQuiAjoute : public THookXi {
 public:
  THookQuiAjoute(TXi_* AXi, std::vector<std::string>& AJournal) : THookXi(AXi), FJournal(AJournal) {}
  void ApresCreation(Cardinal) override {
    // Registers D from inside the notification, while the table is going through its hooks.
    // FAjoute is assigned before AjouterHook is entered and stops later creations from adding
    // another. The table then owns D.
    if (!FAjoute) FXi->AjouterHook(FAjoute = new THookTrace(FXi, FJournal, "D"));
  }
  // This hook keeps no state for a transaction, so the three transaction methods have nothing to
  // do.
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}
  THookTrace* FAjoute = nullptr;
  std::vector<std::string>& FJournal;
};

TEST_F(XiHooks, HookAjoutePendantUnePasse) {
  auto* LHook = new THookQuiAjoute(&FXi, FJournal);
  FXi.AjouterHook(LHook);
  FXi.Creer(Ville(u"a"));
  // D joins during the "Apres" pass of this first creation, so no line of it may appear yet. From
  // the second creation on, it takes part in both passes.
  EXPECT_EQ(std::count_if(FJournal.begin(), FJournal.end(), [](const std::string& L) { return L[0] == 'D'; }), 0);
  FXi.Creer(Ville(u"b"));
  EXPECT_NE(std::find(FJournal.begin(), FJournal.end(), "D.AvantCreation 2 b"), FJournal.end());
  EXPECT_NE(std::find(FJournal.begin(), FJournal.end(), "D.ApresCreation 2"), FJournal.end());
}

TEST_F(XiHooks, RetirerHookOteLaDerniereOccurrence) {
  FXi.AjouterHook(FHooks[0]);  // A twice
  // The list is A, B, C, A at this point. Removing the last occurrence leaves A, B, C; removing
  // the first would have left B, C, A and changed the order of calls.
  FXi.RetirerHook(FHooks[0]);
  EXPECT_EQ(FXi.Hooks(), (std::vector<THookXi*>{FHooks[0], FHooks[1], FHooks[2]}));
  // Removal hands the hook back to the caller without freeing it, hence the delete below.
  FXi.RetirerHook(FHooks[1]);
  EXPECT_EQ(FXi.Hooks(), (std::vector<THookXi*>{FHooks[0], FHooks[2]}));
  delete FHooks[1];  // no longer the table's
}

// A hook that declares the fields it reads on a change: the table asks it only of a change of
// one of them.
class THookSurveillant : public THookTrace {
 public:
  THookSurveillant(TXi_* AXi, std::vector<std::string>& AJournal, std::string ANom, std::vector<TChampSurveille> AChamps)
      : THookTrace(AXi, AJournal, std::move(ANom)) {
    SetChampsSurveilles(std::move(AChamps));
  }
};

// Which hooks a change asks, before and after, in order: a hook that declares no field is asked
// of every change, one that declares fields only of a change of one of them; with only such
// hooks, a change of no declared field asks none, in a level or not, and still changes the
// record.
TEST_F(XiHooks, ChangementNInterrogeQueLesHooksDeSesChamps) {
  const auto Population = THookXi::TChampSurveille{offsetof(TypeVilleTest, Population), sizeof(Integer)};
  // The text field is declared with 0 where the number field gives its size in bytes; a change of
  // the name is still noticed.
  const auto NomVille = THookXi::TChampSurveille{offsetof(TypeVilleTest, Nom), 0};
  FXi.AjouterHook(new THookSurveillant(&FXi, FJournal, "P", {Population}));
  FXi.AjouterHook(new THookSurveillant(&FXi, FJournal, "N", {NomVille}));
  ASSERT_EQ(FXi.Creer(Ville(u"Lyon", 1)), 1u);
  // Changes article 1, checks that the record was stored whatever hooks were asked, then returns
  // the modification calls in order. Each line is cut at its first space, so "A.AvantModification
  // 1 Lyon>Lille" becomes "A.AvantModification".
  const auto Changements = [&](const TypeVilleTest& AVille) {
    FJournal.clear();
    EXPECT_TRUE(FXi.Modifier(1, AVille));
    EXPECT_EQ(FXi.DernierResultat(), cResultatFait);
    EXPECT_EQ(FXi.Lire(1).Nom, AVille.Nom);
    EXPECT_EQ(FXi.Lire(1).Population, AVille.Population);
    std::vector<std::string> R;
    for (const std::string& L : FJournal)
      if (L.find("Modification") != std::string::npos) R.push_back(L.substr(0, L.find(' ')));
    return R;
  };
  using L = std::vector<std::string>;
  // Only the population differs (1 to 2), so P is asked and N is not. The next call changes only
  // the name and turns this round.
  EXPECT_EQ(Changements(Ville(u"Lyon", 2)),
            (L{"A.AvantModification", "B.AvantModification", "C.AvantModification", "P.AvantModification",
               "A.ApresModification", "B.ApresModification", "C.ApresModification", "P.ApresModification"}));
  EXPECT_EQ(Changements(Ville(u"Lille", 2)),
            (L{"A.AvantModification", "B.AvantModification", "C.AvantModification", "N.AvantModification",
               "A.ApresModification", "B.ApresModification", "C.ApresModification", "N.ApresModification"}));
  // The same record again: no field differs, so P and N stay silent, but A, B and C declare no
  // field and are still asked.
  EXPECT_EQ(Changements(Ville(u"Lille", 2)),
            (L{"A.AvantModification", "B.AvantModification", "C.AvantModification", "A.ApresModification",
               "B.ApresModification", "C.ApresModification"}));
  for (THookTrace* H : FHooks) {
    // Removed before being deleted, because the table owns its registered hooks and would
    // otherwise keep a dangling pointer.
    FXi.RetirerHook(H);
    delete H;
  }
  FHooks.clear();
  EXPECT_EQ(Changements(Ville(u"Lille", 3)), (L{"P.AvantModification", "P.ApresModification"}));
  // Nobody is asked here, yet the change still succeeds and reports cResultatFait, as the lambda
  // checks.
  EXPECT_EQ(Changements(Ville(u"Lille", 3)), L{});
  {
    const TypeTransactionXi T = FXi.DebuterTransaction();
    EXPECT_EQ(Changements(Ville(u"Lille", 3)), L{});
    EXPECT_EQ(Changements(Ville(u"Paris", 3)), (L{"N.AvantModification", "N.ApresModification"}));
    // Cancelling undoes the change to Paris made inside the level, so the name is Lille again
    // afterwards.
    T.Annuler();
  }
  EXPECT_EQ(FXi.Lire(1).Nom, u"Lille");
}

TEST(Xi, BuffersTemporaires) {
  TXiVilles LXi;
  TypeVilleTest* B = LXi.AllouerBufferTemporaire();
  EXPECT_EQ(*B, TypeVilleTest{});
  // Text long enough to need heap memory: a buffer released without finalising its fields would
  // leak it.
  B->Nom = u"une clé de recherche assez longue pour le tas";
  TypeVilleTest* B2 = LXi.AllouerBufferTemporaire();
  EXPECT_NE(B, B2);
  EXPECT_EQ(LXi.AllocateurBufferTmp().NbElemsAlloues(), 2);
  LXi.LibererBufferTemporaire(B);
  // The scratch buffer comes back value-initialised.
  EXPECT_EQ(*LXi.AllouerBufferTemporaire(), TypeVilleTest{});
  // Buffers still out are finalised with the table (the sanitizer build checks it).
}

TEST(Xi, EnsembleNumerosArticlesSuitLaTable) {
  TXiVilles LXi;
  Remplir(LXi, 5);
  // The set registers its own hook on the table when built, with no AjouterHook call here. That
  // hook is how it learns of deletions.
  auto* LEnsemble = new TEnsembleNumerosArticles(&LXi);
  EXPECT_TRUE(LEnsemble->Add(4));
  EXPECT_TRUE(LEnsemble->Add(2));
  // Adding a number already present returns false and leaves the set as it is.
  EXPECT_FALSE(LEnsemble->Add(4));
  EXPECT_TRUE(LEnsemble->Add(5));
  ASSERT_TRUE(LXi.Supprimer(4));
  // Deleting article 4 took it out of the set without any call on the set itself; 2 and 5 remain.
  EXPECT_TRUE(LEnsemble->IsEqual({2, 5}));
  LXi.Vider();
  EXPECT_EQ(LEnsemble->Count(), 0);
  // Freeing the set unregisters its hook.
  EXPECT_EQ(LXi.Hooks().size(), 1u);
  // Deleted by hand while the table is still alive, since the set has to take its hook off that
  // table.
  delete LEnsemble;
  EXPECT_TRUE(LXi.Hooks().empty());
  // A set left to the table is freed with it (the sanitizer build checks it).
  (new TEnsembleNumerosArticles(&LXi))->Add(1);
}

}  // namespace
}  // namespace qv
