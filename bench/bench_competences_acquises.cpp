// Evaluations acquired by default, then a stage deleted with its tree and results, in one run.
// Four classes of 30 students over the year; a stage P3 whose pillar has two elements of five
// competences each, a stage P2 kept with one element and one competence; every student with his
// pillar relation at each stage, his result on each competence and on each element of P3, and his
// result on P2's competence. 40 teachers' evaluations (ten a class, each on a service of its
// class), each with the ten competences of P3 as items and the class's first student already
// "not acquired" on the first item. IServiceEvaluation.ModifierAcquiseParDefaut (E, true) for each
// gives every other (item, student) the acquired level: 12,000 results in all. Then
// IServicePalier.Supprimer (P3) deletes its link, elements, competences, the evaluations' items,
// the results on them, the evaluations left without item and the students' results and relations
// at the stage. SQLite (in memory) gets the same rows with the engine's indexes on the same fields,
// writes the same results (an INSERT ... SELECT an evaluation, one transaction each) and deletes
// the same rows in one transaction. Both sides' results after each step are compared. Times are
// the thread's processor time; prints both and the ratio (tables / SQLite).
#include <cinttypes>
#include <unordered_map>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/base/DateHeure.h"
#include "core/ordres/Initialisation.h"
#include "school/services/assessment/ServicesElementsCompetences.h"
#include "school/services/assessment/ServicesEvaluationsCompetences.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/assessment/ServicesPaliersPiliers.h"
#include "school/services/assessment/ServicesResultatsCompetences.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

// Three of the four fix the shape of one class's data; the class count alone varies between modes.
// KElements and KCompetencesParElement describe P3, and P2's single element and competence are
// added by hand on each side.
constexpr int KElevesParClasse = 30, KEvaluationsParClasse = 10, KElements = 2, KCompetencesParElement = 5;
// The small mode takes two classes.
int KClasses = 4;
// These initialisers run once, before main, with KClasses at 4: 120 students and 40 evaluations.
// Assigning KClasses later does not update them, so main recomputes each one for the small mode. A
// new size derived from KClasses has to be recomputed there too.
int KEleves = KClasses * KElevesParClasse, KEvaluations = KClasses * KEvaluationsParClasse;
constexpr int KItems = KElements * KCompetencesParElement;
// One result per (evaluation, item, student of its class): 40 * 10 * 30 = 12,000, or 20 * 10 * 30
// = 6,000 in the small mode. The total includes the result seeded as not acquired on each
// evaluation, so the acquired ones number KResultats - KEvaluations, 11,960 in the full run.
int KResultats = KEvaluations * KItems * KElevesParClasse;
// The year (1 September 2025 to 30 June 2026), the evaluations' day and today.
constexpr TDateTime KDebutAnnee = 45901, KFinAnnee = 46203, KValidation = 46000, KAujourdhui = 46010;
// On the tables side these are the levels' order, not their identifiers, which come from the
// database rows. The SQLite statements write the same values 1 and 2 as literals in the niveau
// column.
constexpr int KNiveauAcquis = 1, KNiveauNonAcquis = 2;

// What a side holds after a step: the results on the evaluations (count, count at the acquired
// level, a sum of (evaluation, item, student) indexes) and the rows left in the framework's tables.
struct TEtat {
  // Somme adds one Clef per result. An addition does not depend on order, so the two sides may
  // enumerate their results differently and still agree.
  int64_t Resultats = 0, Acquis = 0, Somme = 0;
  // Plain row counts of whole tables, P2's rows included. That is what shows whether the deletion
  // spared the other stage.
  int64_t Items = 0, Evaluations = 0, Competences = 0, Elements = 0, RelationsPilier = 0, ResultatsCompetence = 0,
          ResultatsElement = 0;
  // The text serves both as the failure message and as the basis of operator==. A field added to
  // the struct but not here would be neither printed nor compared.
  std::string Texte() const {
    return std::to_string(Resultats) + " résultats (" + std::to_string(Acquis) + " acquis, somme " + std::to_string(Somme) +
           "), " + std::to_string(Items) + " items, " + std::to_string(Evaluations) + " évaluations, " +
           std::to_string(Competences) + " compétences, " + std::to_string(Elements) + " éléments, " +
           std::to_string(RelationsPilier) + " relations au pilier, " + std::to_string(ResultatsCompetence) +
           " résultats de compétence, " + std::to_string(ResultatsElement) + " résultats d'élément";
  }
  bool operator==(const TEtat& A) const { return Texte() == A.Texte(); }
};
// Mixed-radix number with 0-based indexes, unique while AItem < KItems and AEleve < KEleves.
// Evaluation 1, item 2, student 5 of 120 gives (1 * 10 + 2) * 120 + 5 = 1445. EtatSQLite rebuilds
// the same number from its row identifiers, so the two formulas must change together.
int64_t Clef(int AEvaluation, int AItem, int AEleve) {
  return (static_cast<int64_t>(AEvaluation) * KItems + AItem) * KEleves + AEleve;
}

// One side's outcome: processor seconds for each of the two steps, and the state read after each.
// The states are read outside the timed spans.
struct TMesure {
  double TempsAcquis = 0, TempsSuppression = 0;
  TEtat ApresAcquis, ApresSuppression;
};

