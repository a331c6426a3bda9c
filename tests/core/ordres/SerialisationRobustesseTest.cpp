// Streams cut short or damaged are refused with an error, never a crash or a runaway
// allocation.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/serial/Erreur.h"
#include "core/base/Exception.h"
#include "core/serial/FluxSerialisable.h"
#include "core/ordres/Initialisation.h"

namespace qv {
namespace {

using namespace essai;

// The macro is given 0 and 2, the numeric values of Rouge and Bleu, so both must change if an
// enumerator is added at either end.
enum class TypeEssaiTeinte : Byte { Rouge, Vert, Bleu };
QV_BORNES_ENUMERATION(TypeEssaiTeinte, 0, 2)

constexpr TGUID GuidEssai = GUID("{0B7A9C1E-2D3F-4A5B-8C6D-7E8F90A1B2C3}");

// Writes one of everything.
void EcrireTout(IFormatter* F) {
  F->EcrireBooleen(true);
  F->EcrireChar(u'ç');
  F->EcrireShortInt(-3);
  F->EcrireSmallInt(-300);
  F->EcrireInteger(-70000);
  F->EcrireInt64(1LL << 40);
  F->EcrireByte(200);
  // 60000 and 4000000000 lie above the signed limits of 16 and 32 bits: read as signed they would
  // come back as -5536 and -294967296.
  F->EcrireWord(60000);
  F->EcrireCardinal(4000000000u);
  // The fractions used here are exact in binary, so the reading side can compare them with plain
  // equality.
  F->EcrireSingle(0.25f);
  F->EcrireDouble(3.75);
  F->EcrireExtended(TExtended::DepuisDouble(-1.25));
  F->EcrireDateTime(45000.5);
  F->EcrireChaine(u"élève");
  F->EcrireGuid(GuidEssai);
  const TClasse* Classe = &TErreur::Classe();
  F->EcrireValeur(Classe);
  F->EcrireValeur(TypeEssaiTeinte::Bleu);
  F->EcrireValeur(TEnsemble<TypeEssaiTeinte>{TypeEssaiTeinte::Rouge, TypeEssaiTeinte::Bleu});
  // The empty middle list checks that a zero count takes its place without shifting the list after
  // it.
  F->EcrireValeur(std::vector<std::vector<String>>{{u"a", u"bb"}, {}, {u"ccc"}});
  F->DebutEcritureBloc(u"Bloc");
  F->EcrireValeur(std::vector<Integer>{1, 2, 3});
  F->FinEcritureBloc();
  // The root gets two children, which the reading side counts again, both through the interface
  // and through the exception built on the same root.
  TRef<IResultat> Racine(Construire<TErreur>(true, u"racine"));
  TRef<IResultat>(Construire<TErreurAnnulation>(true, u"annulée"))->AjouterDans(Racine.get());
  TRef<IResultat>(Construire<TResultat>())->AjouterDans(Racine.get());
  F->EcrireInterface(Racine.get(), nullptr);
  EResultat Exception_(Racine);
  F->EcrireObjet(&Exception_, nullptr);
  TFluxSerialisable Flux;
  Flux.Write("photo", 5);
  // Position 2 in a stream of 5 bytes shows that the position is restored as well as the contents.
  Flux.SetPosition(2);
  F->EcrireObjet(&Flux, nullptr);
  F->EcrireObjet(nullptr, nullptr);
  // A last value after the null object: if reading the null took too many or too few bytes, this
  // boolean would be misread.
  F->EcrireBooleen(false);
}

// Reads it back in the same order; checks the values when asked.
void LireTout(IFormatter* L, bool AVerifier) {
  // Each starting value differs from the one written, so a read that stores nothing cannot pass
  // the checks below.
  Boolean B = false;
  WideChar C = 0;
  ShortInt SI = 0;
  SmallInt SM = 0;
  Integer I = 0;
  Int64 I64 = 0;
  Byte BY = 0;
  Word W = 0;
  Cardinal CA = 0;
  Single SG = 0;
  Double D = 0, DT = 0;
  TExtended E;
  String S;
  TGUID G;
  const TClasse* Classe = nullptr;
  TypeEssaiTeinte Couleur = TypeEssaiTeinte::Rouge;
  TEnsemble<TypeEssaiTeinte> Ensemble;
  std::vector<std::vector<String>> Chaines;
  std::vector<Integer> Entiers;
  L->LireBooleen(B);
  L->LireChar(C);
  L->LireShortInt(SI);
  L->LireSmallInt(SM);
  L->LireInteger(I);
  L->LireInt64(I64);
  L->LireByte(BY);
  L->LireWord(W);
  L->LireCardinal(CA);
  L->LireSingle(SG);
  L->LireDouble(D);
  L->LireExtended(E);
  L->LireDateTime(DT);
  L->LireChaine(S);
  L->LireGuid(G);
  L->LireValeur(Classe);
  L->LireValeur(Couleur);
  L->LireValeur(Ensemble);
  L->LireValeur(Chaines);
  L->DebutLectureBloc(u"Bloc");
  L->LireValeur(Entiers);
  L->FinLectureBloc();
  TRef<IResultat> Racine = Supports<IResultat>(L->LireInterface(nullptr));
  TObjetPossede Exception_ = L->LireObjet(nullptr);
  TObjetPossede Flux = L->LireObjet(nullptr);
  TObjetPossede Nil = L->LireObjet(nullptr);
  Boolean Fin = true;
  L->LireBooleen(Fin);
  // Cut or damaged streams may leave any value here, so those callers pass false and care only
  // about how the reading ends.
  if (!AVerifier) return;
  EXPECT_TRUE(B);
  EXPECT_EQ(C, u'ç');
  EXPECT_EQ(SI, -3);
  EXPECT_EQ(SM, -300);
  EXPECT_EQ(I, -70000);
  EXPECT_EQ(I64, 1LL << 40);
  EXPECT_EQ(BY, 200);
  EXPECT_EQ(W, 60000);
  EXPECT_EQ(CA, 4000000000u);
  EXPECT_EQ(SG, 0.25f);
  EXPECT_EQ(D, 3.75);
  EXPECT_EQ(E.VersDouble(), -1.25);
  EXPECT_EQ(DT, 45000.5);
  EXPECT_EQ(S, u"élève");
  EXPECT_EQ(G, GuidEssai);
  EXPECT_EQ(Classe, &TErreur::Classe());
  EXPECT_EQ(Couleur, TypeEssaiTeinte::Bleu);
  EXPECT_EQ(Ensemble, (TEnsemble<TypeEssaiTeinte>{TypeEssaiTeinte::Rouge, TypeEssaiTeinte::Bleu}));
  EXPECT_EQ(Chaines, (std::vector<std::vector<String>>{{u"a", u"bb"}, {}, {u"ccc"}}));
  EXPECT_EQ(Entiers, (std::vector<Integer>{1, 2, 3}));
  // The assertion leaves this function on a null root, before the lines below dereference it.
  ASSERT_TRUE(Racine);
  EXPECT_EQ(Racine->GetMessage(), u"racine");
  EXPECT_EQ(Racine->GetTousLesResultats().size(), 2u);
  auto* Relue = dynamic_cast<EResultat*>(Exception_.get());
  ASSERT_TRUE(Relue);
  EXPECT_EQ(Relue->GetResultat()->NbResultats(), 2);
  auto* FluxRelu = dynamic_cast<TFluxSerialisable*>(Flux.get());
  ASSERT_TRUE(FluxRelu);
  EXPECT_EQ(FluxRelu->GetSize(), 5);
  EXPECT_EQ(FluxRelu->GetPosition(), 2);
  EXPECT_FALSE(Nil);
  EXPECT_FALSE(Fin);
}

template <class F>
class SerialisationRobustesse : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    auto Ecrivain_ = Ecrivain<F>();
    EcrireTout(Ecrivain_.get());
    FOctets = Ecrits(*Ecrivain_);
  }
  // The complete valid stream, rebuilt for each test; the tests cut or damage copies of it.
  TBytes FOctets;
};

