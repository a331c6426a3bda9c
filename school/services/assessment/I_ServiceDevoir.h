// The remote service of the tests (assessment services): IServiceDevoir, its operations in wire
// order (a client sends 3 + the position). A test made with its links takes the services and,
// pairwise by position, their principal and secondary periods.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Devoir.enregistrement.h"

namespace qv {

// Each M entry gives the return type, the operation name, then its parameters as (mode, type,
// name). The rank of an entry is part of the protocol: one inserted before Modifier shifts the
// number of Modifier and of those after it, so both ends must change together. CreerSimple and
// Creer share their first ten parameters; Creer then adds ANombreServices and three parallel
// arrays, where index 2 of ATableauServices goes with index 2 of both period arrays. AVerrouille,
// AFacultatif and ABonus are adjacent Booleans, and the arrays share one type, so the compiler
// accepts swapped arguments. The Tableau forms return an IResultat and take an option; single-test
// forms return void.
#define QV_METHODES_IServiceDevoir(M)                                                                      \
  M(void, CreerSurModele, (Const, TypeDevoir, ADevoir), (Out, Cardinal, ANumeroCree))                      \
  M(void, CreerSimple, (Valeur, Cardinal, ANumeroService),                                              \
    (Valeur, TDateTime, ADateDevoir), (Valeur, Word, ACoefficient), (Valeur, Boolean, AVerrouille),   \
    (Valeur, Boolean, AFacultatif), (Valeur, Boolean, ABonus), (Const, String, ACommentaire),              \
    (Valeur, Word, ABareme), (Valeur, Boolean, ARamenerSur20), (Valeur, TDateTime, ADatePublication), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroService),                                                    \
    (Valeur, TDateTime, ADateDevoir), (Valeur, Word, ACoefficient), (Valeur, Boolean, AVerrouille),   \
    (Valeur, Boolean, AFacultatif), (Valeur, Boolean, ABonus), (Const, String, ACommentaire),              \
    (Valeur, Word, ABareme), (Valeur, Boolean, ARamenerSur20), (Valeur, TDateTime, ADatePublication), (Valeur, Integer, ANombreServices), \
    (Const, TCardinalDynArray, ATableauServices), (Const, TCardinalDynArray, ATableauPeriodesNotation1),   \
    (Const, TCardinalDynArray, ATableauPeriodesNotation2), (Out, Cardinal, ANumeroCree))                   \
  M(void, Modifier, (Valeur, Cardinal, ANumeroDevoir), (Const, TypeDevoir, ADevoir))                       \
  M(void, ModifierService, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Cardinal, ANumeroService))          \
  M(void, ModifierDate, (Valeur, Cardinal, ANumeroDevoir), (Valeur, TDateTime, ADate))                     \
  M(void, ModifierDatePublication, (Valeur, Cardinal, ANumeroDevoir), (Valeur, TDateTime, ADatePublication)) \
  M(void, ModifierCoefficient, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Word, ACoefficient))            \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroDevoir), (Const, String, ACommentaire))           \
  M(void, ModifierBareme, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Word, ABareme))                      \
  M(void, ModifierRamenerSur20, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Boolean, ARamenerSur20))       \
  M(void, ModifierModificationClient, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Boolean, AModificationClient)) \
  M(void, ModifierFaculatif, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Boolean, AFacultatif),            \
    (Valeur, Boolean, AEstBonus))                                                                          \
  M(TRef<IResultat>, ModifierFacultatifTableau, (Const, TCardinalDynArray, ATableauDevoirs), (Valeur, Boolean, AFacultatif), \
    (Valeur, Boolean, AEstBonus), (Valeur, TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierVerrouillage, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Boolean, AVerrouiller))        \
  M(TRef<IResultat>, ModifierVerrouillageTableau, (Const, TCardinalDynArray, ATableauDevoirs), (Valeur, Boolean, AVerrouiller), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPeriode, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Boolean, AEstPeriodeNotationPrincipale), \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                            \
  M(TRef<IResultat>, ModifierPeriodeTableau, (Const, TCardinalDynArray, ATableauDevoirs),                             \
    (Valeur, Boolean, AEstPeriodeNotationPrincipale), (Valeur, Cardinal, ANumeroPeriodeNotation),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierParametrage, (Valeur, Cardinal, ANumeroDevoir),                                       \
    (Valeur, TDateTime, ADateDevoir), (Valeur, Word, ACoefficient), (Valeur, Boolean, AVerrouille),   \
    (Valeur, Boolean, AFacultatif), (Valeur, Boolean, ABonus), (Const, String, ACommentaire),              \
    (Valeur, Word, ABareme), (Valeur, Boolean, ARamenerSur20), (Valeur, TDateTime, ADatePublication), \
    (Const, TCardinalDynArray, ATableauServices), (Const, TCardinalDynArray, ATableauPeriodesNotation1),   \
    (Const, TCardinalDynArray, ATableauPeriodesNotation2))                                                 \
  M(void, CalculerMoyenneEtEcartType, (Valeur, Cardinal, ANumeroDevoir))                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDevoir))                                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDevoirs),                        \
    (Valeur, TypeOptionOperationTableau, AOption))
// The GUID identifies the service in a proxy list, so a value changed on one side only makes
// GetServiceDevoir miss it. The conversions below tie parameters, by the names spelled in the list
// above, to the table their numbers belong to: ANumeroPeriodeNotation has one entry that covers
// both ModifierPeriode and ModifierPeriodeTableau. Keep one meaning per name: a new operation that
// used ANumeroCree for something other than a test would be tied to TXiDevoir. A renamed parameter
// needs its entry renamed too. Array parameters are listed through .Elements, since the record
// numbers are the items; ANombreServices, a plain count, has no entry.
QV_INTERFACE_SERVICE(IServiceDevoir, "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}")

#define QV_CONVERSIONS_IServiceDevoir(D)                                  \
  D(Enregistrement, ADevoir, TXiDevoir)                                   \
  D(Numero, ANumeroCree, TXiDevoir)                                       \
  D(Numero, ANumeroDevoir, TXiDevoir)                                     \
  D(Numero, ATableauDevoirs.Elements, TXiDevoir)                          \
  D(Numero, ANumeroService, TXiService)                                   \
  D(Numero, ATableauServices.Elements, TXiService)                        \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                   \
  D(Numero, ATableauPeriodesNotation1.Elements, TXiPeriodeNotation)       \
  D(Numero, ATableauPeriodesNotation2.Elements, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceDevoir> GetServiceDevoir(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
