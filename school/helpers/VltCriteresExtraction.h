// The process-wide extraction criteria of the lists of students, of the letters to families and
// of the attendance calls not made, reset to their defaults after every load of a base (the
// corrections' steps 26, 27 and 30) so that a new base starts with everything selected. The
// defaults read the current school base; without one, or without the table concerned, the lists
// concerned stay empty. Main thread only, no lock.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "school/tables/core/Type_NiveauASSR.h"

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

// Installs the resets as the works of the corrections' steps 26, 27 and 30.
void InstallerReinitialisationCriteresExtraction();

}  // namespace qv