using TFormatters = ::testing::Types<TBinaryFormatter, TBinaryFormatterWithSize>;
TYPED_TEST_SUITE(SerialisationRobustesse, TFormatters);

TYPED_TEST(SerialisationRobustesse, RelectureComplete) {
  auto L = Lecteur<TypeParam>(this->FOctets);
  LireTout(L.get(), true);
  // Ending exactly at the size proves that no written byte was left unread.
  EXPECT_EQ(Position(*L), static_cast<Int64>(this->FOctets.size()));
}

TYPED_TEST(SerialisationRobustesse, TronqueAChaqueOctet) {
  // Starts with an empty stream and stops one byte short of the full length, which would rightly
  // read as complete.
  for (size_t Taille = 0; Taille < this->FOctets.size(); ++Taille) {
    const TBytes Tronque(this->FOctets.begin(), this->FOctets.begin() + static_cast<std::ptrdiff_t>(Taille));
    try {
      LireTout(Lecteur<TypeParam>(Tronque).get(), false);
      // Reached only when nothing was thrown. An exception of a type other than EReadError is not
      // caught here and fails the test.
      ADD_FAILURE() << "cut at " << Taille << ": read as complete";
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), u"Erreur de lecture du flux") << "cut at " << Taille;
    }
    // Without raising: failures come back as -1 or as refusals, never as a crash.
    try {
      LireTout(Lecteur<TypeParam>(Tronque, false).get(), false);
    } catch (const Exception&) {
    }
  }
}

TYPED_TEST(SerialisationRobustesse, OctetsAbimes) {
  // The fixed seed repeats the same damages on each run, so a failure can be reproduced.
  std::mt19937 Hasard(20240917);
  for (int Essai = 0; Essai < 3000; ++Essai) {
    TBytes Abime = this->FOctets;
    // One to four bytes are changed, possibly the same one twice.
    const int NbChangements = 1 + static_cast<int>(Hasard() % 4);
    for (int K = 0; K < NbChangements; ++K) {
      const size_t Ou = Hasard() % Abime.size();
      // About one change in three writes 0xFF, which turns counts and lengths into huge or
      // negative ones; the others keep the low byte of a new draw.
      Abime[Ou] = static_cast<Byte>(Hasard() % 3 == 0 ? 0xFF : Hasard());
    }
    // The same damaged bytes are read in both modes. Reading to the end is accepted too, since a
    // change may hit a plain value or write back the byte already there.
    for (bool AvecExceptions : {true, false}) {
      try {
        LireTout(Lecteur<TypeParam>(Abime, AvecExceptions).get(), false);
      } catch (const Exception&) {
        // refused: expected for most damages
      }
    }
  }
}

}  // namespace
}  // namespace qv
