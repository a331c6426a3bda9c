// The entry precisions and the groups' components on a stored school base: the layout each base
// gets, both read and written back byte for byte, a component found in the table its genre
// names, and a precision written with a subject that names no article.
#include "school/stored/teaching/NetTableDor_RelationGroupeComposante.h"
#include "school/stored/teaching/NetTableDor_SaisiePrecision.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {
namespace {

class PrecisionsComposantesStockees : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // What the precision and the components name: a course-resource link 10, a partition 11, a
  // subject 12, an alternation 13, a weighting 14, a group 20, a class 21 and a class part 22.
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiRelationCoursRessource>(B, 10);
    ArticleEssai<TXiPartition>(B, 11);
    ArticleEssai<TXiMatiere>(B, 12);
    ArticleEssai<TXiAlternance>(B, 13);
    ArticleEssai<TXiPonderation>(B, 14);
    ArticleEssai<TXiGroupe>(B, 20);
    ArticleEssai<TXiClasse>(B, 21);
    ArticleEssai<TXiPartieDeClasse>(B, 22);
  }
  // A stored precision naming those idents (AMatiere for its subject).
  static TBytes Precision(Cardinal AIdent, Cardinal APartition, Cardinal AMatiere, bool ACanari = true) {
    TOctetsBloc O;
    if (ACanari) O.C(CanariArticle);
    O.C(AIdent).C(10).I(Integer(AIdent) + 1).Octet(static_cast<Byte>(fpClasseAPartager)).C(APartition).I(-1).C(AMatiere).C(13).C(14);
    O.Valeur<uint64_t>((uint64_t(1) << 3) | (uint64_t(1) << 40));
    ChaineCourte<255>(O, u"Groupe A");
    return O.Octets();
  }
  static TBytes Composante(Cardinal AIdent, Cardinal AComposante, TypeGenreRessource AGenre) {
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(20).C(AComposante).Octet(static_cast<Byte>(AGenre)).Octets();
  }
};

TEST_F(PrecisionsComposantesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetSaisiePrecision>()->FTailleStockee, 553);
  EXPECT_EQ(InfoType<TypeNetSaisiePrecisionKRTAvantDorvan>()->FTailleStockee, 553);
  EXPECT_EQ(InfoType<TypeNetRelationGroupeComposante>()->FTailleStockee, 13);
  VerifierLayouts({
      {u"SAISIEPRECISION", PQV_DORVAN, {19}, u""},
      {u"SAISIEPRECISION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSaisiePrecision"},
      {u"SAISIEPRECISION", PQV_KRT, {15}, u"TNetSaisiePrecisionKRTAvantDorvan"},
      {u"SAISIEPRECISION", PQV_KRT, {20, 0, 0, 0}, u"TNetSaisiePrecision"},
      {u"SAISIEPRECISION", PQV_VELTRAC, {19}, u""},
      {u"SAISIEPRECISION", PQV_VELTRAC, {21}, u"TNetSaisiePrecision"},
      {u"RELATIONGROUPECOMPOSANTE", PQV_DORVAN, {19}, u""},
      {u"RELATIONGROUPECOMPOSANTE", PQV_KRT, {10}, u"TNetRelationGroupeComposante"},
      {u"RELATIONGROUPECOMPOSANTE", PQV_VELTRAC, {19}, u""},
      {u"RELATIONGROUPECOMPOSANTE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationGroupeComposante"},
  });
}

// A precision (553 bytes) and two components, of a class and of a class part, read and written
// back byte for byte, with their references and fields.
TEST_F(PrecisionsComposantesStockees, LesEnregistrementsCourantsFontLAllerRetour) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  VerifierArticlesReecrits(Base, {{u"SAISIEPRECISION", Precision(1, 11, 12)},
                                  {u"RELATIONGROUPECOMPOSANTE", Composante(30, 21, TypeGenreRessource::Classe)},
                                  {u"RELATIONGROUPECOMPOSANTE", Composante(31, 22, TypeGenreRessource::PartieDivision)}});
  TBaseXiVlt& X = Base.Xi();
  const TypeSaisiePrecision P = LuParIdent<TXiSaisiePrecision>(Base, 1);
  EXPECT_EQ(P.NumeroRelationCoursRessource, X.Table<TXiRelationCoursRessource>()->NumeroDeIdent(10));
  EXPECT_EQ(P.NumeroPartitionImposee, X.Table<TXiPartition>()->NumeroDeIdent(11));
  EXPECT_EQ(P.NumeroMatierePrecisee, X.Table<TXiMatiere>()->NumeroDeIdent(12));
  EXPECT_EQ(P.NumeroAlternancePrecisee, X.Table<TXiAlternance>()->NumeroDeIdent(13));
  EXPECT_EQ(P.NumeroPonderationPrecisee, X.Table<TXiPonderation>()->NumeroDeIdent(14));
  EXPECT_EQ(P.IndiceGroupePrecision, 2);
  EXPECT_EQ(P.FormePrecision, fpClasseAPartager);
  EXPECT_EQ(P.PartitionPredefinie, -1);
  EXPECT_EQ(P.DomainePrecise.FValeur, (uint64_t(1) << 3) | (uint64_t(1) << 40));
  EXPECT_EQ(P.NomGroupePrecise, u"Groupe A");
  EXPECT_EQ(LuParIdent<TXiRelationGroupeComposante>(Base, 30).NumeroComposante, X.Table<TXiClasse>()->NumeroDeIdent(21));
  EXPECT_EQ(LuParIdent<TXiRelationGroupeComposante>(Base, 31).NumeroComposante,
            X.Table<TXiPartieDeClasse>()->NumeroDeIdent(22));
}

