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

extern const TypeLecteurDeFichierKrT LecteursReferencesKrT[13];

}  // namespace qv
