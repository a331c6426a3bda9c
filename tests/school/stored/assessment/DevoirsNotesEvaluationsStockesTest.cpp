// The stored layouts of the tests, the students' marks, the exam marks and the evaluations: the
// layout each base gets, the current records of a real base file as their byte fixtures, the
// older records of every size, and the evaluations' authors and resources by genre.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/assessment/NetTableDor_Devoir.h"
#include "school/stored/assessment/NetTableDor_Evaluation.h"
#include "school/stored/assessment/NetTableDor_EvaluationHistorique.h"
#include "school/stored/assessment/NetTableDor_NoteDEleve.h"
#include "school/stored/assessment/NetTableDor_NoteExamen.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_NoteExamen.h"
#include "school/tables/teaching/TableDor_Service.h"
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

// Checks that old and current assessment records decode into the right articles. A base is loaded
// for one product and version, the articles the records refer to are created, and records built
// byte by byte are read through the layout that base selects. The results are then looked up by
// ident and compared field by field. Records hold idents while articles in memory hold table
// numbers, so expected references go through NumeroDeIdentEssai or the number returned at
// creation. The fixtures depend on exact field order and width, which several tests confirm by
// checking the block's size before reading it.
class DevoirsNotesEvaluationsStockes : public StoreTest {
 protected:
  // Hands the errors back to the caller instead of failing on them, for the cases where a record
  // is expected to raise one. ANombre counts records, not bytes.
  static void Lire(TBaseDorEssai& ABase, const char16_t* ATable, const TOctetsBloc& AOctets, TRef<IErreur>& AErreur,
                   Integer ANombre = 1) {
    LireArticles(StockeeDe(ABase, ATable), AOctets.Octets(), ANombre, AErreur);
  }
  // The teacher 3 and his service 5, the student 40.
  static void ServiceEtEleve(TBaseDorEssai& ABase) {
    const Cardinal Professeur = ArticleEssai<TXiProfesseur>(ABase, 3);
    // The service must carry its teacher: an evaluation below version 20 stores no author and
    // takes this teacher as its own.
    ArticleEssai<TXiService>(ABase, 5, [&](TypeService& S) { S.NumeroProfesseur = Professeur; });
    EleveStockeEssai(ABase.Xi());
  }
  // Different AD1 values give different GUIDs. The last byte is set as well, so the value is never
  // all zeros and a copy cut short would not compare equal.
  static TGUID Guid(Cardinal AD1) {
    TGUID G{};
    G.D1 = AD1;
    G.D4[7] = 0x5A;
    return G;
  }
};

