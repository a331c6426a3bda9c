// The students' competence results and the evaluations: the head teacher's opinions kept from
// change while marked, the exam information, the pillar, element, competence and sub-item
// results, the evaluations with their links and results; the refusals of their keys and
// references; the class's links on a pillar, the code of a new sub-item, a student's last
// competence date and his first modern language's "LVE-A2" result.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/assessment/Requetes_Competence.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/Requetes_SousItem.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

// Seeds one small chain that the tests build on: two students, a service of 6A, and the pillar
// FMath at stage FP3, which holds FElement, its two competences and one sub-item under each
// competence. The helpers below add one row and return its number, so a test can nest them: a
// result needs a link, a link needs an evaluation, an evaluation needs a service. FLVE has no
// element, so nothing assessed through a sub-item or competence leads to it.
class CompetencesEleves : public TAideRelationsCours {
 protected:
  CompetencesEleves() {
    FEleve = Article(FEleves, 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    FAutreEleve = Article(FEleves, 42, [](TypeEleve& E) { E.Nom = u"BOB"; });
    FProf = UnProfesseur(11, u"DUPONT");
    FCoProf = UnProfesseur(12, u"MARTIN");
    F6A = UneClasse(21, u"6A");
    FPersonnel = Article(*FBase->Table<TXiPersonnel>(), 61, [](TypePersonnel& P) { P.Nom = u"CPE"; });
    FP3 = Article(FPaliers, 71, [](TypePalier& P) { P.Code = u"P3"; P.Libelle = u"Palier 3"; P.Ordre = 3; });
    FLVE = Article(FPiliers, 81, [](TypePilierDeCompetence& P) { P.Code = u"LVE-A2"; P.Libelle = u"Langue"; P.Ordre = 1; });
    FMath = Article(FPiliers, 82, [](TypePilierDeCompetence& P) { P.Code = u"MATH"; P.Libelle = u"Maths"; P.Ordre = 2; });
    FNiveau = Article(FNiveaux, 91, [](TypeNiveauDAcquisition& N) { N.Libelle = u"Acquis"; N.Ordre = 1; });
    // The lambda reads FMath and FP3 from the fixture when the row is made, so both must already
    // be filled in; any earlier they would still be 0. This row is what places both competences,
    // and their sub-items, on FMath at FP3.
    FElement = Article(FElements, 101, [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = FMath;
      E.NumeroPalier = FP3;
      E.Ordre = 1;
    });
    // Order matters from here on: Competence reads FElement, SousItem needs the competence's
    // number, and Service falls back on F6A.
    FCompetence1 = Competence(1);
    FCompetence2 = Competence(2);
    FSousItem1 = SousItem(FCompetence1, 1);
    FSousItem2 = SousItem(FCompetence2, 1);
    FMaths6A = Service(FMaths, FProf);
  }

  Cardinal Competence(Integer AOrdre) {
    return Nouveau(FCompetences, [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = FElement;
      C.Ordre = AOrdre;
      C.IdCompetence = u"C" + IntToStr(AOrdre);
    });
  }
  // The texts come from the competence's number, not from the place: on competence 2 the row reads
  // "Item 2" and "SI2". The fixture's two sub-items both have place 1 yet differ in text, while
  // two sub-items of one competence would share both texts.
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre) {
    return Nouveau(FSousItems, [&](TypeSousItem& S) {
      S.NumeroCompetence = ACompetence;
      S.Ordre = AOrdre;
      S.Libelle = u"Item " + IntToStr(ACompetence);
      S.IdSousItem = u"SI" + IntToStr(ACompetence);
    });
  }
  // A class of 0 stands for 6A, so this helper can't make a service without a class; tests that
  // need another shape of service call Nouveau themselves.
  Cardinal Service(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse = 0) {
    return Nouveau(FServices, [&](TypeService& S) {
      S.GenreService = GS_Matiere;
      S.NumeroMatiere = AMatiere;
      S.NumeroProfesseur = AProfesseur;
      S.NumeroClasse = AClasse ? AClasse : F6A;
    });
  }
  // Sets no place, so the opinions made here share the default one; only the label has to differ
  // from one call to the next.
  Cardinal Avis(const char16_t* ALibelle, TypeOrigineCreationAvisChefDEtablissement AOrigine = OCACDE_NonRempli) {
    return Nouveau(FAvis, [&](TypeAvisChefDEtablissement& A) {
      A.Libelle = ALibelle;
      A.OrigineCreation = AOrigine;
    });
  }
  // The stage is fixed to FP3. A service of 0 records a result given outside any service, and it
  // counts as a different key from the same student and pillar with a service.
  Cardinal RelationPilier(Cardinal AEleve, Cardinal APilier, Cardinal AService, TDateTime ADate = 0) {
    return Nouveau(FRelationsPilier, [&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroEleve = AEleve;
      R.NumeroPilierDeCompetence = APilier;
      R.NumeroPalier = FP3;
      R.NumeroService = AService;
      R.Date = ADate;
    });
  }
  // The kind of author is left to the table's default, the teacher, which is why FProf is a valid
  // number here. No class or group is set either: the evaluation is tied to a class through its
  // service alone.
  Cardinal Evaluation(Cardinal AService, const char16_t* ALibelle, TDateTime AValidation = 0) {
    return Nouveau(FEvaluations, [&](TypeEvaluation& E) {
      E.NumeroIndividu = FProf;
      E.NumeroService = AService;
      E.Libelle = ALibelle;
      E.DateValidation = AValidation;
    });
  }
  // Callers give either a sub-item or a competence and pass 0 for the other. AGenre tells which
  // table AEvaluation belongs to: the year's evaluations by default, the past years' with
  // tGE_EvaluationHistorique.
  Cardinal Lien(Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence,
                TypeGenreEvaluation AGenre = tGE_Evaluation) {
    return Nouveau(FLiens, [&](TypeRelationEvaluationSousItem& R) {
      R.GenreEvaluation = AGenre;
      R.NumeroEvaluation = AEvaluation;
      R.NumeroSousItem = ASousItem;
      R.NumeroCompetence = ACompetence;
    });
  }
  // A result names the link, not the evaluation: the evaluation, and the sub-item or competence
  // assessed, are reached through ALien.
  Cardinal Resultat(Cardinal ALien, Cardinal AEleve) {
    return Nouveau(FResultats, [&](TypeRelationEvaluationEleve& R) {
      R.NumeroRelationEvaluationSousItem = ALien;
      R.NumeroEleve = AEleve;
    });
  }

