// The stored layouts of the appraisals of a period and of the year, the generic appraisals, the
// general coefficients, the coefficient sets and the students' sets: the layout each base gets,
// the current records of a real base file as their byte fixtures, the older records of every
// size (the rank's text or trend, the teacher edition's deletions, a simulation's coefficient
// without class), and the older appraisals whose student is not found.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/assessment/NetTableDor_Appreciation.h"
#include "school/stored/assessment/NetTableDor_AppreciationAnnuelle.h"
#include "school/stored/assessment/NetTableDor_AppreciationGenerique.h"
#include "school/stored/assessment/NetTableDor_CoefficientGeneral.h"
#include "school/stored/assessment/NetTableDor_JeuCoefficient.h"
#include "school/stored/assessment/NetTableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// Hand-built record bytes go through a base's stored tables and come back as articles, whose
// fields and error messages the tests check; two tests also compare bytes written back. The
// product and version given to Charger decide which layout StockeeDe reads with, so the bytes must
// follow that layout exactly. Records name their targets by ident while articles hold table
// numbers, so the targets are created before the read and expected numbers are looked up by ident.
// A failed reference or value is reported in an IErreur beside the article, which makes the report
// and the article two separate things to check.
class AppreciationsCoefficientsStockes : public StoreTest {
 protected:
  // GoogleTest runs this even when an ASSERT_ has left the test body early, so the restoration
  // does not depend on a test reaching its end.
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // What the records name: the teacher 3 and his service 5, the student 40, the grading period 6,
  // the meta-subject 7, the subject 8, the level 9, the class 11, the generic family 12 and the
  // simulation 13.
  static void References(TBaseDorEssai& B) {
    // The service holds the teacher's number in the table, not the ident 3, so the teacher has to
    // exist first and its returned number is kept for the next line.
    const Cardinal Professeur = ArticleEssai<TXiProfesseur>(B, 3);
    ArticleEssai<TXiService>(B, 5, [&](TypeService& S) { S.NumeroProfesseur = Professeur; });
    EleveStockeEssai(B.Xi());
    ArticleEssai<TXiPeriodeNotation>(B, 6, [](TypePeriodeNotation& P) { P.Libelle = u"Période 6"; });
    ArticleEssai<TXiMetaMatiere>(B, 7);
    ArticleEssai<TXiMatiere>(B, 8, [](TypeMatiere& M) { M.Code = u"8"; });
    ArticleEssai<TXiNiveau>(B, 9);
    // Class 11 is the only class made here. The last test counts on class 99, service 98 and
    // students 70 and 71 being absent, so adding one of them here would change what it proves.
    ArticleEssai<TXiClasse>(B, 11);
    ArticleEssai<TXiFamilleGenerique>(B, 12);
    ArticleEssai<TXiSimulation>(B, 13);
  }
  // The articles of the base's table ATable recorded as deleted by the teacher.
  template <class TTable>
  static Cardinal SupprimesParLeProfesseur(TBaseDorEssai& B) {
    const TXiClientServeur_* Supprimes =
        B.Xi().Parametres<TParametresDastrel>()->GetArticlesSupprimes()->GetArticles(*B.Xi().Table<TTable>());
    // A null list means that nothing was recorded as deleted for this table, and counts as zero.
    return Supprimes ? Supprimes->NombreArticles() : 0u;
  }
};

