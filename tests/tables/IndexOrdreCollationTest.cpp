// Indexes compare the byte forms of their keys: the order they give must stay exactly the one of
// the fields' comparers (ICU's French collation for texts), on names with accents, case and
// ligatures, on long keys that share their first bytes, and on signed and unsigned integers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/base/Collation.h"
#include "core/objets/Enregistrement.h"
#include "core/config/OptionsLibrairies.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypePersonneCle(C) C(String, Nom) C(Integer, Rang) C(Cardinal, Code) C(Word, Mot)
QV_ENREGISTREMENT(TypePersonneCle)

#define QV_CHAMPS_TypeCleFixe(C) \
  C(Byte, Octet) C(Boolean, Drapeau) C(Word, Mot) C(Integer, Entier) C(Cardinal, Code)
QV_ENREGISTREMENT(TypeCleFixe)

namespace {

class IndexOrdreCollation : public testing::Test {
 protected:
  void SetUp() override { OptionsLibrairiesCourantes.xi.verifindexes = true; }
  void TearDown() override { OptionsLibrairiesCourantes.xi.verifindexes = false; }
};

const std::vector<String> CNoms = {
    u"Œuvre",  u"oeuvre", u"Oeuvres", u"œuf",      u"Éric",      u"eric",          u"Erica",         u"Ève",
    u"Eve",    u"côte",   u"cote",    u"coté",     u"côté",      u"Cote",          u"Ægir",          u"aegir",
    u"Aegis",  u"Zoé",    u"zoe",     u"Lefèvre",  u"Lefebvre",  u"L'Hôte",        u"Lhote",         u"Saint-Étienne",
    u"Saint Etienne",     u"Straße",  u"Strasse",  u"ﬁlle",      u"fille",         u"",              u"a",
    u"À",      u"Dupont-Lajoie de la Tour", u"Dupont-Lajoie de la tour", u"Dupont-Lajoie de la Tourelle",
    u"DUPONT-LAJOIE DE LA TOUR"};

// The numbers ordered by the French collation ignoring case (ADescendant: reversed), equal names
// by number.
std::vector<Cardinal> OrdreIcu(const std::vector<String>& ANoms, bool ADescendant) {
  std::vector<Cardinal> R;
  for (Cardinal N = 1; N <= ANoms.size(); ++N) R.push_back(N);
  std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) {
    const Integer C = ComparerTextes(ANoms[A - 1], ANoms[B - 1], STX_SansCasse);
    return ADescendant ? C > 0 : C < 0;
  });
  return R;
}

TEST_F(IndexOrdreCollation, NomsFrancaisDansLOrdreDIcu) {
  TXi<TypePersonneCle> LXi;
  auto* LAscendant = LXi.CreerIndex(false, {u"Nom"});
  auto* LDescendant = LXi.CreerIndex(false, {u"!Nom"});
  for (const String& N : CNoms) LXi.Creer(TypePersonneCle{N, 0, 0});
  EXPECT_EQ(LAscendant->ListeNumeros(), OrdreIcu(CNoms, false));
  EXPECT_EQ(LDescendant->ListeNumeros(), OrdreIcu(CNoms, true));

  // Searches find every name equal ignoring case, and only those.
  for (const String& N : CNoms) {
    const auto LEgaux = static_cast<Integer>(std::count_if(
        CNoms.begin(), CNoms.end(), [&](const String& M) { return ComparerTextes(N, M, STX_SansCasse) == 0; }));
    EXPECT_EQ(LAscendant->NombreArticlesDeCle(TypePersonneCle{N, 0, 0}), LEgaux) << StringVersUtf8(N);
  }
}

