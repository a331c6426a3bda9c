// The stored layouts of the competence framework (acquisition levels, stages, pillars, elements,
// competences, sub-items, the stages' pillars) and of its results (the classes' pillars, the
// students' pillar, competence, element and sub-item results, the evaluations' links and results):
// the layout each base gets, the current records of a real base file as their byte fixtures, the
// older records of every size with the framework's rebuilding below 12, and the built-in levels.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/assessment/NetTableDor_NiveauDAcquisition.h"
#include "school/stored/assessment/NetTableDor_PilierDeCompetence.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The framework's and results' services as the conversions call them, given by the test: the
// tables' checked operations; the pillars removed after a load are recorded, not deleted.
class TServicesCompetencesEssai : public TServicesConversionRefuses {
 public:
  // Makes the level by copying the caller's whole record over a new article, so each field the
  // conversion sets, origin and uses included, reaches the table unchanged. The result is handed
  // back to the conversion from CreerDansTable.
  Cardinal CreerNiveauDAcquisition(TBaseXi* ABase, const TypeNiveauDAcquisition& ANiveau) override {
    return CreerDansTable<TXiNiveauDAcquisition>(ABase, [&](TypeNiveauDAcquisition& N) { N = ANiveau; });
  }
  Cardinal CreerPilierDeCompetence(TBaseXi* ABase, const TypePilierDeCompetence& APilier) override {
    return CreerDansTable<TXiPilierDeCompetence>(ABase, [&](TypePilierDeCompetence& P) { P = APilier; });
  }
  // Reads the whole result, changes its level and writes it back, so the student, pillar, stage,
  // date and remark keep their values. The table is dereferenced without a test: the base under
  // test must hold the students' pillar results before a conversion calls this.
  void ModifierNiveauDAcquisitionRelationElevePilier(TBaseXi* ABase, Cardinal ANumero, Cardinal ANiveau) override {
    auto& T = *ABase->ChercherTable<TXiRelationElevePilierDeCompetence>();
    TypeRelationElevePilierDeCompetence R = T.Lire(ANumero);
    R.NumeroNiveauDAcquisition = ANiveau;
    T.Modifier(ANumero, R);
  }
  // The arguments are article numbers in memory, not the idents found in the base file. They come
  // in the order class, pillar, stage, all three of the same type, so swapped arguments would
  // still compile and give a wrong link.
  Cardinal CreerRelationClassePilierDeCompetence(TBaseXi* ABase, Cardinal AClasse, Cardinal APilier,
                                                 Cardinal APalier) override {
    return CreerDansTable<TXiRelationClassePilierDeCompetence>(ABase, [&](TypeRelationClassePilierDeCompetence& R) {
      R.NumeroClasse = AClasse;
      R.NumeroPilierDeCompetence = APilier;
      R.NumeroPalier = APalier;
    });
  }
  // Level and date have a service each because the conversion of the older competence results can
  // set the level and leave a date that is already there. Each call reads the record anew, so a
  // second call keeps what the first one wrote.
  void ModifierNiveauDAcquisitionRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero, Cardinal ANiveau) override {
    auto& T = *ABase->ChercherTable<TXiRelationEleveCompetence>();
    TypeRelationEleveCompetence R = T.Lire(ANumero);
    R.NumeroNiveauDAcquisition = ANiveau;
    T.Modifier(ANumero, R);
  }
  void ModifierDateEvaluationRelationEleveCompetence(TBaseXi* ABase, Cardinal ANumero, TDateTime ADate) override {
    auto& T = *ABase->ChercherTable<TXiRelationEleveCompetence>();
    TypeRelationEleveCompetence R = T.Lire(ANumero);
    R.DateEvaluation = ADate;
    T.Modifier(ANumero, R);
  }
  Cardinal CreerRelationEleveSousItem(TBaseXi* ABase, const TypeRelationEleveSousItem& ARelation) override {
    return CreerDansTable<TXiRelationEleveSousItem>(ABase, [&](TypeRelationEleveSousItem& R) { R = ARelation; });
  }
  // The uses arrive as a byte with one bit for each use, and EnsembleStocke turns it into the set.
  // Byte 5, for example, has bits 0 and 2: evaluations and competences without items. An error of
  // that decoding stays in the local reference, since the service's signature has nowhere to put
  // it.
  void ModifierActifPourNiveauDAcquisition(TBaseXi* ABase, Cardinal ANumero, Byte AActifPour) override {
    auto& T = *ABase->ChercherTable<TXiNiveauDAcquisition>();
    TypeNiveauDAcquisition N = T.Lire(ANumero);
    TRef<IErreur> Erreur;
    N.ActifPour = EnsembleStocke<TypeGenreValidationCompetence>(AActifPour, Erreur);
    T.Modifier(ANumero, N);
  }
  // The pillar stays in its table: its number is noted and true tells the conversion that the
  // deletion went through. A test can therefore still read the pillar afterwards, and must look at
  // Supprimes, not at the table, to know what was asked for.
  bool SupprimerPilierDeCompetenceApresChargement(TBaseXi*, Cardinal ANumero, const String&) override {
    Supprimes.push_back(ANumero);
    return true;
  }
  // Pillar numbers in the order of the calls, a number asked for twice appearing twice. The
  // sub-items test compares the whole list, so the order in which the conversion removes the
  // pillars is checked as well.
  TCardinalDynArray Supprimes;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own services