TEST_F(DevoirsNotesEvaluationsStockes, LeLayoutSuitLeProduitLaVersionEtLEdition) {
  // Each row gives a table, a product, a version, the expected layout class and its record size,
  // then true for the teacher edition. An empty class name means the base has no layout for that
  // table. Sizes leave out the 4-byte article marker and the characters of variable texts. Rows
  // sit on both sides of a change, such as 19.9 and 20, and the two 88-byte test layouts show that
  // size alone does not identify a layout.
  VerifierLayouts({
      {u"DEVOIR", PQV_VELTRAC, {10, 5}, u"TNetDevoirDastrelVLTAvant11_0_0", 88, true},
      {u"DEVOIR", PQV_VELTRAC, {10, 5}, u"TNetDevoirVLTAvant11_0_0", 88},
      {u"DEVOIR", PQV_VELTRAC, {11, 0, 0}, u"TNetDevoirVLTAvantDorvan", 111},
      {u"DEVOIR", PQV_VELTRAC, {19, 9}, u"TNetDevoirVLTAvantDorvan", 111},
      {u"DEVOIR", PQV_VELTRAC, {20}, u"TNetDevoirVLTAvant21_0_0", 111},
      {u"DEVOIR", PQV_KRT, {20, 5}, u"TNetDevoirVLTAvant21_0_0", 111},
      {u"DEVOIR", PQV_DORVAN, {19, 9}, u""},
      {u"DEVOIR", PQV_DORVAN, {21, 0, 0, 0}, u"TNetDevoir", 71},
      {u"DEVOIR", PQV_VELTRAC, {21}, u"TNetDevoir", 71},
      {u"NOTEDELEVE", PQV_VELTRAC, {10, 9}, u"TNetNoteDEleveVLTAvant11_0_0", 16},
      {u"NOTEDELEVE", PQV_VELTRAC, {11, 0, 0, 0}, u"TNetNoteDEleve", 14},
      {u"NOTEDELEVE", PQV_KRT, {20, 0, 0, 0}, u"TNetNoteDEleve", 14},
      {u"NOTEEXAMEN", PQV_VELTRAC, {20, 9}, u""},
      {u"NOTEEXAMEN", PQV_ZQ, {20, 9}, u""},
      {u"NOTEEXAMEN", PQV_KRT, {21, 0, 0, 0}, u"TNetNoteExamen", 18},
      {u"EVALUATION", PQV_VELTRAC, {11, 9}, u""},
      {u"EVALUATION", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetEvaluationAvantDorvan", 25},
      {u"EVALUATION", PQV_VELTRAC, {19, 9}, u"TNetEvaluationAvantDorvan", 25},
      {u"EVALUATION", PQV_DORVAN, {19, 9}, u""},
      {u"EVALUATION", PQV_DORVAN, {20, 0, 0, 0}, u"TNetEvaluation", 64},
      {u"EVALUATION", PQV_ZQ, {11}, u"TNetEvaluation", 64},
      {u"EVALUATION", PQV_VELTRAC, {20}, u"TNetEvaluation", 64},
      {u"EVALUATIONHISTORIQUE", PQV_VELTRAC, {19, 9}, u""},
      {u"EVALUATIONHISTORIQUE", PQV_KRT, {20, 0, 0, 0}, u"TNetEvaluationHistorique", 53},
  });
}

// A new base file keeps a test (71 bytes and its texts' UTF-8 lengths), a mark (14), an exam mark
// (18), an evaluation (64) and a past year's one (53) as their bytes; their references come back
// (the tables they name kept as idents only).
TEST_F(DevoirsNotesEvaluationsStockes, UneBaseFichierRelitChaqueTableALIdentique) {
  // These are tables that the records, or the articles they name, refer to. DEVOIR is not among
  // them because its full record is in the same base, where the mark 101 names it by its ident
  // 100.
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiService>(u"SERVICE");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiMetaMatiere>(u"METAMATIERE");
  RecenserIdentsEssai<TXiNiveau>(u"NIVEAU");
  const TGUID G1 = Guid(0x11), G2 = Guid(0x22), G3 = Guid(0x33);
  // Field order and width matter here. The test's record has 63 bytes of fixed fields plus a
  // 4-byte length for each of its two texts, which makes 71, with the marker in front not counted.
  // The idents referred to are all different (5, 7, 8, 9, 10, 11, 40), so a reference read from
  // the wrong place does not match by chance.
  const std::vector<TArticleStocke> Articles = {
      {u"DEVOIR", TOctetsBloc()
                      .C(CanariArticle).C(100).Valeur(G1).C(5).D(46000.5).W(512).Chaine(u"Contrôle").W(3000).W(400)
                      .W(300).B(true).B(false).B(true).Chaine(u"Chapitre 2").W(40).B(true).B(false).D(46001.25)
                      .D(46002).Octets()},
      {u"NOTEDELEVE", TOctetsBloc().C(CanariArticle).C(101).W(3584).C(40).C(100).Octets()},
      {u"NOTEEXAMEN", TOctetsBloc().C(CanariArticle).C(102).C(40).C(7).C(0).W(2560).Octets()},
      {u"EVALUATION", TOctetsBloc()
                          .C(CanariArticle).C(103).Valeur(G2).Octet(tGI_Personnel).C(10).C(0).Chaine(u"Oral")
                          .Octet(Classe).C(11).C(8).Chaine(u"Exposé").D(46003).B(true).D(0).B(true).Octets()},
      {u"EVALUATIONHISTORIQUE", TOctetsBloc()
                                    .C(CanariArticle).C(104).Valeur(G3).Octet(tGI_Personnel).C(10).Chaine(u"Écrit")
                                    .Chaine(u"").C(8).C(9).C(0).D(45000).Octets()},
  };
  // The first callback has nothing to prepare, the second creates the articles the records name,
  // and the third checks the base once it is opened again.
  VerifierAllerRetourFichier(
      FDossier.Fichier("devoirs.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        ServiceEtEleve(B);
        ArticleEssai<TXiMetaMatiere>(B, 7);
        ArticleEssai<TXiMatiere>(B, 8, [](TypeMatiere& M) { M.Code = u"8"; });
        ArticleEssai<TXiNiveau>(B, 9);
        PersonnelAvecLogins(B.Xi(), 10);
        ArticleEssai<TXiClasse>(B, 11);
      },
      [&](TBaseDorEssai& R) {
        const TypeDevoir D = LuParIdent<TXiDevoir>(R, 100);
        EXPECT_EQ(D.IdentifiantGUID, G1);
        // The record holds the ident 5 but the article holds the service's number in its table, so
        // the expected value is looked up from the ident.
        EXPECT_EQ(D.NumeroService, NumeroDeIdentEssai<TXiService>(R, 5));
        EXPECT_EQ(D.NatureDevoir, u"Contrôle");
        EXPECT_EQ(D.Moyenne, 3000);
        // The three flags before the comment text are Verrouille, Facultatif and Bonus; the two
        // after the 40 are RamenerSur20 and ModificationClient. Mixing true and false exposes a
        // shift by one byte.
        EXPECT_TRUE(D.Verrouille && !D.Facultatif && D.Bonus && D.RamenerSur20 && !D.ModificationClient);
        EXPECT_EQ(D.DateCreation, 46001.25);
        EXPECT_TRUE(D.EstExtraitListe && !D.EstExtraitPeriode) << "a test read is in the lists, not the periods";
        const TypeNoteDEleve N = LuParIdent<TXiNoteDEleve>(R, 101);
        EXPECT_EQ(N.NumeroDevoir, NumeroDeIdentEssai<TXiDevoir>(R, 100));
        EXPECT_EQ(N.NumeroEleve, test::TableEleves(R.Xi())->NumeroDeIdent(40));
        EXPECT_EQ(N.Note, 3584);
        const TypeNoteExamen X = LuParIdent<TXiNoteExamen>(R, 102);
        EXPECT_EQ(X.NumeroMetaMatiere, NumeroDeIdentEssai<TXiMetaMatiere>(R, 7));
        // A stored ident of 0 means no reference and comes back as the number 0.
        EXPECT_EQ(X.NumeroPeriodeNotation, 0u);
        const TypeEvaluation E = LuParIdent<TXiEvaluation>(R, 103);
        // The genre byte decides which table the following ident belongs to: 10 is looked up among
        // the personnel here, and 11 among the classes for the resource.
        EXPECT_EQ(E.GenreIndividu, tGI_Personnel);
        EXPECT_EQ(E.NumeroIndividu, NumeroDeIdentEssai<TXiPersonnel>(R, 10));
        EXPECT_EQ(E.GenreRessource, Classe);
        EXPECT_EQ(E.NumeroRessource, NumeroDeIdentEssai<TXiClasse>(R, 11));
        EXPECT_EQ(E.NumeroMatiere, NumeroDeIdentEssai<TXiMatiere>(R, 8));
        EXPECT_EQ(E.Descriptif, u"Exposé");
        // EstExtrait has no byte in the record; it is set by the reading itself.
        EXPECT_TRUE(E.AcquiseParDefaut && E.Prive && E.EstExtrait);
        const TypeEvaluationHistorique H = LuParIdent<TXiEvaluationHistorique>(R, 104);
        EXPECT_EQ(H.NumeroIndividu, NumeroDeIdentEssai<TXiPersonnel>(R, 10));
        EXPECT_EQ(H.NumeroNiveau, NumeroDeIdentEssai<TXiNiveau>(R, 9));
        EXPECT_EQ(H.NumeroMatiereLVE, 0u);
        EXPECT_TRUE(H.EstExtrait);
      });
}

// The older tests of every size, hand-built: their texts and fields at their places, the
// extraction of a creation; below 20 in this product two tests of one service created at the
// same moment each get their own date, from 20 they keep theirs (distinct services here).
TEST_F(DevoirsNotesEvaluationsStockes, LesDevoirsAnciensSontConvertis) {
  // This product below 11, aligned, no marker, ANSI texts; the teacher edition's extraction
  // flags, its unused "imported" flag and its deletion request between.
  const auto Avant11 = [](TOctetsBloc& O, Cardinal AIdent, bool ADastrel, bool ASupprime) {
    // The innermost call writes first, so the ident, service, date and coefficient precede the
    // text. They take 18 bytes, the text 12, the three words 6 and the four flags 4, which makes
    // 40. The first flag is the deletion request.
    ChaineCourteAnsi<11>(O.C(AIdent).C(5).D(45000).W(256), u"Devoir")
        .W(2000).W(100).W(50).B(ASupprime).B(true).B(false).B(true);
    if (ADastrel) O.B(false).B(true);
    // The padding brings the first date to offset 72 in both editions: 40 + 1 + 21 + 2 + 2 + 6
    // without the two extraction flags, 42 + 1 + 21 + 2 + 2 + 4 with them. The two dates then end
    // the record at 88.
    ChaineCourteAnsi<20>(O.B(false), u"Rattrapage").W(20).B(false).B(true).Brut(TBytes(ADastrel ? 4 : 6)).D(44999.5)
        .D(0);
  };
  for (const bool Dastrel : {false, true}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    // Puts the origin base's ident counter for tests at 10, above the idents 1 and 2 read below.
    Base.Xi().Parametres<TParametresDastrel>()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 10);
    ServiceEtEleve(Base);
    TOctetsBloc O;
    // The two records differ only in ident and deletion request. Sharing service 5 and the
    // creation date 44999.5 is what triggers the date adjustment checked below.
    Avant11(O, 1, Dastrel, true);
    Avant11(O, 2, Dastrel, false);
    // Stops on a miscounted fixture, which would otherwise show up as unrelated wrong fields.
    ASSERT_EQ(O.Octets().size(), 2 * 88u);
    LireSansErreur(Base, u"DEVOIR", O.Octets(), 2);
    // The test 1 is still in the table after its deletion request; the request only adds to the
    // list of deleted articles checked at the end.
    const TypeDevoir D1 = LuParIdent<TXiDevoir>(Base, 1), D2 = LuParIdent<TXiDevoir>(Base, 2);
    EXPECT_EQ(D1.NatureDevoir, u"Devoir");
    EXPECT_EQ(D1.Commentaire, u"Rattrapage");
    EXPECT_EQ(D1.Moyenne, 2000);
    EXPECT_EQ(D1.EcartInf, 50);
    EXPECT_TRUE(D1.Verrouille && !D1.Facultatif && D1.Bonus && !D1.RamenerSur20 && D1.ModificationClient);
    EXPECT_EQ(D1.Bareme, 20);
    EXPECT_EQ(D1.DateCreation, 44999.5);
    EXPECT_NE(D2.DateCreation, D1.DateCreation);
    EXPECT_TRUE(D1.EstExtraitListe && !D1.EstExtraitPeriode);
    // The old record has no GUID bytes, so each test receives its own on reading.
    EXPECT_NE(D1.IdentifiantGUID, D2.IdentifiantGUID);
    // The teacher edition records its test deleted on the teacher's side, once.
    const TXiClientServeur_* Supprimes = Base.Xi().Parametres<TParametresDastrel>()->GetArticlesSupprimes()->GetArticles(
        *Base.Xi().Table<TXiDevoir>());
    // The list may be null when nothing was recorded for this table, which counts as 0. Only
    // record 1 asks for deletion, hence 1 in the teacher edition, while the other edition ignores
    // the request.
    EXPECT_EQ(Supprimes ? Supprimes->NombreArticles() : 0u, Dastrel ? 1u : 0u);
  }
  // 111 bytes: this product from 11 (dates made unique) and any product at 20 (kept as stored).
  const auto Avant21 = [](TOctetsBloc& O, Cardinal AIdent, Cardinal AService) {
    // Read from the inside out: the inner call writes the first text after the leading fields, the
    // outer one writes the second after the words and flags. Without the marker, the fixed fields
    // take 47 bytes and the two short texts 64, which makes 111.
    ChaineCourte<20>(ChaineCourte<10>(O.C(CanariArticle).C(AIdent).C(AService).D(45100).W(512), u"Évaluation")
                         .W(1500).W(10).W(20).B(false).B(true).B(false),
                     u"Sur 10")
        .W(10).B(true).B(false).D(45050).D(45060);
  };
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    Cardinal Service2;
    bool DatesDistinctes;
  };
  // The first case puts both tests in service 5 with the same creation date, so the second must
  // move. The other uses services 5 and 6 at version 20.1, where both keep 45050.
  for (const TCas& C : {TCas{PQV_VELTRAC, {19, 5}, 5, true}, TCas{PQV_KRT, {20, 1}, 6, false}}) {
    SCOPED_TRACE(static_cast<int>(C.Produit));
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    ServiceEtEleve(Base);
    ArticleEssai<TXiService>(Base, 6);
    TOctetsBloc O;
    Avant21(O, 1, 5);
    Avant21(O, 2, C.Service2);
    // Each record is preceded by its 4-byte marker here, unlike those below version 11, so two
    // records take 230 bytes.
    ASSERT_EQ(O.Octets().size(), 2 * (4u + 111u));
    LireSansErreur(Base, u"DEVOIR", O.Octets(), 2);
    const TypeDevoir D1 = LuParIdent<TXiDevoir>(Base, 1), D2 = LuParIdent<TXiDevoir>(Base, 2);
    EXPECT_EQ(D1.NatureDevoir, u"Évaluation");
    EXPECT_EQ(D1.Commentaire, u"Sur 10");
    EXPECT_EQ(D1.Coefficient, 512);
    EXPECT_EQ(D1.EcartSup, 10);
    EXPECT_TRUE(!D1.Verrouille && D1.Facultatif && !D1.Bonus && D1.RamenerSur20);
    EXPECT_EQ(D1.DateCreation, 45050);
    EXPECT_EQ(D1.DatePublication, 45060);
    // Checks both directions in one line: the date must differ in the first case and must stay
    // 45050 in the second.
    EXPECT_EQ(D2.DateCreation != 45050, C.DatesDistinctes);
  }
}

