// The stored layouts of the grading periods and of their links to levels, classes, students and
// services, and of the students' bonuses: the layout each base gets, the current records of a real
// base file as their byte fixtures (the tests' links coming back with their test and periods), the
// older records of every size, and the built-in periods and level links.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/assessment/NetTableDor_PeriodeNotation.h"
#include "school/stored/assessment/NetTableDor_RelationEleveService.h"
#include "school/stored/assessment/NetTableDor_RelationNiveauPeriodeNotation.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationClasse.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationEleve.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The periods' and level links' services as the managers call them, given by the test: the
// tables' checked operations.
class TServicesPeriodesEssai : public TServicesConversionRefuses {
 public:
  // The whole record handed in is copied over the fresh one, so a field the caller leaves at its
  // default overwrites whatever default the creation had set.
  Cardinal CreerPeriodeNotation(TBaseXi* ABase, const TypePeriodeNotation& APeriode) override {
    return CreerDansTable<TXiPeriodeNotation>(ABase, [&](TypePeriodeNotation& P) { P = APeriode; });
  }
  // The record is read, given its new label and written back whole, so its origin, ranks and dates
  // survive the renaming.
  void ModifierLibellePeriodeNotation(TBaseXi* ABase, Cardinal ANumero, const String& ALibelle) override {
    auto& Periodes = *ABase->ChercherTable<TXiPeriodeNotation>();
    TypePeriodeNotation P = Periodes.Lire(ANumero);
    P.Libelle = ALibelle;
    Periodes.Modifier(ANumero, P);
  }
  Cardinal CreerRelationNiveauPeriodeNotation(TBaseXi* ABase, Cardinal APeriode, Cardinal ANiveau) override {
    return CreerDansTable<TXiRelationNiveauPeriodeNotation>(ABase, [&](TypeRelationNiveauPeriodeNotation& R) {
      R.NumeroPeriodeNotation = APeriode;
      R.NumeroNiveau = ANiveau;
    });
  }
};

// Puts the test's services in reach of the code under test for the length of one test.
class PeriodesNotationStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The extension dictionary is a singleton shared by the whole process and keyed by interface
    // id, so what is added here stays visible to later tests until TearDown removes it under the
    // same id.
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  // This member holds its own reference to the services for as long as the fixture lives, whatever
  // the dictionary does with the one it receives.
  TRef<TServicesPeriodesEssai> FServices{Creer<TServicesPeriodesEssai>()};
};

TEST_F(PeriodesNotationStockees, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"PERIODENOTATION", PQV_VELTRAC, {10, 5}, u"TNetPeriodeVLTAvant11_0_0", 48},
      {u"PERIODENOTATION", PQV_VELTRAC, {19, 5}, u"TNetPeriodeNotationVLTAvantDorvan", 66},
      {u"PERIODENOTATION", PQV_KRT, {19, 5}, u"TNetPeriodeNotationKRTAvantDorvan", 46},
      {u"PERIODENOTATION", PQV_DORVAN, {19, 5}, u""},
      {u"PERIODENOTATION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPeriodeNotation", 33},
      {u"RELATIONNIVEAUPERIODENOTATION", PQV_VELTRAC, {10, 5}, u"TNetRelationNiveauPeriodeVLTAvant11_0_0", 12},
      {u"RELATIONNIVEAUPERIODENOTATION", PQV_VELTRAC, {19, 5}, u"TNetRelationNiveauPeriodeVLTAvantDorvan", 12},
      {u"RELATIONNIVEAUPERIODENOTATION", PQV_KRT, {19, 5}, u"TNetRelationNiveauPeriodeNotation", 13},
      {u"RELATIONNIVEAUPERIODENOTATION", PQV_VELTRAC, {20}, u"TNetRelationNiveauPeriodeNotation", 13},
      {u"RELATIONPERIODENOTATIONCLASSE", PQV_VELTRAC, {10, 5}, u"TNetRelationPeriodeClasseVLTAvant11_0_0", 56},
      {u"RELATIONPERIODENOTATIONCLASSE", PQV_VELTRAC, {11, 5}, u"TNetRelationPeriodeClasseVLTAvant12_0_0", 48},
      {u"RELATIONPERIODENOTATIONCLASSE", PQV_VELTRAC, {19, 5}, u"TNetRelationPeriodeClasseVLTAvantDorvan", 48},
      {u"RELATIONPERIODENOTATIONCLASSE", PQV_KRT, {19, 5}, u""},
      {u"RELATIONPERIODENOTATIONCLASSE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationPeriodeNotationClasse", 56},
      {u"RELATIONPERIODENOTATIONELEVE", PQV_VELTRAC, {9, 5}, u""},
      {u"RELATIONPERIODENOTATIONELEVE", PQV_VELTRAC, {10, 0, 0, 0}, u"TNetRelationPeriodeEleveVLTAvant11_0_0", 272},
      {u"RELATIONPERIODENOTATIONELEVE", PQV_VELTRAC, {19, 5}, u"TNetRelationPeriodeEleveVLTAvantDorvan", 528},
      {u"RELATIONPERIODENOTATIONELEVE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationPeriodeNotationEleve", 20},
      {u"RELATIONPERIODENOTATIONSERVICE", PQV_VELTRAC, {10, 5}, u"TNetRelationPeriodeServiceVLTAvant11_0_0", 32},
      {u"RELATIONPERIODENOTATIONSERVICE", PQV_VELTRAC, {11, 0, 0}, u"TNetRelationPeriodeNotationServiceAvant21_0_0", 29},
      {u"RELATIONPERIODENOTATIONSERVICE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationPeriodeNotationServiceAvant21_0_0", 29},
      {u"RELATIONPERIODENOTATIONSERVICE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetRelationPeriodeNotationService", 33},
      {u"RELATIONELEVESERVICE", PQV_VELTRAC, {10, 5}, u"TNetRelationEleveServiceVLTAvant11_0_0", 16},
      {u"RELATIONELEVESERVICE", PQV_VELTRAC, {20}, u"TNetRelationEleveService", 14},
  });
}

