// The remote service of the participants' unavailabilities in a council session (assessment
// services): IServiceIndisponibiliteParticipantConseil, its operations in wire order (a client
// sends 3 + the position). The participant's number travels with its kind (TypeParticipantConseil
// chooses its table). The deletions of teachers, students, guardians and staff call it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.enregistrement.h"

namespace qv {

// Three ways of designating the target coexist here. ModifierPlaces, DecalerSurModification and
// Supprimer take the number of one unavailability; the two array operations take many such numbers
// with a TypeOptionOperationTableau and return an IResultat, where the others return void.
// EnleverAuParticipantConseil and AjouterAuParticipantConseil take no unavailability number:
// session, kind and participant number together say whose places change, so the kind must
// accompany the number. The shift parameters are Integer, which lets an offset be negative,
// whereas places are Cardinal. A // comment inside the list would swallow the rows after it,
// because the backslashes join the lines first.
#define QV_METHODES_IServiceIndisponibiliteParticipantConseil(M)                                                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroSession), (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, APlaceFin), \
    (Valeur, TypeParticipantConseil, AGenreParticipant), (Valeur, Cardinal, ANumeroParticipant),                    \
    (Out, Cardinal, ANumeroCree))                                                                                   \
  M(void, ModifierPlaces, (Valeur, Cardinal, ANumeroIndisponibiliteParticipantConseil),                             \
    (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, APlaceFin))                                                  \
  M(void, DecalerSurModification, (Valeur, Cardinal, ANumeroIndisponibiliteParticipantConseil),                     \
    (Valeur, Integer, AOffSetDateDebut), (Valeur, Integer, ADureeParJourSession))                                    \
  M(TRef<IResultat>, DecalerTableauSurModification, (Const, TCardinalDynArray, ATableauIndisposParticipant),        \
    (Valeur, Integer, AOffSetDateDebut), (Valeur, Integer, ADureeParJourSession),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  M(void, EnleverAuParticipantConseil, (Valeur, Cardinal, ANumeroSession),                                          \
    (Valeur, TypeParticipantConseil, AGenreParticipant), (Valeur, Cardinal, ANumeroParticipant),                    \
    (Valeur, Cardinal, AEffaceDebut), (Valeur, Cardinal, AEffaceFin))                                                \
  M(void, AjouterAuParticipantConseil, (Valeur, Cardinal, ANumeroSession),                                          \
    (Valeur, TypeParticipantConseil, AGenreParticipant), (Valeur, Cardinal, ANumeroParticipant),                    \
    (Valeur, Cardinal, AAjoutDebut), (Valeur, Cardinal, AAjoutFin))                                                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroIndisponibiliteParticipantConseil))                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauIndisponibilitesParticipantConseil),      \
    (Valeur, TypeOptionOperationTableau, AOption))
// The GUID is the key by which the getter below finds the service, so it has to differ from that
// of every other interface in the list. In the conversion rows that follow, each parameter name is
// tied to one fixed article class. ANumeroParticipant therefore has no row: its class depends on
// the AGenreParticipant sent with it. The two arrays have different names,
// ATableauIndisposParticipant for the shift and ATableauIndisponibilitesParticipantConseil for the
// deletion, so each has its own .Elements row; renaming a parameter above means renaming its row
// too.
QV_INTERFACE_SERVICE(IServiceIndisponibiliteParticipantConseil, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}")

#define QV_CONVERSIONS_IServiceIndisponibiliteParticipantConseil(D)                                        \
  D(Numero, ANumeroCree, TXiIndisponibiliteParticipantConseil)                                             \
  D(Numero, ANumeroSession, TXiSessionConseil)                                                             \
  D(Numero, ANumeroIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil)                \
  D(Numero, ATableauIndisposParticipant.Elements, TXiIndisponibiliteParticipantConseil)                    \
  D(Numero, ATableauIndisponibilitesParticipantConseil.Elements, TXiIndisponibiliteParticipantConseil)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceIndisponibiliteParticipantConseil> GetServiceIndisponibiliteParticipantConseil(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