// The older marks (2 unused bytes after the mark) and evaluations (a teacher's within a service:
// the service's teacher its author, a GUID of its own).
TEST_F(DevoirsNotesEvaluationsStockes, LesNotesEtEvaluationsAnciennesSontConvertis) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    ServiceEtEleve(Base);
    const Cardinal Devoir = ArticleEssai<TXiDevoir>(Base, 20, [](TypeDevoir& D) { D.IdentifiantGUID = Guid(1); });
    TOctetsBloc O;
    // 0xFFFF fills the two unused bytes, so a reader that failed to skip them would get a wrong
    // student or test ident. The widths are 4 + 2 + 2 + 4 + 4 = 16.
    O.C(1).W(1234).W(0xFFFF).C(40).C(20);
    ASSERT_EQ(O.Octets().size(), 16u);
    LireSansErreur(Base, u"NOTEDELEVE", O.Octets());
    const TypeNoteDEleve N = LuParIdent<TXiNoteDEleve>(Base, 1);
    EXPECT_EQ(N.Note, 1234);
    EXPECT_EQ(N.NumeroDevoir, Devoir);
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {19, 5});
  ServiceEtEleve(Base);
  TOctetsBloc O;
  for (const Cardinal Ident : {1u, 2u})
    O.C(CanariArticle).C(Ident).C(5).Chaine(u"Compétence " + IntToStr(Ident)).Chaine(u"Décrite").D(45500).B(true);
  LireSansErreur(Base, u"EVALUATION", O.Octets(), 2);
  const TypeEvaluation E1 = LuParIdent<TXiEvaluation>(Base, 1), E2 = LuParIdent<TXiEvaluation>(Base, 2);
  EXPECT_EQ(E1.GenreIndividu, tGI_Professeur);
  // The record names only service 5; teacher 3 is reached through it.
  EXPECT_EQ(E1.NumeroIndividu, NumeroDeIdentEssai<TXiProfesseur>(Base, 3));
  EXPECT_EQ(E1.NumeroService, NumeroDeIdentEssai<TXiService>(Base, 5));
  EXPECT_EQ(E1.Libelle, u"Compétence 1");
  EXPECT_EQ(E1.DateValidation, 45500);
  EXPECT_TRUE(E1.AcquiseParDefaut && E1.EstExtrait && !E1.Prive);
  // The old record has no resource and no publication date, so both stay at 0.
  EXPECT_EQ(E1.NumeroRessource, 0u);
  EXPECT_EQ(E1.DatePublication, 0);
  EXPECT_NE(E1.IdentifiantGUID, E2.IdentifiantGUID);
}

