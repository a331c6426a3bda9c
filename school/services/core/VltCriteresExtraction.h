// The process-wide extraction criteria of the lists of students, of the letters to families, of
// the attendance calls not made and of the tests and their marks, reset to their defaults after
// every load of a base (the corrections' steps 26, 27, 30 and 31) so that a new base starts with
// everything selected; and the student statuses' walk the defaults use. The defaults read the
// current school base; without one, or without the table concerned, the lists concerned stay
// empty. Main thread only, no lock.
#pragma once

#include <functional>

#include "core/base/EnsembleCardinal.h"
#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/Type_NiveauASSR.h"

namespace qv {

struct TypeCriteresExtractionAppelNonFait {
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabProfesseurs;
  TypeEnsembleCardinal TabJours;  // days of the grid week, 0 = Monday .. 6
};

QV_ENUMERATION(TypeSourceExtractionCourrierEleve, SE_Classe, SE_Groupe, SE_Niveau)
QV_ENUMERATION(TypeSourceExtractionNombre, SE_Absences, SEDJAbsence, SE_Retards)
struct TypeCritereExtractionCourrierEleve {
  TypeSourceExtractionCourrierEleve SourceEleve = SE_Classe;
  TypeEnsembleCardinal ListeClasse, ListeGroupe, ListeNiveau, ListeRegime;  // 0: no regime
  Boolean AvecCritereNombre = false;
  Boolean SeulmntMineur = false;
  TypeSourceExtractionNombre SourceNombre = SE_Absences;
  Cardinal Nombre = 0;
};

QV_ENUMERATION(TypePeriodeExtraction, ExtToutesPeriodes, ExtTrimestre1, ExtTrimestre2, ExtTrimestre3, ExtSemestre1,
               ExtSemestre2, ExtAnneeContinue, ExtParPeriode)
struct TypeCritereExtractionDevoir {
  TypeListeCardinal ListeMatiere, ListeProfesseur, ListeGroupe, ListeClasse;
  Boolean AuMoinsUneDeCesRess = false;  // a test concerning one of the chosen resources
  Boolean ToutesCesRessources = false;  // a test concerning all of them
  Boolean ToutesLesDates = false;
  Boolean EntreLesDates = false;  // between DateDebut and DateFin
  Boolean Obligatoire = false, CommeUneNote = false, CommeUnBonus = false;
  Boolean Limiter = false;
  TDateTime DateDebut = 0, DateFin = 0;
  TypePeriodeExtraction PeriodeNotation = ExtToutesPeriodes;
  Cardinal NoPointeurPeriode = 0;  // the period chosen with ExtParPeriode
};

// The process-wide period the tests' criteria start from: the school year of the last base
// loaded (both 0 before any).
struct TypePeriodeGlobale {
  TDateTime Debut = 0, Fin = 0;
};
extern TypePeriodeGlobale PeriodeGlobale;
// PeriodeGlobale := the first and last day of the current base's school year; left as it was
// without base or year parameters.
void PreparerPeriodeGlobale();

// Scoped: its values' names are those of the school base's classes' own members.
enum class TypeSourceEleve : Byte { Classe, Groupe, Niveau };
struct TypeCritereExtractionEleve {
  TypeSourceEleve SourceEleve = TypeSourceEleve::Classe;
  TypeEnsembleCardinal ListeClasse, ListeGroupe, ListeNiveau, ListeRegime, ListeStatut, ListeEtablissement,
      ListeRubrique, ListeOption1, ListeOption2, ListeOption3;  // 0 stands for none
  Cardinal FamilleSelectionne = 0;
  Byte Sexe = 0;
  Byte ASSRNiveau = 0;  // the set of TypeNiveauASSR, bit n for value n
  Boolean B2IAcquis = false, B2INonAcquis = false;
  Boolean AvecNaissanceEleve = false;
  Boolean UniquementRedoublant = false;
  Word AnneeFinMax = 0, AnneeDebutMin = 0, AnneeFin = 0, AnneeDebut = 0;
  Boolean TitulairePSC1 = false, NonTitulairePSC1 = false;
  Cardinal NumeroPalierB2I = 0;
};

extern TypeCriteresExtractionAppelNonFait CriteresExtractionAppelNonFait;
extern TypeCritereExtractionCourrierEleve CritereExtractionCourrierEleve;
extern TypeCritereExtractionEleve CritereExtractionEleve;
extern TypeCritereExtractionDevoir CritereExtractionDevoir;

// Attendance calls not made.
void ViderCriteresAppelNonFait(TypeCriteresExtractionAppelNonFait& ACriteres);
// TabClasses: the visible classes but the built-in empty one; TabProfesseurs: 1 and every
// teacher; TabJours: JoursOuvresDeLaSemaine.
void InitialiserCriteresAppelNonFaitParDefaut(TypeCriteresExtractionAppelNonFait& ACriteres);
// The days 0 to 6 whose open flag the grid sets.
void JoursOuvresDeLaSemaine(TypeEnsembleCardinal& AJours);

// Letters: the sets emptied; the defaults (nothing while the stored base is read): by class,
// without count, the classes with a name, the groups with a product-side name, the levels with
// a label, the regimes the students hold (0 when one holds none).
void ViderCritereExtractionCourrierEleve(TypeCritereExtractionCourrierEleve& ACritere);
void InitialiserCritereExtractionCourrierEleve(TypeCritereExtractionCourrierEleve& ACritere);

// Tests and their marks: the lists emptied, tests concerning one of the resources, at every date,
// of every kind; the defaults add the dates of PeriodeGlobale and every grading period (the period
// chosen for ExtParPeriode kept).
void InitialiserCritereExtractionDevoir(TypeCritereExtractionDevoir& ACritere);
void InitialiserCritereExtractionDevoirParDefaut(TypeCritereExtractionDevoir& ACritere);

// Students: the sets emptied, Sexe 3, the three road-safety levels but ASSR_Tous, no birth or
// repeater filter; the defaults (nothing while the stored base is read) add the birth years'
// bounds and every list as for letters, plus {0} and every status, establishment and subject.
void InitialiserCritereExtractionEleve(TypeCritereExtractionEleve& ACritere);
void ViderCritereExtractionEleve(TypeCritereExtractionEleve& ACritere);
void InitialiserCritereExtractionEleveParDefaut(TypeCritereExtractionEleve& ACritere);
// The greatest (from 1900) and smallest (from 2100) year of the students' birth dates; the start
// value without student.
Word AnneeNaissanceMax();
Word AnneeNaissanceMin();

// Each student status of the current base made current in turn (number order, the cursor put
// back after) until AFonction answers non-zero; its last answer (0 without table).
Integer ParcourirStatutsEleve(const std::function<Integer(void* AData)>& AFonction, void* AData);

// Installs the resets as the works of the corrections' steps 26, 27, 30 and 31 (the last one
// first takes the global period from the loaded base's year).
void InstallerReinitialisationCriteresExtraction();

}  // namespace qv
