// The teachers' relations stored (subjects, levels, AHE entries, incompatible teachers,
// substitutes' subjects, figures per meta-subject, progressions shared): the layout each base
// gets, and the current
// records through a base file written whole and opened again.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/people/NetTableDor_RelationProfAHE.h"
#include "school/stored/people/NetTableDor_RelationProfMatiere.h"
#include "school/stored/people/NetTableDor_RelationProfNiveau.h"
#include "school/stored/people/NetTableDor_RelationProfsIncompatibles.h"
#include "school/stored/people/NetTableDor_RelationProgressionProfesseur.h"
#include "school/stored/people/NetTableDor_RelationRemplacantMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"

namespace qv {
namespace test {
namespace {

// Checks the stored form of the links between teachers and subjects, levels, AHE entries, other
// teachers and progressions. The first test pins record sizes and the layout name expected for
// each writer kind and version. The second takes hand-built records through a base file, after
// creating the rows they refer to, and compares them once the file is opened again. A further
// level link, built from an in-memory record, shows which of its fields survive storage.
class RelationsProfesseursStockees : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
};

TEST_F(RelationsProfesseursStockees, LayoutSelonLaTableLeGenreEtLaVersion) {
  // The sizes follow from 4-byte integers, 8-byte doubles and 1-byte flags, without the article
  // marker. A level link is three idents, two integers and a flag, 12 + 8 + 1 = 21; an AHE link is
  // three idents and a double, 12 + 8 = 20; the 12-byte records are three idents alone.
  EXPECT_EQ(InfoType<TypeNetRelationProfMatiere>()->FTailleStockee, 14);
  EXPECT_EQ(InfoType<TypeNetRelationProfNiveau>()->FTailleStockee, 21);
  EXPECT_EQ(InfoType<TypeNetRelationProfAHE>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetRelationProfsIncompatibles>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetRelationRemplacantMatiere>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetRelationProgressionProfesseur>()->FTailleStockee, 12);
  VerifierLayouts({
      // The timetabling product has the teachers' subjects in every version.
      {u"RELATIONPROFMATIERE", PQV_KRT, {1}, u"TNetRelationProfMatiere"},
      {u"RELATIONPROFMATIERE", PQV_DORVAN, {19}, u""},
      {u"RELATIONPROFMATIERE", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONPROFMATIERE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationProfMatiere"},
      // The figures per meta-subject: this product in every version, the older layout below 11.
      {u"RELATIONPROFMETAMATIERE", PQV_KRT, {19}, u""},
      {u"RELATIONPROFMETAMATIERE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationProfMetaMatiere"},
      {u"RELATIONPROFMETAMATIERE", PQV_DORVAN, {19}, u""},
      {u"RELATIONPROFMETAMATIERE", PQV_VELTRAC, {10, 9}, u"TNetRelationProfMetaMatiereVLTAvant11_0_0"},
      {u"RELATIONPROFMETAMATIERE", PQV_VELTRAC, {11, 0}, u"TNetRelationProfMetaMatiere"},
      {u"RELATIONPROFNIVEAU", PQV_KRT, {15}, u"TNetRelationProfNiveau"},
      {u"RELATIONPROFNIVEAU", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONPROFAHE", PQV_ZQ, {9}, u"TNetRelationProfAHE"},
      {u"RELATIONPROFSINCOMPATIBLES", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationProfsIncompatibles"},
      {u"RELATIONREMPLACANTMATIERE", PQV_VELTRAC, {12}, u""},
      // A progression's teachers from 20.0.0.0 whatever the product; 20.0.0 is below it.
      {u"RELATIONPROGRESSIONPROFESSEUR", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONPROGRESSIONPROFESSEUR", PQV_DORVAN, {20, 0, 0}, u""},
      {u"RELATIONPROGRESSIONPROFESSEUR", PQV_KRT, {20, 0, 0}, u""},
      {u"RELATIONPROGRESSIONPROFESSEUR", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationProgressionProfesseur"},
      {u"RELATIONPROGRESSIONPROFESSEUR", PQV_ZQ, {20, 0, 0, 0}, u"TNetRelationProgressionProfesseur"},
  });
}

// Teachers 3 and 4, subject 8, level 6, AHE entry 7 and progression 5 stored by their idents; each
// relation read
// back alike; a level link keeps its order and maximum, its computed count and time come back 0.
TEST_F(RelationsProfesseursStockees, UneBaseFichierRelitChaqueRelationALIdentique) {
  // These five tables are the ones the records below refer to, and each is registered under its
  // stored name before any base is made.
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiNiveau>(u"NIVEAU");
  RecenserIdentsEssai<TXiAHE>(u"AHE");
  RecenserIdentsEssai<TXiProgression>(u"PROGRESSION");
  // Each record opens with the marker and its own ident, 11 to 16, followed by the idents it
  // refers to. Their order differs by table: the subject and level links put the teacher first,
  // whereas the AHE and progression links put it last. The AHE record reads 13, entry 7, teacher
  // 3, then the double 2.5 / 24.
  const std::vector<TArticleStocke> Articles = {
      {u"RELATIONPROFMATIERE", TOctetsBloc().C(CanariArticle).C(11).C(3).C(8).B(true).B(false).Octets()},
      {u"RELATIONPROFNIVEAU", TOctetsBloc().C(CanariArticle).C(12).C(3).C(6).I(2).I(4).B(true).Octets()},
      {u"RELATIONPROFAHE", TOctetsBloc().C(CanariArticle).C(13).C(7).C(3).D(2.5 / 24).Octets()},
      {u"RELATIONPROFSINCOMPATIBLES", TOctetsBloc().C(CanariArticle).C(14).C(3).C(4).Octets()},
      {u"RELATIONREMPLACANTMATIERE", TOctetsBloc().C(CanariArticle).C(15).C(4).C(8).Octets()},
      {u"RELATIONPROGRESSIONPROFESSEUR", TOctetsBloc().C(CanariArticle).C(16).C(5).C(3).Octets()},
  };
  // ATable is a reference, so decltype yields a reference type that must be stripped before its
  // nested TEnregistrement can be named. The record starts zeroed, so a field the caller leaves
  // alone stays 0 or empty.
  const auto Article = [](auto& ATable, Cardinal AIdent, auto AFixer) {
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement L{};
    L.Ident = AIdent;
    AFixer(L);
    EXPECT_NE(ATable.CreerArticleSansControle(L), 0u);
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("profs.vlt"), Articles, [](TBaseDorEssai&) {},
      [&](TBaseDorEssai& B) {
        // Both teachers are needed: the incompatibility record 14 names 3 and 4 together, and the
        // substitute's record 15 names 4.
        for (const Cardinal P : {3u, 4u})
          Article(*B.Xi().Table<TXiProfesseur>(), P, [&](TypeProfesseur& X) { X.Nom = IntToStr(P); });
        Article(*B.Xi().Table<TXiMatiere>(), 8, [](TypeMatiere& X) { X.Code = X.Libelle = u"8"; });
        Article(*B.Xi().Table<TXiNiveau>(), 6, [](TypeNiveau& X) { X.Libelle = u"6"; });
        Article(*B.Xi().Table<TXiAHE>(), 7, [](TypeAHE&) {});
        Article(*B.Xi().Table<TXiProgression>(), 5, [](TypeProgression& X) { X.Titre = u"5"; });
        // This link comes after the teachers and the level because it looks up their numbers. Its
        // ident 22 keeps it apart from the stored level link 12 in the same table, and its order 5
        // and maximum 6 differ, so a swap of the two would show.
        Article(*B.Xi().Table<TXiRelationProfNiveau>(), 22, [&](TypeRelationProfNiveau& X) {
          X.NumeroProf = B.Xi().Table<TXiProfesseur>()->NumeroDeIdent(4);
          X.NumeroNiveau = B.Xi().Table<TXiNiveau>()->NumeroDeIdent(6);
          X.Ordre = 5;
          X.NombreMaxClasses = 6;
          // Both computed fields are given non-zero values so that the zeros read back prove they
          // were not stored; with zeros here the final checks would pass either way.
          X.NombreClasses = 3;
          X.DureeNiveau = TypeDuree{1.0 / 24};
        });
      },
      [](TBaseDorEssai& R) {
        // Article numbers are looked up again in the reopened base, by ident, instead of being
        // carried over from the base that was written.
        const auto& Niveaux = *R.Xi().Table<TXiRelationProfNiveau>();
        const TypeRelationProfNiveau X = Niveaux.Lire(Niveaux.NumeroDeIdent(22));
        EXPECT_EQ(X.NumeroProf, R.Xi().Table<TXiProfesseur>()->NumeroDeIdent(4));
        EXPECT_EQ(X.Ordre, 5);
        EXPECT_EQ(X.NombreMaxClasses, 6);
        // The 21 stored bytes are used up by the idents, order, maximum and flag, which leaves no
        // place for the count 3 or the time 1 / 24.
        EXPECT_EQ(X.NombreClasses, 0);
        EXPECT_EQ(X.DureeNiveau.FValeur, 0.0);
      });
}

}  // namespace
}  // namespace test
}  // namespace qv