// Builds the year through the framework's tables and services, then times the two service
// operations. Rows are inserted in an order that gives the evaluations, items and students the
// same dense indexes as in MesurerSQLite, since the sums are compared.
TMesure MesurerTables() {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  // Env is built on Base and L points into Env, so this declaration order matters: locals are
  // destroyed in reverse, which ends Env before the database it uses.
  test::TEnvironnementServices Env(Base.get());
  TListeProxiesServicesInvocables* L = &Env.FListe;
  TBaseXiVlt& B = *Base;
  B.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, KFinAnnee, KDebutAnnee);
  // The clock is frozen at midday of KAujourdhui, so the results do not depend on the day of the
  // run. The previous clock is kept and put back at the end. The half day also makes the date
  // check below meaningful: the stored date must equal KAujourdhui without its time part.
  const THorloge Avant = DefinirHorloge([] { return KAujourdhui + 0.5; });
  // The services that the two operations reach, named here so that a static link keeps them.
  qv::Creer<TServiceEvaluation>(L, Base.get());
  qv::Creer<TServiceEvaluationHistorique>(L, Base.get());
  qv::Creer<TServiceRelationEvaluationSousItem>(L, Base.get());
  qv::Creer<TServiceRelationEvaluationEleve>(L, Base.get());
  qv::Creer<TServiceElementPilierDeCompetence>(L, Base.get());
  qv::Creer<TServiceCompetence>(L, Base.get());
  qv::Creer<TServiceSousItem>(L, Base.get());
  qv::Creer<TServiceNiveauDAcquisition>(L, Base.get());
  qv::Creer<TServiceRelationElevePilierDeCompetence>(L, Base.get());
  qv::Creer<TServiceRelationEleveCompetence>(L, Base.get());
  qv::Creer<TServiceRelationEleveElementPilier>(L, Base.get());
  qv::Creer<TServiceRelationEleveSousItem>(L, Base.get());
  qv::Creer<TServiceInfosBrevetEleve>(L, Base.get());
  qv::Creer<TServicePalier>(L, Base.get());
  qv::Creer<TServicePilierDeCompetence>(L, Base.get());
  qv::Creer<TServiceRelationPalierPilierDeCompetence>(L, Base.get());
  qv::Creer<TServiceRelationClassePilierDeCompetence>(L, Base.get());

  // One counter passed to each ArticleEssai call, whatever the table. Two of the lambdas below
  // also read it to derive a value, so replacing it with a counter per table would change the
  // data.
  Cardinal Ident = 10000;
  // The identifier returned here is what Etat compares with to count the acquired results.
  // OrigineCreation marks which predefined level the row stands for, apart from its label.
  const Cardinal Acquis = test::ArticleEssai<TXiNiveauDAcquisition>(B, Ident, [](TypeNiveauDAcquisition& N) {
    N.Libelle = u"Acquis", N.Ordre = KNiveauAcquis, N.OrigineCreation = OCNDA_Acquis;
  });
  const Cardinal NonAcquis = test::ArticleEssai<TXiNiveauDAcquisition>(B, Ident, [](TypeNiveauDAcquisition& N) {
    N.Libelle = u"Non acquis", N.Ordre = KNiveauNonAcquis, N.OrigineCreation = OCNDA_NonAcquis;
  });
  const auto Palier = [&](const String& ACode, Integer AOrdre) {
    return test::ArticleEssai<TXiPalier>(B, Ident, [&](TypePalier& P) { P.Code = ACode, P.Libelle = ACode, P.Ordre = AOrdre; });
  };
  // P3 is the stage to delete. P2 is the control: its rows must still be there afterwards.
  const Cardinal P3 = Palier(u"P3", 1), P2 = Palier(u"P2", 2);
  const Cardinal Math = test::ArticleEssai<TXiPilierDeCompetence>(B, Ident, [](TypePilierDeCompetence& P) {
    P.Code = u"MATH", P.Libelle = u"MATH", P.Ordre = 1;
  });
  // Both stages are linked to the same pillar, so a deletion that selected by pillar instead of by
  // stage would take P2's rows as well, and the comparison of states would show it.
  for (const Cardinal S : {P3, P2})
    test::ArticleEssai<TXiRelationPalierPilierDeCompetence>(B, Ident, [&](TypeRelationPalierPilierDeCompetence& R) {
      R.NumeroPalier = S, R.NumeroPilierDeCompetence = Math, R.OrdreDansPalier = 1;
    });
  const auto Element = [&](Cardinal APalier, Integer AOrdre) {
    return test::ArticleEssai<TXiElementPilierDeCompetence>(B, Ident, [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = Math, E.NumeroPalier = APalier, E.Ordre = AOrdre;
    });
  };
  const auto Competence = [&](Cardinal AElement, Integer AOrdre) {
    return test::ArticleEssai<TXiCompetence>(B, Ident, [&](TypeCompetence& C) {
      // The code is built from the running counter, so it differs from one competence to the next.
      // The SQLite side has a unique index on the same field.
      C.NumeroElementPilierDeCompetence = AElement, C.Ordre = AOrdre, C.IdCompetence = u"C" + IntToStr(Integer(Ident + 1));
    });
  };
  std::vector<Cardinal> Elements, Competences;
  for (int I = 0; I < KElements; ++I) {
    Elements.push_back(Element(P3, I + 1));
    for (int J = 0; J < KCompetencesParElement; ++J) Competences.push_back(Competence(Elements.back(), J + 1));
  }
  // Kept out of Competences on purpose of the loops below: the evaluations get no item on it, and
  // Etat's walk over the results does not visit it.
  const Cardinal CompetenceP2 = Competence(Element(P2, 1), 1);

  std::vector<Cardinal> Classes, Eleves, Services, Professeurs;
  // Translate the database's identifiers into positions from 0. Without them Clef would work on
  // the identifiers, which have no counterpart on the SQLite side.
  std::unordered_map<Cardinal, int> IndexEleve, IndexEvaluation, IndexCompetence;
  for (int I = 0; I < KItems; ++I) IndexCompetence[Competences[static_cast<size_t>(I)]] = I;
  std::vector<Cardinal> Matieres;
  for (int I = 0; I < KEvaluationsParClasse; ++I) {
    Matieres.push_back(test::ArticleEssai<TXiMatiere>(B, Ident, [&](TypeMatiere& M) { M.Libelle = u"Matière " + IntToStr(I); }));
    Professeurs.push_back(test::ArticleEssai<TXiProfesseur>(B, Ident, [&](TypeProfesseur& P) { P.Nom = u"Professeur " + IntToStr(I); }));
  }
  for (int K = 0; K < KClasses; ++K) {
    const Cardinal C = test::ArticleEssai<TXiClasse>(B, Ident, [&](TypeClasse& R) { R.Nom = u"3" + IntToStr(K); });
    Classes.push_back(C);
    for (int I = 0; I < KElevesParClasse; ++I) {
      const Cardinal E = test::ArticleEssai<TXiEleve>(B, Ident, [&](TypeEleve& R) { R.Nom = u"Élève " + IntToStr(K) + u"-" + IntToStr(I); });
      // The index is taken before push_back, so it equals the position that the student is about
      // to occupy.
      IndexEleve[E] = static_cast<int>(Eleves.size());
      Eleves.push_back(E);
      // The membership covers the whole year, so the evaluations' day falls inside it. The SQLite
      // query selects an evaluation's students by the same period test on classe_eleve.
      test::ArticleEssai<TXiRelationRessourceEleve>(B, Ident, [&](TypeRelationRessourceEleve& R) {
        R.GenreRessource = TypeGenreRessource::Classe, R.NumeroRessource = C, R.NumeroEleve = E;
        R.DateDebut = KDebutAnnee, R.DateFin = KFinAnnee;
      });
      const auto Relation = [&](Cardinal APalier) {
        return test::ArticleEssai<TXiRelationElevePilierDeCompetence>(B, Ident, [&](TypeRelationElevePilierDeCompetence& R) {
          R.NumeroEleve = E, R.NumeroPilierDeCompetence = Math, R.NumeroPalier = APalier;
        });
      };
      // One relation per stage on the same pillar. The results below hang on the relation of their
      // own stage, R3 or R2.
      const Cardinal R3 = Relation(P3), R2 = Relation(P2);
      const auto ResultatCompetence = [&](Cardinal ACompetence, Cardinal ARelation) {
        test::ArticleEssai<TXiRelationEleveCompetence>(B, Ident, [&](TypeRelationEleveCompetence& R) {
          R.NumeroEleve = E, R.NumeroCompetence = ACompetence, R.NumeroRelationElevePilier = ARelation;
        });
      };
      // Each student gets 10 results through R3, one through R2 and two element results through
      // R3. With 120 students that makes 1,320 competence results, 240 element results and 240
      // pillar relations before the deletion, then 120, 0 and 120 after it.
      for (const Cardinal X : Competences) ResultatCompetence(X, R3);
      ResultatCompetence(CompetenceP2, R2);
      for (const Cardinal X : Elements)
        test::ArticleEssai<TXiRelationEleveElementPilier>(B, Ident, [&](TypeRelationEleveElementPilier& R) {
          R.NumeroEleve = E, R.NumeroElementPilier = X, R.NumeroRelationElevePilier = R3;
        });
    }
    for (int I = 0; I < KEvaluationsParClasse; ++I)
      Services.push_back(test::ArticleEssai<TXiService>(B, Ident, [&](TypeService& S) {
        S.NumeroMatiere = Matieres[static_cast<size_t>(I)], S.NumeroClasse = C, S.IdentServicePere = Ident + 1;
      }));
  }
  const TRef<IServiceEvaluation> ServiceEvaluations = GetServiceEvaluation(L);
  const TRef<IServiceRelationEvaluationSousItem> ServiceItems = GetServiceRelationEvaluationSousItem(L);
  std::vector<Cardinal> Evaluations;
  for (int I = 0; I < KEvaluations; ++I) {
    Cardinal N = 0;
    ServiceEvaluations->CreerDeProfesseur(tGI_Professeur, Professeurs[static_cast<size_t>(I % KEvaluationsParClasse)],
                                          Services[static_cast<size_t>(I)], u"Évaluation " + IntToStr(I), N);
    // The validation day is set before the items and the seeded result are added. It lies ten days
    // before the frozen today, which keeps the seeded result's date distinct from that of the
    // results acquired later.
    ServiceEvaluations->ModifierDateValidation(N, KValidation);
    IndexEvaluation[N] = I;
    Evaluations.push_back(N);
    // Zero means that no item has been created yet. The loop keeps the first identifier it
    // receives, the item on the competence at index 0.
    Cardinal Premier = 0;
    for (const Cardinal X : Competences) {
      Cardinal Item = 0;
      ServiceItems->CreerAvecCompetence(tGE_Evaluation, N, X, Item);
      if (!Premier) Premier = Item;
    }
    Cardinal R = 0;
    // The division must come before the multiplication: evaluation 23 gives 23 / 10 * 30 = 60, the
    // first student of its class, whereas 23 * 30 / 10 would give 69. This result must survive the
    // acquisition with its level unchanged.
    GetServiceRelationEvaluationEleve(L)->Creer(Premier, Eleves[static_cast<size_t>(I / KEvaluationsParClasse * KElevesParClasse)],
                                                NonAcquis, KValidation, R);
  }

  // Reads the state by walking from competences to items to results, because each Clef needs the
  // three indexes. It is called after each step, so it has to work on a tree that has partly
  // disappeared.
  const auto Etat = [&] {
    TEtat S;
    const auto& Items = *B.Table<TXiRelationEvaluationSousItem>();
    const auto& Resultats = *B.Table<TXiRelationEvaluationEleve>();
    for (const Cardinal X : Competences) {
      // Competences was filled before the deletion and still holds the identifiers of deleted
      // rows. They are skipped here, so the walk finds nothing after the deletion.
      if (!B.Table<TXiCompetence>()->ArticleExiste(X)) continue;
      for (const Cardinal Item : Items.GetListeRelationsDeCompetence(X)) {
        const Cardinal E = Items.Lire(Item).NumeroEvaluation;
        for (const Cardinal R : Resultats.GetListeResultatsDeRelation(Item)) {
          const TypeRelationEvaluationEleve V = Resultats.Lire(R);
          ++S.Resultats;
          if (V.NumeroNiveauDAcquisition == Acquis) ++S.Acquis;
          // The lookups use at, which throws on an unknown identifier. operator[] would insert a 0
          // and quietly distort the sum.
          S.Somme += Clef(IndexEvaluation.at(E), IndexCompetence.at(X), IndexEleve.at(V.NumeroEleve));
        }
      }
    }
    S.Items = Items.NombreArticles();
    S.Evaluations = B.Table<TXiEvaluation>()->NombreArticles();
    S.Competences = B.Table<TXiCompetence>()->NombreArticles();
    S.Elements = B.Table<TXiElementPilierDeCompetence>()->NombreArticles();
    S.RelationsPilier = B.Table<TXiRelationElevePilierDeCompetence>()->NombreArticles();
    S.ResultatsCompetence = B.Table<TXiRelationEleveCompetence>()->NombreArticles();
    S.ResultatsElement = B.Table<TXiRelationEleveElementPilier>()->NombreArticles();
    // The walk sees only results that can be reached from a competence. Comparing with the table's
    // full count catches those left behind without their item or competence, which matters most
    // after the deletion, when the walk itself counts 0.
    if (S.Resultats != Resultats.NombreArticles()) Echec("des résultats hors des évaluations");
    return S;
  };

  TMesure M;
  // The span covers the 40 service calls alone. Building the data before it and reading the state
  // after it are left out, as on the SQLite side.
  double Debut = TempsProcesseur();
  for (const Cardinal E : Evaluations) ServiceEvaluations->ModifierAcquiseParDefaut(E, true);
  M.TempsAcquis = TempsProcesseur() - Debut;
  M.ApresAcquis = Etat();
  // Selecting by the acquired level leaves out the seeded results, which carry KValidation. The
  // check has to run before the deletion, which removes these rows.
  for (const Cardinal R : B.Table<TXiRelationEvaluationEleve>()->GetListeResultatsDeNiveauDAcquisition(Acquis))
    if (B.Table<TXiRelationEvaluationEleve>()->Lire(R).DateEvaluation != KAujourdhui) Echec("un résultat acquis mal daté");
  Debut = TempsProcesseur();
  GetServicePalier(L)->Supprimer(P3);
  M.TempsSuppression = TempsProcesseur() - Debut;
  M.ApresSuppression = Etat();
  // The clock is global to the process, so the one saved at the start is restored before
  // returning.
  DefinirHorloge(Avant);
  return M;
}