// and an empty Supprimes. The helpers below are static because they work on the base they are
// given and hold nothing between calls.
class CompetencesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The conversions find their services through this dictionary, by the interface's identifier,
    // and not through a parameter. The registration must come before a test reads its first
    // article; the reference shares the object held by FServices, so the test sees what the
    // conversions recorded in it.
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  // The dictionary outlives the fixture. Without this removal it would still hold this test's
  // services when the next test starts, and that test's conversions could record into an object
  // nobody looks at.
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }

  // The stages P3 (ident 1003) and P4 (ident 1004).
  static void PaliersP3P4(TBaseDorEssai& ABase) {
    // Idents are 1000 plus the order, which keeps them apart from the small pillar idents of the
    // tests: a key that mixed up pillar and stage would show at once. N = 3 gives ident 1003, code
    // and label "P3", order 3.
    for (const Cardinal N : {3u, 4u})
      ArticleEssai<TXiPalier>(ABase, 1000 + N, [&](TypePalier& P) {
        P.Code = u"P" + IntToStr(static_cast<Integer>(N));
        P.Libelle = P.Code;
        P.Ordre = static_cast<Integer>(N);
      });
  }
  // ANombre articles read as the store reads a table: its before-reading hook, the articles, its
  // completion; without an error.
  static void LireAvecCrochets(TBaseDorEssai& ABase, const char16_t* ATable, const TBytes& AOctets, Integer ANombre) {
    TNetXi& T = StockeeDe(ABase, ATable);
    TRef<IErreur> Erreur;
    // The three steps share one error reference, which is checked after each, so a failure is
    // reported at the step that raised it. The order matters: the hook before the read prepares
    // what the articles' conversion needs, such as the built-in levels, and the completion works
    // on the articles already in the table.
    T.AvantDeserialisation(Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    LireArticles(T, AOctets, ANombre, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    T.ApresDeserialisation(Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  }
  // A table may have no converters at all. The exception then ends the test with a message, where
  // a null reference would crash the whole run. A test that expects no converter must ask
  // GetConvertisseurs itself.
  static TDictionnaireConvertisseurs& Convertisseurs(TBaseDorEssai& ABase, const char16_t* ATable) {
    TDictionnaireConvertisseurs* D = StockeeDe(ABase, ATable).GetConvertisseurs();
    if (!D) throw Exception(u"no converters");
    return *D;
  }
  // Gives the new pillar and stage, both as idents, that an old pillar ident leads to. The
  // converter is filled by the completion of the pillars' read, so LireAvecCrochets on
  // PILIERDECOMPETENCE has to come first. The expectation does not stop the test: with no
  // converter or an unknown ident the default key is returned and the caller's comparisons fail
  // too.
  static TNouvelleClePilPal CleDe(TBaseDorEssai& ABase, Cardinal AAncien) {
    TNouvelleClePilPal Cle;
    auto* C = ConvertisseurAvantDorvan<TConvertisseurPilier>(&Convertisseurs(ABase, u"PILIERDECOMPETENCE"),
                                                             CNomConvertisseurPilier);
    EXPECT_TRUE(C && C->GetNouvelleCle(AAncien, Cle)) << AAncien;
    return Cle;
  }
  // Held for the whole life of the fixture, so that a test can still read Supprimes once the
  // conversions have ended.
  TRef<TServicesCompetencesEssai> FServices{Creer<TServicesCompetencesEssai>()};
};

// Rows are chosen on either side of a change of version, such as 19.5 and 20.0, or 11.5 and 12.0,
// and for each product apart, since the same version can give another layout. An empty layout name
// stands for a base that does not store the table, like SOUSITEM below 12.
TEST_F(CompetencesStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // The last number is the record's size without its canary, each variable string counting for 4
  // bytes. The pillar of 19.5 has an ident (4), an origin (4), three strings (12), an order (4)
  // and two booleans (2), so 26; the other product's lacks the booleans, so 24; the current one
  // has a 1-byte origin, so 23. Fixed short strings count in full, which explains 272 and 544.
  VerifierLayouts({
      {u"PILIERDECOMPETENCE", PQV_VELTRAC, {9, 5, 0, 0}, u""},
      {u"PILIERDECOMPETENCE", PQV_VELTRAC, {10, 5, 0, 0}, u"TNetPilierDeCompetenceVLTAvant11_0_0", 272},
      {u"PILIERDECOMPETENCE", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetPilierDeCompetenceVLTAvant12_0_0", 544},
      {u"PILIERDECOMPETENCE", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetPilierDeCompetenceVltAvant20_0_0", 26},
      {u"PILIERDECOMPETENCE", PQV_KRT, {15, 5, 0, 0}, u""},
      {u"PILIERDECOMPETENCE", PQV_KRT, {19, 5, 0, 0}, u"TNetPilierDeCompetenceKRTAvant20_0_0", 24},
      {u"PILIERDECOMPETENCE", PQV_DORVAN, {19, 5, 0, 0}, u""},
      {u"PILIERDECOMPETENCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPilierDeCompetence", 23},
      {u"ELEMENTPILIERDECOMPETENCE", PQV_VELTRAC, {10, 5, 0, 0}, u"TNetElementPilierDeCompetenceVLTAvant11_0_0", 28},
      {u"ELEMENTPILIERDECOMPETENCE", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetElementPilierDeCompetenceVLTAvant12_0_0", 38},
      {u"ELEMENTPILIERDECOMPETENCE", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetElementPilierDeCompetence", 25},
      {u"ELEMENTPILIERDECOMPETENCE", PQV_KRT, {19, 5, 0, 0}, u"TNetElementPilierDeCompetenceKRTAvant20_0_0", 20},
      {u"COMPETENCE", PQV_VELTRAC, {10, 5, 0, 0}, u"TNetCompetenceVLTAvant11_0_0", 28},
      {u"COMPETENCE", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetCompetenceVLTAvant12_0_0", 25},
      {u"COMPETENCE", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetCompetenceAvant21", 25},
      {u"COMPETENCE", PQV_KRT, {19, 5, 0, 0}, u"TNetCompetenceKRTAvant20_0_0", 28},
      {u"COMPETENCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetCompetenceAvant21", 25},
      {u"COMPETENCE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetCompetence", 29},
      {u"PALIER", PQV_VELTRAC, {11, 5, 0, 0}, u""},
      {u"PALIER", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetPalierAvant21", 21},
      {u"PALIER", PQV_KRT, {16, 0, 0, 0}, u"TNetPalierAvant21", 21},
      {u"PALIER", PQV_DORVAN, {20, 0, 0, 0}, u"TNetPalierAvant21", 21},
      {u"PALIER", PQV_DORVAN, {21, 0, 0, 0}, u"TNetPalier", 25},
      {u"NIVEAUDACQUISITION", PQV_VELTRAC, {19, 5, 0, 0}, u""},
      {u"NIVEAUDACQUISITION", PQV_KRT, {20, 0, 0, 0}, u"TNetNiveauDAcquisition", 23},
      {u"SOUSITEM", PQV_VELTRAC, {11, 5, 0, 0}, u""},
      {u"SOUSITEM", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetSousItem", 35},
      {u"SOUSITEM", PQV_KRT, {16, 0, 0, 0}, u"TNetSousItem", 35},
      {u"RELATIONPALIERPILIERDECOMPETENCE", PQV_VELTRAC, {11, 5, 0, 0}, u""},
      {u"RELATIONPALIERPILIERDECOMPETENCE", PQV_KRT, {19, 5, 0, 0}, u"TNetRelationPalierPilierDeCompetenceKRTAvant20_0_0", 12},
      {u"RELATIONPALIERPILIERDECOMPETENCE", PQV_VELTRAC, {19, 5, 0, 0},
       u"TNetRelationPalierPilierDeCompetenceVLTAvantDorvan", 20},
      {u"RELATIONPALIERPILIERDECOMPETENCE", PQV_DORVAN, {20, 5, 0, 0}, u"TNetRelationPalierPilierDeCompetenceAvant21", 24},
      {u"RELATIONPALIERPILIERDECOMPETENCE", PQV_DORVAN, {21, 0, 0, 0}, u"TNetRelationPalierPilierDeCompetence", 32},
      {u"RELATIONCLASSEPILIERDECOMPETENCE", PQV_VELTRAC, {10, 5, 0, 0},
       u"TNetRelationClassePilierDeCompetenceVLTAvant11_0_0", 12},
      {u"RELATIONCLASSEPILIERDECOMPETENCE", PQV_VELTRAC, {11, 5, 0, 0},
       u"TNetRelationClassePilierDeCompetenceVLTAvant12_0_0", 12},
      {u"RELATIONCLASSEPILIERDECOMPETENCE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetRelationClassePilierDeCompetence", 16},
      {u"RELATIONCLASSEPILIERDECOMPETENCE", PQV_KRT, {19, 5, 0, 0}, u""},
      {u"RELATIONELEVEPILIERDECOMPETENCE", PQV_VELTRAC, {9, 5, 0, 0}, u""},
      {u"RELATIONELEVEPILIERDECOMPETENCE", PQV_VELTRAC, {10, 5, 0, 0},
       u"TNetRelationElevePilierDeCompetenceVLTAvant11_0_0", 24},
      {u"RELATIONELEVEPILIERDECOMPETENCE", PQV_VELTRAC, {11, 5, 0, 0},
       u"TNetRelationElevePilierDeCompetenceVLTAvant12_0_0", 21},
      {u"RELATIONELEVEPILIERDECOMPETENCE", PQV_VELTRAC, {19, 5, 0, 0},
       u"TNetRelationElevePilierDeCompetenceAvantDorvan", 36},
      {u"RELATIONELEVEPILIERDECOMPETENCE", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationElevePilierDeCompetence", 36},
      {u"RELATIONELEVECOMPETENCE", PQV_VELTRAC, {10, 5, 0, 0}, u"TNetRelationEleveCompetenceVLTAvant11_0_0", 48},
      {u"RELATIONELEVECOMPETENCE", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetRelationEleveCompetenceVLTAvant12_0_0", 43},
      {u"RELATIONELEVECOMPETENCE", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetRelationEleveCompetenceAvantDorvan", 26},
      {u"RELATIONELEVECOMPETENCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationEleveCompetence", 34},
      {u"RELATIONELEVEELEMENTPILIER", PQV_VELTRAC, {11, 5, 0, 0}, u""},
      {u"RELATIONELEVEELEMENTPILIER", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetRelationEleveElementPilierAvantDorvan", 32},
      {u"RELATIONELEVEELEMENTPILIER", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationEleveElementPilier", 32},
      {u"RELATIONELEVESOUSITEM", PQV_VELTRAC, {11, 5, 0, 0}, u""},
      {u"RELATIONELEVESOUSITEM", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetRelationEleveSousItemAvantDorvan", 25},
      {u"RELATIONELEVESOUSITEM", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationEleveSousItem", 33},
      {u"RELATIONEVALUATIONSOUSITEM", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetRelationEvaluationSousItemAvantDorvan", 16},
      {u"RELATIONEVALUATIONSOUSITEM", PQV_KRT, {19, 5, 0, 0}, u""},
      {u"RELATIONEVALUATIONSOUSITEM", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationEvaluationSousItem", 17},
      {u"RELATIONEVALUATIONELEVE", PQV_VELTRAC, {11, 5, 0, 0}, u""},
      {u"RELATIONEVALUATIONELEVE", PQV_VELTRAC, {19, 5, 0, 0}, u"TNetRelationEvaluationEleveAvantDorvan", 28},
      {u"RELATIONEVALUATIONELEVE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationEvaluationEleve", 28},
  });
}

// A new base file keeps one article of each table as its bytes (strings adding their UTF-8
// length); the references come back, a sub-item result's author by its genre.
TEST_F(CompetencesStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  // Classes, subjects and services are referred to by the articles below (class 11, subject 8,
  // service 5) but have no article of their own in the list, so they are registered apart under
  // their stored names.
  RecenserIdentsEssai<TXiService>(u"SERVICE");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  // An identifier with a single part set is enough: it fills the evaluation's first field after
  // the ident and has to come back as the same bytes.
  TGUID G{};
  G.D1 = 0x70;
  // Each article starts with the canary and its own ident, from 80 to 94, and comes after the
  // articles it refers to: element 83 names pillar 82 and stage 81, competence 84 names element
  // 83. Keep that order and the idents distinct when adding one, so that a reference resolved in
  // the wrong table cannot pass by luck.
  const std::vector<TArticleStocke> Articles = {
      {u"NIVEAUDACQUISITION", TOctetsBloc()
                                  .C(CanariArticle).C(80).Octet(OCNDA_Utilisateur).I(9).Chaine(u"É+")
                                  .Chaine(u"Excellent").I(0x00FF00).Octet(5).B(true).Octets()},
      {u"PALIER", TOctetsBloc()
                      .C(CanariArticle).C(81).Chaine(u"Palier 3").Chaine(u"P3").I(3).Chaine(u"A2").B(true)
                      .Chaine(u"lpc-3").Octets()},
      {u"PILIERDECOMPETENCE", TOctetsBloc()
                                  .C(CanariArticle).C(82).Octet(OCPIL_MATH).Chaine(u"MATH").Chaine(u"Mathématiques")
                                  .Chaine(u"Maths").I(3).B(true).B(false).Octets()},
      {u"ELEMENTPILIERDECOMPETENCE", TOctetsBloc()
                                         .C(CanariArticle).C(83).C(82).C(81).I(1).Chaine(u"E1").Chaine(u"Nombres")
                                         .B(true).Octets()},
      {u"COMPETENCE", TOctetsBloc()
                          .C(CanariArticle).C(84).C(83).I(1).Chaine(u"C1").Chaine(u"Calculer").Chaine(u"ID-84")
                          .B(true).Chaine(u"lpc-84").Octets()},
      {u"SOUSITEM", TOctetsBloc()
                        .C(CanariArticle).C(85).C(84).Chaine(u"Fractions").Chaine(u"S1").C(7).C(0).B(false).I(1)
                        .B(true).Chaine(u"ID-85").B(true).Octets()},
      {u"RELATIONPALIERPILIERDECOMPETENCE", TOctetsBloc()
                                                .C(CanariArticle).C(86).C(81).C(82).B(true).B(false).Chaine(u"BO")
                                                .B(true).B(true).I(1).Chaine(u"lpc-86").Chaine(u"N1").Octets()},
      {u"RELATIONCLASSEPILIERDECOMPETENCE", TOctetsBloc().C(CanariArticle).C(87).C(11).C(82).C(81).Octets()},
      {u"RELATIONELEVEPILIERDECOMPETENCE", TOctetsBloc()
                                               .C(CanariArticle).C(88).C(40).C(82).C(81).C(5).C(80).Chaine(u"Bien")
                                               .D(46100).Octets()},
      {u"RELATIONELEVECOMPETENCE", TOctetsBloc()
                                       .C(CanariArticle).C(89).C(40).C(84).C(88).C(80).D(46101).B(true)
                                       .Octet(tGI_Administratif).C(0).Octets()},
      {u"RELATIONELEVEELEMENTPILIER", TOctetsBloc()
                                          .C(CanariArticle).C(90).C(40).C(83).C(88).C(0).D(46102).Chaine(u"Vu")
                                          .Octets()},
      {u"RELATIONELEVESOUSITEM", TOctetsBloc()
                                     .C(CanariArticle).C(91).C(40).C(85).C(88).C(80).D(46103).Octet(tGI_Personnel)
                                     .C(10).Octets()},
      {u"EVALUATION", TOctetsBloc()
                          .C(CanariArticle).C(92).Valeur(G).Octet(tGI_Personnel).C(10).C(0).Chaine(u"Oral")
                          .Octet(Classe).C(11).C(8).Chaine(u"").D(46003).B(true).D(0).B(true).Octets()},
      {u"RELATIONEVALUATIONSOUSITEM", TOctetsBloc().C(CanariArticle).C(93).Octet(tGE_Evaluation).C(92).C(85).C(0).Octets()},
      {u"RELATIONEVALUATIONELEVE", TOctetsBloc()
                                       .C(CanariArticle).C(94).C(93).C(40).C(80).D(46104).Chaine(u"Très bien")
                                       .Octets()},
  };
  // The list is written as a base file, read back and compared with its bytes, then the last
  // function looks at the fields in memory. Both are needed: two fields swapped at reading and
  // again at writing would give identical bytes.
  VerifierAllerRetourFichier(
      FDossier.Fichier("competences.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        // The articles outside the framework that the list refers to: service 5, subject 8, staff
        // member 10, class 11 and student 40. Were one missing, its reference would find no
        // article and the ident could not be written back.
        ArticleEssai<TXiService>(B, 5);
        ArticleEssai<TXiMatiere>(B, 8, [](TypeMatiere& M) { M.Code = u"8"; });
        PersonnelAvecLogins(B.Xi(), 10);
        ArticleEssai<TXiClasse>(B, 11);
        EleveStockeEssai(B.Xi());
      },
      [](TBaseDorEssai& R) {
        const TypeNiveauDAcquisition N = LuParIdent<TXiNiveauDAcquisition>(R, 80);
        EXPECT_EQ(N.Libelle, u"Excellent");
        EXPECT_EQ(N.Couleur, 0x00FF00);
        // The stored byte was 5, which is bits 0 and 2: evaluations and competences are in the
        // set, items (bit 1) are not. Testing the absent one shows that the set is decoded bit by
        // bit and not filled as a whole.
        EXPECT_TRUE(N.ActifPour.Contient(tGVC_Evaluation) && !N.ActifPour.Contient(tGVC_Item) &&
                    N.ActifPour.Contient(tGVC_Competence));
        EXPECT_EQ(LuParIdent<TXiPalier>(R, 81).IdLPC, u"lpc-3");
        // A base file holds idents, the memory holds article numbers. References are therefore
        // compared with the number found for the ident in the base that was read back, never with
        // 81 or 82 themselves.
        const Cardinal Pilier = NumeroDeIdentEssai<TXiPilierDeCompetence>(R, 82);
        const Cardinal Palier = NumeroDeIdentEssai<TXiPalier>(R, 81);
        const TypeElementPilierDeCompetence E = LuParIdent<TXiElementPilierDeCompetence>(R, 83);
        EXPECT_EQ(E.NumeroPilierDeCompetence, Pilier);
        EXPECT_EQ(E.NumeroPalier, Palier);
        EXPECT_EQ(LuParIdent<TXiCompetence>(R, 84).NumeroElementPilierDeCompetence,
                  NumeroDeIdentEssai<TXiElementPilierDeCompetence>(R, 83));
        const TypeSousItem S = LuParIdent<TXiSousItem>(R, 85);
        // The stored 7 comes back as 7. No staff member of ident 7 exists in this base, so a
        // layout that treated the field as a reference would lose the value.
        EXPECT_EQ(S.NumeroProfesseur, 7u) << "a number, not a reference";
        EXPECT_EQ(S.IdSousItem, u"ID-85");
        EXPECT_EQ(LuParIdent<TXiRelationPalierPilierDeCompetence>(R, 86).CodeNOTANET, u"N1");
        EXPECT_EQ(LuParIdent<TXiRelationClassePilierDeCompetence>(R, 87).NumeroClasse, NumeroDeIdentEssai<TXiClasse>(R, 11));
        const TypeRelationElevePilierDeCompetence P = LuParIdent<TXiRelationElevePilierDeCompetence>(R, 88);
        EXPECT_EQ(P.NumeroService, NumeroDeIdentEssai<TXiService>(R, 5));
        EXPECT_EQ(P.NumeroNiveauDAcquisition, NumeroDeIdentEssai<TXiNiveauDAcquisition>(R, 80));
        const Cardinal RelationPilier = NumeroDeIdentEssai<TXiRelationElevePilierDeCompetence>(R, 88);
        EXPECT_EQ(LuParIdent<TXiRelationEleveCompetence>(R, 89).NumeroRelationElevePilier, RelationPilier);
        EXPECT_EQ(LuParIdent<TXiRelationEleveElementPilier>(R, 90).Observation, u"Vu");
        const TypeRelationEleveSousItem SI = LuParIdent<TXiRelationEleveSousItem>(R, 91);
        // The genre byte says in which table the author's ident is looked up. Here 10 is found
        // among the staff because the genre is tGI_Personnel; the same 10 under another genre
        // would be another person or none.
        EXPECT_EQ(SI.GenreIndividu, tGI_Personnel);
        EXPECT_EQ(SI.NumeroIndividu, NumeroDeIdentEssai<TXiPersonnel>(R, 10));
        EXPECT_EQ(LuParIdent<TXiRelationEvaluationSousItem>(R, 93).NumeroEvaluation, NumeroDeIdentEssai<TXiEvaluation>(R, 92));
        EXPECT_EQ(LuParIdent<TXiRelationEvaluationEleve>(R, 94).NumeroRelationEvaluationSousItem,
                  NumeroDeIdentEssai<TXiRelationEvaluationSousItem>(R, 93));
      });
}

// Hostile bytes: an origin, genre or set byte outside its type is an error of its record, the
// article kept with the first value; a result's author of the inspector's genre or of none the
// base maps gives "Individu inexistant", the administration's none; an evaluation link's genre
// above 1 "Evaluation inexistante".
TEST_F(CompetencesStockees, LesOctetsHorsDeLeurTypeSontDesErreursDeLArticle) {
  // The articles the records refer to (staff member 10, student 40, sub-item 85, pillar result 88)
  // are made first. Each record then has one wrong byte at most, and an error can come from
  // nothing else.
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21, 0, 0, 0});
  PersonnelAvecLogins(Base.Xi(), 10);
  EleveStockeEssai(Base.Xi());
  ArticleEssai<TXiSousItem>(Base, 85);
  ArticleEssai<TXiRelationElevePilierDeCompetence>(Base, 88, [&](TypeRelationElevePilierDeCompetence& R) {
    R.NumeroEleve = test::TableEleves(Base.Xi())->NumeroDeIdent(40);
  });
  struct TCas {
    const char* Nom;
    const char16_t* Table;
    TBytes Octets;
    // Part of the expected message, looked for inside the whole text and not compared with it, so
    // the article's own details around it may change freely.
    const char16_t* Erreur;  // empty: none
  };
  // Each result on a competence of its own (84 + its ident).
  const auto Resultat = [&](Cardinal AIdent, Byte AGenre, Cardinal AIndividu) {
    // For idents 3, 4 and 5 the competences are 87, 88 and 89, with orders and identifiers that
    // differ as well. Student and pillar result being the same for the three, the competence is
    // what keeps the results apart.
    ArticleEssai<TXiCompetence>(Base, 84 + AIdent, [&](TypeCompetence& C) {
      C.Ordre = static_cast<Integer>(AIdent);
      C.IdCompetence = IntToStr(C.Ordre);
    });
    // The current 34-byte record: ident, student, competence, pillar result and level (20), date
    // (8), boolean (1), author's genre (1) and author (4). Level and date are 0, which is no
    // error: of the optional references, the author alone is under test.
    return TOctetsBloc().C(CanariArticle).C(AIdent).C(40).C(84 + AIdent).C(88).C(0).D(0).B(false).Octet(AGenre)
        .C(AIndividu).Octets();
  };
  // Each case changes one byte against a valid record. The administration's row is the control:
  // its author 77 exists nowhere and still gives no error, because that genre has no individual to
  // look up.
  const TCas Cas[] = {
      {"pillar origin 9", u"PILIERDECOMPETENCE",
       TOctetsBloc().C(CanariArticle).C(1).Octet(9).Chaine(u"X").Chaine(u"X").Chaine(u"").I(40).B(false).B(false).Octets(),
       u"TypeOrigineCreationPilier"},
      {"level set bit 3", u"NIVEAUDACQUISITION",
       TOctetsBloc().C(CanariArticle).C(2).Octet(0).I(40).Chaine(u"Z").Chaine(u"Z").I(0).Octet(8).B(true).Octets(),
       u"TypeGenreValidationCompetence"},
      {"administration", u"RELATIONELEVECOMPETENCE", Resultat(3, tGI_Administratif, 77), u""},
      {"inspector", u"RELATIONELEVECOMPETENCE", Resultat(4, tGI_Inspecteur, 10), u"Individu inexistant"},
      {"genre 5", u"RELATIONELEVECOMPETENCE", Resultat(5, 5, 10), u"Individu inexistant"},
      {"evaluation genre 2", u"RELATIONEVALUATIONSOUSITEM",
       TOctetsBloc().C(CanariArticle).C(6).Octet(2).C(1).C(85).C(0).Octets(), u"Evaluation inexistante"},
  };
  // The error reference is new for each case, so a message cannot leak into the next one, while
  // the base is shared: the records stay in it and are looked at after the loop. Their idents must
  // therefore differ within a table.
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, C.Table), C.Octets, 1, Erreur);
    if (*C.Erreur == 0)
      EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    else
      EXPECT_NE(MessagesDe(Erreur).find(C.Erreur), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    // The ident is taken from the article's own bytes. A number other than 0 shows that the error
    // did not drop the record, unlike the unknown competence labels of the bases below 11, which
    // do.
    EXPECT_NE(StockeeDe(Base, C.Table).GetTable()->NumeroDeIdent(IdentArticle(C.Octets)), 0u) << "the article is kept";
  }
  // What the rejected values became: origin 9 the user's own, author 77 of the administration 0,
  // genre 5 the first genre, evaluation genre 2 no evaluation. A later use of these records finds
  // values that belong to their types.
  EXPECT_EQ(LuParIdent<TXiPilierDeCompetence>(Base, 1).OrigineCreation, OCPIL_Utilisateur);
  EXPECT_EQ(LuParIdent<TXiRelationEleveCompetence>(Base, 3).NumeroIndividu, 0u);
  EXPECT_EQ(LuParIdent<TXiRelationEleveCompetence>(Base, 5).GenreIndividu, tGI_Administratif);
  EXPECT_EQ(LuParIdent<TXiRelationEvaluationSousItem>(Base, 6).NumeroEvaluation, 0u);
}

// The older pillars: this product's below 11 renamed and ordered by code (case and accents
// ignored), below 12 their origin from the code, below 20 and the timetabling product's the low
// byte of a 4-byte origin; after the read every old pillar has its new key, the two B2I pillars
// going to the INFCOM pillar at P3 and P4 (below 11 a placeholder INFCOM pillar is made).
TEST_F(CompetencesStockees, LesPiliersAnciensSontReconstruitsSurLeReferentiel) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5, 0, 0});
    // The stages must be there before the pillars are read, because the completion places each old
    // pillar at P3 or P4 and the expected keys hold the idents 1003 and 1004.
    PaliersP3P4(Base);
    TOctetsBloc O;
    // The codes are written as old bases may hold them: no blank inside, lower case, an accent, a
    // blank at the end. "b2ilycée " has to be recognised all the same and come back as "B2I
    // Lycée".
    for (const auto& [Ident, Code] : {std::pair{1u, u"B2ICOLLEGE"}, std::pair{2u, u"b2ilycée "}, std::pair{3u, u"LVE-A2"},
                                      std::pair{4u, u"MATH"}})
      ChaineCourteAnsi<255>(ChaineCourteAnsi<10>(O.C(Ident), Code), u"Libellé").Octet(0);
    // These records have no canary: ident (4), a code of 10 characters and its length (11), a
    // label of 255 and its length (256), one last byte, so 272. The assertion stops the test
    // there, since a fixture of the wrong size would make each later failure misleading.
    ASSERT_EQ(O.Octets().size(), 4 * 272u);
    LireAvecCrochets(Base, u"PILIERDECOMPETENCE", O.Octets(), 4);
    struct TCas {
      Cardinal Ident;
      const char16_t* Code;
      Integer Ordre;
      TypeOrigineCreationPilier Origine;
    };
    // The orders come from the codes and not from the position in the file: the fourth pillar,
    // MATH, gets 0 and the third, LVE-A2, gets 2. The B2I pillars go below zero, -2 and -1, ahead
    // of both.
    for (const TCas& C : {TCas{1, u"B2I Collège", -2, OCPIL_INFCOM}, TCas{2, u"B2I Lycée", -1, OCPIL_INFCOM},
                          TCas{3, u"LVE-A2", 2, OCPIL_LVE_A2}, TCas{4, u"MATH", 0, OCPIL_MATH}}) {
      const TypePilierDeCompetence P = LuParIdent<TXiPilierDeCompetence>(Base, C.Ident);
      EXPECT_EQ(P.Code, C.Code) << C.Ident;
      EXPECT_EQ(P.Ordre, C.Ordre) << C.Ident;
      EXPECT_EQ(P.OrigineCreation, C.Origine) << C.Ident;
      EXPECT_TRUE(P.DepuisXML && P.LibelleCourt.empty() && P.Libelle == u"Libellé");
    }
    const auto& Piliers = *Base.Xi().Table<TXiPilierDeCompetence>();
    // The file had no INFCOM pillar, so the conversion made one, recognised by its order -99. Its
    // ident is given at creation and is not known beforehand, hence the reading back before the
    // keys are compared.
    const Cardinal Infcom = Piliers.ChercherParOrdre(-99);
    ASSERT_NE(Infcom, 0u) << "the placeholder INFCOM pillar";
    const Cardinal IdentInfcom = Piliers.Lire(Infcom).Ident;
    struct TCle {
      Cardinal Ancien, Pilier, Palier;
    };
    // Old pillars 1 and 2 meet on the same INFCOM pillar and differ by the stage, 1003 for the
    // Collège and 1004 for the Lycée. Pillars 3 and 4 keep their own ident and go to P3.
    for (const TCle& C : {TCle{1, IdentInfcom, 1003}, TCle{2, IdentInfcom, 1004}, TCle{3, 3, 1003}, TCle{4, 4, 1003}}) {
      const TNouvelleClePilPal Cle = CleDe(Base, C.Ancien);
      EXPECT_EQ(Cle.IdentPilier, C.Pilier) << C.Ancien;
      EXPECT_EQ(Cle.IdentPalier, C.Palier) << C.Ancien;
    }
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
    PaliersP3P4(Base);
    TOctetsBloc O;
    // From 11 on the short strings are in two-byte characters and the articles have a canary:
    // ident (4), code (12 × 2 = 24), label (256 × 2 = 512) and order (4) make 544, plus 4 for the
    // canary.
    ChaineCourte<255>(ChaineCourte<11>(O.C(CanariArticle).C(7), u"INFCOM"), u"Informatique").I(4);
    ChaineCourte<255>(ChaineCourte<11>(O.C(CanariArticle).C(8), u"B2I Lycée"), u"B2i lycée").I(5);
    ASSERT_EQ(O.Octets().size(), 2 * (4 + 544u));
    LireAvecCrochets(Base, u"PILIERDECOMPETENCE", O.Octets(), 2);
    // Here the order is stored, so pillar 8 keeps its 5 where the older record would have got -1.
    // INFCOM is in the file as pillar 7, and the key of the B2I pillar leads to it instead of to a
    // placeholder.
    EXPECT_EQ(LuParIdent<TXiPilierDeCompetence>(Base, 8).OrigineCreation, OCPIL_INFCOM);
    EXPECT_EQ(LuParIdent<TXiPilierDeCompetence>(Base, 8).Ordre, 5);
    EXPECT_EQ(CleDe(Base, 8).IdentPilier, 7u);
    EXPECT_EQ(CleDe(Base, 8).IdentPalier, 1004u);
    EXPECT_EQ(CleDe(Base, 7).IdentPalier, 1003u);
  }
  for (const TypeProduitQuorvale Produit : {PQV_VELTRAC, PQV_KRT}) {
    TBaseDorEssai Base;
    Base.Charger(Produit, {19, 5, 0, 0});
    TOctetsBloc O;
    // Origin 0x0103 has a byte above the lowest one on purpose: its low byte 3 is OCPIL_MATH,
    // while the whole value, 259, is no origin. A conversion that took all four bytes would fail
    // here.
    O.C(CanariArticle).C(9).C(0x0103).Chaine(u"MATH").Chaine(u"Maths").Chaine(u"M").I(6);
    // The two booleans at the end exist in one product's record and not in the other's. Writing
    // them for both would leave 2 bytes too many; without them SousItemAutorise has no source and
    // stays false.
    if (Produit == PQV_VELTRAC) O.B(true).B(true);
    LireSansErreur(Base, u"PILIERDECOMPETENCE", O.Octets());
    const TypePilierDeCompetence P = LuParIdent<TXiPilierDeCompetence>(Base, 9);
    EXPECT_EQ(P.OrigineCreation, OCPIL_MATH) << "the low byte";
    EXPECT_EQ(P.Ordre, 6);
    EXPECT_EQ(P.SousItemAutorise, Produit == PQV_VELTRAC);
  }
}

// The older elements, competences and stages' pillars: below 12 the old pillar gives the pillar
// and the stage (unknown: both 0 and errors), below 12 the order goes down to the largest free
// one; the timetabling product's elements have no stage; the stages' pillars below 20 take their
// pillar's order.
TEST_F(CompetencesStockees, LesElementsCompetencesEtLiensAnciensSontConvertis) {
  {
    // Pillar 8 is an old B2I Lycée and pillar 7 the INFCOM it merges into, so an element stored on
    // pillar 8 must come out on pillar 7 at stage P4. Both are put straight into the table, and no
    // pillar record needs reading.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
    PaliersP3P4(Base);
    ArticleEssai<TXiPilierDeCompetence>(Base, 7, [](TypePilierDeCompetence& P) { P.Code = u"INFCOM"; });
    ArticleEssai<TXiPilierDeCompetence>(Base, 8, [](TypePilierDeCompetence& P) { P.Code = u"B2I Lycée"; P.Ordre = 1; });
    LireAvecCrochets(Base, u"PILIERDECOMPETENCE", {}, 0);  // the completion fills the converter
    const Cardinal Infcom = NumeroDeIdentEssai<TXiPilierDeCompetence>(Base, 7);
    const Cardinal P4 = NumeroDeIdentEssai<TXiPalier>(Base, 1004);
    // The places 5, 4 and 3 of INFCOM at P4 are taken before the read. The element asks for 5 and
    // goes down one at a time to 2, the first free one; elements of another pillar or stage would
    // not be in its way.
    for (const Integer Ordre : {5, 4, 3})
      ArticleEssai<TXiElementPilierDeCompetence>(Base, 100 + static_cast<Cardinal>(Ordre), [&](TypeElementPilierDeCompetence& E) {
        E.NumeroPilierDeCompetence = Infcom;
        E.NumeroPalier = P4;
        E.Ordre = Ordre;
      });
    TOctetsBloc O;
    ChaineCourte<10>(O.C(CanariArticle).C(1).C(8).I(5), u"CR").C(0);
    // Ident, old pillar and order (12), a code of 10 two-byte characters with its length (22) and
    // a last number (4) make 38, plus the canary's 4.
    ASSERT_EQ(O.Octets().size(), 4 + 38u);
    LireSansErreur(Base, u"ELEMENTPILIERDECOMPETENCE", O.Octets());
    const TypeElementPilierDeCompetence E = LuParIdent<TXiElementPilierDeCompetence>(Base, 1);
    EXPECT_EQ(E.NumeroPilierDeCompetence, Infcom);
    EXPECT_EQ(E.NumeroPalier, P4);
    EXPECT_EQ(E.Ordre, 2) << "5, 4 and 3 taken";
    EXPECT_EQ(E.CodeReference, u"CR");
    EXPECT_TRUE(E.DepuisXML);
    TRef<IErreur> Erreur;
    TOctetsBloc Inconnu;
    ChaineCourte<10>(Inconnu.C(CanariArticle).C(2).C(99).I(1), u"").C(0);
    // Read with its own error reference, because LireSansErreur would fail the test on the very
    // error expected here. Pillar 99 does not exist; the element is still stored, without pillar
    // or stage.
    LireArticles(StockeeDe(Base, u"ELEMENTPILIERDECOMPETENCE"), Inconnu.Octets(), 1, Erreur);
    EXPECT_TRUE(Erreur) << "an unknown old pillar";
    EXPECT_EQ(LuParIdent<TXiElementPilierDeCompetence>(Base, 2).NumeroPalier, 0u);

    // The competence names its element by ident 1, the element converted just above. The tables
    // have to be read in this order, since a competence can be linked to no element that is not in
    // the base yet.
    const Cardinal Element = NumeroDeIdentEssai<TXiElementPilierDeCompetence>(Base, 1);
    LireSansErreur(Base, u"COMPETENCE",
                   TOctetsBloc().C(CanariArticle).C(3).C(1).I(1).Chaine(u"C").Chaine(u"Lire").Chaine(u"ID-3").B(true)
                       .Octets());
    const TypeCompetence C = LuParIdent<TXiCompetence>(Base, 3);
    EXPECT_EQ(C.NumeroElementPilierDeCompetence, Element);
    EXPECT_EQ(C.IdCompetence, u"ID-3");
    EXPECT_TRUE(C.DepuisXML);
  }
  {
    TBaseDorEssai Base;
    // In this product the element's record holds no stage at all: ident, pillar, order and two
    // strings, 20 bytes. Stage 0 is therefore the right result and not a failed lookup, even
    // though stage 1003 is in the base.
    Base.Charger(PQV_KRT, {19, 5, 0, 0});
    ArticleEssai<TXiPilierDeCompetence>(Base, 7, [](TypePilierDeCompetence& P) { P.Ordre = 6; });
    ArticleEssai<TXiPalier>(Base, 1003);
    LireSansErreur(Base, u"ELEMENTPILIERDECOMPETENCE",
                   TOctetsBloc().C(CanariArticle).C(1).C(7).I(2).Chaine(u"E").Chaine(u"Élément").Octets());
    const TypeElementPilierDeCompetence E = LuParIdent<TXiElementPilierDeCompetence>(Base, 1);
    EXPECT_EQ(E.NumeroPalier, 0u);
    EXPECT_TRUE(E.DepuisXML);
    // This competence has a stage between its element and its order and no boolean at the end:
    // four numbers and three strings, 28 bytes against 25 in the other product. Reading it with
    // the other layout would shift the order and the strings.
    LireSansErreur(Base, u"COMPETENCE",
                   TOctetsBloc().C(CanariArticle).C(2).C(1).C(1003).I(1).Chaine(u"C").Chaine(u"L").Chaine(u"I").Octets());
    EXPECT_EQ(LuParIdent<TXiCompetence>(Base, 2).IdCompetence, u"I");
    // The link is three numbers, 12 bytes, and carries no order: the 6 comes from pillar 7, which
    // must be in the table already. DepuisXML has no byte either and is set by the conversion.
    LireSansErreur(Base, u"RELATIONPALIERPILIERDECOMPETENCE", TOctetsBloc().C(CanariArticle).C(3).C(1003).C(7).Octets());
    const TypeRelationPalierPilierDeCompetence R = LuParIdent<TXiRelationPalierPilierDeCompetence>(Base, 3);
    EXPECT_EQ(R.OrdreDansPalier, 6);
    EXPECT_TRUE(R.DepuisXML);
  }
  TBaseDorEssai Base;
  // The other product's link has its flags and its reference stored, so they are kept as read and
  // DepuisXML can be false. The order is still missing from the 20 bytes and is again the
  // pillar's, 4.
  Base.Charger(PQV_VELTRAC, {19, 5, 0, 0});
  ArticleEssai<TXiPilierDeCompetence>(Base, 7, [](TypePilierDeCompetence& P) { P.Ordre = 4; });
  ArticleEssai<TXiPalier>(Base, 1003);
  LireSansErreur(Base, u"RELATIONPALIERPILIERDECOMPETENCE",
                 TOctetsBloc().C(CanariArticle).C(3).C(1003).C(7).B(true).B(false).B(true).Chaine(u"BO").B(false).Octets());
  const TypeRelationPalierPilierDeCompetence R = LuParIdent<TXiRelationPalierPilierDeCompetence>(Base, 3);
  EXPECT_EQ(R.OrdreDansPalier, 4);
  EXPECT_TRUE(R.LectureSeule && !R.AvecSousItems && R.AvecValidationDomaine && !R.DepuisXML);
  EXPECT_EQ(R.ReferenceBO, u"BO");
}

// The competence labels of the bases below 11 and their identifiers, matched exactly; an unknown
// one raises "ID INVALID " and the label, which fails that article alone.
TEST_F(CompetencesStockees, LesLibellesDeCompetenceAvant11DonnentLeurIdentifiant) {
  struct TCas {
    const char16_t* Libelle;
    const char16_t* Id;  // empty: refused
  };
  // The refused labels are near misses of accepted ones: "copier" for "Copier", and one blank
  // where the known label has two before "avec". Do not tidy the double blank: it is part of the
  // label as the old bases hold it.
  for (const TCas& C : {TCas{u"Établir un contact social", u"L1"}, TCas{u"Copier", u"L13"},
                        TCas{u"Écrire une description", u"L19"},
                        TCas{u"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification", u"23"},
                        TCas{u"Je sais envoyer ou publier un message  avec un fichier joint", u"50"},
                        TCas{u"Je sais gérer des groupes de destinataires", u"82"}, TCas{u"copier", u""},
                        TCas{u"Je sais envoyer ou publier un message avec un fichier joint", u""}}) {
    SCOPED_TRACE(StringVersUtf8(C.Libelle));
    if (*C.Id)
      EXPECT_EQ(TConvertisseurLibelleCompetence::GetIdCompetence(C.Libelle), C.Id);
    else
      EXPECT_THROW(TConvertisseurLibelleCompetence::GetIdCompetence(C.Libelle), Exception);
  }
  // The loop above checks that something is thrown; this checks the exact text. ADD_FAILURE makes
  // the test fail if the call returns, which would otherwise pass without a word.
  try {
    TConvertisseurLibelleCompetence::GetIdCompetence(u"Lire");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"ID INVALID Lire");
  }
  // The same refusal met through a record of 28 bytes: ident, element and order (12), a code of 11
  // one-byte characters with its length (12) and a last number (4). Element 1 is made first, so
  // the label is the one thing wrong.
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5, 0, 0});
  ArticleEssai<TXiElementPilierDeCompetence>(Base, 1);
  TOctetsBloc O;
  ChaineCourteAnsi<11>(O.C(2).C(1).I(1), u"C").C(0);
  ASSERT_EQ(O.Octets().size(), 28u);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"COMPETENCE"), O.Octets(), 1, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"ID INVALID "), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  // Number 0 means that the competence is not in the table. The exception is turned into an error
  // of the read, and LireArticles returns normally instead of letting it out.
  EXPECT_EQ(NumeroDeIdentEssai<TXiCompetence>(Base, 2), 0u);
}

// The class links below 12: a link whose class is gone refused, the two B2I pillars merged into
// INFCOM at the same stage giving one link; below 21 the classes on MATH at P2 get CSCT once
// read.
TEST_F(CompetencesStockees, LesLiensDesClassesAnciensSontFusionnes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
  PaliersP3P4(Base);
  ArticleEssai<TXiClasse>(Base, 11);
  ArticleEssai<TXiPilierDeCompetence>(Base, 7, [](TypePilierDeCompetence& P) { P.Code = u"INFCOM"; });
  ArticleEssai<TXiPilierDeCompetence>(Base, 8, [](TypePilierDeCompetence& P) { P.Code = u"B2I Collège"; P.Ordre = 1; });
  // No pillar record is read here; the call is needed for its completion, which fills the
  // converter from the pillars in the table. Without it the links could not be led from pillars 7
  // and 8 to INFCOM at P3.
  LireAvecCrochets(Base, u"PILIERDECOMPETENCE", {}, 0);
  TRef<IErreur> Erreur;
  // Links 1 and 2 have the same class, and their pillars 7 and 8 both become INFCOM at P3, so the
  // second finds the first already there and is not added. Link 3 names class 99, which does not
  // exist, and raises the error.
  LireArticles(StockeeDe(Base, u"RELATIONCLASSEPILIERDECOMPETENCE"),
               TOctetsBloc().C(CanariArticle).C(1).C(11).C(7).C(CanariArticle).C(2).C(11).C(8).C(CanariArticle).C(3).C(99)
                   .C(7).Octets(),
               3, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"RelationClassePilierDeCompetence référençant une classe invalide (historique ?)"),
            String::npos)
      << StringVersUtf8(MessagesDe(Erreur));
  auto& Relations = *Base.Xi().Table<TXiRelationClassePilierDeCompetence>();
  EXPECT_EQ(Relations.NombreArticles(), 1u) << "one link for INFCOM at P3, none without class";
  EXPECT_EQ(LuParIdent<TXiRelationClassePilierDeCompetence>(Base, 1).NumeroPalier, NumeroDeIdentEssai<TXiPalier>(Base, 1003));

  // The code "math" is in lower case to show that the pillar is found whatever the case. Orders 20
  // and 21 keep both pillars apart from the two made earlier.
  const Cardinal Math = ArticleEssai<TXiPilierDeCompetence>(Base, 20, [](TypePilierDeCompetence& P) { P.Code = u"math"; P.Ordre = 20; });
  const Cardinal Csct = ArticleEssai<TXiPilierDeCompetence>(Base, 21, [](TypePilierDeCompetence& P) { P.Code = u"CSCT"; P.Ordre = 21; });
  const Cardinal P2 = ArticleEssai<TXiPalier>(Base, 1002, [](TypePalier& P) { P.Code = u"P2"; P.Libelle = u"P2"; P.Ordre = 2; });
  const Cardinal Classe = NumeroDeIdentEssai<TXiClasse>(Base, 11);
  ArticleEssai<TXiRelationClassePilierDeCompetence>(Base, 30, [&](TypeRelationClassePilierDeCompetence& R) {
    R.NumeroClasse = Classe;
    R.NumeroPilierDeCompetence = Math;
    R.NumeroPalier = P2;
  });
  // The links were read by LireArticles, which runs no completion, so the converters' work after
  // the read is asked for here. It must come after link 30 is in the table: that link is what
  // makes class 11 receive CSCT.
  Convertisseurs(Base, u"RELATIONCLASSEPILIERDECOMPETENCE").TraiterPostLecture();
  // The relation is looked up by its three parts, so CSCT has to be given to the same class and at
  // the same stage, P2, as MATH.
  EXPECT_NE(Relations.GetNumeroRelation(Classe, Csct, P2), 0u);
}

// The students' pillar results below 12: the old codes' levels (0 and 8 none), the acquired one
// dated at the year's end; two results on the two B2I pillars become one, the second's level
// replacing the first's only when acquired, the translator sending the second's old ident to the
// first.
TEST_F(CompetencesStockees, LesResultatsDesPiliersAnciensSontFusionnes) {
  // Premier and Second are the codes stored in the two results, in reading order. Niveau is the
  // origin of the level the merged result must have; the user's own origin stands for no level,
  // none of the built-in levels having it.
  struct TCas {
    const char* Nom;
    Byte Premier, Second;
    TypeOrigineCreationNiveauDAcquisition Niveau;
  };
  // With 2 then 1 the second is acquired and takes over; with 1 then 2 it is not and the first
  // stays. With 0 then 3 the result stays without a level: a second that is not acquired does not
  // even fill an empty first. 129 counts as acquired like 1.
  for (const TCas& C : {TCas{"acquired second", 2, 1, OCNDA_Acquis}, TCas{"not acquired second", 1, 2, OCNDA_Acquis},
                        TCas{"code 0 then 3", 0, 3, OCNDA_Utilisateur}, TCas{"code 8 then 129", 8, 129, OCNDA_Acquis}}) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
    // The end of the whole year, 46200, has to be set before the read, since an acquired result
    // takes its date from it.
    Base.Xi().Parametres<TParametresAnnee>()->SetDateFinPeriodeNotationOfficielle(PeriodeContinue, 46200);
    PaliersP3P4(Base);
    EleveStockeEssai(Base.Xi());
    ArticleEssai<TXiPilierDeCompetence>(Base, 7, [](TypePilierDeCompetence& P) { P.Code = u"INFCOM"; });
    ArticleEssai<TXiPilierDeCompetence>(Base, 8, [](TypePilierDeCompetence& P) { P.Code = u"B2I Collège"; P.Ordre = 1; });
    ArticleEssai<TXiPilierDeCompetence>(Base, 9, [](TypePilierDeCompetence& P) { P.Code = u"B2I Lycée"; P.Ordre = 2; });
    LireAvecCrochets(Base, u"PILIERDECOMPETENCE", {}, 0);
    TOctetsBloc O;
    // Both results are student 40's, on pillar 7 and on pillar 8, which leads to pillar 7 at P3.
    // Ident, student, pillar and a number (16), the code (1) and a last number (4) make 21 bytes,
    // plus the canary.
    O.C(CanariArticle).C(1).C(40).C(7).C(0).Octet(C.Premier).C(0);
    O.C(CanariArticle).C(2).C(40).C(8).C(0).Octet(C.Second).C(0);
    ASSERT_EQ(O.Octets().size(), 2 * (4 + 21u));
    // The hooks are needed, not just the articles: the step before the read makes the eight
    // built-in levels, without which a code would have no level to become.
    LireAvecCrochets(Base, u"RELATIONELEVEPILIERDECOMPETENCE", O.Octets(), 2);
    auto& Relations = *Base.Xi().Table<TXiRelationElevePilierDeCompetence>();
    EXPECT_EQ(Relations.NombreArticles(), 1u);
    const TypeRelationElevePilierDeCompetence R = LuParIdent<TXiRelationElevePilierDeCompetence>(Base, 1);
    const auto& Niveaux = *Base.Xi().Table<TXiNiveauDAcquisition>();
    EXPECT_EQ(Niveaux.NombreArticles(), 8u) << "made before the codes are converted";
    EXPECT_EQ(R.NumeroNiveauDAcquisition, Niveaux.GetNumeroNiveauDOrigine(C.Niveau));
    EXPECT_EQ(R.NumeroPalier, NumeroDeIdentEssai<TXiPalier>(Base, 1003));
    // The date belongs to the first result. When the first is acquired it is the year's end; when
    // the second brings the acquired level (2 then 1, or 8 then 129) the level changes and the
    // date stays 0.
    EXPECT_EQ(R.Date, C.Premier == 1 ? 46200 : 0);
    // Result 2 no longer exists, but competence results read later still name it. The translator
    // answers 1 for 2, so they attach to the merged result.
    EXPECT_EQ(Convertisseurs(Base, u"RELATIONELEVEPILIERDECOMPETENCE").Translater(CNomTranslateurRelationElevePilier, 2), 1u);
  }
}

// A competence result below 12 keeps per student, competence and pillar result the level of the
// period that wins: period 0 over any, a later period over an earlier one, no level never
// replacing one; after the read each result takes it, and the period's end date when it has none.
TEST_F(CompetencesStockees, LaPeriodeLaPlusRecenteDonneLeNiveauDesResultats) {
  // One call of MemoriserEvaluation: a level and the period it was given in, where period 0 is the
  // whole year and level 0 no level.
  struct TEtape {
    Cardinal Niveau, Periode;
  };
  struct TCas {
    const char* Nom;
    std::vector<TEtape> Etapes;
    Cardinal Niveau, Periode;
  };
  // Each case is the list of levels remembered for one result and the level that must remain. With
  // {5, 2} then {6, 3}, period 3 is later and 6 wins; with {5, 0} then {6, 3}, the year's 5 holds;
  // with {5, 2} then {0, 3}, the later period has no level and 5 holds.
  const std::vector<TCas> Cas = {
      {"first kept", {{5, 2}}, 5, 2},
      {"later period wins", {{5, 2}, {6, 3}}, 6, 3},
      {"earlier period loses", {{5, 3}, {6, 2}}, 5, 3},
      {"period 0 wins", {{5, 3}, {6, 0}}, 6, 0},
      {"period 0 stays", {{5, 0}, {6, 3}}, 5, 0},
      {"no level never replaces", {{5, 2}, {0, 3}}, 5, 2},
  };
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
  TParametresAnnee& Annee = *Base.Xi().Parametres<TParametresAnnee>();
  Annee.SetDateFinPeriodeNotationOfficielle(PeriodeContinue, 46200);
  // The second trimester ends at 46100 and the year at 46200. The two dates differ so that a
  // result dated from the wrong period is seen.
  Annee.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, 46100);
  // The period's origin ties this article to the official second trimester and thus to the date
  // set above. The converter is given the article's number, not the trimester.
  const Cardinal T2 = ArticleEssai<TXiPeriodeNotation>(Base, 50, [](TypePeriodeNotation& P) {
    P.OrigineCreation = OCPN_Pre_Trimestre2;
    P.Libelle = u"T2";
  });
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A new converter for each case, because it remembers what it is told: a shared one would let
    // the period of one case compete with those of the next, all cases using the same student,
    // competence and pillar result.
    TConvertisseurEleveCompetenceAvantVlt12 Convertisseur(&Base.Xi());
    for (const TEtape& E : C.Etapes) Convertisseur.MemoriserEvaluation(1, 2, E.Niveau, E.Periode, 3);
    Cardinal Niveau = 0;
    TDateTime Date = 0;
    ASSERT_TRUE(Convertisseur.LireEvaluation(1, 2, 3, Niveau, Date));
    EXPECT_EQ(Niveau, C.Niveau);
    // The same student and competence with pillar result 4 gives nothing: the three numbers
    // together are the key, and a level never passes from one pillar result to another.
    EXPECT_FALSE(Convertisseur.LireEvaluation(1, 2, 4, Niveau, Date));
  }
  TConvertisseurEleveCompetenceAvantVlt12 Convertisseur(&Base.Xi());
  // Two competences of the same student, one evaluated in the second trimester and one in period
  // 0, to see where each date comes from: the period's own end for the first, the year's end for
  // the second.
  Convertisseur.MemoriserEvaluation(1, 2, 5, T2, 3);
  Convertisseur.MemoriserEvaluation(1, 9, 5, 0, 3);
  Cardinal Niveau = 0;
  TDateTime Date = 0;
  Convertisseur.LireEvaluation(1, 2, 3, Niveau, Date);
  EXPECT_EQ(Date, 46100) << "the second trimester's end";
  Convertisseur.LireEvaluation(1, 9, 3, Niveau, Date);
  EXPECT_EQ(Date, 46200) << "the year's end";

  // Once read, a result takes its kept level, and the period's end when it has no date.
  EleveStockeEssai(Base.Xi());
  const Cardinal Eleve = test::TableEleves(Base.Xi())->NumeroDeIdent(40);
  const Cardinal Niveau1 = ArticleEssai<TXiNiveauDAcquisition>(Base, 60, [](TypeNiveauDAcquisition& N) { N.Ordre = 60; N.Libelle = u"60"; });
  const Cardinal Competence = ArticleEssai<TXiCompetence>(Base, 61);
  const Cardinal Pilier = ArticleEssai<TXiRelationElevePilierDeCompetence>(
      Base, 62, [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroEleve = Eleve; });
  // The result has neither level nor date, so what is read back after the conversion can come from
  // nowhere else than the remembered evaluation.
  const Cardinal Resultat = ArticleEssai<TXiRelationEleveCompetence>(Base, 63, [&](TypeRelationEleveCompetence& R) {
    R.NumeroEleve = Eleve;
    R.NumeroCompetence = Competence;
    R.NumeroRelationElevePilier = Pilier;
  });
  TConvertisseurEleveCompetenceAvantVlt12 Apres(&Base.Xi());
  // This time the numbers are those of real articles. The work after the read looks for each
  // result's evaluation by student, competence and pillar result, so all three must be the ones
  // stored in the result above.
  Apres.MemoriserEvaluation(Eleve, Competence, Niveau1, T2, Pilier);
  Apres.TraiterPostLecture();
  const TypeRelationEleveCompetence R = Base.Xi().Table<TXiRelationEleveCompetence>()->Lire(Resultat);
  EXPECT_EQ(R.NumeroNiveauDAcquisition, Niveau1);
  EXPECT_EQ(R.DateEvaluation, 46100);
}

// A base of this product below 12: once read, a sub-item result is derived from each competence
// result whose competence identifier is a sub-item's, then the two B2I pillars are removed
// through the journalled deletion.
TEST_F(CompetencesStockees, LesSousItemsSontTiresDesCompetencesEtLesPiliersB2ISupprimes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
  EleveStockeEssai(Base.Xi());
  const Cardinal Eleve = test::TableEleves(Base.Xi())->NumeroDeIdent(40);
  // "B2I COLLEGE", in capitals and without its accent, must be recognised as the B2I pillar to
  // remove, just like "B2I Lycée".
  const Cardinal B2IC = ArticleEssai<TXiPilierDeCompetence>(Base, 8, [](TypePilierDeCompetence& P) { P.Code = u"B2I COLLEGE"; P.Ordre = 1; });
  const Cardinal B2IL = ArticleEssai<TXiPilierDeCompetence>(Base, 9, [](TypePilierDeCompetence& P) { P.Code = u"B2I Lycée"; P.Ordre = 2; });
  // Two competences, one whose identifier S-1 is also a sub-item's and one, S-2, that matches
  // none. Both get a result below, so the count of 1 at the end shows that the second is passed
  // over.
  const Cardinal Avec = ArticleEssai<TXiCompetence>(Base, 1, [](TypeCompetence& C) { C.IdCompetence = u"S-1"; });
  const Cardinal Sans = ArticleEssai<TXiCompetence>(Base, 2, [](TypeCompetence& C) { C.IdCompetence = u"S-2"; C.Ordre = 1; });
  const Cardinal SousItem = ArticleEssai<TXiSousItem>(Base, 3, [](TypeSousItem& S) { S.IdSousItem = u"S-1"; });
  const Cardinal Niveau = ArticleEssai<TXiNiveauDAcquisition>(Base, 60);
  const Cardinal ResultatPilier = ArticleEssai<TXiRelationElevePilierDeCompetence>(
      Base, 5, [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroEleve = Eleve; });
  // The two results are alike but for the competence. Student, pillar result, level and date are
  // the values the derived sub-item result has to take over.
  for (const Cardinal Competence : {Avec, Sans})
    ArticleEssai<TXiRelationEleveCompetence>(Base, 10 + Competence, [&](TypeRelationEleveCompetence& R) {
      R.NumeroEleve = Eleve;
      R.NumeroRelationElevePilier = ResultatPilier;
      R.NumeroCompetence = Competence;
      R.NumeroNiveauDAcquisition = Niveau;
      R.DateEvaluation = 46000;
    });
  // The sub-items' table is not stored below 12: the base's converters, through another table.
  TDictionnaireConvertisseurs& D = Convertisseurs(Base, u"RELATIONELEVECOMPETENCE");
  // Stops the test if the base has no converter for the sub-items' results: TraiterPostLecture
  // would then do nothing for them and the failure further down would be harder to explain.
  ASSERT_TRUE(D.Get(CNomConvertisseurRelEleveSousItem));
  // These two converters also work after a read. They are taken out of the dictionary so that the
  // run holds the sub-items and the removal of the pillars without their changes to the results or
  // the classes' links.
  D.Retirer(CNomConvertisseurEleveCompetence);
  D.Retirer(CNomConvertisseurRelClassePilier);
  D.TraiterPostLecture();
  auto& Resultats = *Base.Xi().Table<TXiRelationEleveSousItem>();
  ASSERT_EQ(Resultats.NombreArticles(), 1u);
  const TypeRelationEleveSousItem R = Resultats.Lire(Resultats.ListeNumeros().front());
  EXPECT_EQ(R.NumeroSousItem, SousItem);
  EXPECT_EQ(R.NumeroRelationElevePilier, ResultatPilier);
  EXPECT_EQ(R.NumeroNiveauDAcquisition, Niveau);
  EXPECT_EQ(R.Date, 46000);
  // The Collège pillar is asked for before the Lycée one, by number. They are still in the table,
  // because the test's service notes the deletion instead of doing it.
  EXPECT_EQ(FServices->Supprimes, (TCardinalDynArray{B2IC, B2IL}));
}

// This product's results below 20 hold an evaluation code: its built-in level, made to serve
// items for an element's or a sub-item's result and evaluations for an evaluation's, left as it is
// for a pillar's ("not assessed" serves the competences alone).
TEST_F(CompetencesStockees, LeCodeDUnResultatAncienDonneSonNiveauEtSonUsage) {
  // Usage is the use looked for in the level of code 4, "not assessed", and Ajoute tells whether
  // reading the record must have added it.
  struct TCas {
    const char* Nom;
    const char16_t* Table;
    TypeGenreValidationCompetence Usage;
    bool Ajoute;
  };
  for (const TCas& C : {TCas{"element", u"RELATIONELEVEELEMENTPILIER", tGVC_Item, true},
                        TCas{"sub-item", u"RELATIONELEVESOUSITEM", tGVC_Item, true},
                        TCas{"evaluation", u"RELATIONEVALUATIONELEVE", tGVC_Evaluation, true},
                        TCas{"pillar", u"RELATIONELEVEPILIERDECOMPETENCE", tGVC_Item, false}}) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5, 0, 0});
    EleveStockeEssai(Base.Xi());
    const Cardinal Eleve = test::TableEleves(Base.Xi())->NumeroDeIdent(40);
    // One set of articles serves the four tables: pillar 7, stage 8, element 9, sub-item 10,
    // evaluation link 11 and pillar result 12. Each record names the ones its own layout needs.
    ArticleEssai<TXiPilierDeCompetence>(Base, 7);
    ArticleEssai<TXiPalier>(Base, 8);
    ArticleEssai<TXiElementPilierDeCompetence>(Base, 9);
    ArticleEssai<TXiSousItem>(Base, 10);
    ArticleEssai<TXiRelationEvaluationSousItem>(Base, 11);
    ArticleEssai<TXiRelationElevePilierDeCompetence>(Base, 12, [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroEleve = Eleve; });
    TOctetsBloc O;
    O.C(CanariArticle).C(1);
    const String Table = C.Table;
    // Each layout puts code 4 elsewhere: on four bytes for the element, evaluation and pillar
    // results, on a single byte for the sub-item's. Element: five numbers, a date and a string, 32
    // bytes; sub-item: four numbers, the code and a date, 25.
    if (Table == u"RELATIONELEVEELEMENTPILIER") O.C(40).C(9).C(12).C(4).D(46000).Chaine(u"");
    if (Table == u"RELATIONELEVESOUSITEM") O.C(40).C(10).C(12).Octet(4).D(46000);
    if (Table == u"RELATIONEVALUATIONELEVE") O.C(11).C(40).C(4).D(46000).Chaine(u"");
    if (Table == u"RELATIONELEVEPILIERDECOMPETENCE") O.C(40).C(7).C(8).C(0).C(4).Chaine(u"").D(46000);
    // The step before the read makes the built-in levels. Without it code 4 would find no level,
    // and there would be no use to extend.
    LireAvecCrochets(Base, C.Table, O.Octets(), 1);
    const auto& Niveaux = *Base.Xi().Table<TXiNiveauDAcquisition>();
    const Cardinal NonEvalue = Niveaux.GetNumeroNiveauDOrigine(OCNDA_NonEvalue);
    ASSERT_NE(NonEvalue, 0u);
    const auto* Lu = StockeeDe(Base, C.Table).GetTable();
    ASSERT_NE(Lu->NumeroDeIdent(1), 0u);
    // The level starts with the competences as its use. Reading an element result must add items
    // to it; reading a pillar result must not, hence the comparison with Ajoute instead of a plain
    // true. The next check shows that the use it had is not replaced by the new one.
    EXPECT_EQ(Niveaux.GetActifPour(NonEvalue).Contient(C.Usage), C.Ajoute);
    EXPECT_TRUE(Niveaux.EstActifPourCompetence(NonEvalue));
  }
}

