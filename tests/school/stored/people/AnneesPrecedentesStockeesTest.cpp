// The stored layout of the previous school years: none before 20.0.0.0 whatever the product, then
// 24 bytes; a year of a real base file kept as its byte fixture and read back.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "core/base/DateHeure.h"
#include "school/stored/assessment/NetTableDor_AnneePrecedente.h"
#include "school/tables/assessment/TableDor_AnneePrecedente.h"

namespace qv {
namespace test {
namespace {

using AnneesPrecedentesStockees = StoreTest;

TEST_F(AnneesPrecedentesStockees, LeLayoutSuitLaVersion) {
  VerifierLayouts({
      {u"ANNEEPRECEDENTE", PQV_DORVAN, {19, 9, 9, 9}, u""},
      {u"ANNEEPRECEDENTE", PQV_VELTRAC, {19, 0, 0, 0}, u""},
      {u"ANNEEPRECEDENTE", PQV_KRT, {11, 0, 0, 0}, u""},
      {u"ANNEEPRECEDENTE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetAnneePrecedente", 24},
      {u"ANNEEPRECEDENTE", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetAnneePrecedente", 24},
      {u"ANNEEPRECEDENTE", PQV_KRT, {20, 0, 0, 0}, u"TNetAnneePrecedente", 24},
  });
}

// Ident 12, the label, the first and last dates (1 September 2025, 4 July 2026).
TEST_F(AnneesPrecedentesStockees, UneBaseFichierRelitLAnneeALIdentique) {
  const TDateTime Premiere = EncodeDate(2025, 9, 1), Derniere = EncodeDate(2026, 7, 4);
  const TBytes Octets =
      TOctetsBloc().C(CanariArticle).C(12).Chaine(u"2025-2026").D(Premiere).D(Derniere).Octets();
  VerifierAllerRetourFichier(
      FDossier.Fichier("annees.vlt"), {{u"ANNEEPRECEDENTE", Octets}}, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [&](TBaseDorEssai& Relue) {
        const TypeAnneePrecedente A = LuParIdent<TXiAnneePrecedente>(Relue, 12);
        EXPECT_EQ(A.Libelle, u"2025-2026");
        EXPECT_EQ(A.PremiereDate, Premiere);
        EXPECT_EQ(A.DerniereDate, Derniere);
        const TXiAnneePrecedente& T = *Relue.Xi().Table<TXiAnneePrecedente>();
        EXPECT_EQ(T.NumeroDeLibelle(u"2025-2026"), T.NumeroDeIdent(12));
      });
}

}  // namespace
}  // namespace test
}  // namespace qv
