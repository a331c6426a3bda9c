// Next year's forecast tables stored: the layout each base gets, the forecast services written to
// a base file and read back with their father-son structure rebuilt from the stored links, a
// replayed change keeping its stored flag, and the older and faulty records.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/teaching/NetTableDor_AlignementMatierePrevisionnel.h"
#include "school/stored/teaching/NetTableDor_AlignementPrevisionnel.h"
#include "school/stored/teaching/NetTableDor_CoursPrevisionnel.h"
#include "school/stored/people/NetTableDor_ProfesseurPrevisionnel.h"
#include "school/stored/timetable/NetTableDor_RelationClassePrevMEF.h"
#include "school/stored/timetable/NetTableDor_RelationDisciplineStructurePRV.h"
#include "school/stored/people/NetTableDor_RelationProfesseurPrevisionnel.h"
#include "school/stored/teaching/NetTableDor_RelationServicesPrevisionnels.h"
#include "school/stored/timetable/NetTableDor_RelationStructureServiceClassePrev.h"
#include "school/stored/teaching/NetTableDor_ServicePrevisionnel.h"
#include "school/stored/timetable/NetTableDor_StructureClassePrev.h"
#include "school/stored/timetable/NetTableDor_StructurePRV.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"

namespace qv {
namespace test {
namespace {

// Checks how the forecast tables are laid out, read and written, by building records as raw bytes
// or as table articles and comparing both sides. Article creates any record under a chosen ident,
// and ClasseEtMatiere, Service and Lien build on it to set up the articles that records refer to.
// Stored records name others by ident while table records use numbers, so a referenced article has
// to exist before the one naming it is created or read. Some tests load an empty base of a given
// product and version, others write a file and reopen it to see what the reading rebuilds.
class PrevisionnelStocke : public StoreTest {
 protected:
  // Returns the number of the new article, while AIdent is what stored records will use to name
  // it. AFixer runs last, so it can override anything set before it.
  template <class TTable, class F>
  static Cardinal Article(TBaseDorEssai& ABase, Cardinal AIdent, F&& AFixer) {
    typename TTable::TEnregistrement L{};
    // The table's own initial contents come first, so that fields AFixer leaves alone hold what
    // the table expects and not just zeros.
    ABase.Xi().Table<TTable>()->InitialiserContenu(L);
    L.Ident = AIdent;
    AFixer(L);
    const Cardinal N = ABase.Xi().Table<TTable>()->CreerArticleSansControle(L);
    EXPECT_NE(N, 0u);
    return N;
  }
  // A forecast class and a subject the services name.
  static void ClasseEtMatiere(TBaseDorEssai& ABase) {
    // Idents 7 and 8 are fixed here because Service looks them up and OctetsService writes them as
    // literals.
    Article<TXiClassePrev>(ABase, 7, [](TypeClassePrev& C) { C.Nom = u"1S"; });
    Article<TXiMatiere>(ABase, 8, [](TypeMatiere& M) { M.Code = M.Libelle = u"MATHS"; });
  }
  // APere is an ident: either that of a service already created or AIdent itself for a service
  // that is its own father. ClasseEtMatiere must have run on the same base, or the class and
  // subject would not be found.
  static Cardinal Service(TBaseDorEssai& ABase, Cardinal AIdent, Cardinal APere, bool AEstPere, bool ARegroupement,
                          Cardinal AFils) {
    auto& Services = *ABase.Xi().Table<TXiServicePrevisionnel>();
    const Cardinal N = Article<TXiServicePrevisionnel>(ABase, AIdent, [&](TypeServicePrevisionnel& S) {
      S.EstPere = AEstPere;
      S.EstRegroupement = ARegroupement;
      S.NombreDeFils = AFils;
      S.NumeroClassePrev = ABase.Xi().Table<TXiClassePrev>()->NumeroDeIdent(7);
      S.NumeroMatiere = ABase.Xi().Table<TXiMatiere>()->NumeroDeIdent(8);
      // When APere equals AIdent the service does not exist yet, so this lookup cannot give its
      // number; the step after the creation sets it.
      S.NumeroServicePere = Services.NumeroDeIdent(APere);
      S.Effectif = 25;
      S.DureeClasse = TypeDuree{1.5 / 24};
      S.ModaliteDElection = Normale;
      S.CreationManuelle = true;
    });
    // A service that is its own father needs its own number, known only once it is created, hence
    // the second write.
    if (APere == AIdent) {
      TypeServicePrevisionnel S = Services.Lire(N);
      S.NumeroServicePere = N;
      Services.ModifierArticleSansControle(N, S);
    }
    return N;
  }
  // Both services must already exist, because their idents are turned into numbers here.
  static void Lien(TBaseDorEssai& ABase, Cardinal AIdent, Cardinal APere, Cardinal AFils) {
    const auto& Services = *ABase.Xi().Table<TXiServicePrevisionnel>();
    Article<TXiRelationServicesPrevisionnels>(ABase, AIdent, [&](TypeRelationServicesPrevisionnels& L) {
      L.NumeroServicePere = Services.NumeroDeIdent(APere);
      L.NumeroServiceFils = Services.NumeroDeIdent(AFils);
    });
  }
  // The 65 bytes of a service of forecast class 7 and subject 8.
  static TBytes OctetsService(Cardinal AIdent, bool AEstPere, bool ARegroupement, Cardinal AFils, Cardinal APere) {
    // The size adds up as 4 for the ident, 3 flags, seven 4-byte values, three 8-byte durations, 4
    // more bytes, then 1 for the election mode and 1 for the last flag: 65. The marker comes
    // before these and is not counted.
    TOctetsBloc O;
    O.C(CanariArticle).C(AIdent).B(AEstPere).B(ARegroupement).B(false).C(AFils).C(0).C(0).C(7).C(8).C(APere).C(25);
    O.D(1.5 / 24).D(0).D(0).C(0).Octet(Normale).B(true);
    return O.Octets();
  }
};

TEST_F(PrevisionnelStocke, LayoutSelonLaTableLeGenreEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetServicePrevisionnel>()->FTailleStockee, 65);
  // The older service holds two more 4-byte values than the current 65-byte one, the discipline
  // among them.
  EXPECT_EQ(InfoType<TypeNetServicePrevisionnelKRTAvant1600>()->FTailleStockee, 73);
  EXPECT_EQ(InfoType<TypeNetRelationServicesPrevisionnels>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetStructureClassePrev>()->FTailleStockee, 17);
  EXPECT_EQ(InfoType<TypeNetStructureClassePrevKRTAvant1600>()->FTailleStockee, 17);
  EXPECT_EQ(InfoType<TypeNetStructurePRV>()->FTailleStockee, 46);
  EXPECT_EQ(InfoType<TypeNetStructurePRVKRTAvant1600>()->FTailleStockee, 46);
  EXPECT_EQ(InfoType<TypeNetRelationDisciplineStructurePRV>()->FTailleStockee, 17);
  // The older line is 4 bytes longer than the current one, so reading it with the current layout
  // would shift whatever follows.
  EXPECT_EQ(InfoType<TypeNetRelationDisciplineStructurePRVKRTAvant1600>()->FTailleStockee, 21);
  EXPECT_EQ(InfoType<TypeNetRelationClassePrevMef>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetRelationStructureServiceClassePrev>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetRelationProfesseurPrevisionnel>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetProfesseurPrevisionnel>()->FTailleStockee, 33);
  EXPECT_EQ(InfoType<TypeNetProfesseurPrevisionnelKRTAvant1600>()->FTailleStockee, 33);
  EXPECT_EQ(InfoType<TypeNetAlignementPrevisionnel>()->FTailleStockee, 12);
  EXPECT_EQ(InfoType<TypeNetAlignementMatierePrevisionnel>()->FTailleStockee, 12);
  // The fixed part of a course is five 4-byte values, the last of them the count of compositions.
  // The compositions follow it, 14 bytes each: a 4-byte count, an 8-byte duration and two flags.
  EXPECT_EQ(InfoType<TypeNetCoursPrevisionnel>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetCompositionCoursPrev>()->FTailleStockee, 14);
  // 256 is four 4-byte values, then twelve slots of an 8-byte duration and three 4-byte values: 16
  // + 96 + 144.
  EXPECT_EQ(InfoType<TypeNetCoursPrevisionnelKRTAvant1600>()->FTailleStockee, 256);
  const TypeProduitQuorvale K = PQV_KRT, V = PQV_VELTRAC, D = PQV_DORVAN;
  VerifierLayouts({
      // This product at 12.x: the class structures only.
      {u"STRUCTURECLASSEPREV", V, {11, 9}, u""},
      {u"STRUCTURECLASSEPREV", V, {12, 0, 0, 0}, u"TNetStructureClassePrev"},
      {u"SERVICEPREVISIONNEL", V, {12, 0, 0, 0}, u""},
      {u"STRUCTUREPRV", V, {19, 9}, u""},
      {u"RELATIONPROFESSEURPREVISIONNEL", V, {12, 0, 0, 0}, u""},
      {u"SERVICEPREVISIONNEL", V, {20, 0, 0, 0}, u"TNetServicePrevisionnel"},
      // The shared format has none below 20.
      {u"STRUCTURECLASSEPREV", D, {19}, u""},
      {u"RELATIONSERVICESPREVISIONNELS", D, {19}, u""},
      {u"RELATIONSERVICESPREVISIONNELS", D, {20, 0, 0, 0}, u"TNetRelationServicesPrevisionnels"},
      // The timetabling product: all eight, the older layouts below 16.
      {u"SERVICEPREVISIONNEL", K, {15, 9}, u"TNetServicePrevisionnelKRTAvant1600"},
      {u"SERVICEPREVISIONNEL", K, {16, 0, 0, 0}, u"TNetServicePrevisionnel"},
      {u"RELATIONSERVICESPREVISIONNELS", K, {15, 9}, u"TNetRelationServicesPrevisionnels"},
      {u"STRUCTURECLASSEPREV", K, {15, 9}, u"TNetStructureClassePrevKRTAvant1600"},
      {u"STRUCTUREPRV", K, {15, 9}, u"TNetStructurePRVKRTAvant1600"},
      {u"STRUCTUREPRV", K, {16, 0, 0, 0}, u"TNetStructurePRV"},
      {u"RELATIONDISCIPLINESTRUCTUREPRV", K, {15, 9}, u"TNetRelationDisciplineStructurePRVKRTAvant1600"},
      {u"RELATIONCLASSEPREVMEF", K, {15, 9}, u"TNetRelationClassePrevMef"},
      {u"RELATIONSTRUCTURESERVICECLASSEPREV", K, {15, 9}, u"TNetRelationStructureServiceClassePrev"},
      {u"RELATIONPROFESSEURPREVISIONNEL", K, {15, 9}, u"TNetRelationProfesseurPrevisionnel"},
      {u"RELATIONPROFESSEURPREVISIONNEL", PQV_ZQ, {9}, u"TNetRelationProfesseurPrevisionnel"},
      // The teacher needs: from 20.0.0.0 in this product's and the shared format's bases.
      {u"PROFESSEURPREVISIONNEL", V, {19, 9}, u""},
      {u"PROFESSEURPREVISIONNEL", V, {20, 0, 0, 0}, u"TNetProfesseurPrevisionnel"},
      {u"PROFESSEURPREVISIONNEL", D, {19, 9}, u""},
      {u"PROFESSEURPREVISIONNEL", K, {15, 9}, u"TNetProfesseurPrevisionnelKRTAvant1600"},
      {u"PROFESSEURPREVISIONNEL", K, {16}, u"TNetProfesseurPrevisionnel"},
      // The alignments: one layout, from 20.0.0.0 in this product's and the shared format's
      // bases (a three-number 20.0.0 is below it), in every version of the others.
      {u"ALIGNEMENTPREVISIONNEL", V, {19, 9}, u""},
      {u"ALIGNEMENTPREVISIONNEL", V, {20, 0, 0}, u""},
      {u"ALIGNEMENTPREVISIONNEL", V, {20, 0, 0, 0}, u"TNetAlignementPrevisionnel"},
      {u"ALIGNEMENTPREVISIONNEL", D, {19, 9}, u""},
      {u"ALIGNEMENTPREVISIONNEL", D, {21}, u"TNetAlignementPrevisionnel"},
      {u"ALIGNEMENTPREVISIONNEL", K, {12}, u"TNetAlignementPrevisionnel"},
      {u"ALIGNEMENTMATIEREPREVISIONNEL", V, {19, 9}, u""},
      {u"ALIGNEMENTMATIEREPREVISIONNEL", V, {20, 0, 0, 0}, u"TNetAlignementMatierePrevisionnel"},
      {u"ALIGNEMENTMATIEREPREVISIONNEL", D, {19, 9}, u""},
      {u"ALIGNEMENTMATIEREPREVISIONNEL", K, {12}, u"TNetAlignementMatierePrevisionnel"},
      {u"ALIGNEMENTMATIEREPREVISIONNEL", PQV_ZQ, {9}, u"TNetAlignementMatierePrevisionnel"},
      // The forecast courses: the timetabling product's two older layouts below 16 and 20.
      {u"COURSPREVISIONNEL", V, {19, 9}, u""},
      {u"COURSPREVISIONNEL", V, {20, 0, 0, 0}, u"TNetCoursPrevisionnel"},
      {u"COURSPREVISIONNEL", D, {19, 9}, u""},
      {u"COURSPREVISIONNEL", D, {21}, u"TNetCoursPrevisionnel"},
      {u"COURSPREVISIONNEL", K, {14}, u"TNetCoursPrevisionnelKRTAvant1600"},
      {u"COURSPREVISIONNEL", K, {15, 9}, u"TNetCoursPrevisionnelKRTAvant1600"},
      {u"COURSPREVISIONNEL", K, {16}, u"TNetCoursPrevisionnelKRTAvant2000"},
      {u"COURSPREVISIONNEL", K, {19, 9}, u"TNetCoursPrevisionnelKRTAvant2000"},
      {u"COURSPREVISIONNEL", K, {20}, u"TNetCoursPrevisionnel"},
      {u"COURSPREVISIONNEL", PQV_ZQ, {9}, u"TNetCoursPrevisionnel"},
  });
}

// A teacher need is read and written back to the same bytes with its alignment line, teachers
// and discipline; the timetabling product's record below 16 reads its discipline without name as
// none, another one kept, 0 without error.
TEST_F(PrevisionnelStocke, UnBesoinEnProfesseurSeRelitEtLesAnciensIgnorentLaDisciplineSansNom) {
  // Five 4-byte values, a flag, an 8-byte duration, two state bytes and two flags make the 33
  // bytes. The marker is optional because the older bases read below may not use one.
  const auto Octets = [](bool ACanari, Cardinal AIdent, Cardinal ADiscipline) {
    TOctetsBloc O;
    if (ACanari) O.C(CanariArticle);
    O.C(AIdent).C(60).C(61).C(62).C(ADiscipline).B(true).D(0.125).Octet(VerrouilleRepart).Octet(ceHSMaxProfAtteint);
    return O.B(true).B(false).Octets();
  };
  const auto Remplir = [](TBaseDorEssai& B) {
    Article<TXiAlignementMatierePrevisionnel>(B, 60, [](TypeAlignementMatierePrevisionnel&) {});
    Article<TXiProfesseur>(B, 61, [](TypeProfesseur& P) { P.Nom = u"CURIE"; });
    Article<TXiProfesseur>(B, 62, [](TypeProfesseur& P) { P.Nom = u"PERRIN"; });
    Article<TXiDiscipline>(B, 63, [](TypeDiscipline& D) { D.Nom = u"MATHS"; });
    return Article<TXiDiscipline>(B, 64, [](TypeDiscipline& D) { D.Nom = u""; });
  };
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    Remplir(Base);
    VerifierArticlesReecrits(Base, {{u"PROFESSEURPREVISIONNEL", Octets(true, 70, 63)}});
    const auto& Besoins = *Base.Xi().Table<TXiProfesseurPrevisionnel>();
    const TypeProfesseurPrevisionnel P = Besoins.Lire(Besoins.NumeroDeIdent(70));
    // Idents 61 and 62 are both teachers, so swapping the two fields would raise no error.
    // Checking the name PERRIN shows that the third value of the record went to the proposed
    // teacher.
    EXPECT_EQ(Base.Xi().Table<TXiProfesseur>()->Lire(P.NumeroProfPropose).Nom, u"PERRIN");
    EXPECT_EQ(P.EtatService, VerrouilleRepart);
    EXPECT_EQ(P.CauseEchec, ceHSMaxProfAtteint);
  }
  // Three disciplines are tried: 63 with a name, 64 without one and 0 for none. Each gets a new
  // base, so no earlier article can influence the result.
  for (const auto& [Ident, Discipline] : {std::pair{71u, 63u}, {72u, 64u}, {73u, 0u}}) {
    SCOPED_TRACE(Discipline);
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15, 9});
    Remplir(Base);
    TRef<IErreur> Erreur;
    // Whether the record starts with a marker is asked of the format for this product and version.
    // A wrong choice would shift each field by 4 bytes.
    LireArticles(StockeeDe(Base, u"PROFESSEURPREVISIONNEL"),
                 Octets(FormatEnregistrementProduit(PQV_KRT, Base.Net().GetVersion()).Canaris, Ident, Discipline), 1,
                 Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    const auto& Besoins = *Base.Xi().Table<TXiProfesseurPrevisionnel>();
    const TypeProfesseurPrevisionnel P = Besoins.Lire(Besoins.NumeroDeIdent(Ident));
    // Only 63 is kept. Both 64 and 0 end as number 0, and the check above requires that neither
    // reports an error.
    EXPECT_EQ(P.NumeroDiscipline, Discipline == 63 ? Base.Xi().Table<TXiDiscipline>()->NumeroDeIdent(63) : 0u);
    // 0.125 is exact in binary, so an exact comparison is sound here.
    EXPECT_EQ(P.Duree.Valeur(), 0.125);
  }
}

