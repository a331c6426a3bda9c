/*
 * Holds the shared selection criteria for missed roll calls, letters, students and homework, and
 * fills them with defaults taken from the current base. The plain initialisers set fixed values
 * without reading a table, while the ParDefaut ones and the letters' one fill the lists from the
 * stored articles. InstallerReinitialisationCriteresExtraction ties these defaults to the
 * correction steps, so that the globals are rebuilt for the base concerned. The homework criteria
 * copy PeriodeGlobale, which must be prepared before them.
 */
#include "school/services/core/VltCriteresExtraction.h"

#include "core/base/DateHeure.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

TypeCriteresExtractionAppelNonFait CriteresExtractionAppelNonFait;
TypeCritereExtractionCourrierEleve CritereExtractionCourrierEleve;
// Built during static initialisation, when no base can be relied on, so it calls the initialiser
// that touches no table. The defaults drawn from the base come later, through the correction
// steps.
TypeCritereExtractionEleve CritereExtractionEleve = [] {
  TypeCritereExtractionEleve C;
  InitialiserCritereExtractionEleve(C);
  return C;
}();
TypeCritereExtractionDevoir CritereExtractionDevoir = [] {
  TypeCritereExtractionDevoir C;
  InitialiserCritereExtractionDevoir(C);
  return C;
}();
TypePeriodeGlobale PeriodeGlobale;

namespace {

// The articles of table T of the current base that ATest accepts, added to AEnsemble.
template <class T, class F>
void AjouterArticles(TypeEnsembleCardinal& AEnsemble, F&& ATest) {
  // Adds to what the set already holds, so callers empty it first when they want only these
  // articles. Without the table the set is left as it was.
  T* Table = TableCourante<T>();
  if (!Table) return;
  for (const Cardinal N : Table->ListeNumeros())
    if (ATest(Table->Lire(N))) AEnsemble.Ajouter(N);
}
template <class T>
void AjouterTous(TypeEnsembleCardinal& AEnsemble) {
  AjouterArticles<T>(AEnsemble, [](const auto&) { return true; });
}

// The stored current base is being read (state bit 0).
bool EnLecture() {
  // Without a current base this is false, and the callers go on; their table loops then find
  // nothing to add.
  TNetBase* B = GetListeBases().GetNetBase(GetNumeroBaseCourante());
  return B && ((B->GetEtats() >> EB_Lecture) & 1u) != 0;
}

// The classes with a name, the groups with a product-side name, the levels with a label and the
// regimes the students hold (0 when one holds none): what letters and students share.
void RemplirRessourcesParDefaut(TypeEnsembleCardinal& AClasses, TypeEnsembleCardinal& AGroupes,
                                TypeEnsembleCardinal& ANiveaux, TypeEnsembleCardinal& ARegimes) {
  AjouterArticles<TXiClasse>(AClasses, [](const TypeClasse& C) { return !C.Nom.empty(); });
  AjouterArticles<TXiGroupe>(AGroupes, [](const TypeGroupe& G) { return !G.NomVELTRAC.empty(); });
  AjouterArticles<TXiNiveau>(ANiveaux, [](const TypeNiveau& N) { return !N.Libelle.empty(); });
  // Regimes are gathered from the students and not from a table of regimes, so one that no student
  // holds is absent.
  if (TXiEleve* Eleves = TableCourante<TXiEleve>())
    for (const Cardinal N : Eleves->ListeNumeros()) ARegimes.Ajouter(Eleves->Lire(N).ScolariteActive.NumeroRegimeEleve);
}

// The year of each student's birth (a date 0 is 1899), AAnnee starting at ADepart and kept by
// AGarder.
template <class F>
Word AnneeNaissance(Word ADepart, F&& AGarder) {
  // AGarder(A, R) says whether year A replaces the year R held so far. For births in 2008, 2010
  // and 2009, a start of 1900 with "greater" ends at 2010, and a start of 2100 with "less" ends at
  // 2008. Without students the start itself is returned.
  Word R = ADepart;
  if (TXiEleve* Eleves = TableCourante<TXiEleve>())
    for (const Cardinal N : Eleves->ListeNumeros()) {
      Word A = 0, M = 0, J = 0;
      DecodeDate(Eleves->Lire(N).InfoNaissance.Date, A, M, J);
      if (AGarder(A, R)) R = A;
    }
  return R;
}

}  // namespace

void ViderCriteresAppelNonFait(TypeCriteresExtractionAppelNonFait& ACriteres) { ACriteres = {}; }

void JoursOuvresDeLaSemaine(TypeEnsembleCardinal& AJours) {
  // Emptied before the parameters are sought, so a missing base or grid leaves no day at all
  // rather than the former ones.
  AJours.Vider();
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  if (!Grille) return;
  // The days are kept as positions 0 to 6 in the grid's own order; if only positions 0 to 4 are
  // worked, the set is 0, 1, 2, 3, 4.
  for (Cardinal J = 0; J < 7; ++J)
    if (Grille->GetJoursOuvres()[J]) AJours.Ajouter(J);
}