  // These references are bound by their initialisers before the constructor's body runs, and after
  // the base class has been built, so the body can already write to the tables.
  TXiEleve_Base& FEleves = *test::TableEleves(*FBase);
  TXiPalier& FPaliers = *FBase->Table<TXiPalier>();
  TXiPilierDeCompetence& FPiliers = *FBase->Table<TXiPilierDeCompetence>();
  TXiNiveauDAcquisition& FNiveaux = *FBase->Table<TXiNiveauDAcquisition>();
  TXiElementPilierDeCompetence& FElements = *FBase->Table<TXiElementPilierDeCompetence>();
  TXiCompetence& FCompetences = *FBase->Table<TXiCompetence>();
  TXiSousItem& FSousItems = *FBase->Table<TXiSousItem>();
  TXiService& FServices = *FBase->Table<TXiService>();
  TXiAvisChefDEtablissement& FAvis = *FBase->Table<TXiAvisChefDEtablissement>();
  TXiInfosBrevetEleve& FInfos = *FBase->Table<TXiInfosBrevetEleve>();
  TXiRelationClassePilierDeCompetence& FRelationsClasse = *FBase->Table<TXiRelationClassePilierDeCompetence>();
  TXiRelationElevePilierDeCompetence& FRelationsPilier = *FBase->Table<TXiRelationElevePilierDeCompetence>();
  TXiRelationEleveElementPilier& FRelationsElement = *FBase->Table<TXiRelationEleveElementPilier>();
  TXiRelationEleveCompetence& FRelationsCompetence = *FBase->Table<TXiRelationEleveCompetence>();
  TXiRelationEleveSousItem& FRelationsSousItem = *FBase->Table<TXiRelationEleveSousItem>();
  TXiEvaluation& FEvaluations = *FBase->Table<TXiEvaluation>();
  TXiRelationEvaluationSousItem& FLiens = *FBase->Table<TXiRelationEvaluationSousItem>();
  TXiRelationEvaluationEleve& FResultats = *FBase->Table<TXiRelationEvaluationEleve>();
  // Zeroed first and then filled by the constructor's body; a number read before its turn there is
  // 0, which means no row.
  Cardinal FEleve = 0, FAutreEleve = 0, FProf = 0, FCoProf = 0, F6A = 0, FPersonnel = 0, FP3 = 0, FLVE = 0, FMath = 0;
  Cardinal FNiveau = 0, FElement = 0, FCompetence1 = 0, FCompetence2 = 0, FSousItem1 = 0, FSousItem2 = 0, FMaths6A = 0;
};

// The built-in opinions are refused change and deletion while marked, a school's accepted, every
// one accepted once the table is emptied; two opinions of one label are refused, of one place not.
TEST_F(CompetencesEleves, LesAvisMarquesSontProteges) {
  const Cardinal Favorable = Avis(u"Favorable", OCACDE_Favorable);
  const Cardinal Ecole = Avis(u"À revoir");
  // The mark is put on a row number, separately from the row's origin: creating the opinion with
  // OCACDE_Favorable doesn't by itself call for protection here, the explicit call does.
  FAvis.MarquerArticleInitial(Favorable);
  FAvis.MarquerArticleInitial(999);  // missing: not marked
  EXPECT_FALSE(FAvis.EstModifiable(Favorable));
  EXPECT_FALSE(FAvis.EstSupprimable(Favorable));
  EXPECT_TRUE(FAvis.EstModifiable(Ecole));
  // No row 999 exists, and the attempt to mark it left no mark, so the answer is that nothing
  // forbids the deletion. A true result therefore doesn't prove that the row exists.
  EXPECT_TRUE(FAvis.EstSupprimable(999));
  EXPECT_EQ(FAvis.ChercherParOrigine(OCACDE_Favorable), Favorable);
  // Ecole was created with this very origin, the helper's default, yet the search gives 0:
  // OCACDE_NonRempli means no built-in origin and can't be used to find a school's opinion.
  EXPECT_EQ(FAvis.ChercherParOrigine(OCACDE_NonRempli), 0u);
  EXPECT_EQ(FAvis.GetNumeroAvisDeLibelle(u"À revoir"), Ecole);
  EXPECT_NE(Avis(u"Autre"), 0u);  // a second school opinion, at the same place
  // Emptying the table drops the marks along with the rows; otherwise the old number would still
  // be refused below.
  FAvis.Vider();
  EXPECT_TRUE(FAvis.EstModifiable(Favorable));
  EXPECT_EQ(LibelleOrigineCreationAvisChefDEtablissement(OCACDE_DoitFaireSesPreuves),
            u"Doit faire ses preuves à l'examen");
}

