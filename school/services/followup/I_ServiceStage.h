// The internships' remote service, IServiceStage: its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. The service is declared in
// school/services/followup/ServiceStage.service, whose operations are these, in this order (its
// written class checks it); the students' deletion (people) and the deletions of companies,
// sessions, offers and subjects reach it.
#pragma once

#include <cstddef>

#include "core/base/Type_IntervalDatetime.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_Stage.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A date range travels as its record of two date-times (16 bytes), an array of ranges as a
// dynamic array of them.
inline const TInfoType* InfoTypeDe(TypeIntervalDatetime*) {
  using TSoi = TypeIntervalDatetime;
  static const TInfoType LInfo = detail::AvecCycleDeVie<TSoi>(detail::InfoTypeEnregistrement(
      u"TypeIntervalDatetime", static_cast<Integer>(sizeof(TSoi)),
      {detail::TChampDeclare{u"DateDebut", detail::InfoTypeChamp<TDateTime>(), offsetof(TSoi, DateDebut)},
       detail::TChampDeclare{u"DateFin", detail::InfoTypeChamp<TDateTime>(), offsetof(TSoi, DateFin)}},
      false));
  return &LInfo;
}

#define QV_METHODES_IServiceStage(M)                                                                          \
  M(void, CreerSurModele, (Const, TypeStage, AStage), (Out, Cardinal, ANumeroCree))                           \
  M(void, Creer, (Valeur, Cardinal, ANumeroSessionDeStage), (Valeur, Cardinal, ANumeroEleve),                 \
    (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ANumeroSujetDeStage), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierDates, (Valeur, Cardinal, ANumeroStage), (Const, TIntervalDatetimeDynArray, ADates))        \
  M(void, ModifierSujetDetaille, (Valeur, Cardinal, ANumeroStage), (Const, String, ASujetDetaille))           \
  M(void, ModifierEtat, (Valeur, Cardinal, ANumeroStage), (Valeur, TypeEtatStage, AEtat))                     \
  M(void, ModifierSignatureConvention, (Valeur, Cardinal, ANumeroStage), (Valeur, Boolean, ASignatureConvention)) \
  M(void, ModifierOffreDeStage, (Valeur, Cardinal, ANumeroStage), (Valeur, Cardinal, ANumeroOffreDeStage))    \
  M(void, ModifierSujetDeStage, (Valeur, Cardinal, ANumeroStage), (Valeur, Cardinal, ANumeroSujetDeStage))    \
  M(void, ModifierEntreprise, (Valeur, Cardinal, ANumeroStage), (Valeur, Cardinal, ANumeroEntreprise))        \
  M(void, ModifierDateInterruption, (Valeur, Cardinal, ANumeroStage), (Valeur, TDateTime, ADateInterruption)) \
  M(TRef<IResultat>, ModifierSujetDeStageTableau, (Const, TCardinalDynArray, ATableauStages),                 \
    (Valeur, Cardinal, ANumeroSujetDeStage), (Valeur, TypeOptionOperationTableau, AOption))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStage))                                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauStages),                            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceStage, "{4BC54337-7396-4C0E-A214-8122248214E7}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceStage(D)                \
  D(Enregistrement, AStage, TXiStage)                  \
  D(Numero, ANumeroCree, TXiStage)                     \
  D(Numero, ANumeroStage, TXiStage)                    \
  D(Numero, ATableauStages.Elements, TXiStage)         \
  D(Numero, ANumeroSessionDeStage, TXiSessionDeStage)  \
  D(Numero, ANumeroEleve, TXiEleve)                    \
  D(Numero, ANumeroEntreprise, TXiEntreprise)          \
  D(Numero, ANumeroSujetDeStage, TXiSujetDeStage)      \
  D(Numero, ANumeroOffreDeStage, TXiOffreDeStage)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceStage> GetServiceStage(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