// A new base file keeps a period (33 bytes and its texts' UTF-8 lengths), its level, class,
// student and service links, a student's bonus in the service's period and a test with its link
// as their bytes; the references come back, the test's link naming its test and both periods.
TEST_F(PeriodesNotationStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  // The records below refer to these five tables but hold no bytes for them. Their records are
  // created further down, under the same idents 5, 11, 9, 12 and 13.
  RecenserIdentsEssai<TXiService>(u"SERVICE");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiNiveau>(u"NIVEAU");
  RecenserIdentsEssai<TXiBulletin>(u"BULLETIN");
  RecenserIdentsEssai<TXiMention>(u"MENTION");
  TGUID G{};
  G.D1 = 0x77;
  // Records stand after the ones they refer to: periods 50 and 51 come before the links, service
  // link 63 before bonus 64, and test 65 before its link 66. A current period takes 4 bytes of
  // ident, 1 of origin, 4 for each of its two text lengths, 3 of kind and ranks, 1 flag and 16 of
  // dates, 33 in all before the text itself.
  const std::vector<TArticleStocke> Articles = {
      {u"PERIODENOTATION", TOctetsBloc()
                               .C(CanariArticle).C(50).Octet(OCPN_Utilisateur).Chaine(u"Période été").Chaine(u"PÉ")
                               .Octet(Semestrielle).Octet(Trimestre1).Octet(Semestre2).B(true).D(46100).D(46200)
                               .Octets()},
      {u"PERIODENOTATION", TOctetsBloc()
                               .C(CanariArticle).C(51).Octet(OCPN_Utilisateur).Chaine(u"Rattrapage").Chaine(u"")
                               .Octet(Aucun).Octet(Trimestre1).Octet(Semestre1).B(true).D(0).D(0).Octets()},
      {u"RELATIONNIVEAUPERIODENOTATION", TOctetsBloc().C(CanariArticle).C(60).Octet(OCRNPN_Utilisateur).C(9).C(50).Octets()},
      {u"RELATIONPERIODENOTATIONCLASSE", TOctetsBloc()
                                             .C(CanariArticle).C(61).C(11).C(50).C(12).W(512).Octet(PointSuperieur)
                                             .B(true).B(false).B(true).D(46150).D(46160).D(46170).B(false).B(true)
                                             .D(46180).Octets()},
      {u"RELATIONPERIODENOTATIONELEVE", TOctetsBloc().C(CanariArticle).C(62).C(50).C(40).C(13).Chaine(u"Très bien").Octets()},
      {u"RELATIONPERIODENOTATIONSERVICE", TOctetsBloc()
                                              .C(CanariArticle).C(63).C(5).C(50).B(true).B(false).B(true).B(false)
                                              .B(true).W(256).W(128).W(384).Octet(DemiPointSuperieur)
                                              .Octet(PointLePlusProche).C(36).I(-2500).Octets()},
      {u"RELATIONELEVESERVICE", TOctetsBloc().C(CanariArticle).C(64).C(40).C(63).W(0x8100).Octets()},
      {u"DEVOIR", TOctetsBloc()
                      .C(CanariArticle).C(65).Valeur(G).C(5).D(46120).W(256).Chaine(u"").W(0xFFFE).W(0).W(0)
                      .B(false).B(false).B(false).Chaine(u"").W(20).B(false).B(false).D(46120).D(0).Octets()},
      {u"RELATIONDEVOIRSERVICE", TOctetsBloc().C(CanariArticle).C(66).C(65).C(5).C(50).C(51).Octets()},
  };
  // The second callback creates the records the byte list refers to, and the last one checks the
  // base that has been read back.
  VerifierAllerRetourFichier(
      FDossier.Fichier("periodes.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        ArticleEssai<TXiService>(B, 5);
        ArticleEssai<TXiNiveau>(B, 9);
        ArticleEssai<TXiClasse>(B, 11);
        ArticleEssai<TXiBulletin>(B, 12);
        ArticleEssai<TXiMention>(B, 13);
        // The student and bonus records name their student by ident 40, which this helper has to
        // provide.
        EleveStockeEssai(B.Xi());
      },
      [](TBaseDorEssai& R) {
        // Links in memory hold table numbers while the bytes hold idents, so an expected reference
        // is first looked up from its ident in the same base.
        const Cardinal Periode = NumeroDeIdentEssai<TXiPeriodeNotation>(R, 50), Seconde = NumeroDeIdentEssai<TXiPeriodeNotation>(R, 51);
        const TypePeriodeNotation P = LuParIdent<TXiPeriodeNotation>(R, 50);
        EXPECT_EQ(P.Libelle, u"Période été");
        EXPECT_EQ(P.Abreviation, u"PÉ");
        EXPECT_EQ(P.InfosPeriodeNotation.GenreNotation, Semestrielle);
        // The period's two rank bytes differ, Trimestre1 then Semestre2, so reading one in place
        // of the other would show here.
        EXPECT_EQ(P.InfosPeriodeNotation.NotationSemestrielle, Semestre2);
        EXPECT_EQ(P.DateFin, 46200);
        EXPECT_EQ(LuParIdent<TXiRelationNiveauPeriodeNotation>(R, 60).NumeroNiveau, NumeroDeIdentEssai<TXiNiveau>(R, 9));
        const TypeRelationPeriodeNotationClasse C = LuParIdent<TXiRelationPeriodeNotationClasse>(R, 61);
        EXPECT_EQ(C.NumeroClasse, NumeroDeIdentEssai<TXiClasse>(R, 11));
        EXPECT_EQ(C.NumeroPeriodeNotation, Periode);
        EXPECT_EQ(C.NumeroBulletin, NumeroDeIdentEssai<TXiBulletin>(R, 12));
        EXPECT_EQ(C.Arrondi, PointSuperieur);
        // The five flags alternate between true and false in stored order, so a shift by one
        // position breaks this check. The first three come before the dates and the last two after
        // the third date.
        EXPECT_TRUE(C.NoteCloturee && !C.AppCloturee && C.B2ICloture && !C.BulletinPublie && C.RelevePublie);
        // This date is the last field, placed after the publication flags. The four dates of the
        // record are all different, so a mix-up between them would be seen.
        EXPECT_EQ(C.DateConseilSaisie, 46180);
        const TypeRelationPeriodeNotationEleve E = LuParIdent<TXiRelationPeriodeNotationEleve>(R, 62);
        EXPECT_EQ(E.NumeroMention, NumeroDeIdentEssai<TXiMention>(R, 13));
        EXPECT_EQ(E.Commentaire, u"Très bien");
        const TypeRelationPeriodeNotationService S = LuParIdent<TXiRelationPeriodeNotationService>(R, 63);
        EXPECT_EQ(S.NumeroService, NumeroDeIdentEssai<TXiService>(R, 5));
        // The three weights are stored as 256, 128 and 384; this is the third, which also proves
        // that the two before it took two bytes each.
        EXPECT_EQ(S.CoefficientNoteBasse, 384);
        EXPECT_EQ(S.ArrondiMoyClasseGroupe, PointLePlusProche);
        EXPECT_EQ(S.VolumeHoraire, 36u);
        // A negative value checks that the field is read as signed.
        EXPECT_EQ(S.NombreECTS, -2500);
        const TypeRelationEleveService B = LuParIdent<TXiRelationEleveService>(R, 64);
        EXPECT_EQ(B.NumeroRelationPeriodeNotationService, NumeroDeIdentEssai<TXiRelationPeriodeNotationService>(R, 63));
        // The top bit of the 16-bit word is set on purpose: read as a signed word, 0x8100 would
        // come back as -32512 and the comparison would fail.
        EXPECT_EQ(B.Bonus, 0x8100);
        const TypeRelationDevoirService D = LuParIdent<TXiRelationDevoirService>(R, 66);
        EXPECT_EQ(D.NumeroDevoir, NumeroDeIdentEssai<TXiDevoir>(R, 65));
        // The link's bytes name test 65, service 5, then periods 50 and 51, so the main period
        // comes first and the secondary one last.
        EXPECT_EQ(D.NumeroPeriodeNotationPrincipale, Periode);
        EXPECT_EQ(D.NumeroPeriodeNotationSecondaire, Seconde);
      });
}

