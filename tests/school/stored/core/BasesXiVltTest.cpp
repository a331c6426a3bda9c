// The school bases by number: the table of bases follows the list of bases.
#include "school/stored/core/BasesXiVlt.h"

#include "tests/support/store/AideStore.h"
#include "core/base/Exception.h"
#include "store/ListeNetBases.h"

namespace qv {
namespace test {
namespace {

// A second kind of base, unrelated to TBaseXiVlt except through TBaseXi, so that a cast to the
// school base has something to fail on. It creates no tables.
class TBaseXiAutreVlt : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

// The server's instantiator, but the base of number 3 is not a school base.
class TInstanciateurVlt : public TCustomInstanciateurBase {
 public:
  TInstanciateurVlt() : TCustomInstanciateurBase(false) {}
  // Fills both halves of the pair for the number asked: 3 gets the other kind, any other number a
  // TBaseXiVlt.
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    if (ANumero == 3)
      ABaseXi = TBaseXi::Creer<TBaseXiAutreVlt>(static_cast<Cardinal>(ANumero));
    else
      ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseEssai>(CreerVersion({21}), ANumero);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = {}; }
};

class BasesXiVlt : public StoreTest {
 protected:
  // The list and the current number outlive a test, so the list is emptied before the instantiator
  // is set: no pair built earlier can answer for this one.
  void SetUp() override {
    StoreTest::SetUp();
    TListeNetBases& LListe = GetListeBases();
    LListe.Vider();
    FInstanciateur = Creer<TInstanciateurVlt>();
    LListe.SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
    LListe.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    SetNumeroBaseCourante(0);
  }
  void TearDown() override {
    TListeNetBases& LListe = GetListeBases();
    LListe.Vider();
    LListe.SetInstanciateurBase({});
    LListe.SetMajGlobalesTablesXi({});
    SetNumeroBaseCourante(0);
  }
  TRef<TInstanciateurVlt> FInstanciateur;
};

TEST_F(BasesXiVlt, LesPlacesSuiventLaCreationEtLaLiberationDesBases) {
  for (Integer N = 0; N < CNombreBasesXiVlt; ++N) EXPECT_EQ(GetBaseXiVlt(N), nullptr) << N;
  EXPECT_EQ(GetBaseXiVlt0(), nullptr);

  TListeNetBases& LListe = GetListeBases();
  // Asking for the net base is what builds the pair; the school base then appears at its number
  // without being set by hand.
  ASSERT_NE(LListe.GetNetBase(1), nullptr);
  TBaseXiVlt* LBase1 = GetBaseXiVlt(1);
  ASSERT_NE(LBase1, nullptr);
  EXPECT_EQ(LBase1, LListe.GetBaseXi(1));
  EXPECT_EQ(GetBaseXiVlt0(), nullptr);  // base 0 only
  EXPECT_EQ(GetBaseXiVlt(0), nullptr);

  ASSERT_NE(LListe.GetNetBase(0), nullptr);
  EXPECT_EQ(GetBaseXiVlt0(), LListe.GetBaseXi(0));
  EXPECT_EQ(GetBaseXiVlt(0), LListe.GetBaseXi(0));

  // Nil before the pair is freed: the list's removal event still sees the pair whole.
  TBaseXi* LVueALaSuppression = LBase1;
  // The variable starts at LBase1, so the nil expected below proves both that the event fired and
  // that the place was already cleared.
  const TypeCallbackNotification LAbonnement(
      CleIdentite, 7, [&](TPublisher*, const TStringDynArray&, void*) { LVueALaSuppression = GetBaseXiVlt(1); });
  LListe.Publisher().AbonnerATout(LAbonnement);
  LListe.FreeNetBase(1);
  // The callback holds a reference to a local variable, so it must not stay subscribed after the
  // test.
  LListe.Publisher().Desabonner({}, LAbonnement);
  EXPECT_EQ(LVueALaSuppression, nullptr);
  EXPECT_EQ(GetBaseXiVlt(1), nullptr);
  EXPECT_NE(GetBaseXiVlt0(), nullptr);
  LListe.FreeNetBase(0);
  EXPECT_EQ(GetBaseXiVlt0(), nullptr);
  EXPECT_EQ(GetBaseXiVlt(0), nullptr);
}

TEST_F(BasesXiVlt, GetBaseXiDorEtLaBaseCourante) {
  TListeNetBases& LListe = GetListeBases();
  ASSERT_NE(LListe.GetNetBase(2), nullptr);
  // Unlike GetBaseXiVlt, which raises, a number outside the list gives nil here.
  EXPECT_EQ(GetBaseXiDor(LListe.Nombre()), nullptr);  // beyond the list
  EXPECT_EQ(GetBaseXiDor(-1), nullptr);
  EXPECT_EQ(GetBaseXiDor(0), nullptr);  // no base paired there
  SetNumeroBaseCourante(2);
  ASSERT_NE(GetBaseXiVltCourante(), nullptr);
  EXPECT_EQ(GetBaseXiDor(2), GetBaseXiVltCourante());
  // Another kind of base: the checked cast raises.
  ASSERT_NE(LListe.GetNetBase(3), nullptr);
  EXPECT_THROW(GetBaseXiDor(3), EInvalidCast);
}

TEST_F(BasesXiVlt, UnNumeroHorsDeLaTableLeve) {
  // An empty place gives nil, but a number outside the table raises, on either side: -1 as well as
  // 4.
  for (Integer N : {-1, 4, 100}) EXPECT_THROW(GetBaseXiVlt(N), ERangeError) << N;
  // Setting the number is accepted as is; the range is checked only when the current base is read.
  SetNumeroBaseCourante(4);
  EXPECT_THROW(GetBaseXiVltCourante(), ERangeError);
}

}  // namespace
}  // namespace test
}  // namespace qv