// Each bad row is refused by its table, which keeps what it held.
TEST_F(CompetencesEleves, LesLignesFautivesSontRefusees) {
  // The rows made before the table of cases are the ones its duplicates collide with. They must be
  // created first, or the "deux fois" cases would simply succeed.
  const Cardinal Relation = RelationPilier(FEleve, FLVE, FMaths6A);
  EXPECT_NE(RelationPilier(FEleve, FLVE, 0), 0u);  // another service, none
  Nouveau(FInfos, [&](TypeInfosBrevetEleve& I) { I.NumeroEleve = FEleve; I.NumeroPalier = FP3; });
  Avis(u"Favorable");
  const Cardinal Eval = Evaluation(FMaths6A, u"Oral");
  const Cardinal Lien1 = Lien(Eval, FSousItem1, 0);
  Resultat(Lien1, FEleve);
  // Creer is run later, in the loop, so that the row count can be taken just before it. The
  // lambdas capture locals by reference, which holds because the loop is in the same scope.
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    std::function<void()> Creer;
  };
  const TCas Cas[] = {
      {"un résultat de pilier deux fois", &FRelationsPilier, [&] { RelationPilier(FEleve, FLVE, FMaths6A); }},
      {"deux fiches de brevet d'un palier", &FInfos,
       [&] { Nouveau(FInfos, [&](TypeInfosBrevetEleve& I) { I.NumeroEleve = FEleve; I.NumeroPalier = FP3; }); }},
      {"un avis manquant", &FInfos,
       [&] {
         Nouveau(FInfos, [&](TypeInfosBrevetEleve& I) {
           // The other student is used on purpose: FEleve already has a sheet at FP3, so with him
           // the row would be refused as a duplicate and the missing opinion would go untested.
           // The missing level below follows the same rule.
           I.NumeroEleve = FAutreEleve;
           I.NumeroPalier = FP3;
           I.NumeroAvisChefDEtablissement = 999;
         });
       }},
      {"un niveau manquant", &FInfos,
       [&] {
         Nouveau(FInfos, [&](TypeInfosBrevetEleve& I) {
           I.NumeroEleve = FAutreEleve;
           I.NumeroPalier = FP3;
           I.NumeroNiveauDAcquisitionSocle = 999;
         });
       }},
      {"un libellé d'avis deux fois", &FAvis, [&] { Avis(u"Favorable"); }},
      {"une évaluation sans auteur", &FEvaluations,
       [&] { Nouveau(FEvaluations, [&](TypeEvaluation& E) { E.Libelle = u"Écrit"; }); }},
      {"un lien deux fois", &FLiens, [&] { Lien(Eval, FSousItem1, 0); }},
      {"un second résultat sur un lien", &FResultats, [&] { Resultat(Lien1, FEleve); }},
      {"une compétence évaluée par un professeur manquant", &FRelationsCompetence,
       [&] {
         Nouveau(FRelationsCompetence, [&](TypeRelationEleveCompetence& R) {
           R.NumeroEleve = FEleve;
           R.NumeroCompetence = FCompetence1;
           R.NumeroRelationElevePilier = Relation;
           // The kind decides whether the author is looked up: with the teacher's kind, 999 is
           // searched for and the row refused. The row created after the loop has the same
           // student, competence and relation but leaves the kind at its default, and is accepted.
           R.GenreIndividu = tGI_Professeur;
           R.NumeroIndividu = 999;
         });
       }},
  };
  for (const TCas& C : Cas) {
    // Counted afresh for each case, since several cases share a table.
    const Cardinal Avant = C.Table->NombreArticles();
    // Any type of exception passes; the count that follows checks the other half, that the refused
    // row wasn't left in the table.
    EXPECT_ANY_THROW(C.Creer()) << C.Nom;
    EXPECT_EQ(C.Table->NombreArticles(), Avant) << C.Nom;
  }
  // Who gave an evaluation is not checked for the administration.
  EXPECT_NE(Nouveau(FRelationsCompetence,
                    [&](TypeRelationEleveCompetence& R) {
                      // The same keys as in the refused case: their acceptance shows that the
                      // missing teacher was the only reason for that refusal, and that nothing of
                      // the refused row stayed behind to collide with.
                      R.NumeroEleve = FEleve;
                      R.NumeroCompetence = FCompetence1;
                      R.NumeroRelationElevePilier = Relation;
                      R.NumeroIndividu = 999;
                    }),
            0u);
}

// A student's pillar results by level, the pillars he has, whether a result is given.
TEST_F(CompetencesEleves, LesResultatsDePilier) {
  // Maths is created first and expected last: the lists follow the pillars, FLVE before FMath, not
  // the order of creation.
  const Cardinal Maths = RelationPilier(FEleve, FMath, 0);
  const Cardinal LVE0 = RelationPilier(FEleve, FLVE, 0);
  const Cardinal LVE1 = RelationPilier(FEleve, FLVE, FMaths6A);
  RelationPilier(FAutreEleve, FLVE, 0);
  // FLVE appears once although the student has two results on it, one without service and one for
  // FMaths6A.
  EXPECT_EQ(FRelationsPilier.GetListePiliersDEleve(FEleve), (L{FLVE, FMath}));
  EXPECT_EQ(FRelationsPilier.GetListeRelationsDElevePalier(FEleve, FP3), (L{LVE0, LVE1, Maths}));
  // A stage or a student of 0 gives an empty list; it isn't a wildcard for all stages or all
  // students.
  EXPECT_TRUE(FRelationsPilier.GetListeRelationsDElevePalier(FEleve, 0).empty());
  EXPECT_TRUE(FRelationsPilier.GetListeRelationsDElevePalier(0, FP3).empty());
  EXPECT_EQ(FRelationsPilier.GetListeRelationsLVEA2DElevePalier(FEleve, FP3), (L{LVE0, LVE1}));
  // The other student's row, absent from the lists above, is counted here, and FEleve comes once
  // for his two rows.
  EXPECT_EQ(FRelationsPilier.GetEnsembleElevesDePilier(FLVE), (L{FEleve, FAutreEleve}));
  // The row exists but holds no result yet. Existence and being filled in are separate questions,
  // and an observation alone is enough to turn the answer to true.
  EXPECT_FALSE(FRelationsPilier.EstRenseignee(Maths));
  // R is a local record: the observation reaches the table only through Modifier.
  TypeRelationElevePilierDeCompetence R = FRelationsPilier.Lire(Maths);
  R.Observation = u"En progrès";
  FRelationsPilier.Modifier(Maths, R);
  EXPECT_TRUE(FRelationsPilier.EstRenseignee(Maths));
  EXPECT_FALSE(FRelationsPilier.EstRenseignee(0));
  EXPECT_EQ(FRelationsPilier.GetNumeroPalierDeRelation(Maths), FP3);
  EXPECT_EQ(FRelationsPilier.GetNumeroPalierDeRelation(999), 0u);
}