// An alignment, one of its subject lines and a forecast course of that alignment with two
// compositions written to a base file and read back: the same bytes, the references found again
// by their idents, the compositions in their order.
TEST_F(PrevisionnelStocke, AlignementsEtCoursPrevisionnelsFontLAllerRetourDansUnFichier) {
  // The fixed part holds ident 62, level 5, no service, alignment 60 and a count of 2. The count
  // must match the compositions appended next, since the reader relies on it to know how many
  // follow.
  TOctetsBloc Cours;
  Cours.C(CanariArticle).C(62).C(5).C(0).C(60).I(2);
  Cours.C(3).D(1.0 / 24).B(true).B(false).C(1).D(2.0 / 24).B(false).B(true);
  // The records are listed with alignment 60 ahead of the line and the course that name it. The
  // subject and the level come from the filling function instead, as they are not among the
  // records compared.
  VerifierAllerRetourFichier(
      FDossier.Fichier("alignements.vlt"),
      {{u"ALIGNEMENTPREVISIONNEL", TOctetsBloc().C(CanariArticle).C(60).C(8).C(0x00FF8000).Octets()},
       {u"ALIGNEMENTMATIEREPREVISIONNEL", TOctetsBloc().C(CanariArticle).C(61).C(8).C(60).Octets()},
       {u"COURSPREVISIONNEL", Cours.Octets()}},
      [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        ClasseEtMatiere(B);
        Article<TXiNiveau>(B, 5, [](TypeNiveau& N) { N.Libelle = u"2nde"; });
      },
      [](TBaseDorEssai& R) {
        const TypeCoursPrevisionnel C = LuParIdent<TXiCoursPrevisionnel>(R, 62);
        EXPECT_EQ(C.NumeroNiveau, R.Xi().Table<TXiNiveau>()->NumeroDeIdent(5));
        EXPECT_EQ(C.NumeroServicePrev, 0u);
        EXPECT_EQ(C.NumeroAlignementPrev, R.Xi().Table<TXiAlignementPrevisionnel>()->NumeroDeIdent(60));
        // The whole array is compared, so a change in the order of the compositions fails as well
        // as a change in their values.
        EXPECT_EQ(C.ListeCompositions.VersTableau(),
                  (TDynArrayCompositionCoursPrev{{3, TypeDuree{1.0 / 24}, true, false},
                                                 {1, TypeDuree{2.0 / 24}, false, true}}));
        const Cardinal Matiere = R.Xi().Table<TXiMatiere>()->NumeroDeIdent(8);
        // Without this, a lost subject would go unnoticed: the references and the lookup would
        // both be 0 and compare equal.
        ASSERT_NE(Matiere, 0u);
        const TypeAlignementPrevisionnel A = LuParIdent<TXiAlignementPrevisionnel>(R, 60);
        EXPECT_EQ(A.NumeroMatiere, Matiere);
        EXPECT_EQ(A.Couleur, 0x00FF8000u);
        const TypeAlignementMatierePrevisionnel L = LuParIdent<TXiAlignementMatierePrevisionnel>(R, 61);
        EXPECT_EQ(L.NumeroMatiere, Matiere);
        EXPECT_EQ(L.NumeroAlignementPrev, R.Xi().Table<TXiAlignementPrevisionnel>()->NumeroDeIdent(60));
      });
}

