// The subject-MEF relations stored: the layout each base gets, a base file written and read
// back with each relation's mother rebuilt (its own when stored so, else from the stored
// mother-daughter links), and the timetabling product's older record.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereMEF.h"
#include "school/stored/timetable/NetTableDor_RelationRelationsMatiereMEF.h"
#include "school/stored/teaching/NetTableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/stored/timetable/NetTableDor_RelationStructureMatiereMEF.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"

namespace qv {
namespace test {
namespace {

// Checks how subject-MEF relations and their link tables pass to and from stored bytes. The
// helpers fill a base in a set order: subject, MEF and weighting first, then relations that look
// those rows up by ident. One test pins record sizes and layout names, one saves a base and
// reopens it to see which mothers come back, and one feeds a hand-built older record to the
// reader. In memory a reference is an article number while the stored bytes hold idents, so
// expected numbers are looked up in the base under test.
class RelationsMatiereMEFStockees : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }

  // The table sets its own defaults first, then the ident and the caller's fields go in, so AFixer
  // has the last word. The result is the article's number, not its ident, and 0 counts as a failed
  // creation. EXPECT is used because GoogleTest's ASSERT macros need a function that returns void.
  template <class TTable, class F>
  static Cardinal Article(TBaseDorEssai& ABase, Cardinal AIdent, F&& AFixer) {
    typename TTable::TEnregistrement L{};
    ABase.Xi().Table<TTable>()->InitialiserContenu(L);
    L.Ident = AIdent;
    AFixer(L);
    const Cardinal N = ABase.Xi().Table<TTable>()->CreerArticleSansControle(L);
    EXPECT_NE(N, 0u);
    return N;
  }
  // The subject 8, the MEF 5 and the weighting 9 the relations name.
  static void References(TBaseDorEssai& ABase) {
    Article<TXiMatiere>(ABase, 8, [](TypeMatiere& M) { M.Code = M.Libelle = u"MATHS"; });
    Article<TXiMEF>(ABase, 5, [](TypeMEF& M) { M.Code = u"5"; });
    Article<TXiPonderation>(ABase, 9, [](TypePonderation& P) { P.Numerateur = P.Denominateur = 1; });
  }
  // References must have run on the same base, since idents 8, 5 and 9 are looked up here. A
  // mother other than the relation itself must already have been created.
  static Cardinal Relation(TBaseDorEssai& ABase, Cardinal AIdent, Cardinal AMere) {
    auto& Relations = *ABase.Xi().Table<TXiRelationMatiereMEF>();
    const Cardinal N = Article<TXiRelationMatiereMEF>(ABase, AIdent, [&](TypeRelationMatiereMEF& R) {
      R.NumeroMatiere = ABase.Xi().Table<TXiMatiere>()->NumeroDeIdent(8);
      R.NumeroMEF = ABase.Xi().Table<TXiMEF>()->NumeroDeIdent(5);
      R.NumeroPonderation = ABase.Xi().Table<TXiPonderation>()->NumeroDeIdent(9);
      R.NumeroRelationMere = Relations.NumeroDeIdent(AMere);
      R.Effectif = 30;
      R.EffectifParGroupe = 12;
      R.DureeMinimum = TypeDuree{1.0 / 24};
      R.ModaliteDElection = Obligatoire;
      R.DepuisGEP = true;
    });
    // A relation that is its own mother has no number to look up until it exists, so a second pass
    // reads it back, sets its mother to N and stores it again.
    if (AMere == AIdent) {
      TypeRelationMatiereMEF R = Relations.Lire(N);
      R.NumeroRelationMere = N;
      Relations.ModifierArticleSansControle(N, R);
    }
    return N;
  }
};

TEST_F(RelationsMatiereMEFStockees, LayoutSelonLaTableLeGenreEtLaVersion) {
  // The 85 bytes are eight 4-byte integers (32), six doubles (48) and five single bytes; the
  // marker ahead of an article is not counted. The older record has the same size, so size alone
  // cannot tell the two apart.
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMEF>()->FTailleStockee, 85);
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMEFKRTAvant1600>()->FTailleStockee, 85);
  EXPECT_EQ(InfoType<TypeNetRelationRelationsMatiereMEF>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetRelationStructureMatiereMEF>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetRelationServicePrevisionnelMatiereMEF>()->FTailleStockee, 12);
  VerifierLayouts({
      {u"RELATIONMATIEREMEF", PQV_KRT, {15, 9}, u"TNetRelationMatiereMEFKRTAvant1600"},
      {u"RELATIONMATIEREMEF", PQV_KRT, {16, 0, 0, 0}, u"TNetRelationMatiereMEF"},
      {u"RELATIONMATIEREMEF", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONMATIEREMEF", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationMatiereMEF"},
      {u"RELATIONRELATIONSMATIEREMEF", PQV_DORVAN, {19}, u""},
      {u"RELATIONRELATIONSMATIEREMEF", PQV_KRT, {15}, u"TNetRelationRelationsMatiereMEF"},
      {u"RELATIONSTRUCTUREMATIEREMEF", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationStructureMatiereMEF"},
      {u"RELATIONSERVICEPREVISIONNELMATIEREMEF", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONSERVICEPREVISIONNELMATIEREMEF", PQV_ZQ, {9}, u"TNetRelationServicePrevisionnelMatiereMEF"},
  });
}

TEST_F(RelationsMatiereMEFStockees, LesMeresSeReconstruisentALaRelecture) {
  RecenserIdentsEssai<TXiMEF>(u"MEF");
  RecenserIdentsEssai<TXiPonderation>(u"PONDERATION");
  const String Fichier = FDossier.Fichier("mef.vlt");
  {
    TBaseDorEssai Base;
    Base.Creer(Fichier);
    References(Base);
    Relation(Base, 101, 101);  // A, its own mother
    Relation(Base, 102, 101);  // B and C, daughters of A through their links
    Relation(Base, 103, 101);
    Relation(Base, 104, 101);  // D names A, but no link says so
    auto& Liens = *Base.Xi().Table<TXiRelationRelationsMatiereMEF>();
    const auto& Relations = *Base.Xi().Table<TXiRelationMatiereMEF>();
    // The links get idents 302 and 303 and refer to relations by article number. Relation 104 gets
    // none, hence the mother 0 expected for it after reopening.
    for (const Cardinal Fille : {102u, 103u}) {
      TypeRelationRelationsMatiereMEF L{};
      L.Ident = 200 + Fille;
      L.NumeroRelationMere = Relations.NumeroDeIdent(101);
      L.NumeroRelationFille = Relations.NumeroDeIdent(Fille);
      ASSERT_NE(Liens.CreerArticleSansControle(L), 0u);
    }
    Base.Enregistrer();
  }
  // The writing base has gone out of scope, so the values checked below come from the file.
  TBaseDorEssai Relue;
  Relue.Ouvrir(Fichier);
  const auto& Relations = *Relue.Xi().Table<TXiRelationMatiereMEF>();
  const Cardinal A = Relations.NumeroDeIdent(101);
  // The first element is spelled std::pair so that the list's type can be deduced; the bare braces
  // then convert to it.
  for (const auto& [Ident, Mere] : {std::pair{101u, A}, {102u, A}, {103u, A}, {104u, 0u}})
    EXPECT_EQ(Relations.Lire(Relations.NumeroDeIdent(Ident)).NumeroRelationMere, Mere) << Ident;
  // A written back: its own ident as its mother's and the mother flag.
  TOctetsBloc O;
  // After the marker come ident 101, subject 8, MEF 5, weighting 9, discipline 0, mother 101, the
  // headcounts 30 and 12, then the six durations.
  O.C(CanariArticle).C(101).C(8).C(5).C(9).C(0).C(101).C(30).C(12).D(1.0 / 24).D(0).D(0).D(0).D(0).D(0);
  O.Octet(Obligatoire).B(true).B(true).B(false).B(false);
  EXPECT_EQ(EcrireArticle(StockeeDe(Relue, u"RELATIONMATIEREMEF"), A), O.Octets());
}

TEST_F(RelationsMatiereMEFStockees, LAncienEnregistrementDuProduitDEmploisDuTemps) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  References(Base);
  const Cardinal SansNom = Article<TXiDiscipline>(Base, 30, [](TypeDiscipline&) {});
  ASSERT_EQ(Base.Xi().Table<TXiDiscipline>()->DisciplineSansNom(), SansNom);
  // Stored as its own mother, naming another relation: the stored mother is not read.
  TOctetsBloc O;
  // No marker leads this record. The first 30 is the nameless discipline's ident and the second
  // the headcount; 77 matches no relation in this base, yet the read must finish without error.
  O.C(41).C(8).C(5).C(9).C(30).C(77).C(30).C(0).D(0).D(0).D(0).D(0).D(0).D(0);
  O.Octet(Obligatoire).B(true).B(false).B(false).B(false);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RELATIONMATIEREMEF"), O.Octets(), 1, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  const auto& Relations = *Base.Xi().Table<TXiRelationMatiereMEF>();
  const Cardinal N = Relations.NumeroDeIdent(41);
  const TypeRelationMatiereMEF R = Relations.Lire(N);
  EXPECT_EQ(R.NumeroRelationMere, N);
  // The stored ident 30 does match a row, but that row is the nameless discipline, which comes
  // back as no discipline at all.
  EXPECT_EQ(R.NumeroDiscipline, 0u);
  EXPECT_EQ(R.NumeroMEF, Base.Xi().Table<TXiMEF>()->NumeroDeIdent(5));
}

}  // namespace
}  // namespace test
}  // namespace qv
