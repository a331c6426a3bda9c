// The national services, and the links of courses to them, of divisions to national MEFs,
// between national groups or divisions and divisions, and of teachers to national teachers on a
// stored school base: the layout each base gets, the current records read and written back byte
// for byte, the group looked up in the table its flag or genre names, and the timetabling
// product's older national services (their establishment translated below 16).
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/timetable/NetTableDor_RelationCoursServiceGEP.h"
#include "school/stored/timetable/NetTableDor_RelationDivisionMEFGEP.h"
#include "school/stored/timetable/NetTableDor_RelationGroupeDivisionGEP.h"
#include "school/stored/people/NetTableDor_RelationProfesseurProfesseurGEP.h"
#include "school/stored/teaching/NetTableDor_ServiceGEP.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {
namespace {

class StagingGEPStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // What the records name: a modality 1, a national subject 2, a national teacher 3, a national
  // group 4, a national division 5, a national discipline 6, a base establishment 7, a course 8,
  // a national MEF 9 and a teacher 10.
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiModaliteGEP>(B, 1);
    ArticleEssai<TXiMatiereGEP>(B, 2);
    ArticleEssai<TXiProfesseurGEP>(B, 3);
    ArticleEssai<TXiGroupeGEP>(B, 4);
    ArticleEssai<TXiDivisionGEP>(B, 5);
    ArticleEssai<TXiDisciplineGEP>(B, 6);
    ArticleEssai<TXiEtablissementBase>(B, 7);
    ArticleEssai<TXiCours>(B, 8);
    ArticleEssai<TXiMEFGEP>(B, 9);
    ArticleEssai<TXiProfesseur>(B, 10);
  }
  // A national service of that ident naming group AGroupe (a group when AEstGroupe), its texts
  // current strings or, for the older layouts, fixed-capacity texts, and establishment
  // AEtablissement.
  static TBytes Service(Cardinal AIdent, bool AEstGroupe, Cardinal AGroupe, bool AAncien, Cardinal AEtablissement,
                        bool ACanari = true) {
    TOctetsBloc O;
    if (ACanari) O.C(CanariArticle);
    O.C(AIdent).B(AEstGroupe);
    if (AAncien)
      ChaineCourte<10>(ChaineCourte<5>(O, u"M01"), u"A123");
    else
      O.Chaine(u"M01").Chaine(u"A123");
    O.C(1).C(2).C(3).C(AGroupe).C(6).C(30).C(31).C(32).C(33).Octet(1).B(true).C(AEtablissement);
    return O.Octets();
  }
};

TEST_F(StagingGEPStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetServiceGEP>()->FTailleStockee, 55);
  EXPECT_EQ(InfoType<TypeNetServiceGEPKRTAvant1600>()->FTailleStockee, 81);
  EXPECT_EQ(InfoType<TypeNetServiceGEPKRTAvantDorvan>()->FTailleStockee, 81);
  EXPECT_EQ(InfoType<TypeNetRelationGroupeDivisionGEP>()->FTailleStockee, 13);
  EXPECT_EQ(InfoType<TypeNetRelationProfesseurProfesseurGEP>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetRelationProfesseurProfesseurGEPKRTAvantDorvan>()->FTailleStockee, 36);
  VerifierLayouts({
      {u"SERVICEGEP", PQV_KRT, {15, 9}, u"TNetServiceGEPKRTAvant1600"},
      {u"SERVICEGEP", PQV_KRT, {19}, u"TNetServiceGEPKRTAvantDorvan"},
      {u"SERVICEGEP", PQV_KRT, {20, 0, 0, 0}, u"TNetServiceGEP"},
      {u"SERVICEGEP", PQV_VELTRAC, {19}, u""},
      {u"SERVICEGEP", PQV_DORVAN, {20, 0, 0, 0}, u"TNetServiceGEP"},
      {u"RELATIONCOURSSERVICEGEP", PQV_KRT, {10}, u"TNetRelationCoursServiceGEP"},
      {u"RELATIONCOURSSERVICEGEP", PQV_VELTRAC, {19}, u""},
      {u"RELATIONDIVISIONMEFGEP", PQV_KRT, {10}, u"TNetRelationDivisionMEFGEP"},
      {u"RELATIONDIVISIONMEFGEP", PQV_DORVAN, {19}, u""},
      {u"RELATIONGROUPEDIVISIONGEP", PQV_KRT, {10}, u"TNetRelationGroupeDivisionGEP"},
      {u"RELATIONGROUPEDIVISIONGEP", PQV_VELTRAC, {21}, u"TNetRelationGroupeDivisionGEP"},
      {u"RELATIONPROFESSEURPROFESSEURGEP", PQV_KRT, {19}, u"TNetRelationProfesseurProfesseurGEPKRTAvantDorvan"},
      {u"RELATIONPROFESSEURPROFESSEURGEP", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationProfesseurProfesseurGEP"},
      {u"RELATIONPROFESSEURPROFESSEURGEP", PQV_VELTRAC, {19}, u""},
  });
}