// A new evaluation's defaults; its GUID made unique, the creation refused when the source keeps
// giving a GUID another holds; its authors, class and group.
TEST_F(CompetencesEleves, LesEvaluations) {
  // Fills a record that is in no table, so the defaults can be read without creating a row.
  TypeEvaluation E;
  FEvaluations.InitialiserContenu(E);
  EXPECT_EQ(E.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(E.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_TRUE(E.EstExtrait);
  EXPECT_FALSE(E.IdentifiantGUID == TGUID{});
  const Cardinal Eval = Evaluation(FMaths6A, u"Oral");
  TypeEvaluation Copie = FEvaluations.Lire(Eval);
  // Static storage lets the lambdas below use it without a capture. The value is assigned on its
  // own line because a static's initialiser runs only once, whereas each run of the test has a new
  // GUID.
  static TGUID Fixe;
  Fixe = Copie.IdentifiantGUID;
  // Number 0 stands for an evaluation not yet created, so Eval counts as another holder of the
  // GUID. The source answers with that same GUID each time, no free one can be found, and the call
  // has to give up by raising.
  EXPECT_THROW(FEvaluations.RendreGUIDUnique(0, Copie, [] { return Fixe; }), EExceptionCreationImpossible);
  // With Eval's own number the row found under the GUID is the one being checked, which is no
  // conflict.
  EXPECT_NO_THROW(FEvaluations.RendreGUIDUnique(Eval, Copie, [] { return Fixe; }));  // its own
  // Without a source argument the default one is used. Copie still carries Eval's GUID on entry
  // and is changed in place; the search that follows finds no row holding the new value.
  FEvaluations.RendreGUIDUnique(0, Copie);
  EXPECT_EQ(FEvaluations.GetNumeroDeGUID(Copie.IdentifiantGUID), 0u);

  // The service's teacher's; a staff member's evaluation on a group.
  const Cardinal Latin = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = u"LATIN"; });
  // Has no service: its author and its group are given directly, unlike the rows made by the
  // Evaluation helper.
  const Cardinal DuPersonnel = Nouveau(FEvaluations, [&](TypeEvaluation& V) {
    V.GenreIndividu = tGI_Personnel;
    V.NumeroIndividu = FPersonnel;
    V.GenreRessource = TypeGenreRessource::Groupe;
    V.NumeroRessource = Latin;
  });
  EXPECT_TRUE(FEvaluations.EstEvaluationDeLIndividu(Eval, tGI_Professeur, FProf));
  // A person is identified by kind and number together: the same number under the staff kind is
  // somebody else.
  EXPECT_FALSE(FEvaluations.EstEvaluationDeLIndividu(Eval, tGI_Personnel, FProf));
  EXPECT_FALSE(FEvaluations.EstEvaluationDeLIndividu(999, tGI_Professeur, FProf));
  // Eval was given no class, so 6A can only have come from FMaths6A. DuPersonnel is set on a
  // group, and its class is 0, not a class guessed from the group.
  EXPECT_EQ(FEvaluations.GetClasseDeLEvaluation(Eval), F6A);
  EXPECT_EQ(FEvaluations.GetClasseDeLEvaluation(DuPersonnel), 0u);
  EXPECT_EQ(FEvaluations.GetGroupeDeLEvaluation(DuPersonnel), Latin);
  EXPECT_EQ(FEvaluations.GetListeEvaluationsDIndividu(FPersonnel, tGI_Personnel), (L{DuPersonnel}));
  // A staff evaluation set on the class itself is not one of the class's services'.
  const Cardinal SurLaClasse = Nouveau(FEvaluations, [&](TypeEvaluation& V) {
    // GenreRessource is left at its default, the class, so F6A in NumeroRessource is read as a
    // class number.
    V.GenreIndividu = tGI_Personnel;
    V.NumeroIndividu = FPersonnel;
    V.NumeroRessource = F6A;
  });
  EXPECT_EQ(FEvaluations.GetClasseDeLEvaluation(SurLaClasse), F6A);
  EXPECT_EQ(FEvaluations.GetListeEvaluationsDeClasse(F6A), (L{Eval}));
  // The administration's author is not looked for.
  EXPECT_NE(Nouveau(FEvaluations, [](TypeEvaluation& V) { V.GenreIndividu = tGI_Administratif; V.NumeroIndividu = 999; }), 0u);

  // A co-teacher of the service (the teacher of one of its sub-subject services) is one of its
  // authors; the staff member never is, but for his own evaluation.
  TypeService Maths = FServices.Lire(FMaths6A);
  Maths.EstEnCoEnseignement = true;
  // The parent service carries its own Ident as parent. The sub-subject service created below is
  // given the same value, and that shared Ident is what ties the two together.
  Maths.IdentServicePere = Maths.Ident;
  FServices.Modifier(FMaths6A, Maths);
  TypeSousMatiere Algebre{};
  Algebre.NumeroMatiereMere = FMaths;
  Algebre.Libelle = u"Algèbre";
  const Cardinal SousMatiere = FBase->Table<TXiSousMatiere>()->Creer(Algebre);
  // Flagging the service as co-taught isn't enough: until a sub-subject service names FCoProf, he
  // is not an author.
  EXPECT_FALSE(FEvaluations.EstEvaluationDeLIndividu(Eval, tGI_Professeur, FCoProf));
  Nouveau(FServices, [&](TypeService& S) {
    // With this kind, NumeroMatiere holds a number from the sub-subject table, not from the
    // subject table.
    S.GenreService = GS_SousMatiere;
    S.NumeroMatiere = SousMatiere;
    S.NumeroProfesseur = FCoProf;
    S.NumeroClasse = F6A;
    S.IdentServicePere = Maths.Ident;
  });
  EXPECT_TRUE(FEvaluations.EstEvaluationDeLIndividu(Eval, tGI_Professeur, FCoProf));
  // The staff member is rejected for a service's evaluation even though he is an accepted author
  // of his own, checked just after.
  EXPECT_FALSE(FEvaluations.EstEvaluationDeLIndividu(Eval, tGI_Personnel, FPersonnel));
  EXPECT_TRUE(FEvaluations.EstEvaluationDeLIndividu(DuPersonnel, tGI_Personnel, FPersonnel));
}

