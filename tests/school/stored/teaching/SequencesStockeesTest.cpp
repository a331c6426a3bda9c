// The sequences and sequence grids on a stored school base: the layout and appearance by writer
// kind and version, the current records written to a base file and read back, and the older
// records read from their hand-built bytes (wide short texts, ANSI short texts, the grid's place
// standing for its ident).
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/teaching/NetTableDor_Sequence.h"
#include "school/stored/teaching/NetTableDor_SequenceGrille.h"
#include "school/tables/teaching/TableDor_Sequence.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"

namespace qv {
namespace test {
namespace {

class SequencesStockees : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }

  static TypeSequenceGrille Grille(Cardinal AIdent, const String& ANom, bool AEcran, bool AImpression) {
    TypeSequenceGrille G{};
    G.Ident = AIdent;
    G.Nom = ANom;
    G.AffichageSequence[PourEcran] = AEcran;
    G.AffichageSequence[PourImpression] = AImpression;
    return G;
  }
  static TypeSequence LueSequence(TBaseDorEssai& B, Cardinal AIdent) {
    auto& T = *B.Xi().Table<TXiSequence>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : TypeSequence{};
  }
  static TypeSequenceGrille LueGrille(TBaseDorEssai& B, Cardinal AIdent) {
    auto& T = *B.Xi().Table<TXiSequenceGrille>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : TypeSequenceGrille{};
  }
};

TEST_F(SequencesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetSequence>()->FTailleStockee, 16},
      {InfoType<TypeNetSequenceDorAvant20_0_0>()->FTailleStockee, 18},
      {InfoType<TypeNetSequenceVLTAvant11_0_0>()->FTailleStockee, 16},
      {InfoType<TypeNetSequenceGrille>()->FTailleStockee, 10},
      {InfoType<TypeNetSequenceGrilleDorAvant2000>()->FTailleStockee, 14},
      {InfoType<TypeNetSequenceGrilleVLTAvant11_0_0>()->FTailleStockee, 12}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  VerifierLayouts({
      // The shared format: neither table before 20.0.0.0, three numbers being below it.
      {u"SEQUENCE", PQV_DORVAN, {19, 5}, u""},
      {u"SEQUENCEGRILLE", PQV_DORVAN, {19, 5}, u""},
      {u"SEQUENCE", PQV_DORVAN, {20, 0, 0}, u""},
      {u"SEQUENCEGRILLE", PQV_DORVAN, {20, 0, 0}, u""},
      {u"SEQUENCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSequence"},
      {u"SEQUENCEGRILLE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSequenceGrille"},
      // The timetabling product from 16: 18-byte sequences but current grids before 20.
      {u"SEQUENCE", PQV_KRT, {15, 9}, u""},
      {u"SEQUENCEGRILLE", PQV_KRT, {15, 9}, u""},
      {u"SEQUENCE", PQV_KRT, {17, 0}, u"TNetSequenceDorAvant20_0_0"},
      {u"SEQUENCEGRILLE", PQV_KRT, {17, 0}, u"TNetSequenceGrille"},
      {u"SEQUENCE", PQV_KRT, {20}, u"TNetSequence"},
      // This product: in every version, ANSI texts below 11, wide short texts below 20.
      {u"SEQUENCE", PQV_VELTRAC, {10, 5}, u"TNetSequenceVLTAvant11_0_0"},
      {u"SEQUENCEGRILLE", PQV_VELTRAC, {10, 5}, u"TNetSequenceGrilleVLTAvant11_0_0"},
      {u"SEQUENCE", PQV_VELTRAC, {15}, u"TNetSequenceDorAvant20_0_0"},
      {u"SEQUENCEGRILLE", PQV_VELTRAC, {15}, u"TNetSequenceGrilleDorAvant2000"},
      {u"SEQUENCE", PQV_VELTRAC, {21}, u"TNetSequence"},
      {u"SEQUENCEGRILLE", PQV_VELTRAC, {21}, u"TNetSequenceGrille"},
      // The planning product has no minimum and reads the wide layout below 20.
      {u"SEQUENCE", PQV_ZQ, {8}, u"TNetSequenceDorAvant20_0_0"},
      {u"SEQUENCEGRILLE", PQV_ZQ, {8}, u"TNetSequenceGrille"},
  });

  // This product's bases below 11 keep each table in a file of its own.
  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_VELTRAC, {10, 5});
  EXPECT_TRUE(Ancienne.Net().FichierParExtension(u".SEQ"));
  EXPECT_TRUE(Ancienne.Net().FichierParExtension(u".SQG"));
}

// The current records as their fixtures, in a base file written whole and opened again.
TEST_F(SequencesStockees, UneBaseFichierRelitSequencesEtGrilles) {
  const std::vector<TArticleStocke> Articles = {
      {u"SEQUENCE", TOctetsBloc().C(CanariArticle).C(5).Chaine(u"M1").C(3).C(4).Octets()},
      {u"SEQUENCEGRILLE", TOctetsBloc().C(CanariArticle).C(6).Chaine(u"Matinée").B(false).B(true).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("sequences.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        EXPECT_EQ(LueSequence(R, 5), (TypeSequence{5, u"M1", 3, 4}));
        EXPECT_EQ(LueGrille(R, 6), Grille(6, u"Matinée", false, true));
      });
}

// The wide short texts: the timetabling product's 18-byte sequences, this product's 14-byte grids
// whose name keeps its 3 characters.
TEST_F(SequencesStockees, LesTextesCourtsLargesSeLisentALeurLongueur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  TOctetsBloc S;
  S.C(CanariArticle).C(7);
  ChaineCourte<2>(S, u"S2").C(10).C(2);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"SEQUENCE"), S.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(LueSequence(Base, 7), (TypeSequence{7, u"S2", 10, 2}));

  TOctetsBloc G3;
  G3.C(CanariArticle).C(8);
  ChaineCourte<3>(G3, u"Apr").B(true).B(false);
  LireArticles(StockeeDe(Base, u"SEQUENCEGRILLE"), G3.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(LueGrille(Base, 8), Grille(8, u"Apr", true, false));

  TBaseDorEssai Krt;
  Krt.Charger(PQV_KRT, {17, 0});
  TOctetsBloc K;
  K.C(CanariArticle).C(9);
  ChaineCourte<2>(K, u"X").C(1).C(6);
  LireArticles(StockeeDe(Krt, u"SEQUENCE"), K.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(LueSequence(Krt, 9), (TypeSequence{9, u"X", 1, 6}));
}

// This product below 11: raw records with ANSI short texts; the grid's place becomes its ident.
TEST_F(SequencesStockees, LesTextesAnsiDesBasesAvant11) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  TOctetsBloc S;
  S.C(11);
  ChaineCourteAnsi<3>(S, u"Mé1").C(20).C(3);
  TOctetsBloc G;
  G.C(12);
  ChaineCourteAnsi<2>(G, u"Ré").B(true).B(true).Octet(0).Octet(0).Octet(0);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"SEQUENCE"), S.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Base, u"SEQUENCEGRILLE"), G.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(LueSequence(Base, 11), (TypeSequence{11, u"Mé1", 20, 3}));
  EXPECT_EQ(LueGrille(Base, 12), Grille(12, u"Ré", true, true));
}

}  // namespace
}  // namespace test
}  // namespace qv