// One article of each table, read and written back byte for byte, found by its references.
TEST_F(StagingGEPStockes, LesEnregistrementsCourantsFontLAllerRetour) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  VerifierArticlesReecrits(
      Base, {{u"SERVICEGEP", Service(20, true, 4, false, 7)},
             {u"RELATIONCOURSSERVICEGEP", TOctetsBloc().C(CanariArticle).C(21).C(8).C(20).Octets()},
             {u"RELATIONDIVISIONMEFGEP", TOctetsBloc().C(CanariArticle).C(22).C(5).C(9).Octets()},
             {u"RELATIONGROUPEDIVISIONGEP",
              TOctetsBloc().C(CanariArticle).C(23).Octet(tgr_GroupeComposante).C(4).C(5).Octets()},
             {u"RELATIONGROUPEDIVISIONGEP",
              TOctetsBloc().C(CanariArticle).C(24).Octet(tgr_ClassePartie).C(5).C(5).Octets()},
             {u"RELATIONPROFESSEURPROFESSEURGEP",
              TOctetsBloc().C(CanariArticle).C(25).C(10).C(3).Chaine(u"0123456789").Octets()}});
  TBaseXiVlt& X = Base.Xi();
  const TypeServiceGEP S = LuParIdent<TXiServiceGEP>(Base, 20);
  EXPECT_EQ(S.GenreGroupe, EstUnGroupeGEP);
  EXPECT_EQ(S.NumeroGroupe, X.Table<TXiGroupeGEP>()->NumeroDeIdent(4));
  EXPECT_EQ(S.NumeroModalite, X.Table<TXiModaliteGEP>()->NumeroDeIdent(1));
  EXPECT_EQ(S.NumeroMatiere, X.Table<TXiMatiereGEP>()->NumeroDeIdent(2));
  EXPECT_EQ(S.NumeroProfesseur, X.Table<TXiProfesseurGEP>()->NumeroDeIdent(3));
  EXPECT_EQ(S.NumeroDiscipline, X.Table<TXiDisciplineGEP>()->NumeroDeIdent(6));
  EXPECT_EQ(S.NumeroEtablissement, X.Table<TXiEtablissementBase>()->NumeroDeIdent(7));
  EXPECT_EQ(S.Matricule, u"M01");
  EXPECT_EQ(S.NumeroAgent, u"A123");
  EXPECT_EQ(S.DureePonderee, 33u);
  EXPECT_TRUE(S.Traite);
  EXPECT_EQ(LuParIdent<TXiRelationCoursServiceGEP>(Base, 21).NumeroServiceGEP, X.Table<TXiServiceGEP>()->NumeroDeIdent(20));
  EXPECT_EQ(LuParIdent<TXiRelationDivisionMEFGEP>(Base, 22).NumeroMEF, X.Table<TXiMEFGEP>()->NumeroDeIdent(9));
  // A group's component names a national group; a class part's link names a division.
  EXPECT_EQ(LuParIdent<TXiRelationGroupeDivisionGEP>(Base, 23).NumeroGroupe, X.Table<TXiGroupeGEP>()->NumeroDeIdent(4));
  EXPECT_EQ(LuParIdent<TXiRelationGroupeDivisionGEP>(Base, 24).NumeroGroupe, X.Table<TXiDivisionGEP>()->NumeroDeIdent(5));
  const TypeRelationProfesseurProfesseurGEP P = LuParIdent<TXiRelationProfesseurProfesseurGEP>(Base, 25);
  EXPECT_EQ(P.NumeroProfesseurGEP, X.Table<TXiProfesseurGEP>()->NumeroDeIdent(3));
  EXPECT_EQ(P.NumeroIndividuGEP, u"0123456789");
}

