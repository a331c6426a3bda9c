// Indexes compare the byte forms of their keys: the order they give must stay exactly the one of
// the fields' comparers (ICU's French collation for texts), on names with accents, case and
// ligatures, on long keys that share their first bytes, and on signed and unsigned integers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/base/Collation.h"
#include "core/objets/Enregistrement.h"
#include "core/config/OptionsLibrairies.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypePersonneCle(C) C(String, Nom) C(Integer, Rang) C(Cardinal, Code) C(Word, Mot)
QV_ENREGISTREMENT(TypePersonneCle)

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

}  // namespace
}  // namespace test
}  // namespace qv