// The class's links on a pillar: sub-item by sub-item then competence by competence, each over
// the class's evaluations in their order; none for a class without evaluation.
TEST_F(CompetencesEleves, LesLiensDeClasseEtPilier) {
  // The class has a service here but no evaluation yet, so there is nothing to walk through.
  EXPECT_TRUE(FLiens.GetListeRelationsDeClasseEtPilier(F6A, FMath, FP3).empty());
  // Oral is created first and so comes first wherever creation order counts, but second where the
  // service's list, sorted by label, decides.
  const Cardinal Oral = Evaluation(FMaths6A, u"Oral"), Ecrit = Evaluation(FMaths6A, u"Devoir");
  // The links are created out of order on purpose, so that the expected list can't come from
  // creation order.
  const Cardinal C2Oral = Lien(Oral, 0, FCompetence2);
  const Cardinal S2Ecrit = Lien(Ecrit, FSousItem2, 0);
  const Cardinal S1Oral = Lien(Oral, FSousItem1, 0);
  const Cardinal S1Ecrit = Lien(Ecrit, FSousItem1, 0);
  // Expected walk: sub-item 1 over Devoir then Oral gives S1Ecrit, S1Oral; sub-item 2 gives
  // S2Ecrit; competence 1 gives C1Ecrit; competence 2 gives C2Oral.
  const Cardinal C1Ecrit = Lien(Ecrit, 0, FCompetence1);
  // "Devoir" comes before "Oral" in the service's list.
  EXPECT_EQ(FLiens.GetListeRelationsDeClasseEtPilier(F6A, FMath, FP3), (L{S1Ecrit, S1Oral, S2Ecrit, C1Ecrit, C2Oral}));
  // Two of the three links belong to Oral, which is returned once.
  EXPECT_EQ(FLiens.GetListeEvaluationsDeRelations(tGE_Evaluation, {S1Oral, C2Oral, S1Ecrit}), (L{Oral, Ecrit}));
  // For a single evaluation the competence's link comes first, as it was created first; the order
  // by sub-item then competence belongs to the class query only.
  EXPECT_EQ(FLiens.GetListeRelationsDEvaluation(Oral, tGE_Evaluation), (L{C2Oral, S1Oral}));
  EXPECT_EQ(FLiens.GetEnsembleRelationsDeSousItems(tGE_Evaluation, {FSousItem2, FSousItem1}), (L{S2Ecrit, S1Oral, S1Ecrit}));
  // The kind is part of the search: sub-item 1 has two links, but both belong to the year's
  // evaluations.
  EXPECT_TRUE(FLiens.GetEnsembleRelationsDeSousItem(tGE_EvaluationHistorique, FSousItem1).empty());
  // A missing link gives the ordinary kind, so this answer can't be used to tell whether the link
  // exists.
  EXPECT_EQ(FLiens.GetGenreEvaluationDeRelation(999), tGE_Evaluation);
  EXPECT_EQ(FLiens.GetNumeroEvaluationDeRelation(S2Ecrit), Ecrit);
  // BOB's result is created before ALICE's, yet she is listed first: the students don't come in
  // the order of their results.
  Resultat(S1Oral, FAutreEleve);
  Resultat(S1Oral, FEleve);
  EXPECT_EQ(FResultats.GetListeElevesDeRelation(S1Oral), (L{FEleve, FAutreEleve}));
}

// The code of a new sub-item: the pillar's code and the next ident; a missing pillar raises.
TEST_F(CompetencesEleves, LeCodeDUnNouveauSousItem) {
  // The pointer is checked with ASSERT, which ends the test at once, because the next lines
  // dereference it.
  auto* R = FBase->Requetes<TRequetesSousItem>();
  ASSERT_NE(R, nullptr);
  // The number comes from the table's counter, not from a count of the pillar's sub-items: with
  // the counter at 2 the code is "MATH.3".
  EXPECT_EQ(R->GetCodeNouveauSousItem(FMath), u"MATH." + IntToStr(FSousItems.CompteurIdent() + 1));
  EXPECT_THROW(R->GetCodeNouveauSousItem(999), EExceptionArticleInexistant);
}

