// The remote service of the class councils' convocations (assessment services):
// IServiceConvocationConseil, its operations in wire order (a client sends 3 + the position).
// The summoned person's number travels with its kind (TypeGenreConvocationConseil chooses its
// table). The deletions of students, guardians and staff call it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceConvocationConseil(M) \
  M(void, CreerSurModele, (Const, TypeConvocationConseil, AConvocationConseil), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroConseil), (Valeur, TypeGenreConvocationConseil, AGenreConvoque), \
    (Valeur, Cardinal, ANumeroConvoque), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerObligatoire, (Valeur, Cardinal, ANumeroConseil), \
    (Valeur, TypeGenreConvocationConseil, AGenreConvoque), (Valeur, Cardinal, ANumeroConvoque), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierRessourceConvoquee, (Valeur, Cardinal, ANumeroConvocationConseil), \
    (Valeur, TypeGenreConvocationConseil, AGenreConvoque), (Valeur, Cardinal, ANumeroConvoque)) \
  M(TRef<IResultat>, ModifierRessourceConvoqueeTableau, (Const, TCardinalDynArray, ATableauConvocations), \
    (Valeur, TypeGenreConvocationConseil, AGenreConvoque), (Valeur, Cardinal, ANumeroConvoque), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierRessourceConvoqueeEtObligatoire, (Valeur, Cardinal, ANumeroConvocationConseil), \
    (Valeur, TypeGenreConvocationConseil, AGenreConvoque), (Valeur, Cardinal, ANumeroConvoque), \
    (Valeur, Boolean, AEstObligatoire)) \
  M(void, ModifierEstObligatoire, (Valeur, Cardinal, ANumeroConvocationConseil), \
    (Valeur, Boolean, AEstObligatoire)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroConvocationConseil)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauConvocationsConseil), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceConvocationConseil, "{43EC435C-AB80-4205-AC19-429C12155118}")

#define QV_CONVERSIONS_IServiceConvocationConseil(D)                               \
  D(Enregistrement, AConvocationConseil, TXiConvocationConseil)                    \
  D(Numero, ANumeroCree, TXiConvocationConseil)                                    \
  D(Numero, ANumeroConseil, TXiConseilDeClasse)                                    \
  D(Numero, ANumeroConvocationConseil, TXiConvocationConseil)                      \
  D(Numero, ATableauConvocations.Elements, TXiConvocationConseil)                  \
  D(Numero, ATableauConvocationsConseil.Elements, TXiConvocationConseil)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceConvocationConseil> GetServiceConvocationConseil(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