void InitialiserCriteresAppelNonFaitParDefaut(TypeCriteresExtractionAppelNonFait& ACriteres) {
  ViderCriteresAppelNonFait(ACriteres);
  // Only visible classes are taken, and the table's designated empty class is left out even when
  // it is among them.
  if (TXiClasse* Classes = TableCourante<TXiClasse>())
    for (const Cardinal N : Classes->NumerosClassesVisibles())
      if (N != Classes->NumeroClasseVide()) ACriteres.TabClasses.Ajouter(N);
  // Put in whether or not there is a table of teachers, so this set is never empty after the call.
  ACriteres.TabProfesseurs.Ajouter(1);
  AjouterTous<TXiProfesseur>(ACriteres.TabProfesseurs);
  JoursOuvresDeLaSemaine(ACriteres.TabJours);
}

void ViderCritereExtractionCourrierEleve(TypeCritereExtractionCourrierEleve& ACritere) {
  // Only the four lists are emptied; the source, the count and the flags keep their values.
  for (TypeEnsembleCardinal* E : {&ACritere.ListeClasse, &ACritere.ListeGroupe, &ACritere.ListeNiveau, &ACritere.ListeRegime})
    E->Vider();
}

void InitialiserCritereExtractionCourrierEleve(TypeCritereExtractionCourrierEleve& ACritere) {
  // While the base is being read its tables may be incomplete, so the criteria are left entirely
  // as they were, not even emptied.
  if (EnLecture()) return;
  ViderCritereExtractionCourrierEleve(ACritere);
  ACritere.SourceEleve = SE_Classe;
  ACritere.AvecCritereNombre = false;
  ACritere.SeulmntMineur = false;
  ACritere.SourceNombre = SE_Absences;
  ACritere.Nombre = 0;
  // Comes after the lists were emptied, since the filling only adds; otherwise articles of the
  // former base would stay selected.
  RemplirRessourcesParDefaut(ACritere.ListeClasse, ACritere.ListeGroupe, ACritere.ListeNiveau, ACritere.ListeRegime);
}

void ViderCritereExtractionEleve(TypeCritereExtractionEleve& ACritere) {
  for (TypeEnsembleCardinal* E : {&ACritere.ListeClasse, &ACritere.ListeGroupe, &ACritere.ListeNiveau, &ACritere.ListeRegime,
                                  &ACritere.ListeStatut, &ACritere.ListeEtablissement, &ACritere.ListeRubrique,
                                  &ACritere.ListeOption1, &ACritere.ListeOption2, &ACritere.ListeOption3})
    E->Vider();
}

namespace {
// The scalar settings shared by the fixed and the base-drawn defaults. It touches no list and no
// year, so each caller deals with those itself.
void CriteresEleveDeBase(TypeCritereExtractionEleve& ACritere) {
  ACritere.Sexe = 3;
  // One bit for each accepted level, with all three set so that no student is excluded on this
  // ground; a test on this field must shift by the enumeration's value in the same way.
  ACritere.ASSRNiveau = Byte((1u << ASSR_Aucun) | (1u << ASSR_Niveau1) | (1u << ASSR_Niveau2));
  ACritere.AvecNaissanceEleve = false;
  ACritere.UniquementRedoublant = false;
}
}  // namespace

void InitialiserCritereExtractionEleve(TypeCritereExtractionEleve& ACritere) {
  ViderCritereExtractionEleve(ACritere);
  CriteresEleveDeBase(ACritere);
}

void InitialiserCritereExtractionEleveParDefaut(TypeCritereExtractionEleve& ACritere) {
  if (EnLecture()) return;
  CriteresEleveDeBase(ACritere);
  // The Min and Max years are the bounds found among the students, and the chosen range below
  // starts on both of them, covering every birth year. Each call reads the whole table of
  // students, so this makes two passes.
  ACritere.AnneeFinMax = AnneeNaissanceMax();
  ACritere.AnneeDebutMin = AnneeNaissanceMin();
  ACritere.AnneeDebut = ACritere.AnneeDebutMin;
  ACritere.AnneeFin = ACritere.AnneeFinMax;
  ACritere.SourceEleve = TypeSourceEleve::Classe;
  // ListeRubrique is not among the lists emptied here and keeps its contents, unlike in
  // ViderCritereExtractionEleve.
  for (TypeEnsembleCardinal* E : {&ACritere.ListeClasse, &ACritere.ListeGroupe, &ACritere.ListeNiveau, &ACritere.ListeRegime,
                                  &ACritere.ListeStatut, &ACritere.ListeEtablissement, &ACritere.ListeOption1,
                                  &ACritere.ListeOption2, &ACritere.ListeOption3})
    E->Vider();
  RemplirRessourcesParDefaut(ACritere.ListeClasse, ACritere.ListeGroupe, ACritere.ListeNiveau, ACritere.ListeRegime);
  // 0 is added beside the articles' numbers, here and for the establishments and options below, so
  // these lists hold at least one entry even when their table is missing or empty.
  ACritere.ListeStatut.Ajouter(0);
  if (TXiStatutEleve* Statuts = TableCourante<TXiStatutEleve>())
    ParcourirStatutsEleve(
        [&](void*) {
          // The callback is not handed the article, so its number is read from the table's current
          // position, which the walk moves on.
          ACritere.ListeStatut.Ajouter(Statuts->Courant().NumeroArticleCourant());
          return Integer(0);
        },
        nullptr);
  ACritere.ListeEtablissement.Ajouter(0);
  AjouterTous<TXiEtablissement>(ACritere.ListeEtablissement);
  // The three option lists start alike, each with every subject of the base, and can then be
  // narrowed separately.
  for (TypeEnsembleCardinal* E : {&ACritere.ListeOption1, &ACritere.ListeOption2, &ACritere.ListeOption3}) {
    E->Ajouter(0);
    AjouterTous<TXiMatiere>(*E);
  }
}

