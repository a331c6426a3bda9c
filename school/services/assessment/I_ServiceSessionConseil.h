// The remote service of the council sessions (assessment services): IServiceSessionConseil, its
// operations in wire order (a client sends 3 + the position). A grading period's deletion moves
// its sessions to the year through it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_SessionConseil.enregistrement.h"

namespace qv {

// The list fixes the wire numbers, so a new operation goes at the end: placed before Supprimer, it
// would shift Supprimer and ModifierProfsObligatoiresSurAjoutConseil by one for existing clients.
// The operations on one session return void, while those on an array take an AOption and return an
// IResultat. Creer takes five Cardinal values in a row, from APlaceRelativeAKrT to
// APlacesDansSession, so two of them exchanged at a call compile without complaint. It takes no
// grading period either: that number is sent through ModifierPeriodeNotation, or inside the record
// of the operations that take a model.
#define QV_METHODES_IServiceSessionConseil(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeSessionConseil, ASessionConseil), (Out, Cardinal, ANumeroCree))             \
  M(void, Creer, (Const, String, ALibelle), (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin),       \
    (Valeur, Cardinal, APlaceRelativeAKrT), (Valeur, Cardinal, APlacesParSequence), (Valeur, Cardinal, ADureeParJour), \
    (Valeur, Cardinal, AJoursDansSession), (Valeur, Cardinal, APlacesDansSession), (Out, Cardinal, ANumeroCree))   \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroSessionConseil), (Const, TypeSessionConseil, ASessionConseil)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSessionConseil), (Const, String, ALibelle))                  \
  M(void, ModifierDates, (Valeur, Cardinal, ANumeroSessionConseil), (Valeur, TDateTime, ADateDebut),              \
    (Valeur, TDateTime, ADateFin))                                                                                 \
  M(void, ModifierJoursEtPlaces, (Valeur, Cardinal, ANumeroSessionConseil), (Valeur, Cardinal, AJoursDansSession), \
    (Valeur, Cardinal, APlacesDansSession))                                                                        \
  M(void, ModifierPeriodeNotation, (Valeur, Cardinal, ANumeroSessionConseil),                                     \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                                    \
  M(TRef<IResultat>, ModifierPeriodeNotationTableau, (Const, TCardinalDynArray, ATableauSessionsConseil),         \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(void, TraiterSurModificationPlageDates, (Valeur, Cardinal, ANumeroSessionConseil),                            \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, Boolean, ASansVerificationVerrouillage)) \
  M(void, TraiterSurModificationPlageHoraire, (Valeur, Cardinal, ANumeroSessionConseil),                          \
    (Valeur, Cardinal, ANouvellePlaceDebut), (Valeur, Cardinal, ANouvellePlaceFin),                                \
    (Valeur, Cardinal, ANouvellePlaceParSequence))                                                                 \
  M(TRef<IResultat>, TraiterTableauSurModificationPlageHoraire, (Const, TCardinalDynArray, ATableauSessionConseil), \
    (Valeur, Cardinal, ANouvellePlaceDebut), (Valeur, Cardinal, ANouvellePlaceFin),                                \
    (Valeur, Cardinal, ANouvellePlaceParSequence), (Valeur, TypeOptionOperationTableau, AOption))                  \
  M(void, TraiterSurChangementAnneeScolaire, (Valeur, Cardinal, ANumeroSessionConseil),                           \
    (Valeur, Boolean, AConserverLesConseils), (Valeur, Boolean, ADepositionnerLesConseils),                        \
    (Valeur, TDateTime, AAnciennePremiereDate))                                                                    \
  M(TRef<IResultat>, TraiterTableauSurChangementAnneeScolaire, (Const, TCardinalDynArray, ATableauSessionConseil), \
    (Valeur, Boolean, AConserverLesConseils), (Valeur, Boolean, ADepositionnerLesConseils),                        \
    (Valeur, TDateTime, AAnciennePremiereDate), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(void, TraiterSurModification, (Valeur, Cardinal, ANumeroSessionConseil),                                      \
    (Const, TypeSessionConseil, ASessionConseil), (Valeur, Integer, APlaceDebut), (Valeur, Integer, APlaceFin))    \
  M(void, Dupliquer, (Valeur, Cardinal, ANumeroSessionConseil), (Const, String, ANouveauLibelle),                 \
    (Valeur, TDateTime, ANouvelleDate), (Valeur, Boolean, ASupprimerIndispos), (Valeur, Boolean, ADepositionnerConseils), \
    (Out, Cardinal, ANoSessionCree))                                                                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSessionConseil))                                                   \
  M(void, ModifierProfsObligatoiresSurAjoutConseil, (Valeur, Cardinal, ANumeroSessionConseil),                    \
    (Valeur, Boolean, AProfsObligatoiresSurAjoutConseil))
// The GUID identifies the interface in a proxy list and must stay the same for existing clients.
// In the conversions below, the two array names differ by one letter: ATableauSessionsConseil
// belongs to ModifierPeriodeNotationTableau, ATableauSessionConseil to the two TraiterTableau
// operations. Both lines are needed, since each names its parameter exactly. The same holds for
// the created numbers: CreerSurModele and Creer return ANumeroCree, Dupliquer returns
// ANoSessionCree. Renaming a parameter in the operations therefore means renaming it in its D line
// too.
QV_INTERFACE_SERVICE(IServiceSessionConseil, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}")

#define QV_CONVERSIONS_IServiceSessionConseil(D)                          \
  D(Enregistrement, ASessionConseil, TXiSessionConseil)                   \
  D(Numero, ANumeroCree, TXiSessionConseil)                               \
  D(Numero, ANumeroSessionConseil, TXiSessionConseil)                     \
  D(Numero, ANoSessionCree, TXiSessionConseil)                            \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                   \
  D(Numero, ATableauSessionsConseil.Elements, TXiSessionConseil)          \
  D(Numero, ATableauSessionConseil.Elements, TXiSessionConseil)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSessionConseil> GetServiceSessionConseil(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
