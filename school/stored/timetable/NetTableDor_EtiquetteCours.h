// The course labels' stored layouts (stored name "ETIQUETTECOURS", table TXiEtiquetteCours, in the
// file ".ECO" of this product's bases below 11, else in the single base file), written by the build
// from school/tables/timetable/TableDor_EtiquetteCours.schema (its generated
// NetTableDor_EtiquetteCours.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 14.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TNetEtiquetteCoursVLTAvant12_0_0: the same as TNetEtiquetteCoursAvantDorvan.
//
// TypeNetEtiquetteCours: OrigineCreation (four bytes; a value beyond the built-in origins reads as
// the user's), Libelles (a text per resource genre, teachers to rooms). The older layouts: Code (2
// characters) then the label (40 characters), as one-byte texts below 11 (7 Libelle), as wide short
// strings otherwise (10 Libelle). The label is recognised among the standard texts
// (ReconnaitreEtiquetteStandard), else among the built-in reasons
// (ConstruireEtiquetteDepuisLibelle).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.enregistrement.h"
#include "school/stored/timetable/NetTableDor_EtiquetteCours.schema.h"

namespace qv {

class TXiEtiquetteCours;

// The built-in texts of an origin: its reason, its texts for teachers, classes and rooms, its
// code; empty for the user's origin.
struct TypeTextesEtiquettePredefinie {
  String Raison, Professeur, Classe, Salle, Code;
};
TypeTextesEtiquettePredefinie TextesEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine);

// An older label's text against the nine standard texts, exactly (case and accents count), the
// French ones, or the Italian ones in country edition 1: the record becomes a user's label of that
// reason, its text for teachers, classes and rooms the text; a standard text of a built-in origin
// then gives that origin and its built-in texts and code ("Absence" stays a user's). True when the
// text is one of the nine.
bool ReconnaitreEtiquetteStandard(const String& ATexte, Byte APays, TypeEtiquetteCours& AEtiquette);
// A user's label of that code and reason, its texts for teachers, classes and rooms the text; the
// first built-in origin whose reason is the text ignoring case (accents kept) gives its origin and
// built-in texts and code.
void ConstruireEtiquetteDepuisLibelle(const String& ATexte, const String& ACode, TypeEtiquetteCours& AEtiquette);

// The users' labels whose reason is one of the standard texts of the older bases (the ones their
// reading left a user's label, "Absence"): an older base of this product deletes them once read.
TCardinalDynArray EtiquettesCoursReconnues(const TXiEtiquetteCours& ATable, Byte APays);

}  // namespace qv