// The older periods: this product's labels give their origins whatever their case ("T2" is the
// user's), the one rank byte below 11 fills both ranks (a third trimester's leaves the first
// semester); the timetabling product's labels by country edition, unmodifiable, without rhythm.
TEST_F(PeriodesNotationStockees, LesPeriodesAnciennesTirentLeurOrigineDuLibelle) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    TOctetsBloc O;
    // The short text takes 21 bytes here, one for its length and 20 for its characters. With the
    // ident and three single bytes that makes 28, and four filler bytes bring the dates to offset
    // 32, hence 48 bytes a record.
    for (const auto& [Ident, Libelle, Rang] : {std::tuple{1u, u"trimestre 2", 1}, std::tuple{2u, u"T2", 2},
                                               std::tuple{3u, u"HORS PÉRIODE", 0}})
      ChaineCourteAnsi<20>(O.C(Ident), Libelle).Octet(Trimestrielle).Octet(static_cast<Byte>(Rang)).B(true)
          .Brut(TBytes(4)).D(46000).D(46090);
    ASSERT_EQ(O.Octets().size(), 3 * 48u);
    // The three records follow one another without any separator, so a wrong record size would
    // misread the second and third.
    LireSansErreur(Base, u"PERIODENOTATION", O.Octets(), 3);
    const TypePeriodeNotation P1 = LuParIdent<TXiPeriodeNotation>(Base, 1), P2 = LuParIdent<TXiPeriodeNotation>(Base, 2);
    EXPECT_EQ(P1.OrigineCreation, OCPN_Pre_Trimestre2);
    EXPECT_EQ(P1.InfosPeriodeNotation.NotationTrimestrielle, Trimestre2);
    // The stored rank 1 gives the second trimester and the second semester alike.
    EXPECT_EQ(P1.InfosPeriodeNotation.NotationSemestrielle, Semestre2);
    EXPECT_TRUE(P1.Modifiable);
    EXPECT_EQ(P1.DateFin, 46090);
    EXPECT_EQ(P2.OrigineCreation, OCPN_Utilisateur);
    // Rank 2 is valid for trimesters but has no third semester to match, so the semester falls
    // back to the first.
    EXPECT_EQ(P2.InfosPeriodeNotation.NotationTrimestrielle, Trimestre3);
    EXPECT_EQ(P2.InfosPeriodeNotation.NotationSemestrielle, Semestre1);
    // The label is in capitals, accent included, so the comparison has to ignore case for É as
    // well as for plain letters.
    EXPECT_EQ(LuParIdent<TXiPeriodeNotation>(Base, 3).OrigineCreation, OCPN_Expl_HorsPeriode);
  }
  {
    // A new base is needed because the layout follows the version the base was loaded with.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    TOctetsBloc O;
    // Both ranks now have a byte of their own, so Trimestre1 and Semestre2 can stand together,
    // which the single rank byte of the older layout could not express.
    ChaineCourte<20>(O.C(CanariArticle).C(1), u"Brevet blanc").Octet(Semestrielle).Octet(Trimestre1).Octet(Semestre2)
        .B(false).D(45000).D(45100);
    // Four canary bytes come first. The 66 that follow are the ident (4), the text in 16-bit units
    // (21 times 2, the length taking one unit), the kind and two ranks (3), the flag (1) and the
    // dates (16).
    ASSERT_EQ(O.Octets().size(), 4u + 66u);
    LireSansErreur(Base, u"PERIODENOTATION", O.Octets());
    const TypePeriodeNotation P = LuParIdent<TXiPeriodeNotation>(Base, 1);
    EXPECT_EQ(P.OrigineCreation, OCPN_Expl_BrevetBlanc);
    EXPECT_EQ(P.InfosPeriodeNotation.NotationSemestrielle, Semestre2);
    EXPECT_EQ(P.DateDebut, 45000);
    // This layout has no abbreviation, so the field must come out empty.
    EXPECT_TRUE(P.Abreviation.empty());
  }
  // One label to recognise: the country code of the edition, the label as stored and the origin
  // expected from the pair.
  struct TCas {
    Byte Pays;
    const char16_t* Libelle;
    TypeOrigineCreationPeriodeNotation Origine;
  };
  // A label counts only within its own country edition and with its exact accents: "CC contrôle
  // continu" is the annual period for country 0, but without the circumflex it becomes a user's
  // period, as does the French "T1 trimestre 1" under country 6.
  for (const TCas& C : {TCas{1, u"tutto l'anno", OCPN_Pre_Annuelle}, TCas{6, u"S2 Semester 2", OCPN_Pre_Semestre2},
                        TCas{0, u"CC contrôle continu", OCPN_Pre_Annuelle}, TCas{0, u"CC controle continu", OCPN_Utilisateur},
                        TCas{6, u"T1 trimestre 1", OCPN_Utilisateur}})
    EXPECT_EQ(OrigineDePeriodeKrt(C.Libelle, C.Pays), C.Origine) << StringVersUtf8(C.Libelle);
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {19, 5});
  TOctetsBloc O;
  // The record stops after the ident and the label, 4 + 42 = 46 bytes past the canary, so the
  // values checked below, origin included, cannot come from further bytes.
  ChaineCourte<20>(O.C(CanariArticle).C(1), u"T3 trimestre 3");
  ASSERT_EQ(O.Octets().size(), 4u + 46u);
  LireSansErreur(Base, u"PERIODENOTATION", O.Octets());
  const TypePeriodeNotation P = LuParIdent<TXiPeriodeNotation>(Base, 1);
  EXPECT_EQ(P.OrigineCreation, OCPN_Pre_Trimestre3);
  EXPECT_FALSE(P.Modifiable);
  EXPECT_EQ(P.InfosPeriodeNotation.GenreNotation, Aucun);
}

