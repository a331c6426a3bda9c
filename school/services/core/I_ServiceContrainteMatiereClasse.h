// The subject constraints' remote service, IServiceContrainteMatiereClasse: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article. A new class
// or subject takes its constraints through it and the deletions of classes and subjects take
// theirs, so it is declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceContrainteMatiereClasse.service) implements it in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceContrainteMatiereClasse(M)                                                          \
  M(void, CreerSurModele, (Const, TypeContrainteMatiereClasse, AContrainteMatiereClasse),                       \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, Creer, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroMatiere1),                        \
    (Valeur, Cardinal, ANumeroMatiere2), (Valeur, TypeIncompatibiliteMatiereClasse, AIncompatibilite),          \
    (Valeur, Cardinal, AMaxHeures), (Valeur, TypeGenreSuccessionImposee, AGenreSuccessionImposee),              \
    (Valeur, Boolean, ASupprimerIncoherence), (Valeur, Boolean, AUniquementSiPossible), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierMaxHeures, (Valeur, Cardinal, ANumeroContrainteMatiereClasse), (Valeur, Cardinal, AMaxHeures)) \
  M(void, ModifierGenreSuccessionImposee, (Valeur, Cardinal, ANumeroContrainteMatiereClasse),                   \
    (Valeur, TypeGenreSuccessionImposee, AGenreSuccessionImposee))                                              \
  M(void, Initialiser, (Valeur, Cardinal, ANumeroMatiere1), (Valeur, Cardinal, ANumeroMatiere2),                \
    (Valeur, TypeIncompatibiliteMatiereClasse, AIncompatibilite))                                               \
  M(void, Reinitialiser)                                                                                        \
  M(void, InitialiserDeLaClasse, (Valeur, Cardinal, ANumeroClasse))                                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroContrainteMatiereClasse), (Valeur, Boolean, ASupprimerSymetrique)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauContraintes),                         \
    (Valeur, Boolean, ASupprimerSymetrique), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceContrainteMatiereClasse, "{D1879DE9-3582-40E9-9D2B-819A26591A69}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceContrainteMatiereClasse(D)                       \
  D(Enregistrement, AContrainteMatiereClasse, TXiContrainteMatiereClasse)       \
  D(Numero, ANumeroCree, TXiContrainteMatiereClasse)                            \
  D(Numero, ANumeroClasse, TXiClasse)                                           \
  D(Numero, ANumeroMatiere1, TXiMatiere)                                        \
  D(Numero, ANumeroMatiere2, TXiMatiere)                                        \
  D(Numero, ANumeroContrainteMatiereClasse, TXiContrainteMatiereClasse)         \
  D(Numero, ATableauContraintes.Elements, TXiContrainteMatiereClasse)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceContrainteMatiereClasse> GetServiceContrainteMatiereClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