// An author or a resource of a genre the evaluations do not take, or a genre beyond its type, is
// an error of the record, the number 0, the article kept.
TEST_F(DevoirsNotesEvaluationsStockes, LesGenresDUneEvaluationHorsDeSesTables) {
  struct TCas {
    const char* Nom;
    // Kept as raw bytes so that a case can store a value, such as 9, that the enumeration does not
    // have.
    Byte GenreIndividu, GenreRessource;
    Cardinal IdentRessource;
    const char16_t* Message;
  };
  // Each case isolates one fault. Teacher 3 exists, so refusing it as a resource is due to its
  // genre and not to an unknown ident. The other two cases store the resource ident 0, so only
  // their author raises an error.
  const TCas Cas[] = {
      {"administrative author", tGI_Administratif, Classe, 0, u"Individu inexistant"},
      {"teacher as resource", tGI_Personnel, Professeur, 3, u"Ressource inexistante"},
      {"author beyond the type", 9, Groupe, 0, u"hors de l'énumération"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
    ServiceEtEleve(Base);
    PersonnelAvecLogins(Base.Xi(), 10);
    TRef<IErreur> Erreur;
    Lire(Base, u"EVALUATION",
         TOctetsBloc()
             .C(CanariArticle).C(1).Valeur(Guid(1)).Octet(C.GenreIndividu).C(10).C(5).Chaine(u"E")
             .Octet(C.GenreRessource).C(C.IdentRessource).C(0).Chaine(u"").D(0).B(false).D(0).B(false),
         Erreur);
    EXPECT_NE(MessagesDe(Erreur).find(C.Message), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    const Cardinal N = NumeroDeIdentEssai<TXiEvaluation>(Base, 1);
    ASSERT_NE(N, 0u) << "the evaluation is kept";
    const TypeEvaluation E = Base.Xi().Table<TXiEvaluation>()->Lire(N);
    // The author ident is 10 in every case and that person exists, so the number is 0 exactly when
    // the genre is not tGI_Personnel. Only the teacher-as-resource case keeps its author.
    EXPECT_EQ(E.NumeroIndividu == 0, C.GenreIndividu != tGI_Personnel);
    EXPECT_EQ(E.NumeroRessource, 0u);
    // The byte 9 is read back as tGI_Administratif, so afterwards the genre alone does not tell
    // this case from the first one; the error message does.
    if (C.GenreIndividu > tGI_ProfesseurHistorique) {
      EXPECT_EQ(E.GenreIndividu, tGI_Administratif);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
