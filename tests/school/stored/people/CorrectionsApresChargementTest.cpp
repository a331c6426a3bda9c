// The corrections after a load: which steps run, with which parts, for an origin version and the
// base's converting and reading states; the installed work run in order; and the deletion of
// the login records and addresses that nothing references in a base older than 12.
#include "school/stored/people/CorrectionsApresChargement.h"

#include <gtest/gtest.h>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

const TypeVersion CProgramme = CreerVersion({21, 0, 0, 15});
constexpr Cardinal CLecture = 1u << EB_Lecture, CConversion = 1u << EB_Conversion;

// Steps as numbers from 1, with their parts.
std::vector<std::pair<Integer, Cardinal>> Etapes(const std::vector<TypeEtapeApplicable>& AEtapes) {
  std::vector<std::pair<Integer, Cardinal>> R;
  for (const auto& E : AEtapes) R.emplace_back(static_cast<Integer>(E.Etape) + 1, E.Parties);
  return R;
}

TEST(CorrectionsApresChargement, EtapesParVersionConversionEtLecture) {
  using L = std::vector<std::pair<Integer, Cardinal>>;
  struct TCas {
    std::vector<Byte> Origine;
    Cardinal Etats;
    L Attendu;
  };
  const TCas Cas[] = {
      // The program's own version: the unconditional steps, 26 and 27 only when not reading.
      {{21, 0, 0, 15}, CLecture, L{{9, 1}, {12, 1}, {18, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}}},
      {{21, 0, 0, 15}, 0, L{{9, 1}, {12, 1}, {18, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}}},
      // Converting: the parts on the converting state.
      {{21, 0, 0, 15}, CLecture | CConversion,
       L{{2, 1}, {3, 1}, {4, 12}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {11, 1}, {12, 3}, {13, 1}, {14, 1}, {15, 1},
         {16, 1}, {17, 1}, {18, 1}, {21, 2}, {23, 1}, {24, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}}},
      // 11.5 is older than 12 and 12.0.0.1, not than 11.0.0.12.
      {{11, 5}, CLecture, L{{4, 4}, {9, 1}, {10, 1}, {12, 1}, {18, 1}, {25, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}}},
      // 12 (one number) is not older than 12, but older than 12.0.0.1.
      {{12}, CLecture, L{{4, 4}, {9, 1}, {10, 1}, {12, 1}, {18, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}}},
      // 8: every version threshold.
      {{8}, CLecture,
       L{{1, 1}, {2, 2}, {3, 14}, {4, 7}, {9, 1}, {10, 1}, {12, 1}, {16, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1},
         {22, 3}, {25, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(CreerVersion(C.Origine), u".")) + " " + std::to_string(C.Etats));
    EXPECT_EQ(Etapes(EtapesCorrectionApplicables(CreerVersion(C.Origine), CProgramme, C.Etats)), C.Attendu);
  }
}

class CorrectionsBase : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  void TearDown() override {
    for (Integer E = 0; E <= ECC_CriteresDerniers; ++E) DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), {});
  }
  TBaseDorEssai Base;
};

// The installed work runs in step order with its parts; step 25 cannot be replaced.
TEST_F(CorrectionsBase, TravauxInstallesDansLOrdre) {
  std::vector<std::pair<Integer, Cardinal>> Journal;
  for (Integer E = 0; E <= ECC_CriteresDerniers; ++E)
    DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), [&Journal, E](const TypeVersion&, TNetBase&, Cardinal P) {
      Journal.emplace_back(E + 1, P);
    });
  Base.Net().AjouterEtat(EB_Conversion);
  CorrigerApresChargement(CreerVersion({11, 5}), Base.Net());
  auto Attendu = Etapes(EtapesCorrectionApplicables(CreerVersion({11, 5}), CProgramme, CConversion));
  std::erase(Attendu, std::pair<Integer, Cardinal>{25, 1});  // this unit's own work
  EXPECT_EQ(Journal, Attendu);
}

// The opening's option runs the converting parts of a current base for one load only.
TEST_F(CorrectionsBase, CorrectionsForceesPourUnChargement) {
  std::vector<Cardinal> Parties;
  DefinirEtapeCorrection(ECC_RelationsRessourceEleve,
                         [&](const TypeVersion&, TNetBase&, Cardinal P) { Parties.push_back(P); });
  Base.Net().RetirerEtat(EB_Conversion);
  Base.Net().ForcerCorrectionsAuProchainChargement();
  CorrigerApresChargement(CProgramme, Base.Net());
  CorrigerApresChargement(CProgramme, Base.Net());
  EXPECT_EQ(Parties, std::vector<Cardinal>{1u});
  EXPECT_FALSE(Base.Net().GetEtats() & (1u << EB_Conversion));
}

// Below 12 the login records and addresses that nothing references go, through their services;
// those a student references stay. At 12 nothing goes.
TEST_F(CorrectionsBase, OrphelinsSupprimesAvant12) {
  for (const std::vector<Byte>& Version : {std::vector<Byte>{11, 5}, std::vector<Byte>{12}}) {
    TBaseDorEssai B;
    TServicesConversionPublies Services;
    auto* Logins = B.Xi().Table<TXiAuthentifiant>();
    auto* Adresses = B.Xi().Table<TXiCoordonnees>();
    for (Cardinal I = 1; I <= 3; ++I) {
      TypeAuthentifiant A{};
      A.Ident = I;
      A.Login.SetValeur(u"LOGIN" + IntToStr(I));
      Logins->CreerArticleSansControle(A);
      TypeCoordonnees C{};
      C.Ident = I;
      Adresses->CreerArticleSansControle(C);
    }
    TypeEleve E{};
    E.Ident = 1;
    E.NumeroAuthentifiant = 2;
    E.NumeroAuthentifiantENT = 2;
    E.NumeroCoordonnees = 3;
    test::TableEleves(B.Xi())->CreerArticleSansControle(E);

    CorrigerApresChargement(CreerVersion(Version), B.Net());
    const bool Avant12 = Version.front() < 12;
    SCOPED_TRACE(Avant12 ? "11.5" : "12");
    EXPECT_EQ(Services->FSuppressions,
              Avant12 ? (std::vector<String>{u"Authentifiant 1", u"Authentifiant 3", u"Coordonnees 1", u"Coordonnees 2"})
                      : std::vector<String>{});
    EXPECT_EQ(Logins->ListeNumeros().size(), Avant12 ? 1u : 3u);
    EXPECT_TRUE(Logins->ArticleExiste(2));
    EXPECT_EQ(Adresses->ListeNumeros().size(), Avant12 ? 1u : 3u);
    EXPECT_TRUE(Adresses->ArticleExiste(3));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
