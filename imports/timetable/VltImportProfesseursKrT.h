// The timetable product's teachers brought into the base, with their contact data, consents,
// civility, discipline, inspector, identifiers, birth data and credentials, and the product's
// absence reasons and absences of teachers and classes. Every change goes through the school
// services by guarded calls: a refusal skips that step (a teacher whose creation is refused stays
// unlinked) and nothing is raised.
//
// A product teacher whose NombreDOccurences is not 1 stands for several people: it is never
// created, matched or updated. A new teacher's product credentials are the product's ciphered
// buffers, copied into the base's login records as they are (never deciphered, journalled or
// shown), each only when its login is free for that kind of credential.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TContexteImportKrT;

// Creates the new teachers and, when the run asks it, updates the linked ones.
void ImporterProfesseursKrT(TContexteImportKrT& AContexte, bool ATousLesProfesseurs);

// On the product teacher of that number: whether the run needs it, whether it must have a base
// correspondent, whether a course names it, whether an absence names it as replacing teacher.
bool ProfesseurKrTAImporter(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT, bool ATousLesProfesseurs);
bool ProfesseurKrTACorrespondre(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT);
bool ProfesseurKrTDansCours(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT);
bool ProfesseurKrTRemplacant(const TContexteImportKrT& AContexte, Cardinal ANumeroProfesseurKrT);

// The product's absence reasons without a base reason created and linked.
void ImporterMotifsAbsenceKrT(TContexteImportKrT& AContexte);
// The product's absences of teachers and classes brought into the base.
void ImporterAbsencesRessourcesKrT(TContexteImportKrT& AContexte);

// The town of that name in that departement (either may be empty), found or created; whether the
// base's town cursor now stands on it. An empty name finds nothing and creates nothing.
bool TrouverOuCreerVille(const String& AVille, const String& ACodeDepartement);
// The town of a place written "town (departement code)" (the code may be missing), found or
// created by TrouverOuCreerVille; whether the base's town cursor now stands on it.
bool TrouverVilleDepuisLieu(const String& ALieu);

}  // namespace qv