// Every reference of the alignments is required: an ident 0 or unknown is an error on reading,
// the article still made with 0 (each subject line its own pair of references, which the
// table keeps unique), which then cannot be written.
TEST_F(PrevisionnelStocke, LesReferencesDesAlignementsSontObligatoires) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  ClasseEtMatiere(Base);
  Article<TXiAlignementPrevisionnel>(Base, 60, [&](TypeAlignementPrevisionnel& A) {
    A.NumeroMatiere = Base.Xi().Table<TXiMatiere>()->NumeroDeIdent(8);
  });
  // The third value depends on the table: a colour for an alignment, the ident of the alignment
  // for a subject line. Both records are three 4-byte values, so one expression can build either.
  struct Cas {
    const char16_t* Table;
    Cardinal Ident, Matiere, Troisieme;
  };
  // The three subject lines end as (0, alignment 60), (subject 8, 0) and (0, 0). These pairs
  // differ, so the uniqueness of the table does not reject any of them and the errors seen come
  // from the references alone.
  for (const Cas& X : {Cas{u"ALIGNEMENTPREVISIONNEL", 70, 0, 3}, Cas{u"ALIGNEMENTPREVISIONNEL", 71, 99, 3},
                       Cas{u"ALIGNEMENTMATIEREPREVISIONNEL", 72, 0, 60},
                       Cas{u"ALIGNEMENTMATIEREPREVISIONNEL", 73, 8, 0},
                       Cas{u"ALIGNEMENTMATIEREPREVISIONNEL", 74, 0, 98}}) {
    SCOPED_TRACE(X.Ident);
    TNetXi& T = StockeeDe(Base, X.Table);
    TRef<IErreur> Erreur;
    LireArticles(T, TOctetsBloc().C(CanariArticle).C(X.Ident).C(X.Matiere).C(X.Troisieme).Octets(), 1, Erreur);
    EXPECT_TRUE(Erreur);
    const Cardinal N = T.GetTable()->NumeroDeIdent(X.Ident);
    // The error does not prevent the creation: the article has to be found by its ident before the
    // refusal to write it can be tested.
    ASSERT_NE(N, 0u);
    EXPECT_THROW(EcrireArticle(T, N), Exception);
  }
}