// The older links of every size: the level link's origin from its level's and period's; a class
// link without its class (gone to the history) refused below 12; the students' comments as short
// texts; the services' aligned weights; the bonus's unused bytes.
TEST_F(PeriodesNotationStockees, LesLiensAnciensSontConvertis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  // The level and the period get explicit origins because the old level link stores none: its
  // origin is worked out from these two, which therefore have to exist before the link is read.
  const Cardinal Troisieme = ArticleEssai<TXiNiveau>(Base, 9, [](TypeNiveau& N) { N.OrigineCreation = OCN_Pre_3EME; });
  const Cardinal Brevet =
      ArticleEssai<TXiPeriodeNotation>(Base, 50, [](TypePeriodeNotation& P) { P.OrigineCreation = OCPN_Expl_BrevetBlanc; });
  // This period has an ordinary label and no origin set, so a link to it must not be taken for a
  // built-in one, even from the same level.
  const Cardinal Autre = ArticleEssai<TXiPeriodeNotation>(Base, 51, [](TypePeriodeNotation& P) { P.Libelle = u"X"; });
  ArticleEssai<TXiClasse>(Base, 11);
  ArticleEssai<TXiBulletin>(Base, 12);
  ArticleEssai<TXiMention>(Base, 13);
  const Cardinal LeService = ArticleEssai<TXiService>(Base, 5);
  EleveStockeEssai(Base.Xi());
  // Two records of 12 bytes: link 1 joins level 9 to the mock exam period 50, link 2 joins the
  // same level to period 51.
  LireSansErreur(Base, u"RELATIONNIVEAUPERIODENOTATION", TOctetsBloc().C(1).C(9).C(50).C(2).C(9).C(51).Octets(), 2);
  EXPECT_EQ(LuParIdent<TXiRelationNiveauPeriodeNotation>(Base, 1).OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc);
  const TypeRelationNiveauPeriodeNotation R2 = LuParIdent<TXiRelationNiveauPeriodeNotation>(Base, 2);
  EXPECT_EQ(R2.OrigineCreation, OCRNPN_Utilisateur);
  EXPECT_EQ(R2.NumeroNiveau, Troisieme);
  EXPECT_EQ(R2.NumeroPeriodeNotation, Autre);

  // Builds one 56-byte class link of the layout below 11. The fields up to the two flags take 21
  // bytes and 3 fillers bring the dates to offset 24; the dates and two more flags end at 50, and
  // 6 fillers round the record up to a multiple of 8.
  const auto LienClasse = [](TOctetsBloc& O, Cardinal AIdent, Cardinal AClasse) {
    O.C(AIdent).C(AClasse).C(50).C(12).W(300).Octet(DixiemePointSuperieur).B(true).B(true).Brut(TBytes(3)).D(1).D(2)
        .D(3).B(true).B(false).Brut(TBytes(6));
  };
  TOctetsBloc Classes;
  LienClasse(Classes, 3, 11);
  // No class has ident 99 in this base, while 11 was created above; the good record comes first
  // and must survive the refusal of this one.
  LienClasse(Classes, 4, 99);
  ASSERT_EQ(Classes.Octets().size(), 2 * 56u);
  // An error is expected here, so the articles are read through the call that hands it back
  // instead of the helper that demands none.
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"RELATIONPERIODENOTATIONCLASSE"), Classes.Octets(), 2, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"RelationPeriodeClasse référençant une classe invalide"), String::npos)
      << StringVersUtf8(MessagesDe(Erreur));
  auto& LiensClasses = *Base.Xi().Table<TXiRelationPeriodeNotationClasse>();
  EXPECT_EQ(LiensClasses.NombreArticles(), 1u) << "the class-less link is not created";
  const TypeRelationPeriodeNotationClasse C = LuParIdent<TXiRelationPeriodeNotationClasse>(Base, 3);
  EXPECT_EQ(C.NumeroPeriodeNotation, Brevet);
  EXPECT_EQ(C.Coefficient, 300);
  // The dates were written as 1, 2 and 3, so this value shows that the publication date is the
  // third.
  EXPECT_EQ(C.DatePublicationBulletin, 3);
  // Both flags before the dates were written as true, so a false B2ICloture shows that it takes
  // its value from neither of them.
  EXPECT_TRUE(C.BulletinPublie && !C.RelevePublie && !C.B2ICloture);

  TOctetsBloc Eleve;
  // Three references follow the ident, 16 bytes in all, then comes a one-byte length with 255
  // characters, which gives 272.
  ChaineCourteAnsi<255>(Eleve.C(5).C(50).C(40).C(13), u"Félicitations du conseil");
  ASSERT_EQ(Eleve.Octets().size(), 272u);
  LireSansErreur(Base, u"RELATIONPERIODENOTATIONELEVE", Eleve.Octets());
  EXPECT_EQ(LuParIdent<TXiRelationPeriodeNotationEleve>(Base, 5).Commentaire, u"Félicitations du conseil");

  TOctetsBloc Service;
  // One filler byte after the five flags puts the weights at offset 18, and two after the
  // roundings put the hours at offset 28, on a multiple of four. The total is 32 bytes, against 29
  // in the packed layout that follows it.
  Service.C(6).C(5).C(50).B(false).B(true).B(false).B(true).B(false).Brut(TBytes(1)).W(512).W(256).W(128)
      .Octet(DemiPointLePlusProche).Octet(PasDArrondi).Brut(TBytes(2)).C(18);
  ASSERT_EQ(Service.Octets().size(), 32u);
  LireSansErreur(Base, u"RELATIONPERIODENOTATIONSERVICE", Service.Octets());
  const TypeRelationPeriodeNotationService S = LuParIdent<TXiRelationPeriodeNotationService>(Base, 6);
  EXPECT_EQ(S.NumeroService, LeService);
  EXPECT_TRUE(!S.PeriodeActive && S.MoyenneParSousMatiere && S.UniquementNotesSupA10);
  EXPECT_EQ(S.CoefficientService, 512);
  EXPECT_EQ(S.CoefficientNoteBasse, 128);
  EXPECT_EQ(S.Arrondi, DemiPointLePlusProche);
  EXPECT_EQ(S.VolumeHoraire, 18u);
  // The number of ECTS has no place in this layout and must therefore be zero.
  EXPECT_EQ(S.NombreECTS, 0);

  // The bonus refers to service link 6, which the read just above created, so the two reads cannot
  // be swapped. The final 0xFFFF fills the two unused bytes with something other than zero, to
  // show that they do no harm.
  LireSansErreur(Base, u"RELATIONELEVESERVICE", TOctetsBloc().C(7).C(40).C(6).W(300).W(0xFFFF).Octets());
  EXPECT_EQ(LuParIdent<TXiRelationEleveService>(Base, 7).NumeroRelationPeriodeNotationService,
            NumeroDeIdentEssai<TXiRelationPeriodeNotationService>(Base, 6));

  // The wider student layout belongs to a later version, so it needs its own base, with the
  // period, mention and student created again.
  TBaseDorEssai Recente;
  Recente.Charger(PQV_VELTRAC, {19, 5});
  EleveStockeEssai(Recente.Xi());
  ArticleEssai<TXiPeriodeNotation>(Recente, 50);
  ArticleEssai<TXiMention>(Recente, 13);
  TOctetsBloc Longue;
  ChaineCourte<255>(Longue.C(CanariArticle).C(8).C(50).C(40).C(13), u"Encouragements");
  // Past the canary there are 16 bytes of ident and references, then 256 units of two bytes for
  // the text, 528 in all.
  ASSERT_EQ(Longue.Octets().size(), 4u + 528u);
  LireSansErreur(Recente, u"RELATIONPERIODENOTATIONELEVE", Longue.Octets());
  EXPECT_EQ(LuParIdent<TXiRelationPeriodeNotationEleve>(Recente, 8).Commentaire, u"Encouragements");
}

