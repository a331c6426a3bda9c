// The insurance companies' remote service, IServiceCompagnieAssurance: its operations in wire
// order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_CompagnieAssurance.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Lets a caller create, rename and delete insurance companies through an interface taken from a
// proxy list, with single deletions by number and grouped ones by an array of numbers.
class TListeProxiesServicesInvocables;

// Supprimer returns nothing, while SupprimerTableau hands back an IResultat for the whole array.
// Removing companies 4, 7 and 9 takes three calls of the first or one call of the second.
#define QV_METHODES_IServiceCompagnieAssurance(M)                                                              \
  M(void, CreerSurModele, (Const, TypeCompagnieAssurance, ACompagnieAssurance), (Out, Cardinal, ANumeroCree))  \
  M(void, Creer, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                                          \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroCompagnieAssurance), (Const, String, ANom))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCompagnieAssurance))                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCompagnie),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
// The conversion list below covers the array's numbers through ATableauCompagnie.Elements, so that
// parameter's name must stay the same in both lists.
QV_INTERFACE_SERVICE(IServiceCompagnieAssurance, "{3DEBB60E-B3A4-4381-9D31-72F7050BD248}")

#define QV_CONVERSIONS_IServiceCompagnieAssurance(D)                 \
  D(Enregistrement, ACompagnieAssurance, TXiCompagnieAssurance)      \
  D(Numero, ANumeroCree, TXiCompagnieAssurance)                      \
  D(Numero, ANumeroCompagnieAssurance, TXiCompagnieAssurance)        \
  D(Numero, ATableauCompagnie.Elements, TXiCompagnieAssurance)

TRef<IServiceCompagnieAssurance> GetServiceCompagnieAssurance(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
