// The readers of the product's timetable: placed courses with their weeks, the resources of each
// course, cancellations, substitutions, course labels and the weeks they are put on a course,
// the precisions of older exports, and the class-council sessions and council courses. They fill
// the run's product tables (ContexteLectureKrT) and hand the council rows to the run's
// council importer; every reader answers 0, so every record of a table is read.
//
// Records naming a course, label or council course that the run did not keep are dropped without
// message, as are those of an unknown status, state or kind of resource. When the two first-week
// starts are more than 360 days apart the course, council-course, cancellation, substitution and
// label-week readers keep nothing. Week sets hold weeks 1 to 52 only: a week number above that
// never enters one.
#pragma once

#include "core/objets/Domaine.h"
#include "imports/timetable/EtatLectureKrT.h"
#include "imports/timetable/tables/Type_ActionsDBaseKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"

namespace qv {

// KRT_COURS.DBF: teaching courses into the course table, council courses to the council importer.
Integer LireCoursKrT(TFichierDBase& AFichier);
Integer LireCoursEnseignementKrT(TFichierDBase& AFichier);
Integer LireCoursConseilKrT(TFichierDBase& AFichier);
// KRT_RELATIONCOURS.DBF: the resources of the courses kept; the classes and teachers of council
// courses.
Integer LireRelationsCoursKrT(TFichierDBase& AFichier);
Integer LireRelationCoursEnseignementKrT(TFichierDBase& AFichier);
Integer LireRelationCoursConseilKrT(TFichierDBase& AFichier);
// KRT_ANNULATIONCOURS.DBF, KRT_RELATIONCOURSSUBSTITUT.DBF.
Integer LireAnnulationsCoursKrT(TFichierDBase& AFichier);
Integer LireSubstitutionsCoursKrT(TFichierDBase& AFichier);
// KRT_ETIQUETTECOURS.DBF, tied to the current base's labels; KRT_RELATIONCOURSETIQUETTE.DBF.
Integer LireEtiquettesCoursKrT(TFichierDBase& AFichier);
Integer LireRelationsCoursEtiquetteKrT(TFichierDBase& AFichier);
// KRT_PRECISION.DBF, KRT_SESSIONCONSEIL.DBF, KRT_CONSEILDECLASSE.DBF.
Integer LirePrecisionsKrT(TFichierDBase& AFichier);
Integer LireSessionsConseilKrT(TFichierDBase& AFichier);
Integer LireConseilsDeClasseKrT(TFichierDBase& AFichier);

// The post-load procedures of the courses and of the substitutions; true.
bool FinaliserCoursKrT();
bool FinaliserSubstitutionsCoursKrT();

// The base weeks of a dated record: week i (from PremiereSemaineImportKrT to
// NombreSemainesImportKrT, within 1 to 52) when the field "D_" i - DecalageSemainesKrT reads 1.
TypeDomaine DomaineSemainesDeEnregistrementKrT(TFichierDBase& AFichier);
// The course's weeks within the course import's domain, less the first import week when the
// course ends in it before the import's start (a child course is only intersected).
TypeDomaine AjusterDomaineCoursKrT(const TypeCoursKrT& ACours);
// The child course of that number trimmed by its father's place: its first import week removed
// when it ends before the import's start; deleted when no week is left.
void TraiterCoursFilsKrT(Cardinal ANumeroCours);

// The readers of this unit by table name, for the file list.
struct TypeLecteurTableKrT {
  const char16_t* FNomFichier;
  TypeLecteurKrT FLecteur;
  TypeActionPostTraitementDBase FPostChargement;
};
extern const TypeLecteurTableKrT LecteursCoursKrT[9];

}  // namespace qv