// The timetabling product's forecast courses: below 16 (256 bytes, raw at 14, field by field at
// 15) one composition for each slot with lessons, fortnightly for period 3, split for kind 1;
// from 16 the current record in its own order, the count of compositions first.
TEST_F(PrevisionnelStocke, LesCoursPrevisionnelsAnciensDonnentLeursCompositions) {
  // The same two compositions are expected from the slots of the old records and from the list of
  // the version 17 one, although their bytes have little in common.
  const TDynArrayCompositionCoursPrev Attendues{{2, TypeDuree{1.0 / 24}, false, true},
                                                {1, TypeDuree{1.5 / 24}, true, false}};
  for (const Byte Version : {14, 15}) {
    SCOPED_TRACE(Version);
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {Version});
    TOctetsBloc O;
    O.C(90).C(0).C(0).C(0);
    // Slots 0 and 3 are the ones with lessons. The others have a duration of 0.25 all the same, so
    // a reader that went by duration and not by lesson count would produce extra compositions.
    for (int I = 0; I < 12; ++I) O.D(I == 0 ? 1.0 / 24 : I == 3 ? 1.5 / 24 : 0.25);
    // Slot 0 has 2 lessons of one hour, period 1 and kind 1, giving {2, 1/24, false, true}. Slot 3
    // has 1 lesson of an hour and a half, period 3 and kind 0, giving {1, 1.5/24, true, false}.
    for (int I = 0; I < 12; ++I) O.C(I == 0 ? 2 : I == 3 ? 1 : 0);   // lessons
    for (int I = 0; I < 12; ++I) O.C(I == 3 ? 3 : 1);                // period
    for (int I = 0; I < 12; ++I) O.C(I == 0 ? 1 : 0);                // duration kind
    // Guards the bytes built above, which carry no marker: a slot too many or too few would make
    // the read fail for a reason unrelated to the conversion.
    ASSERT_EQ(O.Octets().size(), 256u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"COURSPREVISIONNEL"), O.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(LuParIdent<TXiCoursPrevisionnel>(Base, 90).ListeCompositions.VersTableau(), Attendues);
  }
  TBaseDorEssai Base;
  // Version 17 lies between the two thresholds, 16 and 20, where the timetabling product has a
  // layout of its own.
  Base.Charger(PQV_KRT, {17});
  ClasseEtMatiere(Base);
  const Cardinal Alignement = Article<TXiAlignementPrevisionnel>(Base, 60, [&](TypeAlignementPrevisionnel& A) {
    A.NumeroMatiere = Base.Xi().Table<TXiMatiere>()->NumeroDeIdent(8);
  });
  TOctetsBloc O;
  // The count 2 comes before the ident 91 here, while the current layout has it after the four
  // references. Reading this record in the current order would take 2 for the ident.
  O.C(CanariArticle).I(2).C(91).C(0).C(0).C(60);
  O.C(2).D(1.0 / 24).B(false).B(true).C(1).D(1.5 / 24).B(true).B(false);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"COURSPREVISIONNEL"), O.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  const TypeCoursPrevisionnel C = LuParIdent<TXiCoursPrevisionnel>(Base, 91);
  EXPECT_EQ(C.NumeroAlignementPrev, Alignement);
  EXPECT_EQ(C.ListeCompositions.VersTableau(), Attendues);
}

