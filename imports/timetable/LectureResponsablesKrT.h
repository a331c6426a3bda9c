// The reader of the product's guardians: each record loaded into the run's guardian table
// (ContexteLectureKrT), matched with the base guardian of the same name, first names and
// address (with its civility first), not yet written. Answers 0.
#pragma once

#include "imports/timetable/EtatLectureKrT.h"
#include "imports/timetable/tables/Type_ActionsDBaseKrT.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

// KRT_RESPONSABLE.DBF. Consents the table does not give are granted: e-mail when there is an
// address, paper mail and general information always. An IDPRV of 4294967295 is none.
Integer LireResponsablesKrT(TFichierDBase& AFichier);

// KRT_RELATIONELEVERESPONSABLE.DBF: one link a record. The guardian is written in the base once
// for the run (created or rewritten from the export, ResponsableTraite then set), the link kept
// for AffecterResponsablesElevesKrT. A record naming a student or guardian the run does not hold
// is dropped; a guardian of a staged student is left to the matcher's data.
Integer LireRelationsEleveResponsableKrT(TFichierDBase& AFichier);
// The post-load of the links: each student's legal guardians of ranks 1 and 2 applied, with the
// recipient flag and the kinship each link gives; true.
bool AffecterResponsablesElevesKrT();
// The update entries: the reader only when the run chose the students (I_KRT_Eleve or
// I_KRT_MAJEleve).
Integer LireRelationsEleveResponsableMAJKrT(TFichierDBase& AFichier);

// KRT_RESPONSABLESELEVE.DBF (exports before 2011): one record a student naming his two legal
// guardians with their kinship, both written as above and applied at once; an export before 2008
// also gives each legal guardian's child counts. Its update entry as above.
Integer LireResponsablesEleveKrT(TFichierDBase& AFichier);
Integer LireResponsablesEleveMAJKrT(TFichierDBase& AFichier);

// The readers of the students and guardians by table name, for the file list (the build
// entries; the update entries are named beside them).
struct TypeLecteurEleveKrT {
  const char16_t* FNomFichier;
  TypeLecteurKrT FLecteur;
  TypeLecteurKrT FLecteurMAJ;
  TypeActionPostTraitementDBase FPostChargement;
};
extern const TypeLecteurEleveKrT LecteursElevesKrT[6];

// The guardian of the import's guardian row ANumeroLigne, for the base student ANumeroEleve (0
// when none), created or rewritten unless the run wrote him already or the student is staged
// (AStage); the base guardian's number, 0 when he has none.
Cardinal TraiterResponsableKrT(Cardinal ANumeroEleve, bool AStage, Cardinal ANumeroLigne);
// The same, giving the guardian's record and address as the export fills them, and whether he
// had been written during this run already.
Cardinal TraiterResponsableKrT(Cardinal ANumeroEleve, bool AStage, Cardinal ANumeroLigne, TypeResponsable& AResponsable,
                               TypeCoordonnees& AAdresse, bool& ATraite);

}  // namespace qv
