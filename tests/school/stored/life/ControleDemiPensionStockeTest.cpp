// The stored layouts of the half-board control: the layout each base gets, the current record of
// a real base file as its byte fixture, and the older padded record keeping both meals' values.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/life/NetTableDor_ControleDemiPension.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"

namespace qv {
namespace test {
namespace {

class ControleDemiPensionStocke : public StoreTest {};

// The counts, lunch then dinner: 1 2, 3 4, ... 11 12.
TOctetsBloc& Comptes(TOctetsBloc& AOctets) {
  for (Cardinal V = 1; V <= 12; ++V) AOctets.C(V);
  return AOctets;
}

void VerifierComptes(const TypeControleDemiPension& C) {
  EXPECT_EQ(C.Date, 46280.0);
  EXPECT_EQ(C.Heure, 0.5);
  EXPECT_FALSE(C.Verrouille[RepasMidi]);
  EXPECT_TRUE(C.Verrouille[RepasSoir]);
  EXPECT_EQ(C.NombreInscrits[RepasMidi], 1u);
  EXPECT_EQ(C.NombreInscrits[RepasSoir], 2u);
  EXPECT_EQ(C.NombreRepasAPreparer[RepasSoir], 6u);
  EXPECT_EQ(C.NombreRepasServisSup[RepasMidi], 11u);
  EXPECT_EQ(C.NombreRepasServisSup[RepasSoir], 12u);
}

TEST_F(ControleDemiPensionStocke, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"CONTROLEDEMIPENSION", PQV_VELTRAC, {9, 5}, u""},
      {u"CONTROLEDEMIPENSION", PQV_VELTRAC, {10, 5}, u"TNetControleDemiPensionVLTAvant11_0_0"},
      {u"CONTROLEDEMIPENSION", PQV_VELTRAC, {11}, u"TNetControleDemiPension"},
      {u"CONTROLEDEMIPENSION", PQV_KRT, {15, 9}, u""},
      {u"CONTROLEDEMIPENSION", PQV_KRT, {16, 0, 0, 0}, u"TNetControleDemiPension"},
      {u"CONTROLEDEMIPENSION", PQV_DORVAN, {19, 9}, u""},
      {u"CONTROLEDEMIPENSION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetControleDemiPension"},
  });
}

// A new base file keeps a control (70 bytes) as its bytes.
TEST_F(ControleDemiPensionStocke, UneBaseFichierRelitLeControleALIdentique) {
  TOctetsBloc Octets;
  Comptes(Octets.C(CanariArticle).C(5).D(46280).D(0.5).B(false).B(true));
  ASSERT_EQ(Octets.Octets().size(), 4u + 70u);
  VerifierAllerRetourFichier(
      FDossier.Fichier("controles.vlt"), {{u"CONTROLEDEMIPENSION", Octets.Octets()}}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai&) {}, [](TBaseDorEssai& Relue) { VerifierComptes(LuParIdent<TXiControleDemiPension>(Relue, 5)); });
}

// This product below 11: 80 bytes, no marker, the padding skipped, both meals kept.
TEST_F(ControleDemiPensionStocke, LeControleAncienGardeLesDeuxRepas) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TOctetsBloc Octets;
  Comptes(Octets.C(5).Brut(TBytes(4, 0xEE)).D(46280).D(0.5).B(false).B(true).Brut(TBytes(2, 0xEE))).Brut(TBytes(4, 0xEE));
  ASSERT_EQ(Octets.Octets().size(), 80u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"CONTROLEDEMIPENSION"), Octets.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  VerifierComptes(LuParIdent<TXiControleDemiPension>(Base, 5));
}

}  // namespace
}  // namespace test
}  // namespace qv