// A student's last competence date over the six kinds of record, each one raising it in turn.
TEST_F(CompetencesEleves, LaDateDeLaDerniereEvaluation) {
  auto* R = FBase->Requetes<TRequetesCompetenceEleve>();
  ASSERT_NE(R, nullptr);
  // Without any record the date is 0, not an error; 0 is also the floor that a negative date can't
  // lower.
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 0.0);
  // The sub-item, competence and element rows below must name a pillar relation, so this one has
  // to exist early. Its negative date keeps it from affecting the result until the pillar kind is
  // tested with a row of its own.
  const Cardinal Relation = RelationPilier(FEleve, FMath, 0, -5);  // before 0: never above it
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 0.0);
  // The date is that of the evaluation's validation, 100, reached from the student's result
  // through the link. From here each step uses a higher date than the last, since the query keeps
  // the greatest: a lower one would leave the answer unchanged and prove nothing.
  Resultat(Lien(Evaluation(FMaths6A, u"Oral", 100), FSousItem1, 0), FEleve);
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 100.0);
  Nouveau(FInfos, [&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = FEleve;
    I.NumeroPalier = FP3;
    // For the exam information the date that counts is the attestation's.
    I.DateAttestationSocle = 200;
  });
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 200.0);
  Nouveau(FRelationsSousItem, [&](TypeRelationEleveSousItem& S) {
    S.NumeroEleve = FEleve;
    S.NumeroSousItem = FSousItem1;
    S.NumeroRelationElevePilier = Relation;
    S.Date = 300;
  });
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 300.0);
  Nouveau(FRelationsCompetence, [&](TypeRelationEleveCompetence& C) {
    C.NumeroEleve = FEleve;
    C.NumeroCompetence = FCompetence1;
    C.NumeroRelationElevePilier = Relation;
    // This record's date field is DateEvaluation, where the sub-item, pillar and element rows use
    // Date.
    C.DateEvaluation = 400;
  });
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 400.0);
  // Placed on FLVE because the student already has a result without service on FMath, and the same
  // key twice would be refused.
  RelationPilier(FEleve, FLVE, 0, 500);
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 500.0);
  Nouveau(FRelationsElement, [&](TypeRelationEleveElementPilier& E) {
    E.NumeroEleve = FEleve;
    E.NumeroElementPilier = FElement;
    E.NumeroRelationElevePilier = Relation;
    E.Date = 600;
  });
  EXPECT_EQ(R->GetDateDerniereEvaluation(FEleve), 600.0);
  // The dates belong to one student: 600 for FEleve leaves the other at 0.
  EXPECT_EQ(R->GetDateDerniereEvaluation(FAutreEleve), 0.0);
}

// The "LVE-A2" result at "P3" of the first service whose subject is of the meta-subject "LV1":
// the result of no service and those of subjects of another meta-subject or of none passed over.
TEST_F(CompetencesEleves, LaRelationDeLV1) {
  auto* R = FBase->Requetes<TRequetesCompetenceEleve>();
  ASSERT_NE(R, nullptr);
  auto& Metas = *FBase->Table<TXiMetaMatiere>();
  const Cardinal LV1 = Article(Metas, 201, [](TypeMetaMatiere& M) { M.Libelle = u"LV1"; });
  const Cardinal LV2 = Article(Metas, 202, [](TypeMetaMatiere& M) { M.Libelle = u"LV2"; });
  const Cardinal Anglais = Article(FMatieres, 211, [&](TypeMatiere& M) { M.Code = u"ANG"; M.NumeroMetaMatiere = LV1; });
  const Cardinal Allemand = Article(FMatieres, 212, [&](TypeMatiere& M) { M.Code = u"ALL"; M.NumeroMetaMatiere = LV2; });
  // No meta-subject is set, which must be passed over just like a wrong one.
  const Cardinal SansFamille = Article(FMatieres, 213, [&](TypeMatiere& M) { M.Code = u"ESP"; });
  const Cardinal SAllemand = Service(Allemand, FProf);
  // Three results that must not be chosen: one without service, one whose subject belongs to
  // "LV2", one whose subject has no meta-subject. The query gives 0 while only these exist.
  RelationPilier(FEleve, FLVE, 0);
  RelationPilier(FEleve, FLVE, SAllemand);
  RelationPilier(FEleve, FLVE, Service(SansFamille, FProf));
  EXPECT_EQ(R->GetRelationElevePilierLV1(FEleve), 0u);
  const Cardinal SAnglais = Service(Anglais, FCoProf);
  // Created last, after the three decoys, so a query that took simply the student's first "LVE-A2"
  // result would fail here.
  const Cardinal Attendue = RelationPilier(FEleve, FLVE, SAnglais);
  EXPECT_EQ(R->GetRelationElevePilierLV1(FEleve), Attendue);
  EXPECT_EQ(R->GetRelationElevePilierLV1(FAutreEleve), 0u);
}

// The LVE-A2 pillar is assessed through the student's language services, any other through the
// one service 0.
TEST_F(CompetencesEleves, LesServicesDUnPilier) {
  auto* R = FBase->Requetes<TRequetesCompetenceEleve>();
  ASSERT_NE(R, nullptr);
  // The list holds one entry, 0, and isn't empty, so code looping over the services still makes
  // one pass for the pillar.
  EXPECT_EQ(R->GetListeServicesPourPilier(FMath, FEleve), (L{0}));
  // A pillar that doesn't exist is treated like an ordinary one, without raising.
  EXPECT_EQ(R->GetListeServicesPourPilier(999, FEleve), (L{0}));
  // Here the list is truly empty: the language pillar doesn't fall back on service 0 when the
  // student has no language service.
  EXPECT_EQ(R->GetListeServicesPourPilier(FLVE, FEleve), L{});  // no language service
}