// The student-to-LVE map belongs to the base being read: two bases converted one after the other
// each hold their own, and what one learns the other does not see.
TEST_F(CompetencesStockees, DeuxBasesConvertiesGardentChacuneLeurCorrespondanceLVE) {
  // Both bases are loaded and alive together: a map kept in one shared place would give the same
  // object twice, which two bases opened in turn might not reveal.
  TBaseDorEssai Premiere, Seconde;
  Premiere.Charger(PQV_VELTRAC, {10, 5, 0, 0});
  Seconde.Charger(PQV_VELTRAC, {10, 5, 0, 0});
  const auto Lve = [&](TBaseDorEssai& B) {
    return ConvertisseurAvantDorvan<TCorrespondanceEleveRelationLVE>(
        &Convertisseurs(B, u"RELATIONELEVEPILIERDECOMPETENCE"), CNomCorrespondanceEleveRelationLVE);
  };
  ASSERT_TRUE(Lve(Premiere) && Lve(Seconde));
  EXPECT_NE(Lve(Premiere), Lve(Seconde));
  // Student 40 is given relation 7 in the first base. The second must answer 0, its value for a
  // student it does not know, although the student's number is the same.
  Lve(Premiere)->Ajouter(40, 7);
  EXPECT_EQ(Lve(Premiere)->NumeroRelationLVEDeLEleve(40), 7u);
  EXPECT_EQ(Lve(Seconde)->NumeroRelationLVEDeLEleve(40), 0u);
  // From 12 on there is no such map. The converters are asked for directly, since the fixture's
  // helper throws when a table has none, and here an absent converter is the expected result.
  TBaseDorEssai Recente;
  Recente.Charger(PQV_VELTRAC, {12, 0, 0, 0});
  EXPECT_FALSE(ConvertisseurAvantDorvan<TCorrespondanceEleveRelationLVE>(
      StockeeDe(Recente, u"RELATIONELEVEPILIERDECOMPETENCE").GetConvertisseurs(), CNomCorrespondanceEleveRelationLVE));
}