// The same figures as Etat, read with SQL. The counts are of whole tables, so rows left without a
// parent are included in them.
TEtat EtatSQLite(sqlite3* ABase) {
  const auto Compte = [&](const char* ASql) { return ValeurEntiere(ABase, ASql); };
  TEtat S;
  // Items are numbered evaluation * KItems + item + 1, students from 1.
  S.Resultats = Compte("SELECT count(*) FROM resultat");
  S.Acquis = Compte("SELECT count(*) FROM resultat WHERE niveau = 1");
  // item - 1 already holds evaluation * KItems + item, so this is Clef in one step: item 13 and
  // student 6 of 120 give 12 * 120 + 5 = 1445. coalesce is needed after the deletion, when sum
  // over no rows yields NULL. KEleves is inserted at run time because it depends on the mode.
  const std::string Somme =
      "SELECT coalesce(sum((item - 1) * " + std::to_string(KEleves) + " + eleve - 1), 0) FROM resultat";
  S.Somme = Compte(Somme.c_str());
  S.Items = Compte("SELECT count(*) FROM item");
  S.Evaluations = Compte("SELECT count(*) FROM evaluation");
  S.Competences = Compte("SELECT count(*) FROM competence");
  S.Elements = Compte("SELECT count(*) FROM element");
  S.RelationsPilier = Compte("SELECT count(*) FROM eleve_pilier");
  S.ResultatsCompetence = Compte("SELECT count(*) FROM eleve_competence");
  S.ResultatsElement = Compte("SELECT count(*) FROM eleve_element");
  return S;
}