TEST_F(AppreciationsCoefficientsStockes, LeLayoutSuitLeProduitEtLaVersion) {
  // The sizes leave out the leading marker and count a current text as 4 bytes, its characters
  // coming on top. A current appraisal is six Cardinals, a text and a Word: 24 + 4 + 2 = 30. Below
  // 11 the text has a fixed room of 256 bytes, hence 284.
  VerifierLayouts({
      {u"APPRECIATION", PQV_VELTRAC, {10, 5}, u"TNetAppreciationVLTAvant11_0_0", 284},
      {u"APPRECIATION", PQV_VELTRAC, {11, 0, 0}, u"TNetAppreciationVLTAvantDorvan", 30},
      {u"APPRECIATION", PQV_VELTRAC, {19, 5}, u"TNetAppreciationVLTAvantDorvan", 30},
      {u"APPRECIATION", PQV_KRT, {19, 5}, u""},
      {u"APPRECIATION", PQV_DORVAN, {19, 5}, u""},
      {u"APPRECIATION", PQV_ZQ, {11}, u"TNetAppreciation", 30},
      {u"APPRECIATION", PQV_KRT, {20, 0, 0, 0}, u"TNetAppreciation", 30},
      {u"APPRECIATION", PQV_VELTRAC, {20}, u"TNetAppreciation", 30},
      {u"APPRECIATIONANNUELLE", PQV_VELTRAC, {10, 5}, u"TNetAppreciationAnnuelleVLTAvant11_0_0", 284},
      {u"APPRECIATIONANNUELLE", PQV_VELTRAC, {19, 5}, u"TNetAppreciationAnnuelleVLTAvantDorvan", 25},
      {u"APPRECIATIONANNUELLE", PQV_DORVAN, {19, 5}, u""},
      {u"APPRECIATIONANNUELLE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetAppreciationAnnuelle", 25},
      {u"APPRECIATIONGENERIQUE", PQV_VELTRAC, {10, 5}, u"TNetAppreciationGeneriqueVLTAvant11_0_0", 272},
      {u"APPRECIATIONGENERIQUE", PQV_VELTRAC, {11, 0, 0}, u"TNetAppreciationGenerique", 16},
      {u"APPRECIATIONGENERIQUE", PQV_KRT, {19, 5}, u""},
      {u"APPRECIATIONGENERIQUE", PQV_KRT, {20, 0, 0, 0}, u"TNetAppreciationGenerique", 16},
      {u"COEFFICIENTGENERAL", PQV_VELTRAC, {10, 5}, u"TNetCoefficientGeneralVLTAvant11_0_0", 28},
      {u"COEFFICIENTGENERAL", PQV_VELTRAC, {19, 5}, u"TNetCoefficientGeneral", 26},
      {u"COEFFICIENTGENERAL", PQV_DORVAN, {19, 5}, u""},
      {u"COEFFICIENTGENERAL", PQV_DORVAN, {20, 0, 0, 0}, u"TNetCoefficientGeneral", 26},
      {u"JEUCOEFFICIENT", PQV_VELTRAC, {10, 5}, u"TNetJeuCoefficientVLTAvant11_0_0", 32},
      {u"JEUCOEFFICIENT", PQV_VELTRAC, {19, 5}, u"TNetJeuCoefficientVLTAvantDorvan", 38},
      {u"JEUCOEFFICIENT", PQV_KRT, {19, 5}, u""},
      {u"JEUCOEFFICIENT", PQV_VELTRAC, {20}, u"TNetJeuCoefficient", 16},
      {u"RELATIONELEVEJEUCOEFFICIENT", PQV_VELTRAC, {10, 5}, u"TNetRelationEleveJeuCoefficientVLTAvant11_0_0", 16},
      {u"RELATIONELEVEJEUCOEFFICIENT", PQV_VELTRAC, {11, 0, 0}, u"TNetRelationEleveJeuCoefficient", 16},
      {u"RELATIONELEVEJEUCOEFFICIENT", PQV_DORVAN, {19, 5}, u""},
      {u"RELATIONELEVEJEUCOEFFICIENT", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationEleveJeuCoefficient", 16},
  });
}

// A new base file keeps an appraisal (its trend 2 as a word), a year appraisal, a generic one, a
// coefficient set, a student's set and a simulation's coefficient without class as their bytes;
// their fields and references come back (the tables they name kept as idents only).
TEST_F(AppreciationsCoefficientsStockes, UneBaseFichierRelitChaqueTableALIdentique) {
  // These calls cover the tables that the records only name. JEUCOEFFICIENT is left out because
  // set 103 is stored below as a full record, to which records 104 and 105 refer.
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiService>(u"SERVICE");
  RecenserIdentsEssai<TXiPeriodeNotation>(u"PERIODENOTATION");
  RecenserIdentsEssai<TXiMetaMatiere>(u"METAMATIERE");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiNiveau>(u"NIVEAU");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiFamilleGenerique>(u"FAMILLEGENERIQUE");
  RecenserIdentsEssai<TXiSimulation>(u"SIMULATION");
  // Fields follow the stored order. The coefficient 105 names subject 8, simulation 13, set 103,
  // class 0, period 6, then its value in a Word; its class may be 0 only because a simulation is
  // given. Within a record the idents of different targets differ, so two references read in the
  // wrong order would not match the numbers expected below.
  const std::vector<TArticleStocke> Articles = {
      {u"APPRECIATION",
       TOctetsBloc().C(CanariArticle).C(100).C(40).C(11).C(5).C(6).C(2).Chaine(u"Élève sérieux").W(2).Octets()},
      {u"APPRECIATIONANNUELLE",
       TOctetsBloc().C(CanariArticle).C(101).C(40).C(7).C(9).C(5).B(true).Chaine(u"Bonne année").Octets()},
      {u"APPRECIATIONGENERIQUE", TOctetsBloc().C(CanariArticle).C(102).C(12).Chaine(u"Peut mieux faire").C(3).Octets()},
      {u"JEUCOEFFICIENT", TOctetsBloc().C(CanariArticle).C(103).C(11).C(6).Chaine(u"Latin renforcé").Octets()},
      {u"RELATIONELEVEJEUCOEFFICIENT", TOctetsBloc().C(CanariArticle).C(104).C(40).C(103).C(6).Octets()},
      {u"COEFFICIENTGENERAL", TOctetsBloc().C(CanariArticle).C(105).C(8).C(13).C(103).C(0).C(6).W(512).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("appreciations.vlt"), Articles, [](TBaseDorEssai&) {}, References,
      [](TBaseDorEssai& R) {
        // Numbers belong to the base that was read again, so they are looked up there from the
        // idents instead of being carried over from the base that wrote the file.
        const Cardinal Eleve = test::TableEleves(R.Xi())->NumeroDeIdent(40),
                       Periode = NumeroDeIdentEssai<TXiPeriodeNotation>(R, 6),
                       Service = NumeroDeIdentEssai<TXiService>(R, 5), Classe = NumeroDeIdentEssai<TXiClasse>(R, 11),
                       Jeu = NumeroDeIdentEssai<TXiJeuCoefficient>(R, 103);
        const TypeAppreciation A = LuParIdent<TXiAppreciation>(R, 100);
        EXPECT_EQ(A.NumeroEleve, Eleve);
        EXPECT_EQ(A.NumeroClasse, Classe);
        EXPECT_EQ(A.NumeroService, Service);
        EXPECT_EQ(A.NumeroPeriodeNotation, Periode);
        EXPECT_EQ(A.Rang, 2u);
        EXPECT_EQ(A.Intitule, u"Élève sérieux");
        // The stored Word 2 is sTable; the other tests here show 1 as Hausse and 3 as Baisse.
        EXPECT_EQ(A.Evolution, sTable);
        const TypeAppreciationAnnuelle Y = LuParIdent<TXiAppreciationAnnuelle>(R, 101);
        EXPECT_EQ(Y.NumeroEleve, Eleve);
        EXPECT_EQ(Y.NumeroMetaMatiere, NumeroDeIdentEssai<TXiMetaMatiere>(R, 7));
        EXPECT_EQ(Y.NumeroNiveau, NumeroDeIdentEssai<TXiNiveau>(R, 9));
        EXPECT_EQ(Y.NumeroService, Service);
        EXPECT_TRUE(Y.Prioritaire);
        EXPECT_EQ(Y.Libelle, u"Bonne année");
        const TypeAppreciationGenerique G = LuParIdent<TXiAppreciationGenerique>(R, 102);
        EXPECT_EQ(G.NumeroFamilleGenerique, NumeroDeIdentEssai<TXiFamilleGenerique>(R, 12));
        EXPECT_EQ(G.NumeroProfesseur, NumeroDeIdentEssai<TXiProfesseur>(R, 3));
        EXPECT_EQ(G.Libelle, u"Peut mieux faire");
        const TypeJeuCoefficient J = LuParIdent<TXiJeuCoefficient>(R, 103);
        EXPECT_EQ(J.NumeroClasse, Classe);
        EXPECT_EQ(J.NumeroPeriodeNotation, Periode);
        EXPECT_EQ(J.Libelle, u"Latin renforcé");
        const TypeRelationEleveJeuCoefficient E = LuParIdent<TXiRelationEleveJeuCoefficient>(R, 104);
        EXPECT_EQ(E.NumeroEleve, Eleve);
        // Set 103 is itself one of the stored records, so this reference joins two articles that
        // both came back from the file.
        EXPECT_EQ(E.NumeroJeuCoefficient, Jeu);
        EXPECT_EQ(E.NumeroPeriodeNotation, Periode);
        const TypeCoefficientGeneral C = LuParIdent<TXiCoefficientGeneral>(R, 105);
        EXPECT_EQ(C.NumeroMatiere, NumeroDeIdentEssai<TXiMatiere>(R, 8));
        EXPECT_EQ(C.NumeroSimulation, NumeroDeIdentEssai<TXiSimulation>(R, 13));
        EXPECT_EQ(C.NumeroJeuCoefficient, Jeu);
        EXPECT_EQ(C.NumeroClasse, 0u);
        // The Word comes back as the same integer: no scaling is applied between the record and
        // the article.
        EXPECT_EQ(C.Coefficient, 512);
      });
}

// The trend's word: its low byte, whatever the high one; a low byte beyond the type is an error of
// the record, the trend none, the appraisal kept. The class outside a simulation is required, in
// one it is not: both ways.
TEST_F(AppreciationsCoefficientsStockes, LaTendanceEtLaClasseDuCoefficient) {
  struct TCas {
    Word Mot;
    TypeEvolution Evolution;
    bool Erreur;
  };
  // 0x0101 has the low byte 1, so it reads as Hausse and its high byte is ignored without an
  // error. 9 is past the last trend: it is reported and replaced by Vide.
  for (const TCas& C : {TCas{3, Baisse, false}, TCas{0x0101, Hausse, false}, TCas{9, Vide, true}}) {
    SCOPED_TRACE(C.Mot);
    // Each case reads a record of ident 1, so each needs a base of its own.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    ArticleEssai<TXiClasse>(Base, 11);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"APPRECIATION"),
                 TOctetsBloc().C(CanariArticle).C(1).C(0).C(11).C(0).C(0).C(0).Chaine(u"").W(C.Mot).Octets(), 1,
                 Erreur);
    // Only the enumeration message is looked for, in both directions; a case without it does not
    // prove that the report is empty.
    EXPECT_EQ(MessagesDe(Erreur).find(u"hors de l'énumération") != String::npos, C.Erreur)
        << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(LuParIdent<TXiAppreciation>(Base, 1).Evolution, C.Evolution);
  }

  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  References(Base);
  auto& Coefficients = *Base.Xi().Table<TXiCoefficientGeneral>();
  TNetXi& Stockee = StockeeDe(Base, u"COEFFICIENTGENERAL");
  TRef<IErreur> Erreur;
  // Subject 8 and period 6 exist, simulation and class are both 0. With no simulation the class is
  // required, and its absence is reported as a reference to ident 0.
  LireArticles(Stockee, TOctetsBloc().C(CanariArticle).C(1).C(8).C(0).C(0).C(0).C(6).W(256).Octets(), 1, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 0"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  ASSERT_NE(Coefficients.NumeroDeIdent(1), 0u) << "the coefficient is kept";
  // Reading and writing differ on the same article: the reader reports the missing class and keeps
  // the coefficient, the writer throws and gives no bytes.
  EXPECT_THROW(EcrireArticle(Stockee, Coefficients.NumeroDeIdent(1)), Exception) << "no class outside a simulation";
  TypeCoefficientGeneral C = Coefficients.Lire(Coefficients.NumeroDeIdent(1));
  // Naming a simulation lifts the requirement on the class, which stays 0. The article takes the
  // simulation's number, and the writer turns it back into ident 13 in the bytes compared below.
  C.NumeroSimulation = NumeroDeIdentEssai<TXiSimulation>(Base, 13);
  Coefficients.ModifierArticleSansControle(Coefficients.NumeroDeIdent(1), C);
  EXPECT_EQ(EcrireArticle(Stockee, Coefficients.NumeroDeIdent(1)),
            TOctetsBloc().C(CanariArticle).C(1).C(8).C(13).C(0).C(0).C(6).W(256).Octets());
}

// The older records of this product below 11, hand-built: raw, aligned, no marker. An appraisal
// of rank 8 takes its trend from the byte at 28 and no text, one of rank 3 its text there, one of
// another rank neither; a simulation's coefficient may lack its class, another one reports it; a
// teacher-edition base records each article its teacher deleted, once.
TEST_F(AppreciationsCoefficientsStockes, LesEnregistrementsAvant11SontConvertis) {
  // Padding of the raw aligned records: three bytes after a one-byte flag bring the next Cardinal
  // to a multiple of 4, two bytes after a final Word round the record up to one.
  const TBytes Trois(3), Deux(2);
  // Writes the part that all ranks share: ident 4, flag 1, padding 3, then five Cardinals, 28
  // bytes in all. What the caller adds next therefore starts at offset 28, the byte whose meaning
  // depends on the rank.
  const auto Appreciation = [&](TOctetsBloc& O, Cardinal AIdent, bool ASupprime, Cardinal ARang) -> TOctetsBloc& {
    return O.C(AIdent).B(ASupprime).Brut(Trois).C(40).C(11).C(5).C(6).C(ARang);
  };
  for (const bool Dastrel : {false, true}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    // The origin base's last idents: every article read here came from it.
    for (const char16_t* Classe : {u"TXiAppreciation", u"TXiAppreciationAnnuelle", u"TXiAppreciationGenerique", u"TXiJeuCoefficient"})
      Base.Xi().Parametres<TParametresDastrel>()->GetCompteurIdentBaseDOrigine()->SetCompteur(Classe, 10);
    // The idents read into the four tables named above run from 1 to 6, below the counter of 10. A
    // further record needs an ident within that counter to go on counting as one of the origin
    // base's.
    References(Base);
    TOctetsBloc A;
    // Baisse is 3, so a reader that took this byte for a text length would give "XXX" instead of
    // the empty text expected below. The 255 filler bytes complete the record: 28 + 1 + 255 = 284.
    Appreciation(A, 1, true, 8).Octet(Baisse).Brut(TBytes(255, 'X'));
    ChaineCourteAnsi<255>(Appreciation(A, 2, false, 3), u"Très bon trimestre");
    // Rank 12 holds a text that must not survive: neither the label nor a trend is taken from it.
    ChaineCourteAnsi<255>(Appreciation(A, 3, false, 12), u"Perdu");
    // The reader is told to expect three records, so a fixture of the wrong length stops the test
    // here and does not show up later as odd field values.
    ASSERT_EQ(A.Octets().size(), 3 * 284u);
    LireSansErreur(Base, u"APPRECIATION", A.Octets(), 3);
    const TypeAppreciation A1 = LuParIdent<TXiAppreciation>(Base, 1), A2 = LuParIdent<TXiAppreciation>(Base, 2),
                           A3 = LuParIdent<TXiAppreciation>(Base, 3);
    EXPECT_EQ(A1.Evolution, Baisse);
    EXPECT_EQ(A1.Intitule, u"");
    EXPECT_EQ(A1.Rang, 8u);
    EXPECT_EQ(A1.NumeroPeriodeNotation, NumeroDeIdentEssai<TXiPeriodeNotation>(Base, 6));
    EXPECT_EQ(A2.Intitule, u"Très bon trimestre");
    EXPECT_EQ(A2.Evolution, Vide);
    EXPECT_EQ(A2.NumeroService, NumeroDeIdentEssai<TXiService>(Base, 5));
    EXPECT_TRUE(A3.Intitule.empty() && A3.Evolution == Vide);

    TOctetsBloc Y;
    // The priority flag ends at byte 25 and the text's room of 256 follows unaligned, up to 281;
    // three closing bytes bring the record to 284.
    ChaineCourteAnsi<255>(Y.C(4).B(true).Brut(Trois).C(40).C(7).C(9).C(5).B(true), u"Année réussie").Brut(Trois);
    ASSERT_EQ(Y.Octets().size(), 284u);
    LireSansErreur(Base, u"APPRECIATIONANNUELLE", Y.Octets());
    const TypeAppreciationAnnuelle Annuelle = LuParIdent<TXiAppreciationAnnuelle>(Base, 4);
    EXPECT_EQ(Annuelle.Libelle, u"Année réussie");
    EXPECT_EQ(Annuelle.NumeroNiveau, NumeroDeIdentEssai<TXiNiveau>(Base, 9));
    EXPECT_TRUE(Annuelle.Prioritaire);

    TOctetsBloc G;
    // Here the text ends at 8 + 4 + 256 = 268, already a multiple of 4, so the teacher's ident
    // follows without padding.
    ChaineCourteAnsi<255>(G.C(5).B(true).Brut(Trois).C(12), u"Bien").C(3);
    ASSERT_EQ(G.Octets().size(), 272u);
    LireSansErreur(Base, u"APPRECIATIONGENERIQUE", G.Octets());
    const TypeAppreciationGenerique Generique = LuParIdent<TXiAppreciationGenerique>(Base, 5);
    EXPECT_EQ(Generique.Libelle, u"Bien");
    EXPECT_EQ(Generique.NumeroProfesseur, NumeroDeIdentEssai<TXiProfesseur>(Base, 3));

    TOctetsBloc J;
    // The label's room is only 16 bytes, one for the length and 15 for characters: 16 + 16 = 32.
    ChaineCourteAnsi<15>(J.C(6).B(true).Brut(Trois).C(11).C(6), u"Latin");
    ASSERT_EQ(J.Octets().size(), 32u);
    LireSansErreur(Base, u"JEUCOEFFICIENT", J.Octets());
    EXPECT_EQ(LuParIdent<TXiJeuCoefficient>(Base, 6).Libelle, u"Latin");

    TOctetsBloc R;
    // This record has no deletion flag, so it has no count among those checked below. The set 6 it
    // names was read just above and must be in the table before this read.
    R.C(9).C(40).C(6).C(6);
    LireSansErreur(Base, u"RELATIONELEVEJEUCOEFFICIENT", R.Octets());
    EXPECT_EQ(LuParIdent<TXiRelationEleveJeuCoefficient>(Base, 9).NumeroJeuCoefficient,
              NumeroDeIdentEssai<TXiJeuCoefficient>(Base, 6));

    // Three appraisals were read but only ident 1 carries the flag, so the count is 1 and not 3.
    // Without the teacher edition the same flags leave no trace.
    EXPECT_EQ(SupprimesParLeProfesseur<TXiAppreciation>(Base), Dastrel ? 1u : 0u);
    EXPECT_EQ(SupprimesParLeProfesseur<TXiAppreciationAnnuelle>(Base), Dastrel ? 1u : 0u);
    EXPECT_EQ(SupprimesParLeProfesseur<TXiAppreciationGenerique>(Base), Dastrel ? 1u : 0u);
    EXPECT_EQ(SupprimesParLeProfesseur<TXiJeuCoefficient>(Base), Dastrel ? 1u : 0u);
  }

  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10, 5});
  References(Base);
  TOctetsBloc O;
  // Six Cardinals, the coefficient's Word and two bytes of padding make 28. Simulation 13 is
  // named, so class 0 is read without an error.
  O.C(7).C(8).C(13).C(0).C(0).C(6).W(300).Brut(Deux);
  ASSERT_EQ(O.Octets().size(), 28u);
  LireSansErreur(Base, u"COEFFICIENTGENERAL", O.Octets());
  const TypeCoefficientGeneral Simule = LuParIdent<TXiCoefficientGeneral>(Base, 7);
  EXPECT_EQ(Simule.NumeroSimulation, NumeroDeIdentEssai<TXiSimulation>(Base, 13));
  EXPECT_EQ(Simule.NumeroClasse, 0u);
  EXPECT_EQ(Simule.Coefficient, 300);
  TRef<IErreur> Erreur;
  // The same shape without a simulation: the rule on the class is the one the current layout
  // follows, reported and not fatal to the article.
  LireArticles(StockeeDe(Base, u"COEFFICIENTGENERAL"), TOctetsBloc().C(8).C(8).C(0).C(0).C(0).C(6).W(200).Brut(Deux).Octets(), 1,
               Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 0"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiCoefficientGeneral>(Base, 8).Coefficient, 200) << "kept without its class";
}

// This product's records from 11 to 20: the appraisals' layouts of the current shape, the sets'
// label a short text checked against its room.
TEST_F(AppreciationsCoefficientsStockes, LesEnregistrementsAvantDorvanSontConvertis) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {19, 5});
  References(Base);
  // From 11 on the record starts with the marker and its trend is a Word at the end, whatever the
  // rank: here rank 1 has both a text and a trend.
  LireSansErreur(Base, u"APPRECIATION",
                 TOctetsBloc().C(CanariArticle).C(1).C(40).C(11).C(5).C(6).C(1).Chaine(u"Attentif").W(1).Octets());
  const TypeAppreciation A = LuParIdent<TXiAppreciation>(Base, 1);
  EXPECT_EQ(A.Intitule, u"Attentif");
  EXPECT_EQ(A.Evolution, Hausse);
  // The meta-subject and the service are both 0 and raise no error: these two references are
  // optional.
  LireSansErreur(Base, u"APPRECIATIONANNUELLE",
                 TOctetsBloc().C(CanariArticle).C(2).C(40).C(0).C(9).C(0).B(false).Chaine(u"Passable").Octets());
  EXPECT_EQ(LuParIdent<TXiAppreciationAnnuelle>(Base, 2).Libelle, u"Passable");
  TOctetsBloc J;
  ChaineCourte<12>(J.C(CanariArticle).C(3).C(11).C(6), u"Grec ancien");
  // The marker's 4 bytes come before the 38 of the layout: three Cardinals, a length Word and 12
  // UTF-16 units, 12 + 2 + 24.
  ASSERT_EQ(J.Octets().size(), 4u + 38u);
  LireSansErreur(Base, u"JEUCOEFFICIENT", J.Octets());
  EXPECT_EQ(LuParIdent<TXiJeuCoefficient>(Base, 3).Libelle, u"Grec ancien");
  TOctetsBloc Long;
  // The length claims 20 characters while the room holds 12, filled exactly by the 24 bytes.
  // Reading must stop at the room, whatever the length says.
  Long.C(CanariArticle).C(4).C(11).C(6).W(20).Brut(TBytes(24, 0x41));
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"JEUCOEFFICIENT"), Long.Octets(), 1, Erreur);
  EXPECT_NE(MessagesDe(Erreur).find(u"TypeChaineCourte12"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
  EXPECT_EQ(LuParIdent<TXiJeuCoefficient>(Base, 4).Libelle.size(), 12u) << "cut at its room, the set kept";
}

// An older appraisal whose student went to the history students is dropped without an error,
// whatever else its record lacks; one whose student is found nowhere is kept with student 0 and
// every error of its record (its class and service too); one of no student is read.
TEST_F(AppreciationsCoefficientsStockes, UneAppreciationAncienneSansEleve) {
  struct TCas {
    const char* Nom;
    std::initializer_list<Byte> Version;
  };
  for (const TCas& C : {TCas{"below 11", {10, 5}}, TCas{"below 20", {19, 5}}}) {
    SCOPED_TRACE(C.Nom);
    // The major version picks the shape that both builders below write, so the same checks run on
    // the raw records and on the marked ones.
    const bool Avant11 = *C.Version.begin() < 11;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    References(Base);
    // The separation is recorded table by table, hence one call for each. Student 70 is entered in
    // both; 71 is entered in neither and is not a student of the base, which makes it the one
    // found nowhere.
    SeparationElevesEssai(Base, u"APPRECIATION").Ajouter(70, 900, true, {});
    SeparationElevesEssai(Base, u"APPRECIATIONANNUELLE").Ajouter(70, 900, true, {});
    // The rank stays 0, with which the raw layout also keeps its text, as the check on "Texte" at
    // the end requires; rank 8 would read a trend there instead.
    const auto Appreciation = [&](Cardinal AIdent, Cardinal AEleve, Cardinal AClasse, Cardinal AService) {
      TOctetsBloc O;
      if (Avant11) {
        ChaineCourteAnsi<255>(O.C(AIdent).B(false).Brut(TBytes(3)).C(AEleve).C(AClasse).C(AService).C(6).C(0), u"Texte");
      } else {
        O.C(CanariArticle).C(AIdent).C(AEleve).C(AClasse).C(AService).C(6).C(0).Chaine(u"Texte").W(0);
      }
      return O.Octets();
    };
    const auto Annuelle = [&](Cardinal AIdent, Cardinal AEleve) {
      TOctetsBloc O;
      if (Avant11) {
        ChaineCourteAnsi<255>(O.C(AIdent).B(false).Brut(TBytes(3)).C(AEleve).C(0).C(9).C(0).B(false), u"Année").Brut(TBytes(3));
      } else {
        O.C(CanariArticle).C(AIdent).C(AEleve).C(0).C(9).C(0).B(false).Chaine(u"Année");
      }
      return O.Octets();
    };
    auto& Appreciations = *Base.Xi().Table<TXiAppreciation>();
    auto& Annuelles = *Base.Xi().Table<TXiAppreciationAnnuelle>();

    // Class 99 and service 98 do not exist either, yet nothing is reported: the record is dropped
    // for its student, and its other references raise no error.
    LireSansErreur(Base, u"APPRECIATION", Appreciation(1, 70, 99, 98));
    // NumeroDeIdent gives 0 for an ident that the table does not hold, which is how a dropped
    // record shows.
    EXPECT_EQ(Appreciations.NumeroDeIdent(1), 0u) << "the student went to the history";
    LireSansErreur(Base, u"APPRECIATIONANNUELLE", Annuelle(2, 70));
    EXPECT_EQ(Annuelles.NumeroDeIdent(2), 0u);
    // Student 0 means that no student is named, which differs from a student who cannot be found:
    // the record is kept and no error is raised.
    LireSansErreur(Base, u"APPRECIATION", Appreciation(3, 0, 11, 5));
    EXPECT_NE(Appreciations.NumeroDeIdent(3), 0u) << "a class's appraisal";

    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"APPRECIATION"), Appreciation(4, 71, 99, 98), 1, Erreur);
    // All three idents must appear, so the reader goes on after the first reference that fails and
    // gathers the errors of the whole record.
    for (const char16_t* Ident : {u"IDENT = 71", u"IDENT = 99", u"IDENT = 98"})
      EXPECT_NE(MessagesDe(Erreur).find(Ident), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    ASSERT_NE(Appreciations.NumeroDeIdent(4), 0u);
    const TypeAppreciation Gardee = Appreciations.Lire(Appreciations.NumeroDeIdent(4));
    // References that fail become 0 while the text is kept, so an article can lose its links
    // without losing its content.
    EXPECT_TRUE(Gardee.NumeroEleve == 0 && Gardee.NumeroClasse == 0 && Gardee.Intitule == u"Texte");
    // The report of the appraisal already holds "IDENT = 71"; without this reset it could satisfy
    // the next check even if the year appraisal reported nothing.
    Erreur = nullptr;
    LireArticles(StockeeDe(Base, u"APPRECIATIONANNUELLE"), Annuelle(5, 71), 1, Erreur);
    EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 71"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_NE(Annuelles.NumeroDeIdent(5), 0u);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