// A count of compositions that the bytes left cannot hold, or a negative one, is refused before
// anything is allocated: the read fails and no course is made.
TEST_F(PrevisionnelStocke, UnNombreDeCompositionsHostileEstRefuse) {
  struct Cas {
    std::initializer_list<Byte> Version;
    TBytes Octets;
  };
  // The count is the fifth value at version 21 and the first at 17, so both readers are tried with
  // a huge and a negative one. 100000000 compositions of 14 bytes would need 1.4 billion bytes,
  // where 4 are left.
  const Cas LCas[] = {
      {{21}, TOctetsBloc().C(CanariArticle).C(92).C(0).C(0).C(0).I(100000000).C(1).Octets()},
      {{21}, TOctetsBloc().C(CanariArticle).C(93).C(0).C(0).C(0).I(-1).Octets()},
      {{17}, TOctetsBloc().C(CanariArticle).I(100000000).C(94).C(0).C(0).C(0).C(1).Octets()},
      {{17}, TOctetsBloc().C(CanariArticle).I(-5).C(95).C(0).C(0).C(0).Octets()},
  };
  for (const Cas& X : LCas) {
    // The position in the array identifies the case, as the struct has no field for its ident.
    SCOPED_TRACE(&X - LCas);
    TBaseDorEssai Base;
    // The version alone decides the product: 17 is read as the timetabling product's, to reach its
    // layout with the count first.
    Base.Charger(*X.Version.begin() == 17 ? PQV_KRT : PQV_VELTRAC, X.Version);
    TNetXi& T = StockeeDe(Base, u"COURSPREVISIONNEL");
    TRef<IErreur> Erreur;
    // This failure is an exception, unlike an unresolved reference, which is reported in Erreur
    // while the article is still made.
    EXPECT_THROW(LireArticles(T, X.Octets, 1, Erreur), Exception);
    // The table must stay empty: the throw has to come before the course is created, or a partial
    // one would remain.
    EXPECT_EQ(T.GetTable()->NombreArticles(), 0u);
  }
}

