// The multi-year history of the current school base's own year: each student's year averages by
// meta-subject, recorded in the history table (TXiHistorique) through the history's service, so
// that the averages of a year the base is about to forget stay (the new-year cleaning's
// "Archivage des moyennes").
//
// The year is the calendar year of the school year's first date. Its parent lines go first (the
// service deletes each with its children); then, for each class in number order, for each of its
// memberships overlapping the year, for each subject service of the student whose class is his
// class over the year: a line of the student, the subject and its meta-subject, the service's
// teacher and class, the class's level and the establishment of the class, the student's net year
// average in the service and the class's net year average over the meta-subject (0xFFFE when the
// subject has none), merged into the group of its year, level, student and meta-subject
// (FusionnerHistorique). The base records its own year: every reference is already the base's
// own, so nothing is translated or created but history lines. Every service call is guarded: a
// refused creation leaves its line out and the construction goes on.
#pragma once

#include "core/base/Progression.h"
#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Historique.enregistrement.h"
#include "school/tables/parameters/Type_Note.h"

namespace qv {

// The current base's own year rebuilt in its history; AProgression (may be nil) advances by one
// per membership.
void ConstruireHistoriqueBaseServie(IProgression* AProgression = nullptr);

// AValeur merged into the current base's history: the group (Annee, NumeroNiveau,
// GenreEleveHistorique, NumeroEleve, NumeroMetaMatiere) gets its parent when it has none; a
// special mark is then dropped; a value agreeing with a parent alone on subject, teacher and
// class is averaged into it; one that differs makes a new parent (the differing fields 0) over
// the old parent and the value as children; a parent that already summarises differing values
// averages the value in and so does the child of its whole key (a new child otherwise).
void FusionnerHistorique(const TypeHistorique& AValeur);

// The average of two marks weighted by two marks (1.00 is 0x0100), on the base's scale.
TypeNote MoyennePonderee(TypeNote A, TypeNote B, TypeNote APoidsA, TypeNote APoidsB);

}  // namespace qv