// The built-in acquisition levels: a new base gets the eight, each of its origin and order with
// its label, colour and uses; a level of an origin already there is not made twice; a second pass
// and a read-only base create nothing.
TEST_F(CompetencesStockees, LesHuitNiveauxDAcquisitionPredefinis) {
  struct TCas {
    const char* Nom;
    bool UnNiveau, LectureSeule;
    Cardinal Nombre;
  };
  // The second case also ends at 8 and not 9: the level already there counts as the acquired one
  // and seven are made. The read-only base stays at 0.
  for (const TCas& C : {TCas{"new base", false, false, 8}, TCas{"the acquired one already", true, false, 8},
                        TCas{"read only", false, true, 0}}) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {21, 0, 0, 0});
    auto& Niveaux = *Base.Xi().Table<TXiNiveauDAcquisition>();
    if (C.UnNiveau)
      ArticleEssai<TXiNiveauDAcquisition>(Base, 1000, [](TypeNiveauDAcquisition& N) {
        // An acquired level as a user may have changed it, with the label "Su". It is recognised
        // by its origin, so its other fields do not have to match the built-in ones.
        N.OrigineCreation = OCNDA_Acquis;
        N.Libelle = u"Su";
        N.Ordre = 2;
      });
    // The second turn must leave the count as it was: the start-up can run again on a base that
    // has its levels, and a duplicate origin would make the lookup by origin ambiguous.
    for (int Fois = 0; Fois < 2; ++Fois) {
      Base.Xi().InitialiserArticlesInitiaux(&TXiNiveauDAcquisition::Classe(), C.LectureSeule);
      EXPECT_EQ(Niveaux.NombreArticles(), C.Nombre);
    }
    // Nothing was created in the read-only base, so the lookups by origin below would have no
    // level to read.
    if (C.LectureSeule) continue;
    if (C.UnNiveau) {
      // The label is still the user's, which shows that the existing level was neither replaced
      // nor rewritten by the two passes.
      EXPECT_EQ(Niveaux.Lire(Niveaux.GetNumeroNiveauDOrigine(OCNDA_Acquis)).Libelle, u"Su");
    }
    const TypeNiveauDAcquisition Expert = Niveaux.Lire(Niveaux.GetNumeroNiveauDOrigine(OCNDA_Expert));
    EXPECT_EQ(Expert.Abreviation, u"A+");
    EXPECT_EQ(Expert.Ordre, 1);
    EXPECT_TRUE(Expert.Modifiable);
    // "Not assessed" differs from the expert level in two ways: it cannot be modified and does not
    // serve evaluations. The conversion of the older results relies on these starting uses when it
    // adds the ones their records need.
    const TypeNiveauDAcquisition NonEvalue = Niveaux.Lire(Niveaux.GetNumeroNiveauDOrigine(OCNDA_NonEvalue));
    EXPECT_EQ(NonEvalue.Libelle, u"Non évalué");
    EXPECT_EQ(NonEvalue.Couleur, 0xFFFFFF);
    EXPECT_TRUE(NonEvalue.ActifPour.Contient(tGVC_Competence) && !NonEvalue.ActifPour.Contient(tGVC_Evaluation));
    EXPECT_FALSE(NonEvalue.Modifiable);
    EXPECT_TRUE(Niveaux.EstNiveauAcquis(Niveaux.GetNumeroNiveauDOrigine(OCNDA_Acquis)));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
