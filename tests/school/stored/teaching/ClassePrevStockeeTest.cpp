// Next year's forecast classes stored: the layout and appearance by writer kind and version, a
// class written to a base file and read back alike, the timetabling product's older 42-byte
// record, and the built-in forecast class, made at a base's first load only.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/timetable/NetTableDor_ClassePrev.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"

namespace qv {
namespace test {
namespace {

// Checks the stored forms of CLASSEPREV from three sides: which layout a writer's kind and version
// select, what bytes become once read, and how the unnamed default class comes to exist. Records
// are built by hand with TOctetsBloc, so a changed field order or width shows up here. The read
// tests then look in TXiClassePrev, where the level is held as a table number, not as the stored
// ident.
class ClassePrevStockee : public StoreTest {};

TEST_F(ClassePrevStockee, LayoutSelonLeGenreEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetClassePrev>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetClassePrevKRTAvant1600>()->FTailleStockee, 42);
  constexpr const char16_t* T = u"CLASSEPREV";
  constexpr const char16_t* L = u"TNetClassePrev";
  VerifierLayouts({{T, PQV_DORVAN, {19}, u""},
                   {T, PQV_DORVAN, {20, 0, 0, 0}, L},
                   {T, PQV_KRT, {15, 9}, u"TNetClassePrevKRTAvant1600"},
                   {T, PQV_KRT, {16, 0, 0, 0}, L},
                   {T, PQV_VELTRAC, {11, 9}, u""},
                   {T, PQV_VELTRAC, {12, 0, 0, 0}, L},
                   {T, PQV_ZQ, {9}, L}});
}

TEST_F(ClassePrevStockee, UneClasseSeRelitDUnFichierEtLaClasseSansNomNEstCreeeQuUneFois) {
  TOctetsBloc O;
  // The final 5 is the level's ident and must match the level created below, or the reference
  // could not be resolved on reading.
  O.C(CanariArticle).C(12).Chaine(u"6A").C(5);
  Cardinal IdentSansNom = 0;
  VerifierAllerRetourFichier(
      FDossier.Fichier("prev.vlt"), {{u"CLASSEPREV", O.Octets()}}, [](TBaseDorEssai&) {},
      [&](TBaseDorEssai& B) {
        TypeNiveau N{};
        N.Ident = 5;
        N.Libelle = u"6e";
        B.Xi().Table<TXiNiveau>()->CreerArticleSansControle(N);
        const TXiClassePrev& Classes = *B.Xi().Table<TXiClassePrev>();
        ASSERT_EQ(Classes.NombreArticles(), 1u);  // made with the base
        ASSERT_NE(Classes.NumeroClassePrevParDefaut(), 0u);
        // Keep the ident to compare after reopening: the same ident shows that the class was read
        // back, not made again.
        IdentSansNom = Classes.Lire(Classes.NumeroClassePrevParDefaut()).Ident;
      },
      [&](TBaseDorEssai& Relue) {
        const TXiClassePrev& Classes = *Relue.Xi().Table<TXiClassePrev>();
        // The unnamed class plus 6A; a second creation at reopening would give 3.
        EXPECT_EQ(Classes.NombreArticles(), 2u);
        const TypeClassePrev C = Classes.Lire(Classes.ChercherParNom(u"6A"));
        EXPECT_EQ(C.NumeroNiveau, Relue.Xi().Table<TXiNiveau>()->NumeroDeIdent(5));
        ASSERT_NE(Classes.NumeroClassePrevParDefaut(), 0u);
        EXPECT_EQ(Classes.Lire(Classes.NumeroClassePrevParDefaut()).Ident, IdentSansNom);
      });
}

TEST_F(ClassePrevStockee, LAncienEnregistrementDe42OctetsSeLit) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  TOctetsBloc O;
  O.C(9);  // no marker in bases of that age
  ChaineCourte<16>(O, u"Seconde 2").C(0);
  // The two 4-byte idents leave 34 bytes for the name, a fixed width although "Seconde 2" has nine
  // characters.
  ASSERT_EQ(O.Octets().size(), 42u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"CLASSEPREV"), O.Octets(), 1, Erreur);
  ASSERT_FALSE(Erreur);
  const TXiClassePrev& Classes = *Base.Xi().Table<TXiClassePrev>();
  const TypeClassePrev C = Classes.Lire(Classes.NumeroDeIdent(9));
  EXPECT_EQ(C.Nom, u"Seconde 2");
  // A level ident of 0 reads as number 0, without an error.
  EXPECT_EQ(C.NumeroNiveau, 0u);
}

TEST_F(ClassePrevStockee, LaClasseSansNomNEstPasCreeeEnLectureSeule) {
  for (const bool LectureSeule : {false, true}) {
    SCOPED_TRACE(LectureSeule);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    const TXiClassePrev& Classes = *Base.Xi().Table<TXiClassePrev>();
    // The second pass must find the class already there and add no duplicate.
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiClassePrev::Classe(), LectureSeule);
    EXPECT_EQ(Classes.NombreArticles(), LectureSeule ? 0u : 1u);
    EXPECT_EQ(Classes.NumeroClassePrevParDefaut() != 0, !LectureSeule);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
