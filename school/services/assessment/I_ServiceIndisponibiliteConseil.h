// The remote service of the councils' unavailabilities (assessment services):
// IServiceIndisponibiliteConseil, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.enregistrement.h"

namespace qv {

// Expands to nothing by itself: whoever passes a macro as M gets one call per operation, with the
// return type, the name, then one parenthesised triple (passing mode, type, name) per parameter.
// The parentheses keep each triple a single macro argument, and M must accept a varying count:
// Supprimer gives it three arguments, Creer six. Row order is the wire contract, so a row inserted
// before ModifierPlaces would raise by one the number a client must send for ModifierPlaces and
// for every operation after it.
#define QV_METHODES_IServiceIndisponibiliteConseil(M)                                                           \
  M(void, CreerSurModele, (Const, TypeIndisponibiliteConseil, AIndisponibiliteConseil), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroConseil), (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, APlaceFin), \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(void, ModifierPlaces, (Valeur, Cardinal, ANumeroIndisponibiliteConseil), (Valeur, Cardinal, APlaceDebut),    \
    (Valeur, Cardinal, APlaceFin))                                                                                \
  M(TRef<IResultat>, ModifierPlacesTableau, (Const, TCardinalDynArray, ATableauIndisponibilitesConseil),         \
    (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, APlaceFin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, EnleverAuConseil, (Valeur, Cardinal, ANumeroConseilDeClasse), (Valeur, Cardinal, AEffaceDebut),        \
    (Valeur, Cardinal, AEffaceFin))                                                                               \
  M(void, AjouterAuConseil, (Valeur, Cardinal, ANumeroConseilDeClasse), (Valeur, Cardinal, AAjoutDebut),         \
    (Valeur, Cardinal, AAjoutFin))                                                                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroIndisponibiliteConseil))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauIndisponibilitesConseil),              \
    (Valeur, TypeOptionOperationTableau, AOption))
// GetServiceIndisponibiliteConseil finds the service by this GUID, so a changed digit breaks the
// lookup against a list registered under the old one. The conversion rows below go by parameter
// name, without naming an operation: ANumeroConseil and ANumeroConseilDeClasse each need a row
// although both lead to TXiConseilDeClasse, and the single ANumeroCree row covers both creations.
// The place parameters have no row.
QV_INTERFACE_SERVICE(IServiceIndisponibiliteConseil, "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}")

#define QV_CONVERSIONS_IServiceIndisponibiliteConseil(D)                        \
  D(Enregistrement, AIndisponibiliteConseil, TXiIndisponibiliteConseil)         \
  D(Numero, ANumeroCree, TXiIndisponibiliteConseil)                             \
  D(Numero, ANumeroConseil, TXiConseilDeClasse)                                 \
  D(Numero, ANumeroConseilDeClasse, TXiConseilDeClasse)                         \
  D(Numero, ANumeroIndisponibiliteConseil, TXiIndisponibiliteConseil)           \
  D(Numero, ATableauIndisponibilitesConseil.Elements, TXiIndisponibiliteConseil)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceIndisponibiliteConseil> GetServiceIndisponibiliteConseil(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
