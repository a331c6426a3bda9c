// The readers of the product's classes, groups, partitions, parts of classes, relations between
// these resources and classes' MEFs, into the run's product tables; classes and groups are tied to
// the base's of the same name. Each reads one record and answers 0 (every record is read).
#pragma once

#include "imports/timetable/LecteursKrT.h"

namespace qv {

Integer LireClassesKrT(TFichierDBase& AFichier);
Integer LireGroupesKrT(TFichierDBase& AFichier);
Integer LirePartitionsKrT(TFichierDBase& AFichier);
Integer LirePartiesKrT(TFichierDBase& AFichier);
// Kept: a group and its class; a class or a group and a part of class. Any other pair is dropped.
Integer LireRelationsRessourcesKrT(TFichierDBase& AFichier);
// Dropped when the class or the MEF is 0.
Integer LireRelationsClasseMefKrT(TFichierDBase& AFichier);

// KRT_CLASSE.DBF, KRT_GROUPE.DBF, KRT_PARTITION.DBF, KRT_PARTIE.DBF, KRT_RELATIONRESSOURCE.DBF,
// KRT_RELATIONCLASSEMEF.DBF.
extern const TypeLecteurDeFichierKrT LecteursClassesKrT[6];

}  // namespace qv