// Mirrors MesurerTables with small consecutive identifiers, so that indexes follow from row
// numbers without any map. Loading is one untimed transaction; the two steps are then timed
// separately.
TMesure MesurerSQLite() {
  sqlite3* B = nullptr;
  if (sqlite3_open(":memory:", &B) != SQLITE_OK) Echec("SQLite : ouverture");
  // The unique index r_cle on (item, eleve) allows one result per item and student. It also serves
  // the NOT EXISTS test of the acquisition, which looks up exactly that pair.
  Executer(B,
           "CREATE TABLE palier (id INTEGER PRIMARY KEY, code TEXT, ordre INTEGER);"
           "CREATE TABLE palier_pilier (id INTEGER PRIMARY KEY, palier INTEGER, pilier INTEGER, ordre INTEGER);"
           "CREATE UNIQUE INDEX pp_cle ON palier_pilier (palier, pilier);"
           "CREATE INDEX pp_pilier ON palier_pilier (pilier, palier);"
           "CREATE UNIQUE INDEX pp_ordre ON palier_pilier (palier, ordre);"
           "CREATE TABLE element (id INTEGER PRIMARY KEY, pilier INTEGER, palier INTEGER, ordre INTEGER);"
           "CREATE UNIQUE INDEX e_cle ON element (pilier, palier, ordre);"
           "CREATE INDEX e_pilier ON element (pilier);"
           "CREATE INDEX e_palier ON element (palier);"
           "CREATE TABLE competence (id INTEGER PRIMARY KEY, element INTEGER, ordre INTEGER, code TEXT);"
           "CREATE UNIQUE INDEX c_cle ON competence (element, ordre);"
           "CREATE UNIQUE INDEX c_code ON competence (code);"
           "CREATE TABLE classe_eleve (id INTEGER PRIMARY KEY, classe INTEGER, eleve INTEGER, debut REAL, fin REAL);"
           "CREATE INDEX ce_classe ON classe_eleve (classe, debut);"
           "CREATE INDEX ce_eleve ON classe_eleve (eleve, debut);"
           "CREATE TABLE eleve_pilier (id INTEGER PRIMARY KEY, eleve INTEGER, pilier INTEGER, palier INTEGER, niveau INTEGER);"
           "CREATE UNIQUE INDEX ep_cle ON eleve_pilier (eleve, pilier, palier);"
           "CREATE INDEX ep_pilier ON eleve_pilier (pilier, palier, eleve);"
           "CREATE INDEX ep_niveau ON eleve_pilier (niveau);"
           "CREATE INDEX ep_palier ON eleve_pilier (palier);"
           "CREATE TABLE eleve_competence (id INTEGER PRIMARY KEY, eleve INTEGER, competence INTEGER, relation INTEGER,"
           " niveau INTEGER);"
           "CREATE UNIQUE INDEX ec_cle ON eleve_competence (eleve, competence, relation);"
           "CREATE INDEX ec_competence ON eleve_competence (competence, eleve);"
           "CREATE INDEX ec_relation ON eleve_competence (relation, eleve, competence);"
           "CREATE INDEX ec_niveau ON eleve_competence (niveau);"
           "CREATE TABLE eleve_element (id INTEGER PRIMARY KEY, eleve INTEGER, element INTEGER, relation INTEGER,"
           " niveau INTEGER);"
           "CREATE UNIQUE INDEX ee_cle ON eleve_element (eleve, element, relation);"
           "CREATE INDEX ee_relation ON eleve_element (relation, element, eleve);"
           "CREATE INDEX ee_element ON eleve_element (element);"
           "CREATE INDEX ee_niveau ON eleve_element (niveau);"
           "CREATE TABLE evaluation (id INTEGER PRIMARY KEY, guid BLOB, professeur INTEGER, classe INTEGER,"
           " libelle TEXT, validation REAL, acquise INTEGER);"
           "CREATE UNIQUE INDEX ev_guid ON evaluation (guid);"
           "CREATE INDEX ev_service ON evaluation (classe, libelle);"
           "CREATE INDEX ev_individu ON evaluation (professeur, libelle);"
           "CREATE TABLE item (id INTEGER PRIMARY KEY, genre INTEGER, evaluation INTEGER, sous_item INTEGER,"
           " competence INTEGER);"
           "CREATE UNIQUE INDEX i_cle ON item (genre, evaluation, sous_item, competence);"
           "CREATE INDEX i_competence ON item (competence, genre, evaluation);"
           "CREATE INDEX i_sous_item ON item (sous_item, genre, evaluation);"
           "CREATE TABLE resultat (id INTEGER PRIMARY KEY, item INTEGER, eleve INTEGER, niveau INTEGER, date REAL,"
           " observation TEXT);"
           "CREATE UNIQUE INDEX r_cle ON resultat (item, eleve);"
           "CREATE INDEX r_eleve ON resultat (eleve, item);"
           "CREATE INDEX r_niveau ON resultat (niveau);");
  Executer(B, "BEGIN");
  Executer(B,
           "INSERT INTO palier VALUES (1, 'P3', 1), (2, 'P2', 2);"
           "INSERT INTO palier_pilier VALUES (1, 1, 1, 1), (2, 2, 1, 1);");
  sqlite3_stmt* El = Preparer(B, "INSERT INTO element VALUES (?, 1, ?, ?)");
  sqlite3_stmt* Co = Preparer(B, "INSERT INTO competence VALUES (?, ?, ?, ?)");
  // The bound is inclusive: the extra turn, I = 2, writes element 3 on stage 2 with order 1 and a
  // single competence.
  for (int I = 0; I <= KElements; ++I) {  // the last one P2's
    sqlite3_bind_int(El, 1, I + 1);
    sqlite3_bind_int(El, 2, I < KElements ? 1 : 2);
    sqlite3_bind_int(El, 3, I < KElements ? I + 1 : 1);
    Executer(B, El);
    for (int J = 0; J < (I < KElements ? KCompetencesParElement : 1); ++J) {
      // Same flat order as Competences, numbered from 1: I = 1, J = 2 gives 8. P2's competence
      // gets 2 * 5 + 0 + 1 = 11, which is KCompetenceP2 below.
      const int N = I * KCompetencesParElement + J + 1;
      sqlite3_bind_int(Co, 1, N);
      sqlite3_bind_int(Co, 2, I + 1);
      sqlite3_bind_int(Co, 3, J + 1);
      // The string is a temporary destroyed at the end of this statement, before the insert runs.
      // SQLITE_TRANSIENT makes SQLite take its own copy.
      sqlite3_bind_text(Co, 4, ("C" + std::to_string(N)).c_str(), -1, SQLITE_TRANSIENT);
      Executer(B, Co);
    }
  }
  sqlite3_finalize(El);
  sqlite3_finalize(Co);
  // Competence 11 and element 3, the rows written by the last turn of the loop above. They hold as
  // long as P2's element is inserted last.
  constexpr int KCompetenceP2 = KItems + 1, KElementP2 = KElements + 1;
  // ?1 is used twice: the row's identifier is also the student's number, as each student has one
  // class.
  sqlite3_stmt* Ce = Preparer(B, "INSERT INTO classe_eleve VALUES (?1, ?2, ?1, ?3, ?4)");
  sqlite3_stmt* Ep = Preparer(B, "INSERT INTO eleve_pilier VALUES (?, ?, 1, ?, 0)");
  sqlite3_stmt* Ec = Preparer(B, "INSERT INTO eleve_competence (eleve, competence, relation, niveau) VALUES (?, ?, ?, 0)");
  sqlite3_stmt* Ee = Preparer(B, "INSERT INTO eleve_element (eleve, element, relation, niveau) VALUES (?, ?, ?, 0)");
  for (int E = 1; E <= KEleves; ++E) {
    sqlite3_bind_int(Ce, 1, E);
    // Students 1 to 30 go to class 1 and 31 to 60 to class 2, the order in which MesurerTables
    // creates them.
    sqlite3_bind_int(Ce, 2, (E - 1) / KElevesParClasse + 1);
    sqlite3_bind_double(Ce, 3, KDebutAnnee);
    sqlite3_bind_double(Ce, 4, KFinAnnee);
    Executer(B, Ce);
    // Two relation numbers per student without overlap: student 1 has 1 and 2, student 2 has 3 and
    // 4. The odd one is for P3, the even one for P2.
    const int R3 = 2 * E - 1, R2 = 2 * E;
    for (const auto& [Relation, Palier] : {std::pair{R3, 1}, std::pair{R2, 2}}) {
      sqlite3_bind_int(Ep, 1, Relation);
      sqlite3_bind_int(Ep, 2, E);
      sqlite3_bind_int(Ep, 3, Palier);
      Executer(B, Ep);
    }
    for (int C = 1; C <= KCompetenceP2; ++C) {
      sqlite3_bind_int(Ec, 1, E);
      sqlite3_bind_int(Ec, 2, C);
      // The last competence is P2's and goes with the P2 relation; the ten others go with P3's.
      sqlite3_bind_int(Ec, 3, C == KCompetenceP2 ? R2 : R3);
      Executer(B, Ec);
    }
    // Stops before P2's element, for which the tables side creates no student result either.
    for (int X = 1; X < KElementP2; ++X) {
      sqlite3_bind_int(Ee, 1, E);
      sqlite3_bind_int(Ee, 2, X);
      sqlite3_bind_int(Ee, 3, R3);
      Executer(B, Ee);
    }
  }
  sqlite3_finalize(Ce);
  sqlite3_finalize(Ep);
  sqlite3_finalize(Ec);
  sqlite3_finalize(Ee);
  // randomblob gives each row its own guid, so the unique index ev_guid holds distinct keys.
  sqlite3_stmt* Ev = Preparer(B, "INSERT INTO evaluation VALUES (?, randomblob(16), ?, ?, ?, ?, 0)");
  sqlite3_stmt* It = Preparer(B, "INSERT INTO item VALUES (?, 0, ?, 0, ?)");
  sqlite3_stmt* Re = Preparer(B, "INSERT INTO resultat (item, eleve, niveau, date, observation) VALUES (?, ?, 2, ?, '')");
  // Evaluation I = 23 becomes row 24 with teacher 4, class 3 and items 231 to 240. Its seeded
  // result is on item 231 for student 61, the same pair as on the tables side once the numbers are
  // brought back to start from 0.
  for (int I = 0; I < KEvaluations; ++I) {
    sqlite3_bind_int(Ev, 1, I + 1);
    sqlite3_bind_int(Ev, 2, I % KEvaluationsParClasse + 1);
    sqlite3_bind_int(Ev, 3, I / KEvaluationsParClasse + 1);
    sqlite3_bind_text(Ev, 4, ("Évaluation " + std::to_string(I)).c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(Ev, 5, KValidation);
    Executer(B, Ev);
    for (int J = 0; J < KItems; ++J) {
      sqlite3_bind_int(It, 1, I * KItems + J + 1);
      sqlite3_bind_int(It, 2, I + 1);
      sqlite3_bind_int(It, 3, J + 1);
      Executer(B, It);
    }
    sqlite3_bind_int(Re, 1, I * KItems + 1);
    sqlite3_bind_int(Re, 2, I / KEvaluationsParClasse * KElevesParClasse + 1);
    sqlite3_bind_double(Re, 3, KValidation);
    Executer(B, Re);
  }
  sqlite3_finalize(Ev);
  sqlite3_finalize(It);
  sqlite3_finalize(Re);
  Executer(B, "COMMIT");

  TMesure M;
  // An evaluation made acquired by default: its flag, then every (item, student of its class on
  // its day) without a result given the acquired level, in the items' then the students' order.
  sqlite3_stmt* Drapeau = Preparer(B, "UPDATE evaluation SET acquise = 1 WHERE id = ?1 AND acquise = 0");
  // For one evaluation the joins give 10 items * 30 students = 300 pairs. NOT EXISTS removes the
  // one already seeded, which would otherwise break r_cle, and 299 rows are inserted. Over 40
  // evaluations that is 11,960, plus the 40 seeded.
  sqlite3_stmt* Acquerir = Preparer(B,
                                    "INSERT INTO resultat (item, eleve, niveau, date, observation)"
                                    " SELECT i.id, ce.eleve, 1, ?2, '' FROM evaluation v"
                                    " JOIN item i ON i.genre = 0 AND i.evaluation = v.id"
                                    " JOIN classe_eleve ce ON ce.classe = v.classe AND ce.debut <= v.validation"
                                    " AND ce.fin >= v.validation"
                                    " WHERE v.id = ?1 AND NOT EXISTS (SELECT 1 FROM resultat r WHERE r.item = i.id"
                                    " AND r.eleve = ce.eleve) ORDER BY i.id, ce.eleve");
  double Debut = TempsProcesseur();
  for (int I = 1; I <= KEvaluations; ++I) {
    Executer(B, "BEGIN");
    sqlite3_bind_int(Drapeau, 1, I);
    Executer(B, Drapeau);
    // The update matches only while the flag is still 0, so a change count of 1 means that it has
    // just been raised. The count is that of the latest write, so it must be read before the
    // insert runs.
    if (sqlite3_changes(B) == 1) {
      sqlite3_bind_int(Acquerir, 1, I);
      sqlite3_bind_double(Acquerir, 2, KAujourdhui);
      Executer(B, Acquerir);
    }
    Executer(B, "COMMIT");
  }
  M.TempsAcquis = TempsProcesseur() - Debut;
  sqlite3_finalize(Drapeau);
  sqlite3_finalize(Acquerir);
  M.ApresAcquis = EtatSQLite(B);

  // The stage's deletion: its pillar link, its elements' competences with the evaluations' items
  // on them and their results, the evaluations left without item, the students' results on them
  // and on the elements, the elements, the students' relations at the stage and what hangs on
  // them, the stage.
  Debut = TempsProcesseur();
  // The order matters. The two temporary tables record the competences and the evaluations
  // concerned while the elements and items that identify them still exist. Results go before items
  // and relations last, because the subqueries find rows through them. An evaluation goes only if
  // it was touched and has no item left; here all items are on P3, so the 40 go. The temporary
  // tables' cost is part of the timed span.
  Executer(B,
           "BEGIN;"
           "DELETE FROM palier_pilier WHERE palier = 1;"
           "CREATE TEMP TABLE competences_palier AS SELECT c.id FROM competence c JOIN element e ON c.element = e.id"
           " WHERE e.palier = 1;"
           "CREATE TEMP TABLE evaluations_touchees AS SELECT DISTINCT evaluation FROM item"
           " WHERE genre = 0 AND competence IN competences_palier;"
           "DELETE FROM resultat WHERE item IN (SELECT id FROM item WHERE competence IN competences_palier);"
           "DELETE FROM item WHERE competence IN competences_palier;"
           "DELETE FROM evaluation WHERE id IN evaluations_touchees AND NOT EXISTS"
           " (SELECT 1 FROM item i WHERE i.genre = 0 AND i.evaluation = evaluation.id);"
           "DELETE FROM eleve_competence WHERE competence IN competences_palier;"
           "DELETE FROM competence WHERE id IN competences_palier;"
           "DELETE FROM eleve_element WHERE element IN (SELECT id FROM element WHERE palier = 1);"
           "DELETE FROM element WHERE palier = 1;"
           "DELETE FROM eleve_competence WHERE relation IN (SELECT id FROM eleve_pilier WHERE palier = 1);"
           "DELETE FROM eleve_element WHERE relation IN (SELECT id FROM eleve_pilier WHERE palier = 1);"
           "DELETE FROM eleve_pilier WHERE palier = 1;"
           "DELETE FROM palier WHERE id = 1;"
           "DROP TABLE competences_palier;"
           "DROP TABLE evaluations_touchees;"
           "COMMIT");
  M.TempsSuppression = TempsProcesseur() - Debut;
  M.ApresSuppression = EtatSQLite(B);
  // The statements have been finalized by now, which sqlite3_close requires: with one still open
  // it would refuse to close the connection.
  sqlite3_close(B);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  // The sizes must be settled before either measurement, since both sides build their data from
  // them. Each derived size is assigned again, in order of dependence: 60 students, 20
  // evaluations, 6,000 results.
  if (LireModePetit(argc, argv)) {
    KClasses = 2;
    KEleves = KClasses * KElevesParClasse;
    KEvaluations = KClasses * KEvaluationsParClasse;
    KResultats = KEvaluations * KItems * KElevesParClasse;
  }
  InitialiserCore();
  const TMesure Tables = MesurerTables();
  const TMesure Sqlite = MesurerSQLite();
  // Agreement between the sides is not enough, as both could be wrong in the same way. The totals
  // are therefore checked against computed values as well: 12,000 results, of which 11,960
  // acquired.
  if (Tables.ApresAcquis.Resultats != KResultats || Tables.ApresAcquis.Acquis != KResultats - KEvaluations ||
      !(Tables.ApresAcquis == Sqlite.ApresAcquis))
    Echec("après l'acquisition par défaut : tables " + Tables.ApresAcquis.Texte() + " / SQLite " + Sqlite.ApresAcquis.Texte());
  // The one competence expected is P2's. The equality covers the rest, such as P2's element and
  // the 120 pillar relations and 120 competence results attached to it.
  if (Tables.ApresSuppression.Resultats != 0 || Tables.ApresSuppression.Evaluations != 0 ||
      Tables.ApresSuppression.Competences != 1 || !(Tables.ApresSuppression == Sqlite.ApresSuppression))
    Echec("après la suppression du palier : tables " + Tables.ApresSuppression.Texte() + " / SQLite " +
          Sqlite.ApresSuppression.Texte());
  std::printf("%d évaluations acquises par défaut (%d élèves, %d items chacune) : %s\n", KEvaluations, KElevesParClasse,
              KItems, Tables.ApresAcquis.Texte().c_str());
  std::printf("palier supprimé avec son arbre et ses résultats : restent %s\n", Tables.ApresSuppression.Texte().c_str());
  // The ratio is the tables' time over SQLite's: below 1 the tables are faster, above 1 SQLite is.
  std::printf("  acquisition par défaut  tables %.4f s   SQLite %.4f s   rapport %.2f\n", Tables.TempsAcquis,
              Sqlite.TempsAcquis, Tables.TempsAcquis / Sqlite.TempsAcquis);
  std::printf("  suppression du palier   tables %.4f s   SQLite %.4f s   rapport %.2f\n", Tables.TempsSuppression,
              Sqlite.TempsSuppression, Tables.TempsSuppression / Sqlite.TempsSuppression);
  // The overall ratio divides the summed times, so the longer step weighs more. It is not the mean
  // of the two ratios printed above.
  std::printf("  ensemble                tables %.4f s   SQLite %.4f s   rapport %.2f\n",
              Tables.TempsAcquis + Tables.TempsSuppression, Sqlite.TempsAcquis + Sqlite.TempsSuppression,
              (Tables.TempsAcquis + Tables.TempsSuppression) / (Sqlite.TempsAcquis + Sqlite.TempsSuppression));
  return 0;
}
