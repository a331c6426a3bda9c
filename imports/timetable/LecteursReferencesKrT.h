// The readers of the product's reference lists that tie each product identifier to an article of
// the base: rooms, levels and subjects into the run's product tables (matched, never created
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

extern const TypeLecteurDeFichierKrT LecteursReferencesKrT[9];

}  // namespace qv