// The competence queries over levels, classes, groups and past-year evaluations.
class RequetesCompetence : public CompetencesEleves {
 protected:
  RequetesCompetence() {
    // These are the two dates Membre writes on its memberships, given here with the later one
    // first. Change them together, or the memberships will no longer span the year that the
    // queries look at.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 46568, 46266);
    for (Cardinal E : {FEleve, FAutreEleve}) Membre(E, TypeGenreRessource::Classe, F6A);
  }
  // The student in the resource over the whole year.
  void Membre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource) {
    auto& T = *FBase->Table<TXiRelationRessourceEleve>();
    // The number is derived from the row count, so it stays unique only as long as rows are added
    // and none deleted.
    Article(T, 500 + Cardinal(T.NombreArticles()), [&](TypeRelationRessourceEleve& L) {
      L.GenreRessource = AGenre;
      L.NumeroRessource = ARessource;
      L.NumeroEleve = AEleve;
      L.DateDebut = 46266;
      L.DateFin = 46568;
    });
  }
  Cardinal PalierPilier(Cardinal APalier, Cardinal APilier) {
    auto& T = *FBase->Table<TXiRelationPalierPilierDeCompetence>();
    // The count covers all stages together, so the place keeps rising from one stage to the next,
    // and the relations' numbers ascend in the order the test creates them.
    const Cardinal Ordre = Cardinal(T.NombreArticles()) + 1;
    return Article(T, 600 + Ordre, [&](TypeRelationPalierPilierDeCompetence& R) {
      R.NumeroPalier = APalier;
      R.NumeroPilierDeCompetence = APilier;
      R.OrdreDansPalier = Integer(Ordre);
    });
  }
  Cardinal RelationClasse(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    return Nouveau(FRelationsClasse, [&](TypeRelationClassePilierDeCompetence& R) {
      R.NumeroClasse = AClasse;
      R.NumeroPilierDeCompetence = APilier;
      R.NumeroPalier = APalier;
    });
  }
  Cardinal Pilier(Cardinal AIdent, const char16_t* ACode) {
    // The place is the pillar's own number, so the pillars added here come after the fixture's
    // two, whose places are 1 and 2.
    return Article(FPiliers, AIdent, [&](TypePilierDeCompetence& P) { P.Code = ACode; P.Ordre = Integer(AIdent); });
  }
  Cardinal Niveau(Cardinal AIdent, TypeOrigineCreationNiveau AOrigine) {
    auto& Niveaux = *FBase->Table<TXiNiveau>();
    const Cardinal N = Article(Niveaux, AIdent, [&](TypeNiveau& L) {
      L.OrigineCreation = AOrigine;
      L.Libelle = u"N" + IntToStr(Integer(AIdent));
    });
    // A built-in level is also registered with the table under its origin; a level of the user's
    // has no such entry.
    if (AOrigine != OCN_Utilisateur) Niveaux.SetNiveauPredefini(AOrigine, N);
    return N;
  }
  // Returned as const, so the tests can only call the queries that leave the object unchanged.
  const TRequetesCompetence& Requetes() { return *FBase->Requetes<TRequetesCompetence>(); }
};

// A built-in college level takes "P3" with the seven pillars of the common base, in record
// order, a built-in high-school level the P4 and P5 pairs; a level of the user's, level 0 or a
// built-in level without relations none.
TEST_F(RequetesCompetence, LesRelationsPalierPilierDUnNiveau) {
  const Cardinal Troisieme = Niveau(301, OCN_Pre_3EME), Seconde = Niveau(302, OCN_Pre_2ND);
  const Cardinal DeLUtilisateur = Niveau(303, OCN_Utilisateur);
  EXPECT_EQ(Requetes().GetListeRelationsPalierPilierDeNiveau(Troisieme), L{});
  L Attendues;
  // Kept in variables because both are used again: Info at P4, Autre as a pillar outside the
  // expected set.
  const Cardinal Info = Pilier(84, u"infcom"), Autre = Pilier(88, u"AUTRE");
  // FMath stands first so that its relation gets the lowest number and remains Attendues[0] after
  // the sort, which the class check at the end of the test relies on.
  for (const Cardinal P : {FMath, FLVE, Pilier(83, u"LANGFRANC"), Info, Pilier(85, u"HUMAN"), Pilier(86, u"CIVIQ"),
                           Pilier(87, u"AUTOINI")})
    Attendues.push_back(PalierPilier(FP3, P));
  // At P3 as well but not one of the seven codes: it must be missing from the college level's
  // list.
  PalierPilier(FP3, Autre);
  const Cardinal P4 = Article(FPaliers, 72, [](TypePalier& P) { P.Code = u"P4"; P.Ordre = 4; });
  const Cardinal P4Info = PalierPilier(P4, Info);
  // A second pillar at P4 that the high-school level must not return: the stage alone doesn't
  // qualify a relation, the pillar has to match too.
  PalierPilier(P4, FMath);
  std::sort(Attendues.begin(), Attendues.end());
  EXPECT_EQ(Requetes().GetListeRelationsPalierPilierDeNiveau(Troisieme), Attendues);
  EXPECT_EQ(Requetes().GetListeRelationsPalierPilierDeNiveau(Seconde), (L{P4Info}));
  // Number 999 has no level at all and gives the same empty list as a level of the user's.
  for (const Cardinal N : {DeLUtilisateur, 0u, 999u}) EXPECT_EQ(Requetes().GetListeRelationsPalierPilierDeNiveau(N), L{}) << N;
  // A class's relations give their stage-pillar relations, once each, ascending.
  RelationClasse(F6A, Info, P4);
  RelationClasse(F6A, FMath, FP3);
  RelationClasse(F6A, Autre, P4);  // no such stage-pillar relation
  // The P4 relation was given to the class first but comes second, as the result ascends by
  // number. The class's third relation, AUTRE at P4, has no counterpart and is dropped without an
  // error.
  EXPECT_EQ(Requetes().GetEnsembleRelationsPalierPilierDeClasse(F6A), (L{Attendues[0], P4Info}));
  EXPECT_EQ(Requetes().GetEnsembleRelationsPalierPilierDeClasse(0), L{});
}