TEST_F(IndexOrdreCollation, ModificationsEtAnnulationGardentLOrdre) {
  TXi<TypePersonneCle> LXi;
  auto* LIndex = LXi.CreerIndex(true, {u"Nom", u"Rang"});
  std::vector<String> LNoms;
  for (const String& N : CNoms) {
    // Names equal ignoring case are refused by the unique index (same rank).
    const bool LCree = LXi.Creer(TypePersonneCle{N, 0, 0}) != 0;
    EXPECT_EQ(LCree, std::none_of(LNoms.begin(), LNoms.end(), [&](const String& M) {
                return ComparerTextes(N, M, STX_SansCasse) == 0;
              })) << StringVersUtf8(N);
    if (LCree) LNoms.push_back(N);
  }
  EXPECT_EQ(LIndex->ListeNumeros(), OrdreIcu(LNoms, false));

  // Inside a level, long names change and move; the rollback brings back the order before.
  const TCardinalDynArray LAvant = LIndex->ListeNumeros();
  const TypeTransactionXi LTransaction = LXi.DebuterTransaction();
  for (Cardinal N = 1; N <= LNoms.size(); N += 3) {
    LNoms[N - 1] = u"Dupont-Lajoie de la Tour " + LNoms[N - 1];
    ASSERT_TRUE(LXi.Modifier(N, TypePersonneCle{LNoms[N - 1], 0, 0}));
  }
  EXPECT_EQ(LIndex->ListeNumeros(), OrdreIcu(LNoms, false));
  LTransaction.Annuler();
  EXPECT_EQ(LIndex->ListeNumeros(), LAvant);
  EXPECT_EQ(LIndex->NumeroDeCle(TypePersonneCle{u"éric", 0, 0}), 5u);
}

TEST_F(IndexOrdreCollation, EntiersSignesEtNonSignes) {
  TXi<TypePersonneCle> LXi;
  auto* LRang = LXi.CreerIndex(false, {u"Rang"});
  auto* LCode = LXi.CreerIndex(false, {u"!Code"});
  const std::vector<std::pair<Integer, Cardinal>> LValeurs = {
      {-5, 7}, {3, 0x80000000u}, {-2147483647 - 1, 0xFFFFFFFFu}, {2147483647, 0}, {0, 1}, {-1, 0x7FFFFFFFu}, {3, 1}};
  for (const auto& [R, C] : LValeurs) LXi.Creer(TypePersonneCle{u"", R, C});
  EXPECT_EQ(LRang->ListeNumeros(), (TCardinalDynArray{3, 1, 6, 5, 2, 7, 4}));
  EXPECT_EQ(LCode->ListeNumeros(), (TCardinalDynArray{3, 2, 6, 1, 5, 7, 4}));
  bool LExiste;
  EXPECT_EQ(LRang->RangDeCle(TypePersonneCle{u"", 1, 0}, 0, LExiste), 5);
  EXPECT_FALSE(LExiste);
}

// 16-bit fields: both bytes count, the most significant first; a two-field key orders on the
// first, then the second (descending here).
TEST_F(IndexOrdreCollation, MotsSeize) {
  TXi<TypePersonneCle> LXi;
  auto* LMot = LXi.CreerIndex(false, {u"Mot"});
  auto* LMotCode = LXi.CreerIndex(false, {u"Mot", u"!Code"});
  const std::vector<std::pair<Word, Cardinal>> LValeurs = {{0x0100, 1},      {0x00FF, 0x01000000u}, {0xFFFF, 0},
                                                           {0x0100, 0x00FFu}, {0, 0xFFFFFFFFu},      {0x8000, 0x100u}};
  for (const auto& [M, C] : LValeurs) LXi.Creer(TypePersonneCle{u"", 0, C, M});
  EXPECT_EQ(LMot->ListeNumeros(), (TCardinalDynArray{5, 2, 1, 4, 6, 3}));
  EXPECT_EQ(LMotCode->ListeNumeros(), (TCardinalDynArray{5, 2, 4, 1, 6, 3}));
  EXPECT_EQ(LMotCode->NumeroDeCle(TypePersonneCle{u"", 0, 1, 0x0100}), 1u);
}

