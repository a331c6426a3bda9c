// The stored layouts of the internships (subjects, kinds, offers, sessions and their stretches,
// their classes and groups, internships, their date ranges, follow-up, tutors and teachers) and of
// the parent-teacher meetings: the layout each base gets, the current records of a real base file
// as their byte fixtures, and the older records built by hand: their inline dates and teachers
// gathered by the base's converters and made articles once it is read, through the conversion
// services (a stand-in over the tables here).
#include <tuple>

#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/life/ConvertisseursStages.h"
#include "school/stored/life/NetTableDor_Rencontre.h"
#include "school/stored/life/NetTableDor_Stage.h"
#include "school/stored/life/NetTableDor_SuiviStage.h"
#include "school/stored/life/NetTableDor_TypeDeStage.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {
namespace test {
namespace {

// The creations the layouts and steps ask for, on the tables' checked creations; a teacher of
// number FProfesseurRefuse refused; the grouped-subject calls recorded.
class TServicesConversionStages : public TServicesConversionRefuses {
 public:
  // The counter goes up before the creation is tried, so it tells how many times the service was
  // asked, even if the table then refuses. Kinds put in by ArticleEssai do not pass here, which
  // lets LesTypesPredefinis tell a kind made by the initial articles' manager from one the test
  // prepared.
  Cardinal CreerTypeDeStage(TBaseXi* ABase, const String& ALibelle) override {
    ++FTypesCrees;
    TypeTypeDeStage T{};
    T.Libelle = ALibelle;
    // The origin is worked out from the label in the same way as for an old record, so a kind made
    // under a built-in label is recognised as built-in, and any other label gives a user's kind.
    T.OrigineCreation = TXiTypeDeStage::OrigineDeLibelle(ALibelle);
    return ABase->ChercherTable<TXiTypeDeStage>()->Creer(T);
  }
  Cardinal CreerDatesStage(TBaseXi* ABase, Cardinal AStage, TDateTime ADebut, TDateTime AFin) override {
    // The structure is filled by position: the leading 0 is the place of the ident, then come the
    // internship and the two ends. Start and end have the same type, so swapping them would still
    // compile.
    return ABase->ChercherTable<TXiDatesStage>()->Creer(TypeDatesStage{0, AStage, ADebut, AFin});
  }
  Cardinal CreerDatesSession(TBaseXi* ABase, Cardinal ASession, TDateTime ADebut, TDateTime AFin) override {
    return ABase->ChercherTable<TXiDatesSession>()->Creer(TypeDatesSession{0, ASession, ADebut, AFin});
  }
  Cardinal CreerRelationStageProfesseur(TBaseXi* ABase, Cardinal AStage, Cardinal AProfesseur) override {
    // The refusal comes before the table is touched, so a refused link leaves nothing behind.
    // While FProfesseurRefuse keeps its default 0, a request for teacher 0 raises too, so an
    // upgrade that forgot to skip internships without a teacher would not pass unseen.
    if (AProfesseur == FProfesseurRefuse) throw Exception(u"refusé");
    TypeRelationStageProfesseur R{};
    R.NumeroStage = AStage;
    R.NumeroProfesseur = AProfesseur;
    return ABase->ChercherTable<TXiRelationStageProfesseur>()->Creer(R);
  }
  Cardinal CreerRelationRencontreMatiere(TBaseXi* ABase, Cardinal ARencontre, Cardinal AMatiere,
                                         Cardinal AUtilisateur) override {
    return ABase->ChercherTable<TXiRelationRencontreMatiere>()->Creer(
        TypeRelationRencontreMatiere{0, ARencontre, AMatiere, AUtilisateur});
  }
  void CreerRelationsMetaMatiereEleves(TBaseXi*, const TCardinalDynArray& AEleves, Cardinal AMetaMatiere,
                                       Cardinal AMatiere) override {
    // The call is recorded before the refusal, so a refused call still counts in FMetaMatieres and
    // the test can check that the next one follows it. No table is written: the tuple of students,
    // grouped subject and subject is the whole effect.
    FMetaMatieres.emplace_back(AEleves, AMetaMatiere, AMatiere);
    if (AMatiere == FMatiereRefusee) throw Exception(u"refusé");
  }
  Cardinal FProfesseurRefuse = 0, FMatiereRefusee = 0;
  Integer FTypesCrees = 0;
  std::vector<std::tuple<TCardinalDynArray, Cardinal, Cardinal>> FMetaMatieres;
};

// Fixture of the internship and meeting tests. It binds light tables for the neighbours that the
// records refer to, publishes the conversion services, and fills a base with the articles whose
// idents appear in the byte fixtures.
class StagesStockes : public StoreTest {
 protected:
  // The list's own instantiators first (a neighbour's idents-only tables may still be bound),
  // and again after.
  void SetUp() override {
    StoreTest::SetUp();
    RetablirInstanciateursNetDor();
    // These tables come after the reset above, which would otherwise put the list's own back in
    // their place. They stand for the articles that the records under test name by ident, so those
    // idents can be resolved without the neighbours' full layouts.
    RecenserIdentsEssai<TXiEleve>(u"ELEVE");
    RecenserIdentsEssai<TXiEntreprise>(u"ENTREPRISE");
    RecenserIdentsEssai<TXiClasse>(u"CLASSE");
    RecenserIdentsEssai<TXiObjetDossier>(u"OBJETDOSSIER");
    RecenserIdentsEssai<TXiMaitreDeStage>(u"MAITREDESTAGE");
    RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
    RecenserIdentsEssai<TXiPeriodeCalendrier>(u"PERIODECALENDRIER");
    RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
    RecenserIdentsEssai<TXiResponsable>(u"RESPONSABLE");
    RecenserIdentsEssai<TXiLettreType>(u"LETTRETYPE");
    // The published extension is the fixture's own FServices, not a copy, so a refusal set by a
    // test acts on the layouts and upgrade steps at once, and the counters can be read back from
    // the same object.
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override {
    // The extension dictionary is a singleton and outlives the fixture. Without this removal a
    // later test would still reach the services of a test that has ended.
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    RetablirInstanciateursNetDor();
  }

  // Student 40, company 6, class 30, dossier object 31, tutor 32, teacher 33, calendar period 34,
  // subject 35, guardian 36, letter template 37; with the internships', subject 2, kind 63
  // "Atelier", session 5.
  static void Remplir(TBaseDorEssai& B) {
    // The second argument is the ident, the key written in the records. The tables refer to each
    // other by article number instead, so the tests go through NumeroDeIdentEssai before comparing
    // a reference and never expect 40 or 33 in a field that holds a number.
    ArticleEssai<TXiEleve>(B, 40);
    ArticleEssai<TXiEntreprise>(B, 6);
    ArticleEssai<TXiClasse>(B, 30, [](TypeClasse& C) { C.Nom = u"3A"; });
    ArticleEssai<TXiObjetDossier>(B, 31, [](TypeObjetDossier& O) { O.Libelle = u"Visite"; });
    ArticleEssai<TXiMaitreDeStage>(B, 32);
    ArticleEssai<TXiProfesseur>(B, 33, [](TypeProfesseur& P) { P.Nom = u"Martin"; });
    ArticleEssai<TXiPeriodeCalendrier>(B, 34);
    ArticleEssai<TXiMatiere>(B, 35, [](TypeMatiere& M) { M.Libelle = u"Maths"; });
    ArticleEssai<TXiResponsable>(B, 36);
    ArticleEssai<TXiLettreType>(B, 37);
  }
  static void RemplirStages(TBaseDorEssai& B) {
    Remplir(B);
    ArticleEssai<TXiSujetDeStage>(B, 2, [](TypeSujetDeStage& S) { S.Libelle = u"Vente"; });
    // ArticleEssai returns the number of the new article, and it is this number, not the ident 63,
    // that the session must hold.
    const Cardinal Type = ArticleEssai<TXiTypeDeStage>(B, 63, [](TypeTypeDeStage& T) { T.Libelle = u"Atelier"; });
    ArticleEssai<TXiSessionDeStage>(B, 5, [&](TypeSessionDeStage& S) { S.NumeroTypeDeStage = Type; });
  }
  template <class TTable>
  static TTable& Table(TBaseDorEssai& B) {
    return *B.Xi().Table<TTable>();
  }

  // GoogleTest builds a new fixture for each test, so refusals, counters and recorded calls start
  // afresh without a reset.
  TRef<TServicesConversionStages> FServices{Construire<TServicesConversionStages>()};
};

TEST_F(StagesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  // Each row gives table, product, version, expected layout and fixed size; an empty name means
  // that such a base has no layout for the table. The size leaves out the four-byte marker and the
  // text bytes: TNetStage is six idents (24), a text length (4), the state (4), a flag (1) and a
  // date (8), hence 41. The versions are chosen on both sides of the changes at 11, 12, 16, 20 and
  // 21. Teacher links have no layout below 11, where the internship record itself carries the
  // teacher.
  VerifierLayouts({
      {u"STAGE", PQV_VELTRAC, {10, 5}, u"TNetStageVLTAvant11_0_0", 56},
      {u"STAGE", PQV_VELTRAC, {11, 5}, u"TNetStageVLTAvant12_0_0", 54},
      {u"STAGE", PQV_VELTRAC, {15, 0}, u"TNetStageVLTAvantDorvan", 57},
      {u"STAGE", PQV_KRT, {19, 9}, u""},
      {u"STAGE", PQV_NONASSIGNE, {15, 0}, u"TNetStage", 41},
      {u"SESSIONDESTAGE", PQV_VELTRAC, {10, 5}, u"TNetSessionDeStageVLTAvant11_0_0", 288},
      {u"SESSIONDESTAGE", PQV_VELTRAC, {15, 0}, u"TNetSessionDeStageVLTAvantDorvan", 536},
      {u"SESSIONDESTAGE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSessionDeStage", 12},
      {u"DATESSTAGE", PQV_VELTRAC, {19, 9}, u""},
      {u"DATESSTAGE", PQV_NONASSIGNE, {19, 9}, u""},
      {u"DATESSTAGE", PQV_KRT, {20, 0, 0, 0}, u"TNetDatesStage", 24},
      {u"SUIVISTAGE", PQV_VELTRAC, {10, 5}, u"TNetSuiviStageVLTAvant11_0_0", 48},
      {u"SUIVISTAGE", PQV_VELTRAC, {11, 5}, u"TNetSuiviStageVLTAvant12_0_0", 44},
      {u"SUIVISTAGE", PQV_VELTRAC, {12, 0}, u"TNetSuiviStage", 40},
      {u"SUJETDESTAGE", PQV_KRT, {15, 9}, u""},
      {u"SUJETDESTAGE", PQV_KRT, {16, 0, 0, 0}, u"TNetSujetDeStage", 8},
      {u"SUJETDESTAGE", PQV_VELTRAC, {10, 5}, u"TNetSujetDeStageVLTAvant11_0_0", 260},
      {u"TYPEDESTAGE", PQV_VELTRAC, {10, 5}, u"TNetTypeDeStageVLTAvant11_0_0", 260},
      {u"TYPEDESTAGE", PQV_VELTRAC, {15, 0}, u"TNetTypeDeStageVLTAvantDorvan", 516},
      {u"TYPEDESTAGE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetTypeDeStage", 9},
      {u"OFFREDESTAGE", PQV_VELTRAC, {10, 5}, u"TNetOffreDeStageVLTAvant11_0_0", 28},
      {u"OFFREDESTAGE", PQV_VELTRAC, {11, 5}, u"TNetOffreDeStageVLTAvant12_0_0", 28},
      {u"OFFREDESTAGE", PQV_VELTRAC, {12, 0}, u"TNetOffreDeStage", 28},
      {u"RELATIONSESSIONDESTAGERESSOURCE", PQV_VELTRAC, {15, 0}, u"TNetRelationSessionDeStageRessourceVLTAvantDorvan", 12},
      {u"RELATIONSESSIONDESTAGERESSOURCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationSessionDeStageRessource", 13},
      {u"RELATIONSTAGEMAITREDESTAGE", PQV_VELTRAC, {10, 5}, u"TNetRelationStageMaitreDeStageVLTAvant11_0_0", 16},
      {u"RELATIONSTAGEMAITREDESTAGE", PQV_VELTRAC, {11, 5}, u"TNetRelationStageMaitreDeStageVLTAvant12_0_0", 16},
      {u"RELATIONSTAGEMAITREDESTAGE", PQV_VELTRAC, {15, 0}, u"TNetRelationStageMaitreDeStageVLTAvant21_0_0", 16},
      {u"RELATIONSTAGEMAITREDESTAGE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationStageMaitreDeStageVLTAvant21_0_0", 16},
      {u"RELATIONSTAGEMAITREDESTAGE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetRelationStageMaitreDeStage", 20},
      {u"RELATIONSTAGEPROFESSEUR", PQV_VELTRAC, {10, 5}, u""},
      {u"RELATIONSTAGEPROFESSEUR", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetRelationStageProfesseurVLTAvant21_0_0", 12},
      {u"RELATIONSTAGEPROFESSEUR", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetRelationStageProfesseur", 20},
      {u"DATESSESSION", PQV_NONASSIGNE, {19, 9}, u""},
      {u"DATESSESSION", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetDatesSession", 24},
      {u"RENCONTRE", PQV_KRT, {19, 9}, u"TNetRencontreKRTAvantDorvan", 50},
      {u"RENCONTRE", PQV_VELTRAC, {19, 9}, u""},
      {u"RENCONTRE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRencontre", 45},
      {u"SESSIONRENCONTRE", PQV_KRT, {19, 9}, u"TNetSessionRencontreKRTAvantDorvan", 89},
      {u"SESSIONRENCONTRE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSessionRencontre", 42},
      {u"RELATIONRENCONTREMATIERE", PQV_KRT, {19, 9}, u""},
      {u"RELATIONRENCONTREMATIERE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationRencontreMatiere", 16},
      {u"RELATIONRENCONTRERESPONSABLE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationRencontreResponsable", 12},
  });
}

// A new base file keeps each current record as its bytes (a string as its UTF-8 length and
// bytes); read again, each names its articles: the free letter of a follow-up stays as it was,
// an interrupted internship keeps its state.
TEST_F(StagesStockes, UneBaseFichierRelitLesStagesALIdentique) {
  TOctetsBloc Sujet, Type, Offre, Session, DatesSession, Ressource, Stage, Dates, Suivi, Maitre, Professeur;
  Sujet.C(CanariArticle).C(2).Chaine(u"Vente");
  Type.C(CanariArticle).C(63).Octet(0).Chaine(u"Atelier");
  // The idents 6, 63 and 2 are the company, the kind and the subject. The company comes from
  // Remplir, while the kind and the subject are the two records just above.
  Offre.C(CanariArticle).C(4).C(6).C(63).C(2).Chaine(u"Vitrine").Chaine(u"Note").I(2);
  Session.C(CanariArticle).C(5).Chaine(u"Printemps").C(63);
  DatesSession.C(CanariArticle).C(13).C(5).D(46000).D(46010);
  // The byte before the ident says which table the ident belongs to: here 30 is looked up among
  // the classes.
  Ressource.C(CanariArticle).C(14).C(5).Octet(Byte(TypeGenreRessource::Classe)).C(30);
  Stage.C(CanariArticle).C(7).C(40).C(5).C(4).C(6).C(2).Chaine(u"Vitrines").C(ST_Interrompu).B(true).D(46005);
  Dates.C(CanariArticle).C(8).C(7).D(46000).D(46004);
  Suivi.C(CanariArticle).C(10).C(7).C(31).D(46001).C(0).Chaine(u"Appel").C(CLettreLibreSuiviStage).C(0).C(32);
  Maitre.C(CanariArticle).C(11).C(7).C(32).Chaine(u"Bien").I(1);
  Professeur.C(CanariArticle).C(12).C(7).C(33).I(2).Chaine(u"Sérieux");
  // These sizes guard the fixtures themselves, so that a wrong field shows here and not as an
  // obscure difference after the round trip. Each sum is the marker, the fixed part and the UTF-8
  // bytes of the texts: for the kind, 4 + 9 + 7 for "Atelier"; for the internship, 4 + 41 + 8 for
  // "Vitrines".
  ASSERT_EQ(Type.Octets().size(), 4u + 9u + 7u);
  ASSERT_EQ(Offre.Octets().size(), 4u + 28u + 7u + 4u);
  ASSERT_EQ(Stage.Octets().size(), 4u + 41u + 8u);
  ASSERT_EQ(Suivi.Octets().size(), 4u + 40u + 5u);
  ASSERT_EQ(Ressource.Octets().size(), 4u + 13u);
  // The records are listed with the referred-to ones first: internship 7 names session 5 and offer
  // 4, both above it, and is itself named by the four tables that follow. The base is filled by
  // Remplir and not by RemplirStages, because subject 2, kind 63 and session 5 come from the
  // fixtures here and would otherwise be there twice.
  VerifierAllerRetourFichier(
      FDossier.Fichier("stages.vlt"),
      {{u"SUJETDESTAGE", Sujet.Octets()},
       {u"TYPEDESTAGE", Type.Octets()},
       {u"OFFREDESTAGE", Offre.Octets()},
       {u"SESSIONDESTAGE", Session.Octets()},
       {u"DATESSESSION", DatesSession.Octets()},
       {u"RELATIONSESSIONDESTAGERESSOURCE", Ressource.Octets()},
       {u"STAGE", Stage.Octets()},
       {u"DATESSTAGE", Dates.Octets()},
       {u"SUIVISTAGE", Suivi.Octets()},
       {u"RELATIONSTAGEMAITREDESTAGE", Maitre.Octets()},
       {u"RELATIONSTAGEPROFESSEUR", Professeur.Octets()}},
      [](TBaseDorEssai&) {}, &Remplir,
      [](TBaseDorEssai& Relue) {
        const TypeStage S = LuParIdent<TXiStage>(Relue, 7);
        // References are compared as numbers in the base read again, since an ident that failed to
        // resolve would leave a 0 that the byte comparison alone would not explain.
        EXPECT_EQ(S.NumeroEleve, NumeroDeIdentEssai<TXiEleve>(Relue, 40));
        EXPECT_EQ(S.NumeroOffreDeStage, NumeroDeIdentEssai<TXiOffreDeStage>(Relue, 4));
        EXPECT_EQ(S.Etat, ST_Interrompu);
        EXPECT_TRUE(S.SignatureConvention);
        EXPECT_EQ(S.DateInterruption, 46005);
        const TypeSuiviStage F = LuParIdent<TXiSuiviStage>(Relue, 10);
        EXPECT_EQ(F.NumeroLettreType, CLettreLibreSuiviStage);
        EXPECT_EQ(F.NumeroMaitreDeStage, NumeroDeIdentEssai<TXiMaitreDeStage>(Relue, 32));
        const TypeRelationSessionDeStageRessource R = LuParIdent<TXiRelationSessionDeStageRessource>(Relue, 14);
        EXPECT_EQ(R.GenreRessource, TypeGenreRessource::Classe);
        EXPECT_EQ(R.NumeroRessource, NumeroDeIdentEssai<TXiClasse>(Relue, 30));
        EXPECT_EQ(LuParIdent<TXiRelationStageProfesseur>(Relue, 12).Appreciation, u"Sérieux");
        EXPECT_EQ(LuParIdent<TXiDatesSession>(Relue, 13).DateFin, 46010);
      });
}

// The meetings alike; the room a meeting's record held is written 0.
TEST_F(StagesStockes, UneBaseFichierRelitLesRencontresALIdentique) {
  TOctetsBloc Session, Rencontre, Matiere, Responsable;
  Session.C(CanariArticle).C(20).Chaine(u"Réunion").D(46100).C(1020).C(120).C(34).C(5).C(0).C(2).B(false);
  Session.Octet(GCMR_Toutes);
  Rencontre.C(CanariArticle).C(21).C(20).C(40).C(30).C(33).C(0).C(1080).C(10).Octet(Byte(Pose)).C(1440).I(3);
  Rencontre.Octet(Souhaite).Octet(Indispensable).B(true).B(false);
  Matiere.C(CanariArticle).C(22).C(21).C(35).C(0);
  Responsable.C(CanariArticle).C(23).C(21).C(36);
  // "Réunion" has seven letters but eight UTF-8 bytes, hence 4 + 42 + 8. The meeting has no text,
  // so its size is the marker and the fixed 45 bytes.
  ASSERT_EQ(Session.Octets().size(), 4u + 42u + 8u);
  ASSERT_EQ(Rencontre.Octets().size(), 4u + 45u);
  VerifierAllerRetourFichier(FDossier.Fichier("rencontres.vlt"),
                             {{u"SESSIONRENCONTRE", Session.Octets()},
                              {u"RENCONTRE", Rencontre.Octets()},
                              {u"RELATIONRENCONTREMATIERE", Matiere.Octets()},
                              {u"RELATIONRENCONTRERESPONSABLE", Responsable.Octets()}},
                             [](TBaseDorEssai&) {}, &Remplir, [](TBaseDorEssai& Relue) {
                               const TypeRencontre R = LuParIdent<TXiRencontre>(Relue, 21);
                               EXPECT_EQ(R.NumeroProfesseur, NumeroDeIdentEssai<TXiProfesseur>(Relue, 33));
                               EXPECT_EQ(R.Etat, Pose);
                               EXPECT_EQ(R.VoeuProfesseur, Indispensable);
                               EXPECT_EQ(LuParIdent<TXiSessionRencontre>(Relue, 20).ChoixMatiereRencontre, GCMR_Toutes);
                               EXPECT_EQ(LuParIdent<TXiRelationRencontreResponsable>(Relue, 23).NumeroResponsable,
                                         NumeroDeIdentEssai<TXiResponsable>(Relue, 36));
                             });
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  Remplir(Base);
  TOctetsBloc AvecSalle = Rencontre;
  TBytes Octets = AvecSalle.Octets();
  // Five four-byte fields (meeting, session, student, class, teacher) stand before the room, so it
  // starts 20 bytes after the marker. Setting its lowest byte turns the stored 0 into 9.
  Octets[4 + 20] = 9;  // a room ident where the room is no more
  // The session is read first, because the meeting names it by ident 20 and must be read without
  // error. The record written back is then compared with the fixture whose room is 0, which shows
  // that the 9 was neither kept nor reported.
  LireSansErreur(Base, u"SESSIONRENCONTRE", Session.Octets());
  LireSansErreur(Base, u"RENCONTRE", Octets);
  EXPECT_EQ(EcrireArticle(StockeeDe(Base, u"RENCONTRE"), NumeroDeIdentEssai<TXiRencontre>(Base, 21)), Rencontre.Octets());
}

// A state, a genre, a wish or a choice of subjects beyond its type is an error of the record: the
// first value, the article kept; a session's teacher or room reads resource 0 with "Ressource
// inexistante".
TEST_F(StagesStockes, LesOctetsHorsTypeSontDesErreursDuSeulArticle) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  RemplirStages(Base);
  ArticleEssai<TXiOffreDeStage>(Base, 4);
  // A second session is needed for the record of genre 9 below, which must not share its session
  // with the teacher's record.
  ArticleEssai<TXiSessionDeStage>(Base, 6, [](TypeSessionDeStage& S) { S.Libelle = u"Hiver"; });
  ArticleEssai<TXiSessionRencontre>(Base, 20);
  struct TCas {
    const char* Nom;
    const char16_t* Table;
    TBytes Octets;
    const char16_t* Message;
  };
  TOctetsBloc Stage, EnProfesseur, EnSalle, Genre, Rencontre;
  // The state is a four-byte field. The value 0x109 fills more than its lowest byte, so the check
  // has to look at the whole field and not at one byte of it.
  Stage.C(CanariArticle).C(7).C(40).C(5).C(0).C(6).C(2).Chaine(u"").C(0x109).B(false).D(0);
  // Teacher 33 does exist in this base. The error therefore comes from the genre, which a
  // session's resource does not accept, and not from an unknown ident.
  EnProfesseur.C(CanariArticle).C(14).C(5).Octet(Byte(Professeur)).C(33);
  EnSalle.C(CanariArticle).C(15).C(5).Octet(Byte(TypeGenreRessource::Salle)).C(33);
  Genre.C(CanariArticle).C(16).C(6).Octet(9).C(30);  // its own session: it reads as the teacher's key
  // Two fields are out of range here, the state 7 and the teacher's wish 4, the second of the two
  // wish bytes. The table of cases looks for the state's message; the wish is checked after the
  // loop, where it must read as Facultatif.
  Rencontre.C(CanariArticle).C(21).C(20).C(40).C(30).C(33).C(0).C(1080).C(10).Octet(7).C(1440).I(3);
  Rencontre.Octet(Souhaite).Octet(4).B(true).B(false);
  const TCas Cas[] = {
      {"état 0x109", u"STAGE", Stage.Octets(), u"TypeEtatStage"},
      {"professeur", u"RELATIONSESSIONDESTAGERESSOURCE", EnProfesseur.Octets(), u"Ressource inexistante"},
      {"salle", u"RELATIONSESSIONDESTAGERESSOURCE", EnSalle.Octets(), u"Ressource inexistante"},
      {"genre 9", u"RELATIONSESSIONDESTAGERESSOURCE", Genre.Octets(), u"TypeGenreRessource"},
      {"état et voeu", u"RENCONTRE", Rencontre.Octets(), u"TypeEtatCours"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRef<IErreur> Erreur;
    TNetXi& T = StockeeDe(Base, C.Table);
    // The cases share one base, so the count is taken again before each record. Exactly one more
    // article afterwards means that the faulty record was kept, and that its error did not stop
    // the reading.
    const Cardinal Avant = T.GetTable()->NombreArticles();
    LireArticles(T, C.Octets, 1, Erreur);
    ASSERT_TRUE(Erreur);
    EXPECT_NE(MessagesDe(Erreur).find(C.Message), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(T.GetTable()->NombreArticles(), Avant + 1);
  }
  EXPECT_EQ(LuParIdent<TXiStage>(Base, 7).Etat, ST_AVenir);
  EXPECT_EQ(LuParIdent<TXiRelationSessionDeStageRessource>(Base, 14).NumeroRessource, 0u);
  EXPECT_EQ(LuParIdent<TXiRelationSessionDeStageRessource>(Base, 16).GenreRessource, Professeur);
  const TypeRencontre R = LuParIdent<TXiRencontre>(Base, 21);
  EXPECT_EQ(R.Etat, EnEchec);
  EXPECT_EQ(R.VoeuProfesseur, Facultatif);
}

// This product's oldest internships (below 11, aligned): each range goes to the dates' converter
// and its teacher to the base's teachers; once the base is read the ranges become date ranges,
// and the upgrade makes one link per internship naming a known teacher, in internship order, a
// refused one journalled and the next going on.
class StagesAnciens : public StagesStockes {
 protected:
  // Internship AIdent of student 40 in session 5 at company 6, subject 2, from ADebut to AFin.
  static TBytes Avant11(Cardinal AIdent, Cardinal AProfesseur, TDateTime ADebut = 46000, TDateTime AFin = 46004) {
    // The aligned record has no marker. The six leading cardinals put the first date at offset 24,
    // a multiple of eight; two dates, three cardinals and two single bytes then reach 54, and the
    // two zero bytes round the record up to 56.
    TOctetsBloc O;
    O.C(AIdent).C(40).C(5).C(0).C(6).C(0).D(ADebut).D(AFin).C(2).C(0).C(AProfesseur).Octet(ST_EnCours).B(true);
    O.Octet(0).Octet(0);
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion can be used only in a function
    // that returns void.
    EXPECT_EQ(O.Octets().size(), 56u);
    return O.Octets();
  }
  static void Charger(TBaseDorEssai& B) {
    B.Charger(PQV_VELTRAC, {10, 5});
    RemplirStages(B);
    ArticleEssai<TXiProfesseur>(B, 66, [](TypeProfesseur& P) { P.Nom = u"Refusé"; });
  }
  // The converters are asked of the base's own stored table, so two bases open together each give
  // their own dictionary. DeuxBasesLuesTourATourGardentLeursProfesseurs depends on this.
  static TDictionnaireConvertisseurs* Convertisseurs(TBaseDorEssai& B) { return StockeeDe(B, u"STAGE").GetConvertisseurs(); }
};

TEST_F(StagesAnciens, LesProfesseursEtLesDatesDevienentDesArticles) {
  TBaseDorEssai Base;
  Charger(Base);
  // This has to follow Charger: the service compares article numbers, and the number of teacher 66
  // is known only once the teacher is in the table.
  FServices->FProfesseurRefuse = NumeroDeIdentEssai<TXiProfesseur>(Base, 66);
  struct TCas {
    Cardinal Ident, Professeur;
    bool Erreur;
  } Cas[] = {{50, 33, false}, {51, 0, false}, {52, 99, true}, {53, 66, false}, {54, 33, false}};
  // Internship 50 gives a link and 51 names nobody. 52 names the unknown ident 99, an error while
  // reading. 53 names a known teacher whose link is refused later, so its reading has no error. 54
  // shows that the upgrade goes on after that refusal. The start date carries the ident, 46052 for
  // internship 52, so each range can be told from the others.
  for (const TCas& C : Cas) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"STAGE"), Avant11(C.Ident, C.Professeur, 46000 + C.Ident), 1, Erreur);
    EXPECT_EQ(bool(Erreur), C.Erreur) << C.Ident << " " << StringVersUtf8(MessagesDe(Erreur));
  }
  const TypeStage S = LuParIdent<TXiStage>(Base, 50);
  EXPECT_EQ(S.Etat, ST_EnCours);
  EXPECT_EQ(S.DateInterruption, 0);
  // Until this call the ranges are held by the converter alone. Five date ranges come out of it,
  // one per record read, including that of internship 52 whose teacher was in error.
  Convertisseurs(Base)->TraiterPostLecture();
  const TXiDatesStage& Dates = Table<TXiDatesStage>(Base);
  ASSERT_EQ(Dates.NombreArticles(), 5u);
  const TCardinalDynArray DuStage = Dates.GetListeNumerosParStage(NumeroDeIdentEssai<TXiStage>(Base, 52));
  ASSERT_EQ(DuStage.size(), 1u);
  EXPECT_EQ(Dates.Lire(DuStage[0]).DateDebut, 46052);

  // The result counts the links made, those of internships 50 and 54; the refused one of 53 is not
  // in it. This step does not need TraiterPostLecture first: the test with two bases calls it
  // without.
  EXPECT_EQ(CreerRelationsProfesseurs(&Base.Xi(), Convertisseurs(Base)), 2);
  const TXiRelationStageProfesseur& Liens = Table<TXiRelationStageProfesseur>(Base);
  EXPECT_EQ(Liens.GetListeNumerosParProfesseur(NumeroDeIdentEssai<TXiProfesseur>(Base, 33)).size(), 2u);
  for (const Cardinal Sans : {51u, 52u, 53u})
    EXPECT_TRUE(Liens.GetListeNumerosParStage(NumeroDeIdentEssai<TXiStage>(Base, Sans)).empty()) << Sans;
}

// A record read twice (the file's, then a replayed change) keeps the last teacher read; a second
// range for one internship ident is an error of that record, the first range kept.
TEST_F(StagesAnciens, UnStageLuDeuxFois) {
  TBaseDorEssai Base;
  Charger(Base);
  // The cast to a reference throws if the base was given another layout, so the test fails here
  // and does not go on with the wrong type.
  auto& Layout = dynamic_cast<TNetStageVLTAvant11_0_0&>(StockeeDe(Base, u"STAGE"));
  LireSansErreur(Base, u"STAGE", Avant11(50, 66));
  const Cardinal Numero = NumeroDeIdentEssai<TXiStage>(Base, 50);
  TypeNetStageVLTAvant11_0_0 Net{};
  Net.Ident = 50;
  Net.IdentEleve = 40;
  Net.IdentSessionDeStage = 5;
  Net.IdentEntreprise = 6;
  Net.IdentSujetDeStage = 2;
  Net.IdentProfesseur = 33;
  Net.DateDebut = 47000;
  TypeStage X{};
  TRef<IErreur> Erreur;
  // The conversion is called directly on a loose record, which replays ident 50 without adding a
  // second article. The range starting at 47000 meets the one already held for that ident, and the
  // message must name the ident.
  Layout.ConvertirNetEnXi(Net, X, Erreur, 1);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"50"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  // The hook after a replayed change, as the reading loop calls it.
  struct TAcces : TNetStageVLTAvant11_0_0 {
    // C++ lets a derived class take the address of an inherited protected member only through its
    // own name. The pointer obtained still belongs to the class that declares the member, which is
    // why it can be applied to Layout although that object is not a TAcces.
    static auto Hook() { return &TAcces::ApresLectureArticle; }
  };
  TRef<IErreur> ErreurApres;
  (Layout.*TAcces::Hook())(&Net, Numero, ErreurApres, &X);
  EXPECT_FALSE(ErreurApres);
  const auto* D = ConvertisseurAvantDorvan<TConvertisseurDatesStageVLTAvantDorvan>(Convertisseurs(Base),
                                                                                  CNomConvertisseurDatesStage);
  ASSERT_NE(D, nullptr);
  // The two converters use different keys. The dates are held by the internship's ident, where the
  // first range stays; the teachers are held by the internship's article number, where teacher 33
  // has replaced 66. The teacher is itself kept as a number.
  EXPECT_EQ(D->Dates().at(50).DateDebut, 46000);
  const auto* P = ConvertisseurAvantDorvan<TConvertisseurProfesseursStageVLTAvant11>(Convertisseurs(Base),
                                                                                    CNomConvertisseurProfesseursStage);
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Professeurs().at(Numero), NumeroDeIdentEssai<TXiProfesseur>(Base, 33));
}

// Two oldest bases read one after the other: each upgrade makes its own base's links only.
TEST_F(StagesAnciens, DeuxBasesLuesTourATourGardentLeursProfesseurs) {
  TBaseDorEssai Premiere, Seconde;
  Charger(Premiere);
  LireSansErreur(Premiere, u"STAGE", Avant11(50, 33));
  Charger(Seconde);
  LireSansErreur(Seconde, u"STAGE", Avant11(60, 0));
  // The second base is upgraded first, while the first one's teacher is still waiting. Its
  // internship 60 names nobody, so teachers kept in a place common to both bases would show here
  // as a link too many, or as one missing from the first base afterwards.
  EXPECT_EQ(CreerRelationsProfesseurs(&Seconde.Xi(), Convertisseurs(Seconde)), 0);
  EXPECT_EQ(Table<TXiRelationStageProfesseur>(Seconde).NombreArticles(), 0u);
  EXPECT_EQ(CreerRelationsProfesseurs(&Premiere.Xi(), Convertisseurs(Premiere)), 1);
  EXPECT_EQ(Table<TXiRelationStageProfesseur>(Premiere).NombreArticles(), 1u);
}

// The oldest base's grouped-subject links: per subject in ident order, one call per exam of its
// grouped subject with that exam's students; a subject whose grouped subject has no exam gives
// none; a refused call is journalled and the next goes on.
TEST_F(StagesAnciens, LesMetaMatieresDesElevesViennentDesExamens) {
  TBaseDorEssai Base;
  Charger(Base);
  // Subject 71 is created before 70 so that creation order and ident order differ: the calls
  // recorded below must start with 70. Subject 72 belongs to grouped subject 3, which no exam
  // relation names, and so gives no call.
  ArticleEssai<TXiMatiere>(Base, 71, [](TypeMatiere& M) {
    M.Libelle = u"Histoire";
    M.NumeroMetaMatiere = 2;
  });
  ArticleEssai<TXiMatiere>(Base, 70, [](TypeMatiere& M) {
    M.Libelle = u"Français";
    M.NumeroMetaMatiere = 1;
  });
  ArticleEssai<TXiMatiere>(Base, 72, [](TypeMatiere& M) {
    M.Libelle = u"Dessin";
    M.NumeroMetaMatiere = 3;
  });
  ArticleEssai<TXiRelationExamenScolaireMetaMatiere>(Base, 80, [](TypeRelationExamenScolaireMetaMatiere& R) {
    R.NumeroExamenScolaire = 5;
    R.NumeroMetaMatiere = 1;
  });
  ArticleEssai<TXiRelationExamenScolaireMetaMatiere>(Base, 81, [](TypeRelationExamenScolaireMetaMatiere& R) {
    R.NumeroExamenScolaire = 6;
    R.NumeroMetaMatiere = 2;
  });
  FServices->FMatiereRefusee = NumeroDeIdentEssai<TXiMatiere>(Base, 70);
  // The expected 2 includes the call refused for subject 70, unlike the result of
  // CreerRelationsProfesseurs, which leaves refused links out. The refused call comes first, so
  // the one for subject 71 shows that the step went on.
  EXPECT_EQ(CompleterRelationsAvant11(&Base.Xi()), 2);
  ASSERT_EQ(FServices->FMetaMatieres.size(), 2u);
  EXPECT_EQ(std::get<1>(FServices->FMetaMatieres[0]), 1u);
  EXPECT_EQ(std::get<2>(FServices->FMetaMatieres[0]), NumeroDeIdentEssai<TXiMatiere>(Base, 70));
  EXPECT_EQ(std::get<1>(FServices->FMetaMatieres[1]), 2u);
  EXPECT_EQ(std::get<2>(FServices->FMetaMatieres[1]), NumeroDeIdentEssai<TXiMatiere>(Base, 71));
}

// The older kinds take their origin from their label; the follow-up's free letter below 12 reads
// no template and its own comment; an older session's range becomes a stretch of the session.
TEST_F(StagesStockes, LesAutresAnciensEnregistrements) {
  struct TCasType {
    const char16_t* Libelle;
    // Outer spaces and letter case do not matter when a label is matched, but the rest must be
    // equal: the plural "Ouvriers" is a user's kind.
    TypeOrigineCreationTypeDeStage Origine;
  } CasTypes[] = {{u"  EN ENTREPRISE  ", OCTDS_Pre_EnEntreprise}, {u" ouvrier ", OCTDS_Pre_Ouvrier},
                  {u"Ouvriers", OCTDS_Utilisateur}};
  Cardinal Ident = 90;
  for (const TCasType& C : CasTypes) {
    SCOPED_TRACE(StringVersUtf8(C.Libelle));
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15, 0});
    // The table is emptied so that the record read is the only kind in it and meets no other of
    // the same label.
    Table<TXiTypeDeStage>(Base).Vider();
    TOctetsBloc O;
    // A short text takes its full room whatever its length: a two-byte length and 255 two-byte
    // characters make 512 bytes, which with the ident give the 516 of this layout.
    ChaineCourte<255>(O.C(CanariArticle).C(++Ident), C.Libelle);
    LireSansErreur(Base, u"TYPEDESTAGE", O.Octets());
    EXPECT_EQ(LuParIdent<TXiTypeDeStage>(Base, Ident).OrigineCreation, C.Origine);
  }
  for (const bool Libre : {true, false}) {
    SCOPED_TRACE(Libre);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    RemplirStages(Base);
    ArticleEssai<TXiStage>(Base, 7);
    TOctetsBloc O;
    // This layout still carries the student, ident 40, between the follow-up's ident and its
    // internship. The free letter's value becomes letter 0 and a fixed comment, whereas the
    // current layout keeps that value as it is; the ordinary template 37 is resolved and leaves
    // the comment empty.
    O.C(CanariArticle).C(10).C(40).C(7).C(31).D(46001).C(0).C(0).C(Libre ? CLettreLibreSuiviStage : 37).C(0).C(0);
    LireSansErreur(Base, u"SUIVISTAGE", O.Octets());
    const TypeSuiviStage S = LuParIdent<TXiSuiviStage>(Base, 10);
    EXPECT_EQ(S.NumeroLettreType, Libre ? 0u : NumeroDeIdentEssai<TXiLettreType>(Base, 37));
    EXPECT_EQ(S.Commentaire, Libre ? u"Courrier libre envoyé au(x) maître(s) de stage" : u"");
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15, 0});
  RemplirStages(Base);
  TOctetsBloc O;
  ChaineCourte<255>(O.C(CanariArticle).C(9), u"Hiver");
  O.D(46000).D(46020).C(63);
  LireSansErreur(Base, u"SESSIONDESTAGE", O.Octets());
  // The session's record holds its range inline, but the session article has no place for it. The
  // converter keeps it until this call, which makes the stretch through CreerDatesSession.
  StockeeDe(Base, u"SESSIONDESTAGE").GetConvertisseurs()->TraiterPostLecture();
  const Cardinal Session = NumeroDeIdentEssai<TXiSessionDeStage>(Base, 9);
  const TCardinalDynArray Etendues = Table<TXiDatesSession>(Base).GetListeDatesDeSession(Session);
  ASSERT_EQ(Etendues.size(), 1u);
  EXPECT_EQ(Table<TXiDatesSession>(Base).Lire(Etendues[0]).DateFin, 46020);
}