// The built-in periods: a new base gets the six official ones (locked, built-in, registered by
// kind) and the three examples (modifiable), and the two mock exams' level links; a base holding a
// period the six only; a second pass and a read-only base create nothing.
TEST_F(PeriodesNotationStockees, LesPeriodesPredefiniesEtLesLiensDesNiveaux) {
  // The state of the base before the first pass, and the number of periods and level links
  // expected after each pass.
  struct TCas {
    const char* Nom;
    bool UnePeriode, LectureSeule;
    Cardinal Periodes, Liens;
  };
  // A new base ends with 6 official periods and 3 examples, 9 in all, and a link for each of the
  // two mock exams. With one period already there the count is 1 + 6 = 7; the examples are not
  // created, so there is no mock exam to link and no link.
  for (const TCas& C : {TCas{"new base", false, false, 9, 2}, TCas{"a period already", true, false, 7, 0},
                        TCas{"read only", false, true, 0, 0}}) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    // The links are made from the levels' origins, so both levels have to be in place before the
    // first pass.
    ArticleEssai<TXiNiveau>(Base, 1, [](TypeNiveau& N) {
      N.OrigineCreation = OCN_Pre_3EME;
      N.Libelle = u"3e";
    });
    ArticleEssai<TXiNiveau>(Base, 2, [](TypeNiveau& N) {
      N.OrigineCreation = OCN_Pre_TERMINALE;
      N.Libelle = u"Tle";
    });
    // Idents above those the checked creations give.
    if (C.UnePeriode) ArticleEssai<TXiPeriodeNotation>(Base, 1000, [](TypePeriodeNotation& P) { P.Libelle = u"Mine"; });
    auto& Periodes = *Base.Xi().Table<TXiPeriodeNotation>();
    auto& Liens = *Base.Xi().Table<TXiRelationNiveauPeriodeNotation>();
    // The counts are the same after both passes, which proves that the second one recognises what
    // the first created.
    for (int Fois = 0; Fois < 2; ++Fois) {
      // Periods are set up before the level links, since a link needs the number of a mock exam
      // period that this first call creates.
      Base.Xi().InitialiserArticlesInitiaux(&TXiPeriodeNotation::Classe(), C.LectureSeule);
      Base.Xi().InitialiserArticlesInitiaux(&TXiRelationNiveauPeriodeNotation::Classe(), C.LectureSeule);
      EXPECT_EQ(Periodes.NombreArticles(), C.Periodes);
      EXPECT_EQ(Liens.NombreArticles(), C.Liens);
    }
    if (C.LectureSeule) continue;
    // This relies on the six official origins following one another from OCPN_Pre_Trimestre1, in
    // the same order as the period kinds: the same rank is cast to both enumerations and must lead
    // to the same record.
    for (Integer Rang = 0; Rang < 6; ++Rang) {
      const auto Origine = static_cast<TypeOrigineCreationPeriodeNotation>(OCPN_Pre_Trimestre1 + Rang);
      const Cardinal N = Periodes.NumeroDOrigine(Origine);
      ASSERT_NE(N, 0u);
      EXPECT_EQ(Periodes.GetNumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(Rang)), N);
      // The lock is checked twice, through the table's own answer and through the flag stored in
      // the record.
      EXPECT_FALSE(Periodes.EstModifiable(N));
      EXPECT_FALSE(Periodes.Lire(N).Modifiable);
      EXPECT_EQ(Periodes.Lire(N).Libelle, TGestionnaireArticlesInitiauxPeriodeNotation::LibellePredefini(Origine));
    }
    EXPECT_EQ(Periodes.Lire(Periodes.NumeroDOrigine(OCPN_Pre_Annuelle)).Abreviation, u"AC");
    EXPECT_EQ(Periodes.Lire(Periodes.NumeroDOrigine(OCPN_Pre_Semestre2)).InfosPeriodeNotation.NotationSemestrielle,
              Semestre2);
    // The examples were not created in this case, so there is no mock exam to look for.
    if (C.UnePeriode) continue;
    const Cardinal Bac = Periodes.NumeroDOrigine(OCPN_Expl_BacBlanc);
    ASSERT_NE(Bac, 0u);
    EXPECT_TRUE(Periodes.EstModifiable(Bac) && Periodes.Lire(Bac).Modifiable);
    // The period is passed first and the level second; level 2 is the final year, the one tied to
    // this mock exam.
    const Cardinal Lien = Liens.GetNumeroRelation(Bac, NumeroDeIdentEssai<TXiNiveau>(Base, 2));
    ASSERT_NE(Lien, 0u);
    EXPECT_EQ(Liens.Lire(Lien).OrigineCreation, OCRNPN_Expl_TerminaleBacBlanc);
  }
}