// Long lists searched many times without change are searched through a summary of their
// entries: the answers stay those of the plain search, on whole and partial keys, before and
// after changes.
TEST_F(IndexOrdreCollation, RecherchesRepeteesSurUneLongueListe) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // 3000 articles
  TXi<TypePersonneCle> LXi;
  auto* LCode = LXi.CreerIndex(true, {u"Code"});
  auto* LNom = LXi.CreerIndex(false, {u"Nom", u"Code"});
  constexpr Cardinal KNombre = 3000;
  for (Cardinal I = 1; I <= KNombre; ++I) LXi.Creer(TypePersonneCle{CNoms[I % CNoms.size()], 0, 3 * I});
  const auto Verifier = [&](Cardinal AManquant) {
    for (int LTour = 0; LTour < 3; ++LTour)
      for (Cardinal I = 1; I <= KNombre; I += 7) {
        const Cardinal LAttendu = I == AManquant ? 0 : I;
        ASSERT_EQ(LCode->NumeroDeCle(TypePersonneCle{u"", 0, 3 * I}), LAttendu) << I;
        bool LExiste;
        ASSERT_EQ(LCode->RangDeCle(TypePersonneCle{u"", 0, 3 * I + 1}, 0, LExiste),
                  static_cast<Integer>(I + 1 - (AManquant != 0 && AManquant <= I ? 1 : 0)));
        ASSERT_FALSE(LExiste);
      }
    for (const String& N : CNoms) {
      Integer LAttendus = 0;
      for (Cardinal A : LXi) LAttendus += ComparerTextes(LXi.Lire(A).Nom, N, STX_SansCasse) == 0 ? 1 : 0;
      ASSERT_EQ(LNom->NombreArticlesDeCle(TypePersonneCle{N, 0, 0}, 1), LAttendus) << StringVersUtf8(N);
    }
  };
  Verifier(0);
  ASSERT_TRUE(LXi.Supprimer(1500));
  Verifier(1500);
  ASSERT_EQ(LXi.Creer(TypePersonneCle{u"Zoé", 0, 3 * 1500}), 1500u);
  Verifier(0);
}

