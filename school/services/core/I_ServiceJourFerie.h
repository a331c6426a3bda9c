// The holidays' remote service, IServiceJourFerie: its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. The school year's service brings
// the holidays into a moved year through it, so it is declared here, below the timetable's folder
// whose service (school/services/timetable/ServiceJourFerie.service) implements it in this order
// (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_JourFerie.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceJourFerie(M)                                                                       \
  M(void, CreerSurModele, (Const, TypeJourFerie, AJourFerie), (Valeur, Boolean, AAvecRegroupement),            \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, Creer, (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin),                               \
    (Valeur, Boolean, AAvecRegroupement), (Out, Cardinal, ANumeroCree))                                        \
  M(void, Modifier, (Valeur, Cardinal, ANumeroJourFerie), (Const, TypeJourFerie, AJourFerie))                  \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroJourFerie), (Const, String, ALibelle))                    \
  M(void, ModifierDateDebut, (Valeur, Cardinal, ANumeroJourFerie), (Valeur, TDateTime, ADateDebut))            \
  M(void, ModifierDateFin, (Valeur, Cardinal, ANumeroJourFerie), (Valeur, TDateTime, ADateFin))                \
  M(void, ModifierDates, (Valeur, Cardinal, ANumeroJourFerie), (Valeur, TDateTime, ADateDebut),                \
    (Valeur, TDateTime, ADateFin))                                                                             \
  M(void, VerifierPourAnnee)                                                                                   \
  M(void, Regrouper)                                                                                           \
  M(void, MettreAJourSurModificationAnneeScolaireEnCours, (Valeur, TDateTime, ADateDebutAnnee),                \
    (Valeur, TDateTime, ADateFinAnnee))                                                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroJourFerie))                                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauJoursFeries),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  M(TRef<IResultat>, SupprimerTous, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceJourFerie, "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceJourFerie(D)             \
  D(Enregistrement, AJourFerie, TXiJourFerie)           \
  D(Numero, ANumeroCree, TXiJourFerie)                  \
  D(Numero, ANumeroJourFerie, TXiJourFerie)             \
  D(Numero, ATableauJoursFeries.Elements, TXiJourFerie)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceJourFerie> GetServiceJourFerie(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