// Reads neither the base nor PeriodeGlobale, which lets the global above be built with it at
// start-up. The dates and the marking period are not set here.
void InitialiserCritereExtractionDevoir(TypeCritereExtractionDevoir& ACritere) {
  for (TypeListeCardinal* L : {&ACritere.ListeMatiere, &ACritere.ListeProfesseur, &ACritere.ListeGroupe, &ACritere.ListeClasse})
    L->Vider();
  // The flags go in opposed pairs: at least one resource against all of them, then all dates
  // against a range. Code that changes one must change its partner.
  ACritere.AuMoinsUneDeCesRess = true;
  ACritere.ToutesCesRessources = false;
  ACritere.ToutesLesDates = true;
  ACritere.EntreLesDates = false;
  ACritere.Obligatoire = false;
  ACritere.CommeUneNote = false;
  ACritere.CommeUnBonus = false;
  ACritere.Limiter = false;
}

void InitialiserCritereExtractionDevoirParDefaut(TypeCritereExtractionDevoir& ACritere) {
  InitialiserCritereExtractionDevoir(ACritere);
  // A copy taken at this moment: a later change of PeriodeGlobale does not reach criteria already
  // initialised.
  ACritere.DateDebut = PeriodeGlobale.Debut;
  ACritere.DateFin = PeriodeGlobale.Fin;
  ACritere.PeriodeNotation = ExtToutesPeriodes;
}

void PreparerPeriodeGlobale() {
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  // Without a base or its year parameters, the period keeps its former dates.
  if (!Annee) return;
  PeriodeGlobale.Debut = Annee->GetPremiereDate();
  PeriodeGlobale.Fin = Annee->GetDerniereDate();
}

Integer ParcourirStatutsEleve(const std::function<Integer(void* AData)>& AFonction, void* AData) {
  // A missing table is passed on as a null pointer, with no test made here.
  return ParcourirArticlesCourants(TableCourante<TXiStatutEleve>(), AFonction, AData);
}

// A date of 0 gives 1899, which never exceeds the start of 1900, so students without a birth date
// do not affect the maximum.
Word AnneeNaissanceMax() { return AnneeNaissance(1900, [](Word A, Word R) { return A > R; }); }
// Here a date of 0 does count: one student without a birth date brings the minimum down to 1899.
Word AnneeNaissanceMin() { return AnneeNaissance(2100, [](Word A, Word R) { return A < R; }); }

// Only registers the steps and computes nothing at once. The lambdas ignore their arguments and
// work on the globals and the current base, so the base being corrected must be the current one
// when they run.
void InstallerReinitialisationCriteresExtraction() {
  DefinirEtapeCorrection(ECC_CriteresExtraction, [](const TypeVersion&, TNetBase&, Cardinal) {
    InitialiserCritereExtractionEleveParDefaut(CritereExtractionEleve);
  });
  DefinirEtapeCorrection(ECC_CriteresExtractionSecond, [](const TypeVersion&, TNetBase&, Cardinal) {
    InitialiserCritereExtractionCourrierEleve(CritereExtractionCourrierEleve);
  });
  DefinirEtapeCorrection(ECC_CriteresAppelsNonFaits, [](const TypeVersion&, TNetBase&, Cardinal) {
    InitialiserCriteresAppelNonFaitParDefaut(CriteresExtractionAppelNonFait);
  });
  DefinirEtapeCorrection(ECC_CriteresDerniers, [](const TypeVersion&, TNetBase&, Cardinal) {
    // The period must be refreshed first, because the next call copies its two dates; in the other
    // order the homework criteria would keep the dates of the previous base.
    PreparerPeriodeGlobale();
    InitialiserCritereExtractionDevoirParDefaut(CritereExtractionDevoir);
  });
}

}  // namespace qv
