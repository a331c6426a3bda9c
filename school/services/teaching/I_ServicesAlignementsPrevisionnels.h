// The kinds of additional hours and next year's forecast alignments: IServiceAHE (the kinds of
// additional hours teachers can be given), its operations in wire order and the parameters that
// carry an article; IServiceAlignementPrevisionnel (forecast services taught together under one
// forecast course, with a subject and a colour; one may be merged into another) and
// IServiceAlignementMatierePrevisionnel (an alignment's line for one subject, on which its
// services and teacher needs hang), written from their declarations.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_AHE.enregistrement.h"
#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.enregistrement.h"
#include "school/tables/timetable/TableDor_AlignementPrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAHE(M)                                                                         \
  M(void, CreerSurModele, (Const, TypeAHE, AAHE), (Out, Cardinal, ANumeroCree))                             \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroAHE), (Const, String, ACode))                             \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAHE), (Const, String, ALibelle))                       \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroAHE), (Const, String, ALibelleLong))               \
  M(void, ModifierGenre, (Valeur, Cardinal, ANumeroAHE), (Valeur, TypeGenreAHE, AGenre))                    \
  M(TRef<IResultat>, ModifierGenreTableau, (Const, TCardinalDynArray, ATableauAHE),                        \
    (Valeur, TypeGenreAHE, AGenre), (Valeur, TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierDepuisGEP, (Valeur, Cardinal, ANumeroAHE), (Valeur, Boolean, ADepuisGEP))                 \
  M(TRef<IResultat>, ModifierDepuisGEPTableau, (Const, TCardinalDynArray, ATableauAHE),                    \
    (Valeur, Boolean, ADepuisGEP), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAHE))
QV_INTERFACE_SERVICE(IServiceAHE, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}")

#define QV_CONVERSIONS_IServiceAHE(D)    \
  D(Enregistrement, AAHE, TXiAHE)        \
  D(Numero, ANumeroCree, TXiAHE)         \
  D(Numero, ANumeroAHE, TXiAHE)          \
  D(Numero, ATableauAHE.Elements, TXiAHE)

}  // namespace qv