// In a base older than 20, a user's period holding an official label is renamed with the first
// free " old n" and the official period gets its label back; with all hundred names taken nothing
// is renamed and the official period keeps its label.
TEST_F(PeriodesNotationStockees, UnePeriodeHomonymeDUneBaseAncienneEstRenommee) {
  for (const bool Pleine : {false, true}) {
    SCOPED_TRACE(Pleine);
    TBaseDorEssai Base;
    // The version has to be below 20 for the renaming to take place.
    Base.Charger(PQV_VELTRAC, {19, 5});
    auto& Periodes = *Base.Xi().Table<TXiPeriodeNotation>();
    // Idents above those the checked creations give.
    const Cardinal Officielle = ArticleEssai<TXiPeriodeNotation>(Base, 1001, [](TypePeriodeNotation& P) {
      P.OrigineCreation = OCPN_Pre_Trimestre1;
      P.Libelle = u"Premier trimestre";
    });
    // This period has the official label but no official origin, which makes it the one to be
    // renamed.
    const Cardinal Homonyme = ArticleEssai<TXiPeriodeNotation>(Base, 1002, [](TypePeriodeNotation& P) {
      P.Libelle = u"Trimestre 1";
      P.Modifiable = true;
    });
    // Suffix 0 is taken in both cases, so the first free name is "Trimestre 1 old 1" and the
    // search has to go past at least one name.
    ArticleEssai<TXiPeriodeNotation>(Base, 1003, [](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 1 old 0"; });
    // In the full case the loop adds suffixes 1 to 99 under idents 1004 to 1102, which with suffix
    // 0 uses up the hundred names. Otherwise the condition fails at once and nothing is added.
    for (Cardinal N = 1; Pleine && N < 100; ++N)
      ArticleEssai<TXiPeriodeNotation>(Base, 1003 + N, [&](TypePeriodeNotation& P) {
        P.Libelle = u"Trimestre 1 old " + IntToStr(static_cast<Integer>(N));
      });
    Base.Xi().InitialiserArticlesInitiaux(&TXiPeriodeNotation::Classe(), false);
    EXPECT_EQ(Periodes.Lire(Homonyme).Libelle, Pleine ? u"Trimestre 1" : u"Trimestre 1 old 1");
    EXPECT_EQ(Periodes.Lire(Officielle).Libelle, Pleine ? u"Premier trimestre" : u"Trimestre 1");
    // The abbreviation goes with the label: it becomes "T1" when the official label is restored
    // and stays empty when the period is left alone.
    EXPECT_EQ(Periodes.Lire(Officielle).Abreviation, Pleine ? u"" : u"T1");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
