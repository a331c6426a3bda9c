// The AHE entries' and the national import's constants' stored layouts: the layout each base
// takes, the current records through a real base file, an older AHE record read from its bytes.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/teaching/NetTableDor_AHE.h"
#include "school/stored/timetable/NetTableDor_ConstanteGEP.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.h"

namespace qv {
namespace test {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so the set-up below runs again before
// every test here.
class AHEConstantesGEPStockes : public StoreTest {
 protected:
  // The parent's set-up runs first, then the school store's initialisation, and both precede the
  // test body.
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
};

TEST_F(AHEConstantesGEPStockes, ChaqueBaseChoisitSonLayoutOuAucun) {
  // Sizes exclude the 4-byte article marker. The older AHE takes 4 for the ident, 10 + 22 + 82 for
  // its three fixed-width texts and 2 single bytes, giving 120; the constants take 4 numbers and
  // 25 pairs of 4-byte values, 16 + 200 = 216.
  EXPECT_EQ(InfoType<TypeNetAHE>()->FTailleStockee, 18);
  EXPECT_EQ(InfoType<TypeNetAHEDORAvant20_0_0>()->FTailleStockee, 120);
  EXPECT_EQ(InfoType<TypeNetConstanteGEP>()->FTailleStockee, 216);
  const struct {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* AHE;  // "": the base holds no such table
    const char16_t* Constantes;
  } Cas[] = {
      {PQV_DORVAN, {19}, u"", u""},
      {PQV_DORVAN, {20, 0, 0, 0}, u"TNetAHE", u"TNetConstanteGEP"},
      {PQV_VELTRAC, {11}, u"", u""},
      {PQV_VELTRAC, {12, 0, 0, 0}, u"TNetAHEDORAvant20_0_0", u"TNetConstanteGEP"},
      {PQV_VELTRAC, {21}, u"TNetAHE", u"TNetConstanteGEP"},
      {PQV_KRT, {9}, u"TNetAHEDORAvant20_0_0", u"TNetConstanteGEP"},
      {PQV_ZQ, {20, 0, 0, 1}, u"TNetAHE", u"TNetConstanteGEP"},
  };
  TBaseDorEssai Base;
  for (const auto& C : Cas) {
    // One base object serves all the cases, so each starts from a new stored base before loading
    // its own product and version.
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    // A table the base does not hold gives a default String, so absence and a wrong layout are
    // caught by the same comparison.
    const auto Layout = [&](const char16_t* ANom) {
      TNetXi* T = Base.Net().TrouverNetXi(ANom);
      return T ? T->ClasseObjet().NomClasse() : String();
    };
    EXPECT_EQ(Layout(u"AHE"), String(C.AHE));
    EXPECT_EQ(Layout(u"CONSTANTEGEP"), String(C.Constantes));
  }
}

TEST_F(AHEConstantesGEPStockes, LesEnregistrementsCourantsFontLAllerRetourDUnFichier) {
  TOctetsBloc AHE;
  AHE.C(CanariArticle).C(3).Chaine(u"A12").Chaine(u"Labo").Chaine(u"Laboratoire de sciences").Octet(Academie).B(true);
  TOctetsBloc Constantes;
  Constantes.C(CanariArticle).C(4).C(36).C(9).C(2);
  // The 25 pairs start at 8 + I, so the last starts at 32; its duration of 90 instead of 55 shows
  // that the array is read to its end and in order.
  for (Cardinal I = 0; I < 25; ++I) Constantes.C(8 + I).C(I == 24 ? 90 : 55);
  VerifierAllerRetourFichier(
      FDossier.Fichier("gep.vlt"), {{u"AHE", AHE.Octets()}, {u"CONSTANTEGEP", Constantes.Octets()}},
      [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        const TXiAHE& T = *R.Xi().Table<TXiAHE>();
        // Lire takes the table's own number, so the stored ident is translated first.
        const TypeAHE A = T.Lire(T.NumeroDeIdent(3));
        EXPECT_EQ(A.LibelleLong, u"Laboratoire de sciences");
        EXPECT_EQ(A.Genre, Academie);
        EXPECT_TRUE(A.DepuisGEP);
        const TXiConstanteGEP& K = *R.Xi().Table<TXiConstanteGEP>();
        const TypeConstanteGEP C = K.Lire(K.NumeroDeIdent(4));
        EXPECT_EQ(C.NombreSemainesAnnuelles, 36u);
        EXPECT_EQ(C.DureeSequenceRepas, 2u);
        EXPECT_EQ(C.SequenceEtDuree[0].HeureDebut, 8u);
        EXPECT_EQ(C.SequenceEtDuree[24].HeureDebut, 32u);
        EXPECT_EQ(C.SequenceEtDuree[24].Duree, 90u);
      });
}

TEST_F(AHEConstantesGEPStockes, UnAHEAvant20SeLitDeSes120Octets) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {19, 5});
  TOctetsBloc O;
  O.C(CanariArticle).C(9);
  // Writes a 16-bit length, then exactly N 16-bit characters padded with zeros: "B7" with N = 4
  // gives 2, 'B', '7', 0, 0, or 10 bytes. The text must not exceed N, or the length would count
  // characters that were not written.
  const auto Courte = [&](const String& ATexte, size_t N) {
    O.W(static_cast<Word>(ATexte.size()));
    for (size_t I = 0; I < N; ++I) O.W(I < ATexte.size() ? ATexte[I] : 0);
  };
  Courte(u"B7", 4);
  Courte(u"Tutorat", 10);
  Courte(u"Tutorat des élèves de seconde", 40);
  O.Octet(Etablissement).B(false);
  ASSERT_EQ(O.Octets().size(), 4u + 120u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"AHE"), O.Octets(), 1, Erreur);
  // Stops here on a read error, as the checks below need the record.
  ASSERT_FALSE(Erreur);
  const TXiAHE& T = *Base.Xi().Table<TXiAHE>();
  const TypeAHE A = T.Lire(T.NumeroDeIdent(9));
  EXPECT_EQ(A.Code, u"B7");
  EXPECT_EQ(A.Libelle, u"Tutorat");
  EXPECT_EQ(A.LibelleLong, u"Tutorat des élèves de seconde");
  EXPECT_EQ(A.Genre, Etablissement);
}

}  // namespace
}  // namespace test
}  // namespace qv