// The same records on a real single-file base: created, written whole, opened again; what they
// name is stored by its idents only.
TEST_F(StagingGEPStockes, LesEnregistrementsCourantsSeRelisentDUneBaseFichier) {
  RecenserIdentsEssai<TXiModaliteGEP>(u"MODALITEGEP");
  RecenserIdentsEssai<TXiMatiereGEP>(u"MATIEREGEP");
  RecenserIdentsEssai<TXiProfesseurGEP>(u"PROFESSEURGEP");
  RecenserIdentsEssai<TXiGroupeGEP>(u"GROUPEGEP");
  RecenserIdentsEssai<TXiDivisionGEP>(u"DIVISIONGEP");
  RecenserIdentsEssai<TXiDisciplineGEP>(u"DISCIPLINEGEP");
  RecenserIdentsEssai<TXiEtablissementBase>(u"ETABLISSEMENTBASE");
  RecenserIdentsEssai<TXiCours>(u"COURS");
  RecenserIdentsEssai<TXiMEFGEP>(u"MEFGEP");
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  VerifierAllerRetourFichier(
      FDossier.Fichier("staging.vlt"),
      {{u"SERVICEGEP", Service(20, true, 4, false, 7)},
       {u"RELATIONCOURSSERVICEGEP", TOctetsBloc().C(CanariArticle).C(21).C(8).C(20).Octets()},
       {u"RELATIONGROUPEDIVISIONGEP", TOctetsBloc().C(CanariArticle).C(24).Octet(tgr_ClassePartie).C(5).C(5).Octets()}},
      [](TBaseDorEssai&) {}, Remplir,
      [](TBaseDorEssai& R) {
        const TypeServiceGEP S = LuParIdent<TXiServiceGEP>(R, 20);
        EXPECT_EQ(S.NumeroGroupe, R.Xi().Table<TXiGroupeGEP>()->NumeroDeIdent(4));
        EXPECT_EQ(S.NumeroEtablissement, R.Xi().Table<TXiEtablissementBase>()->NumeroDeIdent(7));
        EXPECT_EQ(S.NumeroAgent, u"A123");
        EXPECT_EQ(LuParIdent<TXiRelationGroupeDivisionGEP>(R, 24).NumeroGroupe,
                  R.Xi().Table<TXiDivisionGEP>()->NumeroDeIdent(5));
      });
}

// A service flagged as a group's is looked up among the national groups: a division's ident
// there is a reference error, the group left 0. A teacher link without its national teacher is
// read and written back as the table allows it.
TEST_F(StagingGEPStockes, LesReferencesCherchentDansLaTableNommee) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  Remplir(Base);
  TRef<IErreur> Groupe, SansProfesseurGEP;
  LireArticles(StockeeDe(Base, u"SERVICEGEP"), Service(20, true, 5, false, 7), 1, Groupe);
  EXPECT_NE(MessagesDe(Groupe), u"");
  EXPECT_EQ(LuParIdent<TXiServiceGEP>(Base, 20).NumeroGroupe, 0u);
  const TBytes Lien = TOctetsBloc().C(CanariArticle).C(25).C(10).C(0).Chaine(u"").Octets();
  LireArticles(StockeeDe(Base, u"RELATIONPROFESSEURPROFESSEURGEP"), Lien, 1, SansProfesseurGEP);
  EXPECT_FALSE(SansProfesseurGEP) << StringVersUtf8(MessagesDe(SansProfesseurGEP));
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"RELATIONPROFESSEURPROFESSEURGEP"),
                          Base.Xi().Table<TXiRelationProfesseurProfesseurGEP>()->NumeroDeIdent(25)),
            Lien);
}

// The timetabling product's older national services: 81-byte records, the establishment
// translated below 16 (ident 77 of the product's own stands for base establishment 7), taken as
// it is from 16.
TEST_F(StagingGEPStockes, LesAnciensServicesDuLogicielDEmploiDuTemps) {
  struct TCas {
    std::initializer_list<Byte> Version;
    Cardinal EtablissementStocke;
  };
  for (const TCas& C : {TCas{{15, 9}, 77}, TCas{{19}, 7}}) {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, C.Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    Remplir(Base);
    TDictionnaireConvertisseurs& Convertisseurs = *StockeeDe(Base, u"SERVICEGEP").GetConvertisseurs();
    if (!Convertisseurs.Get(u"SuppressionEtablissementKRTAvantDorvan"))
      Convertisseurs.AjouterTranslateurCardinal(u"SuppressionEtablissementKRTAvantDorvan");
    Convertisseurs.AjouterTranslation(u"SuppressionEtablissementKRTAvantDorvan", 77, 7);
    const bool Canari = C.Version.begin()[0] >= 19;
    const TBytes Octets = Service(20, false, 5, true, C.EtablissementStocke, Canari);
    EXPECT_EQ(Octets.size(), (Canari ? 4u : 0u) + 81u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"SERVICEGEP"), Octets, 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    const TypeServiceGEP S = LuParIdent<TXiServiceGEP>(Base, 20);
    EXPECT_EQ(S.GenreGroupe, EstUneDivisionGEP);
    EXPECT_EQ(S.NumeroGroupe, Base.Xi().Table<TXiDivisionGEP>()->NumeroDeIdent(5));
    EXPECT_EQ(S.NumeroEtablissement, Base.Xi().Table<TXiEtablissementBase>()->NumeroDeIdent(7));
    EXPECT_EQ(S.Matricule, u"M01");
    EXPECT_EQ(S.NumeroAgent, u"A123");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