// A group's class-pillar relations are those of the classes of its students over the year, class
// by class; the evaluations without links keep their order and repeats; the students of a class
// for a pillar only when the class has it.
TEST_F(RequetesCompetence, LesGroupesLesEvaluationsEtLesEleves) {
  // Starts without students; they are added below through dated memberships, which is how the
  // query gets from the group to the classes.
  const Cardinal G = GroupeDe(31, {});
  const Cardinal K5 = UneClasse(22, u"5A");
  // Despite the variable's name this student is CLARA, in 5A; BOB is FAutreEleve, in 6A, and
  // doesn't join the group.
  const Cardinal Bob5 = Article(FEleves, 43, [](TypeEleve& E) { E.Nom = u"CLARA"; });
  Membre(Bob5, TypeGenreRessource::Classe, K5);
  // One student from each class, so the group spans both 6A and 5A.
  for (Cardinal E : {FEleve, Bob5}) Membre(E, TypeGenreRessource::Groupe, G);
  EXPECT_FALSE(Requetes().ExisteRelationClassePilierDeGroupe(G, FMath));
  const Cardinal P4 = Article(FPaliers, 72, [](TypePalier& P) { P.Code = u"P4"; P.Ordre = 4; });
  const Cardinal K5Math = RelationClasse(K5, FMath, FP3);
  // P4 is created before P3 so that the expected order, P3 first within 6A, can't come from
  // creation order.
  const Cardinal A6Math4 = RelationClasse(F6A, FMath, P4);
  const Cardinal A6Math3 = RelationClasse(F6A, FMath, FP3);
  RelationClasse(F6A, FLVE, FP3);
  // The classes are taken by ascending number, so the expected list is built from the numbers
  // actually returned. The FLVE relation of 6A is absent as the query is for FMath.
  const L Attendues = F6A < K5 ? L{A6Math3, A6Math4, K5Math} : L{K5Math, A6Math3, A6Math4};
  EXPECT_EQ(Requetes().GetListeRelationsClassePilierDeGroupe(G, FMath), Attendues);
  EXPECT_TRUE(Requetes().ExisteRelationClassePilierDeGroupe(G, FMath));
  EXPECT_FALSE(Requetes().ExisteRelationClassePilierDeGroupe(G, 999));

  const Cardinal Oral = Evaluation(FMaths6A, u"Oral"), Ecrit = Evaluation(FMaths6A, u"Écrit");
  Lien(Ecrit, FSousItem1, 0);
  // Only Ecrit has a link and is removed. Oral stays twice, in its places, and 999 stays too: the
  // query looks for links and doesn't check that the evaluation exists.
  EXPECT_EQ(Requetes().GetListeEvaluationsSansRelation(tGE_Evaluation, {Oral, Ecrit, Oral, 999}), (L{Oral, Oral, 999}));
  // Ecrit's link is of the ordinary kind, so under the past-year kind the same number counts as
  // having none.
  EXPECT_EQ(Requetes().GetListeEvaluationsSansRelation(tGE_EvaluationHistorique, {Ecrit}), (L{Ecrit}));

  EXPECT_EQ(Requetes().GetListeElevesDeClassePourPilier(F6A, FMath, FP3), (L{FEleve, FAutreEleve}));
  // CLARA is in 5A, but the class has no FLVE relation, so no student is returned.
  EXPECT_EQ(Requetes().GetListeElevesDeClassePourPilier(K5, FLVE, FP3), L{});
  EXPECT_EQ(Requetes().GetListeElevesDeClassePourPilier(K5, FMath, FP3), (L{Bob5}));
}

// The past-year results and links of a class's students on a pillar at a stage: none for a class
// without the pillar there, even with results; the classes of a past-year link's students; none
// for a link of the year's evaluation.
TEST_F(RequetesCompetence, LesResultatsDesAnneesPassees) {
  auto& Historiques = *FBase->Table<TXiEvaluationHistorique>();
  const Cardinal Ancienne = Article(Historiques, 701, [&](TypeEvaluationHistorique& E) {
    E.NumeroMatiere = FMaths;
    E.NumeroIndividu = FProf;
  });
  // One past evaluation is linked in both possible ways, to a sub-item and directly to a
  // competence. Both lead through FElement to FMath at FP3, so the queries have to follow both
  // paths.
  const Cardinal SurSousItem = Lien(Ancienne, FSousItem1, 0, tGE_EvaluationHistorique);
  const Cardinal SurCompetence = Lien(Ancienne, 0, FCompetence2, tGE_EvaluationHistorique);
  const Cardinal Autre = Article(FEleves, 44, [](TypeEleve& E) { E.Nom = u"DAN"; });  // in no class
  const Cardinal AliceSousItem = Resultat(SurSousItem, FEleve);
  // A result on the right link by a student outside the class: it must appear in none of the
  // class's results.
  Resultat(SurSousItem, Autre);
  const Cardinal BobCompetence = Resultat(SurCompetence, FAutreEleve);
  // The same sub-item and the same student as a past-year result, but through the year's
  // evaluation: only the link's kind sets them apart.
  const Cardinal DeLAnnee = Lien(Evaluation(FMaths6A, u"Oral"), FSousItem1, 0);
  Resultat(DeLAnnee, FEleve);
  // The results already exist at this point; what is missing is the class's relation to the
  // pillar. The same three queries are asked again once it has been created.
  EXPECT_EQ(Requetes().GetEnsembleResultatsHistoriquesDeClasse(F6A, FMath, FP3), L{});
  EXPECT_EQ(Requetes().GetEnsembleRelationsHistoriquesDeClasse(F6A, FMath, FP3), L{});
  EXPECT_EQ(Requetes().GetEnsembleClassesDeRelationHistorique(SurSousItem, FMath, FP3), L{});
  RelationClasse(F6A, FMath, FP3);
  EXPECT_EQ(Requetes().GetEnsembleResultatsHistoriquesDeClasse(F6A, FMath, FP3), (L{AliceSousItem, BobCompetence}));
  EXPECT_EQ(Requetes().GetEnsembleRelationsHistoriquesDeClasse(F6A, FMath, FP3), (L{SurSousItem, SurCompetence}));
  // Two students have results on this link, but DAN is in no class, so only ALICE's class comes
  // out.
  EXPECT_EQ(Requetes().GetEnsembleClassesDeRelationHistorique(SurSousItem, FMath, FP3), (L{F6A}));
  // 6A has no relation to FLVE, so the class is left out even though its student has a result on
  // the link.
  EXPECT_EQ(Requetes().GetEnsembleClassesDeRelationHistorique(SurSousItem, FLVE, FP3), L{});
  EXPECT_EQ(Requetes().GetEnsembleClassesDeRelationHistorique(DeLAnnee, FMath, FP3), L{});
  EXPECT_EQ(Requetes().GetEnsembleClassesDeRelationHistorique(0, FMath, FP3), L{});
}

}  // namespace
}  // namespace qv