// Keys of fixed-width fields, of at most 8 bytes and longer, with descending and signed fields:
// each index gives its fields' order, then the numbers, and a look-up on its first fields or on
// all of them finds the first article of that order, whether the table was filled one creation
// at a time or loaded; a unique index refuses the same articles both ways.
TEST_F(IndexOrdreCollation, ClesDeChampsDeLargeurFixe) {
  using TChamps = std::vector<String>;
  // Non-unique, then unique (9 bytes, and 8 bytes).
  const std::vector<TChamps> LNonUniques = {{u"Octet", u"Drapeau", u"Mot"},
                                            {u"!Octet", u"Entier"},
                                            {u"Mot", u"!Entier", u"Drapeau"},
                                            {u"!Entier", u"Code"},
                                            {u"Entier", u"!Code", u"Drapeau"},
                                            {u"Code", u"Mot", u"!Octet", u"Drapeau"}};
  const std::vector<TChamps> LUniques = {{u"Code", u"!Entier", u"Octet"}, {u"!Mot", u"Entier", u"Drapeau", u"Octet"}};
  const auto Valeur = [](const TypeCleFixe& E, const String& AChamp) -> int64_t {
    const String N = AChamp[0] == u'!' ? AChamp.substr(1) : AChamp;
    const int64_t V = N == u"Octet"    ? int64_t{E.Octet}
                      : N == u"Drapeau" ? int64_t{E.Drapeau}
                      : N == u"Mot"     ? int64_t{E.Mot}
                      : N == u"Entier"  ? int64_t{E.Entier}
                                        : int64_t{E.Code};
    return AChamp[0] == u'!' ? -V : V;
  };
  // The order of two records on their first AN fields (0: all).
  const auto Comparer = [&](const TChamps& AChamps, const TypeCleFixe& A, const TypeCleFixe& B, size_t AN) {
    for (size_t I = 0; I < (AN == 0 ? AChamps.size() : AN); ++I)
      if (const int64_t VA = Valeur(A, AChamps[I]), VB = Valeur(B, AChamps[I]); VA != VB) return VA < VB ? -1 : 1;
    return 0;
  };
  const Byte LOctets[] = {0, 1, 0x7F, 0xFF};
  const Word LMots[] = {0, 0x00FF, 0x0100, 0xFFFF};
  const Integer LEntiers[] = {std::numeric_limits<Integer>::min(), -1, 0, 1, std::numeric_limits<Integer>::max()};
  const Cardinal LCodes[] = {0, 1, 2, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  std::mt19937 LAlea(108);
  const auto Tirer = [&](size_t N) { return static_cast<size_t>(LAlea() % N); };
  std::vector<TypeCleFixe> LEnregistrements;
  for (int I = 0; I < 400; ++I)
    LEnregistrements.push_back(TypeCleFixe{LOctets[Tirer(4)], Tirer(2) == 0, LMots[Tirer(4)], LEntiers[Tirer(5)],
                                           LCodes[Tirer(6)]});

  struct TTable {
    TXi<TypeCleFixe> FXi;
    std::vector<TIndexComparaison<TypeCleFixe>*> FIndex;
  };
  TTable LUnParUn, LCharge;
  for (TTable* T : {&LUnParUn, &LCharge}) {
    for (const TChamps& C : LNonUniques) T->FIndex.push_back(T->FXi.CreerIndex(false, C));
    for (const TChamps& C : LUniques) T->FIndex.push_back(T->FXi.CreerIndex(true, C));
  }
  LCharge.FXi.DebuterChargement();
  for (const TypeCleFixe& E : LEnregistrements) ASSERT_EQ(LCharge.FXi.Creer(E), LUnParUn.FXi.Creer(E));
  LCharge.FXi.TerminerChargement();
  ASSERT_GT(LUnParUn.FXi.NombreArticles(), 50u);
  ASSERT_LT(LUnParUn.FXi.NombreArticles(), 400u);

  std::vector<TChamps> LTous = LNonUniques;
  LTous.insert(LTous.end(), LUniques.begin(), LUniques.end());
  for (TTable* T : {&LUnParUn, &LCharge}) {
    const TCardinalDynArray LNumeros = T->FXi.ListeNumeros();
    for (size_t K = 0; K < LTous.size(); ++K) {
      SCOPED_TRACE(StringVersUtf8(LTous[K][0]) + " " + std::to_string(K));
      const TChamps& LChamps = LTous[K];
      TCardinalDynArray LAttendu = LNumeros;
      std::stable_sort(LAttendu.begin(), LAttendu.end(), [&](Cardinal A, Cardinal B) {
        return Comparer(LChamps, T->FXi.Lire(A), T->FXi.Lire(B), 0) < 0;
      });
      ASSERT_EQ(T->FIndex[K]->ListeNumeros(), LAttendu);
      // Keys present and absent, on the first field, the first two, and all.
      for (size_t P = 0; P < 60; ++P) {
        const TypeCleFixe LCle = P % 2 == 0 ? T->FXi.Lire(LNumeros[Tirer(LNumeros.size())])
                                            : LEnregistrements[Tirer(LEnregistrements.size())];
        for (const size_t LN : {size_t{1}, std::min<size_t>(2, LChamps.size()), size_t{0}}) {
          Integer LRangAttendu = 1;
          Cardinal LPremier = 0;
          for (Cardinal N : LAttendu) {
            const int C = Comparer(LChamps, T->FXi.Lire(N), LCle, LN);
            if (C < 0) ++LRangAttendu;
            if (C == 0 && LPremier == 0) LPremier = N;
          }
          bool LExiste;
          ASSERT_EQ(T->FIndex[K]->RangDeCle(LCle, static_cast<Integer>(LN), LExiste), LRangAttendu) << P << " " << LN;
          ASSERT_EQ(LExiste, LPremier != 0);
          ASSERT_EQ(T->FIndex[K]->NumeroDeCle(LCle, static_cast<Integer>(LN)), LPremier) << P << " " << LN;
        }
      }
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
