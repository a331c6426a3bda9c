// The remote service of the homework book's approvals (timetable and homework services):
// IServiceVisaCahierDeTexte, its operations in wire order (a client sends 3 + the position).
// The service is declared in school/services/followup/ServiceVisaCahierDeTexte.service, whose
// operations are these, in this order; the cascades of people and the homework book's copies and
// deletions call it, so it is declared here, below all of them.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceVisaCahierDeTexte(M) \
  M(void, CreerSurModele, (Const, TypeVisaCahierDeTexte, AVisaCahierDeTexte), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, TypeGenreIndividu, AGenreIndividu), \
    (Valeur, Cardinal, ANumeroIndividu), (Valeur, TDateTime, ADateVisa), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierDateVisa, (Valeur, Cardinal, ANumeroVisaCahierDeTexte), (Valeur, TDateTime, ADateVisa)) \
  M(TRef<IResultat>, ModifierDateVisaTableau, (Const, TCardinalDynArray, ATableauVisasCahierDeTexte), \
    (Valeur, TDateTime, ADateVisa), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroVisaCahierDeTexte), (Const, String, ACommentaire)) \
  M(TRef<IResultat>, ModifierCommentaireTableau, (Const, TCardinalDynArray, ATableauVisasCahierDeTexte), \
    (Const, String, ACommentaire), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroVisaCahierDeTexte)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauVisasCahierDeTexte), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceVisaCahierDeTexte, "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}")

// The person's number travels by its kind (declared by the service's constructor).
#define QV_CONVERSIONS_IServiceVisaCahierDeTexte(D)                                     \
  D(Enregistrement, AVisaCahierDeTexte, TXiVisaCahierDeTexte)                          \
  D(Numero, ANumeroCree, TXiVisaCahierDeTexte)                                         \
  D(Numero, ANumeroCahierDeTexte, TXiCahierDeTexte)                                    \
  D(Numero, ANumeroVisaCahierDeTexte, TXiVisaCahierDeTexte)                            \
  D(Numero, ATableauVisasCahierDeTexte.Elements, TXiVisaCahierDeTexte)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceVisaCahierDeTexte> GetServiceVisaCahierDeTexte(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
