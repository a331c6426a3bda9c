// The readers of the product's teachers, their identities (logins kept ciphered as stored, never
// shown or journalled), the teachers' absence reasons and the absences of teachers and classes,
// into the run's product tables, tied to what the run has read before. Each answers 0.
#pragma once

#include "imports/timetable/LecteursKrT.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.enregistrement.h"

namespace qv {

// A teacher record standing for one person (NBOCCUR exactly 1); others are skipped.
Integer LireProfesseursKrT(TFichierDBase& AFichier);
// An identity: the login and password ciphered at once into their stored forms.
Integer LireAuthentifiantsKrT(TFichierDBase& AFichier);
Integer LireMotifsAbsenceKrT(TFichierDBase& AFichier);
Integer LireAbsencesKrT(TFichierDBase& AFichier);

// "Aucun", "Administratif", "Personnel", "Accompagnateur", "Eleve" (exact); SMAucun otherwise.
TypeStatutMotif StatutMotifKrT(const String& ATexte);

// KRT_PROFESSEUR.DBF, KRT_AUTHENTIFIANT.DBF, KRT_MOTIFDABSENCE.DBF, KRT_ABSENCE.DBF.
extern const TypeLecteurDeFichierKrT LecteursProfesseursKrT[4];

}  // namespace qv