// The timetabling product's older meetings: a known subject becomes a link once the base is read
// (the user's subject too when he changed it), an unknown one or 0 none; their sessions choose the
// most taught subject.
TEST_F(StagesStockes, LesRencontresAnciennesDonnentLeurMatiere) {
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {19, 5});
  Remplir(Base);
  TOctetsBloc Session;
  ChaineCourte<25>(Session.C(CanariArticle).C(20), u"Réunion");
  // The older record ends before the choice of subjects, so the value checked below is given by
  // the conversion and not read from the bytes.
  Session.D(46100).C(1020).C(120).C(34).C(5).C(0).C(0).B(false);
  LireSansErreur(Base, u"SESSIONRENCONTRE", Session.Octets());
  EXPECT_EQ(LuParIdent<TXiSessionRencontre>(Base, 20).ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
  struct TCas {
    Cardinal Ident, Matiere;
    // Meeting 21 gives a link that also carries the user's subject, and 22 a link with 0 in that
    // place. In 23 the flag has no effect, as there is no subject. The unknown subject 98 of
    // meeting 24 is dropped without error, unlike an unknown teacher in an old internship.
    bool Utilisateur;
  } Cas[] = {{21, 35, true}, {22, 35, false}, {23, 0, true}, {24, 98, false}};
  for (const TCas& C : Cas) {
    TOctetsBloc O;
    O.C(CanariArticle).C(C.Ident).C(20).C(40).C(30).C(33).C(4).C(C.Matiere).C(1080).C(10).Octet(0).C(1440).I(0);
    O.Octet(0).Octet(0).B(true).B(false).B(C.Utilisateur);
    LireSansErreur(Base, u"RENCONTRE", O.Octets());
  }
  StockeeDe(Base, u"RENCONTRE").GetConvertisseurs()->TraiterPostLecture();
  const TXiRelationRencontreMatiere& Liens = Table<TXiRelationRencontreMatiere>(Base);
  ASSERT_EQ(Liens.NombreArticles(), 2u);
  const Cardinal Maths = NumeroDeIdentEssai<TXiMatiere>(Base, 35);
  for (const auto& [Ident, Utilisateur] : {std::pair{21u, true}, std::pair{22u, false}}) {
    const TCardinalDynArray L = Liens.GetListeRelationsDeMatiere(Maths);
    // The flag makes a missing link fail: the expectation inside the loop would never run if no
    // relation belonged to this meeting.
    bool Trouve = false;
    for (const Cardinal N : L) {
      const TypeRelationRencontreMatiere R = Liens.Lire(N);
      if (R.NumeroRencontre != NumeroDeIdentEssai<TXiRencontre>(Base, Ident)) continue;
      Trouve = true;
      EXPECT_EQ(R.NumeroMatiereUtilisateur, Utilisateur ? Maths : 0u) << Ident;
    }
    EXPECT_TRUE(Trouve) << Ident;
  }
}