// Reading trusts the links over what each service stored. A service that no link names as a son
// becomes its own father and is flagged so. A son of a grouping is flagged a father, and a son of
// a plain father is flagged only if it has sons.
TEST_F(PrevisionnelStocke, LesPeresDesServicesSeReconstruisentALaRelecture) {
  const String Fichier = FDossier.Fichier("prev.vlt");
  {
    TBaseDorEssai Base;
    Base.Creer(Fichier);
    ClasseEtMatiere(Base);
    // Fathers are created ahead of their sons because Service resolves the father's ident at once.
    Service(Base, 101, 101, true, true, 1);     // A: a grouping, its own father
    Service(Base, 102, 101, false, false, 0);   // B: son of a grouping
    Service(Base, 103, 103, true, false, 2);    // D: a plain father
    Service(Base, 104, 103, false, false, 2);   // C: son of D with two sons
    Service(Base, 105, 103, true, false, 0);    // E: son of D without sons, stored a father
    Service(Base, 106, 101, false, false, 0);   // F: named by no link
    // F has no link although it was stored under 101. It is what shows that the father is taken
    // from the links.
    Lien(Base, 201, 101, 102);
    Lien(Base, 202, 103, 104);
    Lien(Base, 203, 103, 105);
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  Relue.Ouvrir(Fichier);
  const auto& Services = *Relue.Xi().Table<TXiServicePrevisionnel>();
  const auto N = [&](Cardinal AIdent) { return Services.NumeroDeIdent(AIdent); };
  struct Cas {
    Cardinal Ident, Pere;
    bool EstPere;
  };
  // Flags change in both directions: B and C were stored without it and get it, E was stored with
  // it and loses it. F, stored under 101, comes back as its own father.
  for (const Cas& X : {Cas{101, 101, true}, Cas{102, 101, true}, Cas{103, 103, true}, Cas{104, 103, true},
                       Cas{105, 103, false}, Cas{106, 106, true}}) {
    const TypeServicePrevisionnel S = Services.Lire(N(X.Ident));
    EXPECT_EQ(S.NumeroServicePere, N(X.Pere)) << X.Ident;
    EXPECT_EQ(S.EstPere, X.EstPere) << X.Ident;
  }
  // Written back in the current layout: the father as its ident, the flag as held.
  TNetXi& Stockee = StockeeDe(Relue, u"SERVICEPREVISIONNEL");
  // The expected bytes are those of the rebuilt state. Service 105 was created with its flag true
  // and is now written with false.
  EXPECT_EQ(EcrireArticle(Stockee, N(101)), OctetsService(101, true, true, 1, 101));
  EXPECT_EQ(EcrireArticle(Stockee, N(105)), OctetsService(105, false, false, 0, 103));
  TOctetsBloc Lien;
  Lien.C(CanariArticle).C(202).C(103).C(104);
  TNetXi& Liens = StockeeDe(Relue, u"RELATIONSERVICESPREVISIONNELS");
  // A link is stored as its own ident followed by those of the father and the son, so 202 must
  // give 103 then 104, whatever numbers the reopened base assigned.
  EXPECT_EQ(EcrireArticle(Liens, Liens.GetTable()->NumeroDeIdent(202)), Lien.Octets());
}

// A change applied on its own keeps the father and the flag it carries, where the reading of a
// whole base would work them out again from the links.
TEST_F(PrevisionnelStocke, UnChangementRejoueGardeSonPereEtSonDrapeau) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  ClasseEtMatiere(Base);
  Service(Base, 101, 101, true, false, 0);
  // B starts as its own father, so finding it under 101 afterwards can only be the effect of the
  // change.
  const Cardinal B = Service(Base, 102, 102, true, false, 0);
  TNetXi& Stockee = StockeeDe(Base, u"SERVICEPREVISIONNEL");
  // B's change: a father (a flag no link would give him) under A.
  auto& Net = *static_cast<TypeNetServicePrevisionnel*>(Stockee.Conteneur()->FAdresseValeur);
  // The change is written straight into the value held by the container that is passed on below.
  // Clearing it first keeps fields not set here from carrying over what the container held.
  Net = TypeNetServicePrevisionnel{};
  Net.Ident = 102;
  Net.EstPere = true;
  Net.IdentClassePrev = 7;
  Net.IdentMatiere = 8;
  // The stored form holds the father's ident, which the conversion turns into a number, so service
  // 101 has to exist already.
  Net.IdentServicePere = 101;
  TRef<IErreur> Erreur;
  Stockee.AppliquerModification(Stockee.Conteneur(), cGenreModification, 102, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  const TypeServicePrevisionnel S = Base.Xi().Table<TXiServicePrevisionnel>()->Lire(B);
  EXPECT_EQ(S.NumeroServicePere, Base.Xi().Table<TXiServicePrevisionnel>()->NumeroDeIdent(101));
  // No link was created in this base. By the rule for rereading, a son of a plain father without
  // sons would lose the flag, as service 105 does in the test above.
  EXPECT_TRUE(S.EstPere);
}

TEST_F(PrevisionnelStocke, EnregistrementsAnciensEtFautifs) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15});
  ClasseEtMatiere(Base);
  const Cardinal SansNom = Article<TXiDiscipline>(Base, 30, [](TypeDiscipline&) {});
  const Cardinal Lettres = Article<TXiDiscipline>(Base, 31, [](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
  // The cases below depend on the table recognising article 30 as the discipline without name, so
  // this is settled before any record is read.
  ASSERT_EQ(Base.Xi().Table<TXiDiscipline>()->DisciplineSansNom(), SansNom);
  // A service of the timetabling product before 16 (73 bytes): the discipline required, the one
  // without name read as none; a father of his own whatever was stored.
  const auto ServiceAncien = [](Cardinal AIdent, Cardinal ADiscipline) {
    TOctetsBloc O;
    // No service 99 or 55 exists in this base. The service must still be read without an error on
    // that account and end as its own father.
    O.C(AIdent).B(false).B(false).B(false).C(0).C(0).C(3).C(ADiscipline).C(7).C(8).C(99).C(55).C(25);
    O.D(0).D(0).D(0).C(0).Octet(Normale).B(false);
    return O.Octets();
  };
  struct Cas {
    const char16_t* Table;
    TBytes Octets;
    Cardinal Ident, Discipline;
    bool Erreur;
  };
  // The two discipline lines read below name structure 60, which must be present for them to be
  // read without error.
  Article<TXiStructurePRV>(Base, 60, [](TypeStructurePRV&) {});
  // The discipline 30 is read as 0 in all three tables, silently. A stored 0 is treated
  // differently: an error for a service, as in case 43, but accepted for a class structure, as in
  // case 52.
  const Cas LCas[] = {
      {u"SERVICEPREVISIONNEL", ServiceAncien(41, 30), 41, 0, false},
      {u"SERVICEPREVISIONNEL", ServiceAncien(42, 31), 42, Lettres, false},
      {u"SERVICEPREVISIONNEL", ServiceAncien(43, 0), 43, 0, true},
      {u"STRUCTURECLASSEPREV", TOctetsBloc().C(51).C(30).I(-1).Octet(0).C(4).Octets(), 51, 0, false},
      {u"STRUCTURECLASSEPREV", TOctetsBloc().C(52).C(0).I(-1).Octet(0).C(4).Octets(), 52, 0, false},
      {u"RELATIONDISCIPLINESTRUCTUREPRV", TOctetsBloc().C(71).C(60).C(1).C(30).C(7).Octet(0).Octets(), 71, 0, false},
      {u"RELATIONDISCIPLINESTRUCTUREPRV", TOctetsBloc().C(72).C(60).C(2).C(31).C(7).Octet(0).Octets(), 72, Lettres,
       false},
  };
  for (const Cas& X : LCas) {
    SCOPED_TRACE(StringVersUtf8(X.Table) + " " + std::to_string(X.Ident));
    TRef<IErreur> Erreur;
    TNetXi& T = StockeeDe(Base, X.Table);
    LireArticles(T, X.Octets, 1, Erreur);
    EXPECT_EQ(bool(Erreur), X.Erreur);
    const Cardinal N = T.GetTable()->NumeroDeIdent(X.Ident);
    // Holds for case 43 too: a missing discipline is reported, yet the article is created with 0
    // in that field.
    ASSERT_NE(N, 0u);
    if (std::u16string_view(X.Table) == u"SERVICEPREVISIONNEL") {
      const TypeServicePrevisionnel S = Base.Xi().Table<TXiServicePrevisionnel>()->Lire(N);
      EXPECT_EQ(S.NumeroDiscipline, X.Discipline);
      // Compared with the service's own number, which shows that neither of the stored values was
      // taken for its father.
      EXPECT_EQ(S.NumeroServicePere, N);
      EXPECT_TRUE(S.EstPere);
    } else if (std::u16string_view(X.Table) == u"STRUCTURECLASSEPREV") {
      EXPECT_EQ(Base.Xi().Table<TXiStructureClassePrev>()->Lire(N).NumeroDiscipline, X.Discipline);
    } else {
      EXPECT_EQ(Base.Xi().Table<TXiRelationDisciplineStructurePRV>()->Lire(N).NumeroDiscipline, X.Discipline);
    }
  }
  // A forecast structure of the current layout needs its sub-subject (this product at 21).
  TBaseDorEssai Courante;
  Courante.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  ClasseEtMatiere(Courante);
  // The record names weighting 9, so it has to exist, or the case meant to succeed would report an
  // error too.
  Article<TXiPonderation>(Courante, 9, [](TypePonderation& P) { P.Numerateur = P.Denominateur = 1; });
  for (const Cardinal SousMatiere : {8u, 0u}) {
    TRef<IErreur> Erreur;
    // The ident is 61 + SousMatiere, so the two records are 69 and 61 and do not collide in the
    // table. After the marker the values add up to the 46 bytes of the current layout.
    LireArticles(StockeeDe(Courante, u"STRUCTUREPRV"),
                 TOctetsBloc().C(CanariArticle).C(61 + SousMatiere).C(0).C(8).C(SousMatiere).C(0).C(9).D(0).C(0).C(0)
                     .C(0).Octet(0).Octet(0).Octets(),
                 1, Erreur);
    // The two records differ only in ident and sub-subject, so the error in the second comes from
    // the 0. The subject itself is 8 in both.
    EXPECT_EQ(bool(Erreur), SousMatiere == 0) << SousMatiere;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
