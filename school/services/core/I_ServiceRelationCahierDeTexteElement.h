// The remote service of the homework book's links to its contents and homework (timetable and
// homework services): IServiceRelationCahierDeTexteElement, its operations in wire order (a client
// sends 3 + the position); TServiceRelationCahierDeTexteElement
// (school/services/timetable/ServicesCahierDeTexte.h) implements it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceRelationCahierDeTexteElement(M) \
  M(void, CreerSurModele, (Const, TypeRelationCahierDeTexteElement, ARelationCahierDeTexteElement), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, TypeGenreElementCDT, AGenreElementCDT), \
    (Valeur, Cardinal, ANumeroElementCDT), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerDeProgression, (Valeur, Cardinal, ANumeroCahierDeTexte), \
    (Valeur, TypeGenreElementCDT, AGenreElementCDT), (Valeur, Cardinal, ANumeroElementCDT), \
    (Valeur, Cardinal, ANumeroRelationDossierProgressionElement), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroRelationCahierDeTexteElement), (Valeur, Integer, AOrdre)) \
  M(void, ModifierRelationDossierProgressionElement, (Valeur, Cardinal, ANumeroRelationCahierDeTexteElement), \
    (Valeur, Cardinal, ANumeroRelationDossierProgressionElement)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationCahierDeTexteElement)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsCahierDeTexteElement), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationCahierDeTexteElement, "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}")

// The element's number travels raw: its table depends on the genre sent beside it.
#define QV_CONVERSIONS_IServiceRelationCahierDeTexteElement(D)                                  \
  D(Enregistrement, ARelationCahierDeTexteElement, TXiRelationCahierDeTexteElement)            \
  D(Numero, ANumeroCree, TXiRelationCahierDeTexteElement)                                      \
  D(Numero, ANumeroCahierDeTexte, TXiCahierDeTexte)                                            \
  D(Numero, ANumeroRelationDossierProgressionElement, TXiRelationDossierProgressionElement)    \
  D(Numero, ANumeroRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement)              \
  D(Numero, ATableauRelationsCahierDeTexteElement.Elements, TXiRelationCahierDeTexteElement)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationCahierDeTexteElement> GetServiceRelationCahierDeTexteElement(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
