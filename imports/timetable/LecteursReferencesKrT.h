// The readers of the product's reference lists that tie each product identifier to an article of
// the base: civilities, regimes, countries and MEFs (created when missing); rooms, levels and subjects into the run's product tables (matched, never created
// here), and the situations, professions, previous schools, kinships, leaving reasons and student
// statuses into their correspondence tables, found by long label or created through their
// services. Each answers 0.
#pragma once

#include "imports/timetable/LecteursKrT.h"

namespace qv {

Integer LireSallesKrT(TFichierDBase& AFichier);
// A level without label is dropped.
Integer LireNiveauxKrT(TFichierDBase& AFichier);
// Always kept: empty when both its code and label are; a colour of 0 or less becomes 0xFFFF.
Integer LireMatieresKrT(TFichierDBase& AFichier);
Integer LireSituationsKrT(TFichierDBase& AFichier);
Integer LireProfessionsKrT(TFichierDBase& AFichier);
Integer LireProvenancesKrT(TFichierDBase& AFichier);
Integer LireLiensParenteKrT(TFichierDBase& AFichier);
Integer LireMotifsSortieKrT(TFichierDBase& AFichier);
Integer LireStatutsEleveKrT(TFichierDBase& AFichier);

// A civility is searched (by its built-in origin, then by name ignoring case) and created by name
// when missing; one without name nor built-in origin is kept unmatched.
Integer LireCivilitesKrT(TFichierDBase& AFichier);
// A regime missing from the base is created without meal, boarding when labelled "INTERNE".
Integer LireRegimesKrT(TFichierDBase& AFichier);
// Searched by name, then nationality, else created; a correspondence only with a product
// identifier.
Integer LirePaysKrT(TFichierDBase& AFichier);
// Found by its two codes or created; its long label (the short one when none) and registration
// number brought up to date.
Integer LireMefsKrT(TFichierDBase& AFichier);

// A department missing from the base is created from its code and label; a town of the code of
// the department given (none when 0) created by name when missing.
Integer LireDisciplinesKrT(TFichierDBase& AFichier);
Integer LireDepartementsKrT(TFichierDBase& AFichier);
Integer LireVillesKrT(TFichierDBase& AFichier);
// A place of birth: a town of that name without department created when the base has none.
Integer LireLieuxKrT(TFichierDBase& AFichier);
// A relation between a profession and a situation read before, created when the base lacks it.
Integer LireRelationsProfessionSituationKrT(TFichierDBase& AFichier);

// The current base's department of that code, created with that label when missing; 0 without
// code or when refused.
Cardinal NumeroDepartementKrT(const String& ACode, const String& ALibelle);
// The current base's town of that name in that department, created when missing; 0 without name
// or when refused.
Cardinal NumeroVilleKrT(const String& ALibelle, Cardinal ADepartement);

extern const TypeLecteurDeFichierKrT LecteursReferencesKrT[19];

}  // namespace qv
