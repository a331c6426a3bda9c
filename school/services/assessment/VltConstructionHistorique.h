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
// (FusionnerHistorique). A base records its own year with every reference already its own; from
// a base loaded in another slot (only read), each line's references are translated into the
// served base, found there or created (former students, teachers and classes, levels,
// meta-subjects, subjects, establishments), and that base's older years are copied. Every service
// call is guarded: a refused creation leaves its reference 0 or its line out and the construction
// goes on.
#pragma once

#include "core/base/Progression.h"
#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Historique.enregistrement.h"
#include "school/tables/parameters/Type_Note.h"

namespace qv {

// The current base's own year rebuilt in its history; AProgression (may be nil) advances by one
// per membership.
void ConstruireHistoriqueBaseServie(IProgression* AProgression = nullptr);

// The year of the base loaded at number AIndexBase rebuilt, the same way, in the history of the
// served base ABaseServie (number 0 unless told), each line's references translated into it
// (TraduireHistorique); then, when the two bases differ, the older years of AIndexBase's own
// history copied (CopierHistoriqueAnterieur). The other base is only read. The current base
// number is put back on every path.
void ConstruireHistorique(Integer AIndexBase, IProgression* AProgression = nullptr, Integer ABaseServie = 0);

// The lines of AIndexBase's history of the years before AAnnee (the calendar year of that base's
// first date), walked in the order of the history's unique key, translated and merged one by one
// into ABaseServie's history, whose parent lines of those years go first. The years AAnnee and
// later are neither deleted nor copied.
void CopierHistoriqueAnterieur(Integer AIndexBase, Cardinal AAnnee, IProgression* AProgression = nullptr,
                               Integer ABaseServie = 0);

// AHistorique, a line of base AIndexBase, with every reference translated into base ABaseServie:
// the student, meta-subject, subject, teacher, establishment, level and class read in the former
// and found in the latter, or created there. A reference that cannot be read, found or created
// becomes 0 (the line is kept).
void TraduireHistorique(TypeHistorique& AHistorique, Integer AIndexBase, Integer ABaseServie = 0);

// The find-or-create routines of the translation, on the current base; each creation through its
// service, guarded (a refusal gives 0).
// A student: by national number when exactly one student holds it, then by surname, first word of
// the first name and birth date, then by surname, first name and birth date (ignoring case and
// accents); else the former student of those names and birth date, created when missing.
Cardinal TrouverOuCreerEleveHistorique(const String& ANom, const String& APrenom, const String& ANumeroNational,
                                       TDateTime ADateDeNaissance, TypeGenreEleveHistorique& AGenre);
// A teacher, then a former teacher, of those names ignoring case and accents; else created.
Cardinal TrouverOuCreerProfesseurHistorique(const String& ANom, const String& APrenom,
                                            TypeGenreProfesseurHistorique& AGenre);
// A class, then a former class, of that name ignoring case and accents; else a former class
// created with that level.
Cardinal TrouverOuCreerClasseHistorique(const String& ANom, Cardinal ANumeroNiveau, TypeGenreClasseHistorique& AGenre);
// The level of that label, else created.
Cardinal TrouverOuCreerNiveauHistorique(const String& ALibelle);
// The meta-subject of that label, else created with both labels.
Cardinal TrouverOuCreerMetaMatiereHistorique(const String& ALibelle, const String& ALibelleLong);
// The subject of that code and label, else created under the meta-subject given (marked
// extracted); ANumeroMetaMatiere becomes the subject's own meta-subject when it has one.
Cardinal TrouverOuCreerMatiereHistorique(const String& ACode, const String& ALibelle, Cardinal& ANumeroMetaMatiere);
// The establishment ANumeroEtablissement of base AIndexBase in the current base: by its national
// number, else by its name and town; else created with its kind, zone and address (country,
// department, town found or created) in one transaction of the current base, 0 when it fails.
// 0 for establishment 0.
Cardinal TrouverOuCreerEtablissementHistorique(Integer AIndexBase, Cardinal ANumeroEtablissement);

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