// The same on a real single-file base: created, written whole, opened again; what they name is
// stored by its idents only.
TEST_F(PrecisionsComposantesStockees, LesEnregistrementsCourantsSeRelisentDUneBaseFichier) {
  RecenserIdentsEssai<TXiRelationCoursRessource>(u"RELATIONCOURSRESSOURCE");
  RecenserIdentsEssai<TXiPartition>(u"PARTITION");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiAlternance>(u"ALTERNANCE");
  RecenserIdentsEssai<TXiPonderation>(u"PONDERATION");
  RecenserIdentsEssai<TXiGroupe>(u"GROUPE");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiPartieDeClasse>(u"PARTIEDECLASSE");
  VerifierAllerRetourFichier(
      FDossier.Fichier("precisions.vlt"),
      {{u"SAISIEPRECISION", Precision(1, 11, 12)},
       {u"RELATIONGROUPECOMPOSANTE", Composante(30, 21, TypeGenreRessource::Classe)},
       {u"RELATIONGROUPECOMPOSANTE", Composante(31, 22, TypeGenreRessource::PartieDivision)}},
      [](TBaseDorEssai&) {}, Remplir,
      [](TBaseDorEssai& R) {
        const TypeSaisiePrecision P = LuParIdent<TXiSaisiePrecision>(R, 1);
        EXPECT_EQ(P.NumeroMatierePrecisee, R.Xi().Table<TXiMatiere>()->NumeroDeIdent(12));
        EXPECT_EQ(P.NomGroupePrecise, u"Groupe A");
        EXPECT_EQ(LuParIdent<TXiRelationGroupeComposante>(R, 31).NumeroComposante,
                  R.Xi().Table<TXiPartieDeClasse>()->NumeroDeIdent(22));
      });
}

// Read: the partition may be 0, the subject is required; a component is looked up in the table
// of its genre (a class part's ident given as a class is an error). The timetabling product's
// bases before 20 read the same record. Written: a subject that is gone is stored as 0, without
// error.
TEST_F(PrecisionsComposantesStockees, LesReferencesLuesEtEcrites) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  TRef<IErreur> SansPartition, SansMatiere, ComposanteMalNommee;
  LireArticles(StockeeDe(Base, u"SAISIEPRECISION"), Precision(1, 0, 12), 1, SansPartition);
  EXPECT_FALSE(SansPartition) << StringVersUtf8(MessagesDe(SansPartition));
  EXPECT_EQ(LuParIdent<TXiSaisiePrecision>(Base, 1).NumeroPartitionImposee, 0u);
  LireArticles(StockeeDe(Base, u"SAISIEPRECISION"), Precision(2, 11, 99), 1, SansMatiere);
  EXPECT_NE(MessagesDe(SansMatiere), u"");
  EXPECT_EQ(LuParIdent<TXiSaisiePrecision>(Base, 2).NumeroMatierePrecisee, 0u);
  LireArticles(StockeeDe(Base, u"RELATIONGROUPECOMPOSANTE"), Composante(30, 22, TypeGenreRessource::Classe), 1,
               ComposanteMalNommee);
  EXPECT_NE(MessagesDe(ComposanteMalNommee), u"");

  // Written with a subject number that names no article.
  auto& Precisions = *Base.Xi().Table<TXiSaisiePrecision>();
  const Cardinal N = Precisions.NumeroDeIdent(1);
  TypeSaisiePrecision P = Precisions.Lire(N);
  P.NumeroMatierePrecisee = 9999;
  ASSERT_TRUE(Precisions.ModifierArticleSansControle(N, P));
  TBytes Ecrit;
  ASSERT_NO_THROW(Ecrit = EcrireArticle(StockeeDe(Base, u"SAISIEPRECISION"), N));
  EXPECT_EQ(Ecrit, Precision(1, 0, 0));

  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_KRT, {15});
  Remplir(Ancienne);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Ancienne, u"SAISIEPRECISION"), Precision(1, 11, 12, false), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiSaisiePrecision>(Ancienne, 1).NomGroupePrecise, u"Groupe A");
}

}  // namespace
}  // namespace test
}  // namespace qv
