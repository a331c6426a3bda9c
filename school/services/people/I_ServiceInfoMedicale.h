// The medical-information items' remote service, IServiceInfoMedicale: its operations in wire
// order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_InfoMedicale.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Lets a caller create, change and delete medical-information items through an interface taken
// from a proxy list, with changes made field by field and deletions made singly or by array.
class TListeProxiesServicesInvocables;

// Creer receives the kind, the label and the food flag together. The label, the origin and the
// food flag each have their own operation afterwards, but the kind has none, so an item created
// with the wrong kind cannot be corrected by a change from this list. SupprimerTableau is the one
// entry with a return value, and its option applies to the whole array.
#define QV_METHODES_IServiceInfoMedicale(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeInfoMedicale, AInfoMedicale), (Out, Cardinal, ANumeroCree))             \
  M(void, Creer, (Valeur, TypeGenreInfoMedicale, ATypeInfo), (Const, String, ALibelle),                       \
    (Valeur, Boolean, AAlimentaire), (Out, Cardinal, ANumeroCree))                                            \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroInfoMedicale), (Const, String, ALibelle))                \
  M(void, ModifierOrigineCreation, (Valeur, Cardinal, ANumeroInfoMedicale),                                   \
    (Valeur, TypeOrigineCreationInfoMedicale, AOrigineCreation))                                              \
  M(void, ModifierAlimentaire, (Valeur, Cardinal, ANumeroInfoMedicale), (Valeur, Boolean, AAlimentaire))      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInfoMedicale))                                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauInfosMedicales),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
// One ANumeroCree line in the conversion list below serves both CreerSurModele and Creer, since
// the two use the same parameter name.
QV_INTERFACE_SERVICE(IServiceInfoMedicale, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}")

#define QV_CONVERSIONS_IServiceInfoMedicale(D)                \
  D(Enregistrement, AInfoMedicale, TXiInfoMedicale)           \
  D(Numero, ANumeroCree, TXiInfoMedicale)                     \
  D(Numero, ANumeroInfoMedicale, TXiInfoMedicale)             \
  D(Numero, ATableauInfosMedicales.Elements, TXiInfoMedicale)

TRef<IServiceInfoMedicale> GetServiceInfoMedicale(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
