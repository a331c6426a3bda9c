// The remote services of the week grid and of its hour labels: IServiceParametresGrille (days,
// places and sequences, half-board, breaks, free half-days, the grid imposed from outside, the
// absences' half-day place) and IServiceParametresLibelle (the fortnights' labels, the places'
// hour labels and their display, the sequences' labels), their operations in wire order (a
// client sends 3 + the position). Their services (ServicesParametres.h) answer them through
// the parameter objects' setters.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"

namespace qv {

// The two lookups below take the list only by pointer, so the name is enough here; a source that
// uses the list itself needs its header.
class TListeProxiesServicesInvocables;

// One row per operation: the result type, the name, then for each parameter a triple of passing
// mode, type and name. The place of a row is part of the protocol, since a client finds an
// operation by its position: a row added, removed or moved in the middle shifts the number of each
// row after it. With a row inserted before ModifierDureeSequence, for instance, a client built on
// the former list would ask for the duration and reach the inserted operation. A new operation
// therefore goes after the last row, and client and server must share the same list.
#define QV_METHODES_IServiceParametresGrille(M)                                                          \
  M(void, ModifierJourOuvre, (Valeur, Cardinal, AIndiceJour), (Valeur, Boolean, AEstOuvre))               \
  M(void, ModifierPlacesParSequence, (Valeur, Cardinal, AValeur))                                         \
  M(void, ModifierSequencesParJour, (Valeur, Cardinal, AValeur))                                          \
  M(void, ModifierDureeSequence, (Valeur, Double, AValeur))                                               \
  M(void, ModifierPremierJourSemaine, (Valeur, Cardinal, AValeur), (Valeur, Boolean, AAvecMiseAjourBase)) \
  M(void, ModifierJoursConcernesDemiPension, (Valeur, Cardinal, AJour), (Valeur, Boolean, AValeur))       \
  M(void, ModifierDemiPensionServiceRemplissage, (Valeur, Cardinal, AService),                           \
    (Const, TypeRemplissage, AValeur))                                                                    \
  M(void, ModifierDemiPensionServiceActif, (Valeur, Cardinal, AService), (Valeur, Boolean, AValeur))      \
  M(void, MettreDemiPensionServicesInactifFrom, (Valeur, Cardinal, AService))                             \
  M(void, ModifierDemiPensionServiceEffectif, (Valeur, Cardinal, AService), (Valeur, Cardinal, AValeur))  \
  M(void, ModifierDemiPensionServiceDebutFin, (Valeur, Cardinal, AService), (Valeur, Cardinal, ADebut),   \
    (Valeur, Cardinal, AFin))                                                                             \
  M(void, ModifierDemiPensionDebutFin, (Valeur, Cardinal, ADebut), (Valeur, Cardinal, AFin))              \
  M(void, ModifierDemiPensionActivations, (Valeur, Boolean, AActivation),                                 \
    (Valeur, Boolean, AActivationRepartition))                                                            \
  M(void, ModifierJourneeContinue, (Valeur, Boolean, AValeur))                                            \
  M(void, ModifierInterClasseActive, (Valeur, TypeInterClasseDemiJournee, AInterClasse),                  \
    (Valeur, Boolean, AValeur))                                                                           \
  M(void, ModifierInterClassePlace, (Valeur, TypeInterClasseDemiJournee, AInterClasse),                   \
    (Valeur, Byte, AValeur))                                                                              \
  M(void, ModifierJoursLibres, (Valeur, TypeDemiJournee, ADemiJour), (Valeur, Cardinal, AJour),           \
    (Valeur, Boolean, AVAleur))                                                                           \
  M(void, ModifierAvecHeuresPleinesApresMidi, (Valeur, Boolean, AValeur))                                 \
  M(void, ModifierGrilleImposeeparKRT, (Valeur, Boolean, AValeur))                                        \
  M(void, ModifierPlaceDemiJourneeAbsence, (Valeur, Cardinal, AValeur))
// The lookups below go by this GUID, so it must be the same on both sides of the connection. Each
// operation listed above is void and has no Out parameter: a caller gets no value back from the
// call itself. Where a setting exists several times, the day, service or half-day it applies to
// comes first and the value after it; MettreDemiPensionServicesInactifFrom takes the service
// alone.
QV_INTERFACE_SERVICE(IServiceParametresGrille, "{ED765BCC-8A3D-48A7-AC51-601735673F8E}")

#define QV_METHODES_IServiceParametresLibelle(M)                                                           \
  M(void, ModifierLibelleSemaineA, (Const, String, AValeur))                                               \
  M(void, ModifierLibelleSemaineB, (Const, String, AValeur))                                               \
  M(void, ModifierHeureLibelleHoraire, (Valeur, TypePositionPlage, APosition), (Valeur, Cardinal, APlace), \
    (Valeur, TDateTime, AHoraire))                                                                         \
  M(void, ModifierStrLibelleHoraire, (Valeur, TypePositionPlage, APosition), (Valeur, Cardinal, APlace),   \
    (Const, String, AStrHeure))                                                                            \
  M(void, ModifierAfficherHeureLibelleHoraire, (Valeur, TypePositionPlage, APosition),                     \
    (Valeur, Cardinal, APlace), (Valeur, TypeSortie, ATypeSortie), (Valeur, Boolean, AVisible))            \
  M(void, RemplirLibelleHeures, (Valeur, Cardinal, APlaceDebut), (Valeur, TypePositionPlage, APositionPlage), \
    (Valeur, Boolean, ARepercuter), (Valeur, Boolean, ADepuisSaisie), (Valeur, TDateTime, AHoraire))       \
  M(void, ModifierStrSequence, (Valeur, Cardinal, APlace), (Const, String, AValeur))                       \
  M(void, ModifierAffichageSequence, (Valeur, Cardinal, APlace), (Valeur, TypeSortie, ATypeSortie),        \
    (Valeur, Boolean, AValeur))                                                                            \
  M(void, RemplirSequencesParDefaut)
QV_INTERFACE_SERVICE(IServiceParametresLibelle, "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceParametresGrille> GetServiceParametresGrille(const TListeProxiesServicesInvocables* AListe);
// The label interface has its own GUID and its own numbering, which starts again at its first row,
// so either list can grow without shifting the other. In its list an hour label is addressed by
// the pair APosition and APlace, a sequence label by APlace alone, and the display operations add
// ATypeSortie, so that visibility is given per output type.
TRef<IServiceParametresLibelle> GetServiceParametresLibelle(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
