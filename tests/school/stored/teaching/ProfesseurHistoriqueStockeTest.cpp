// The former teachers' stored table: the bases that have it by writer kind and version, and a
// record read from its bytes and written back alike, his civility by its ident.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/people/NetTableDor_ProfesseurHistorique.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {
namespace test {
namespace {

class ProfesseurHistoriqueStocke : public StoreTest {};

// A version of three numbers, 12.0.0, comes before 12.0.0.0.
TEST_F(ProfesseurHistoriqueStocke, LaTableApparaitSelonLeGenreEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetProfesseurHistorique>()->FTailleStockee, 16);
  constexpr const char16_t* T = u"PROFESSEURHISTORIQUE";
  constexpr const char16_t* L = u"TNetProfesseurHistorique";
  VerifierLayouts({{T, PQV_DORVAN, {19}, u""},
                   {T, PQV_DORVAN, {20, 0, 0, 0}, L},
                   {T, PQV_KRT, {15, 9}, u""},
                   {T, PQV_KRT, {16, 0, 0, 0}, L},
                   {T, PQV_VELTRAC, {11, 9}, u""},
                   {T, PQV_VELTRAC, {12, 0, 0}, u""},
                   {T, PQV_VELTRAC, {12, 0, 0, 0}, L}});
}

TEST_F(ProfesseurHistoriqueStocke, UnAncienProfesseurLuEstReecritALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TypeCivilite Civilite{};
  Civilite.Ident = 31;
  Civilite.Nom = u"Mme";
  const Cardinal NumeroCivilite = Base.Xi().Table<TXiCivilite>()->CreerArticleSansControle(Civilite);
  TNetXi& Stockee = StockeeDe(Base, u"PROFESSEURHISTORIQUE");
  EXPECT_EQ(Stockee.GetTable(), Base.Xi().Table<TXiProfesseurHistorique>());
  TOctetsBloc O;
  O.C(CanariArticle).C(12).Chaine(u"Curie").Chaine(u"Marie").C(31);
  const TBytes Octets = O.Octets();
  TRef<IErreur> Erreur;
  LireArticles(Stockee, Octets, 1, Erreur);
  ASSERT_FALSE(Erreur);
  TXiProfesseurHistorique& Table = *Base.Xi().Table<TXiProfesseurHistorique>();
  const Cardinal N = Table.GetNumeroDeNomPrenom(u"Curie", u"Marie", false);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Table.Lire(N).Ident, 12u);
  EXPECT_EQ(Table.Lire(N).NumeroCivilite, NumeroCivilite);
  EXPECT_EQ(EcrireArticle(Stockee, N), Octets);
}

}  // namespace
}  // namespace test
}  // namespace qv
