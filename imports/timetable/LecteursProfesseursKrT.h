// The readers of the product's teachers, inspectors, their identities (logins kept ciphered as stored, never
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
// An inspector found by name or created, with the identities read before for a new one (each
// only when its login is free) and its civility; its correspondence recorded.
Integer LireInspecteursKrT(TFichierDBase& AFichier);
Integer LireMotifsAbsenceKrT(TFichierDBase& AFichier);
Integer LireAbsencesKrT(TFichierDBase& AFichier);

// "Aucun", "Administratif", "Personnel", "Accompagnateur", "Eleve" (exact); SMAucun otherwise.
TypeStatutMotif StatutMotifKrT(const String& ATexte);

// KRT_INSPECTEUR.DBF, KRT_PROFESSEUR.DBF, KRT_AUTHENTIFIANT.DBF, KRT_MOTIFDABSENCE.DBF, KRT_ABSENCE.DBF.
extern const TypeLecteurDeFichierKrT LecteursProfesseursKrT[5];

}  // namespace qv
