// The readers of the product's students' memberships and subject choices, and the memberships a
// student record gives: the student–group relations of exports from 2011, the numbered group
// fields of older ones, and the update that only ties the relations to the base's students. They
// fill the run's product tables (ContexteLectureKrT) and answer 0.
#pragma once

#include <vector>

#include "imports/timetable/EtatLectureKrT.h"

namespace qv {

// KRT_ELEVE.DBF in a build: a student missing from the base (same name, first name and birth
// date) is created with his address and the export's details, then, unless he left on or before
// the year's first date, listed in the import's student table with his memberships; a student
// already in the base is left untouched. A record that the run's matcher pairs with a base
// student known under another identity (students chosen) is staged in its correspondence base
// instead, with its import line and memberships naming the staged student. A student whose
// creation or staging the base refused is listed in ElevesNonEcritsKrT for the run's report, and
// the reading goes on.
Integer LireElevesKrT(TFichierDBase& AFichier);
// KRT_ELEVE.DBF in an update of the students: the base student of the record's name, first name
// and birth date (else the one the run's matcher proposes, staged in its correspondence base) is
// rewritten from the export, listed in the import's student table with his leaving date, and his
// class and group changes are written to the post-import class update for the operator to
// confirm; a student found by no means is passed over.
Integer MettreAJourElevesKrT(TFichierDBase& AFichier);
// The students of the run that could not be written, "Nom Prénom" (the run empties it).
extern std::vector<String> ElevesNonEcritsKrT;

// KRT_RELATIONGROUPEELEVE.DBF: a membership of a group of the import; a GAEV group's between its
// dates, kept only when they meet the school year and clamped into it, another group's for the
// whole year.
Integer LireRelationsGroupeEleveKrT(TFichierDBase& AFichier);
// KRT_MATIEREELEVE.DBF: the subjects the students choose, this year's or the previous one's.
Integer LireRelationsMatiereEleveKrT(TFichierDBase& AFichier);
// KRT_ELEVE.DBF in an update of the courses only: the base student of the record's name, first
// name and birth date becomes the student of every relation of its IDENT.
Integer MettreAJourGroupesElevesKrT(TFichierDBase& AFichier);

// The memberships of a student record of product ident AIdentKrT for the base student (or, with
// AStage, the staged one) ANumeroEleve: from 2011 every relation of that ident gets the student
// and is to be dealt with; before, the fields IG1, IG2 ... read while the table has the next one,
// each group of the import adding a relation for the year.
void AffecterGroupesEleveKrT(TFichierDBase& AFichier, Cardinal AIdentKrT, Cardinal ANumeroEleve, bool AStage,
                             bool ARelationsDepuis2011);

}  // namespace qv