// The built-in kinds: a new base gets the three, "En entreprise" the default, which a new session
// takes; an existing "Ouvrier" is adopted, not made again; read only, nothing is made but the
// existing ones are protected. A protected kind can be neither changed nor deleted.
TEST_F(StagesStockes, LesTypesPredefinis) {
  struct TCas {
    const char* Nom;
    bool Ouvrier, LectureSeule;
    Integer Crees;
    Cardinal Proteges;
  } Cas[] = {{"base neuve", false, false, 3, 3}, {"ouvrier existant", true, false, 2, 3}, {"lecture seule", true, true, 0, 1}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21});
    TXiTypeDeStage& Types = Table<TXiTypeDeStage>(Base);
    Types.Vider();
    // Set back to zero after the loading, so that the count covers the manager's work alone. The
    // second pass below must leave it unchanged.
    FServices->FTypesCrees = 0;
    if (C.Ouvrier) ArticleEssai<TXiTypeDeStage>(Base, 3, [](TypeTypeDeStage& T) { T.Libelle = u"Ouvrier"; });
    for (int Fois = 0; Fois < 2; ++Fois) Base.Xi().InitialiserArticlesInitiaux(&TXiTypeDeStage::Classe(), C.LectureSeule);
    EXPECT_EQ(FServices->FTypesCrees, C.Crees);
    EXPECT_EQ(Types.ArticlesProteges().Count(), Integer(C.Proteges));
    const Cardinal Entreprise = Types.GetNumeroParLibelle(u"En entreprise", false);
    // In the read-only case "En entreprise" does not exist, so this compares the default with the
    // answer for a label not found. The checks after the next line read that article and need it
    // to exist.
    EXPECT_EQ(Types.NumeroTypeParDefaut(), Entreprise);
    if (C.LectureSeule) continue;
    EXPECT_EQ(Types.Lire(Entreprise).OrigineCreation, OCTDS_Pre_EnEntreprise);
    EXPECT_FALSE(Types.EstSupprimable(Entreprise) || Types.EstModifiable(Entreprise));
    TypeSessionDeStage S;
    Table<TXiSessionDeStage>(Base).InitialiserContenu(S);
    EXPECT_EQ(S.NumeroTypeDeStage, Entreprise);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
