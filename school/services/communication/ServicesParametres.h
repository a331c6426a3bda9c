// The settings services of the school base: each operation calls the setter of its section's
// parameter object (which records nothing when the value is unchanged), a few adding what the
// change carries into other tables through their services. Each is registered for the school
// base's clients (the marks' settings for the teachers' clients only, mask 8). An index outside
// its range (a day, a half-day or its rank, a relaxation kind, a generation date, an import
// window) is refused before anything changes.
#pragma once

#include "core/base/Types.h"
#include "school/services/communication/I_ServiceParametresCalculateur.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "school/services/core/ServiceParametresConfiguration.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TBaseXiDor;

// The parent of the settings services: the school base and its parameter object of class T.
class TServiceParametresBase : public TServicesBaseTransactionnel {
  QV_CLASSE(TServiceParametresBase)
 public:
  TServiceParametresBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

 protected:
  TBaseXiDor& Base() const;
  // Defined in ServicesParametres.cpp, for its own services only: another unit that called it
  // would link in an unoptimised build only (Base().Parametres<T>() serves the others).
  template <class T>
  T& Objet() const;
};

#define QV_SERVICE_PARAMETRES_(Nom)                                                              \
  class TService##Nom : public TServiceParametresBase, public virtual IService##Nom {            \
    QV_CLASSE(TService##Nom)                                                                     \
    QV_INTERFACES(TServiceParametresBase, IService##Nom)                                         \
   public:                                                                                       \
    TService##Nom(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);               \
    QV_METHODES_IService##Nom(QV_OPERATION_PARAMETRES_)                                          \
  };
// The first day of the week holding ADate when weeks start on APremierJour (1 = Sunday).
TDateTime DebutSemaine(TDateTime ADate, Integer APremierJour);

#define QV_OPERATION_PARAMETRES_(TypeResultat, Nom, ...) \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override;

// Absences: the four templates of an unknown motif by their number (0: none), and the open
// absences closed, with the teachers' right to enter them withdrawn, when that entry is turned off.
QV_SERVICE_PARAMETRES_(ParametresAbsence)
QV_SERVICE_PARAMETRES_(ParametresBrevet)
// The relaxations: one kind's flag, allowed violations and thresholds, kept together (a kind
// activated with no violation allows one; no violation left deactivates it).
QV_SERVICE_PARAMETRES_(ParametresCalculateur)
// The week locking, the import windows (1 and 2), the meal kinds, the disconnection, the
// services' defaults given to every service not personalised, and the ECTS switch (off: no
// report-card template prints credits any more).
QV_SERVICE_PARAMETRES_(ParametresConfiguration)
// The dialling code, in a level of its own: the addresses' mobile numbers moved from the old
// code when asked (those that could not be are journalled with their count), then the code.
QV_SERVICE_PARAMETRES_(ParametresContact)
QV_SERVICE_PARAMETRES_(ParametresDEP)
QV_SERVICE_PARAMETRES_(ParametresExportNotanet)
QV_SERVICE_PARAMETRES_(ParametresGEP)
// The open days with the free half-days kept on their weekdays, the first weekday rotating
// both (and moving the year when asked), the half-board, breaks and free half-days.
QV_SERVICE_PARAMETRES_(ParametresGrille)
// The automatic import's record, one field at a time; a generation date's index is 0 to 7.
QV_SERVICE_PARAMETRES_(ParametresImportKrt)
// A threshold 0 is ignored.
QV_SERVICE_PARAMETRES_(ParametresImpression)
QV_SERVICE_PARAMETRES_(ParametresLibelle)
// The general average's display copied into every report-card template, in a level of its own.
QV_SERVICE_PARAMETRES_(ParametresNotation)
QV_SERVICE_PARAMETRES_(ParametresPrevisionnel)
QV_SERVICE_PARAMETRES_(ParametresPropriete)
QV_SERVICE_PARAMETRES_(ParametresStatistiques)
// The signature, the deputy's signature and the stamp: a bitmap within the pictures' bounds
// (an empty stream clears it), else refused with nothing changed.
QV_SERVICE_PARAMETRES_(ParametresIdentite)
// The parts' and groups' naming records (the first pattern sent; none: an empty pattern).
QV_SERVICE_PARAMETRES_(ParametresRessources)
// The exports, backups and archives, each record made of the arguments; the identifiers
// export's record checked against the principal establishment's number first.
QV_SERVICE_PARAMETRES_(ParametresTachesAuto)
// The checker's locks do nothing; the orphans' purge deletes the addresses and login records
// that nothing references.
QV_SERVICE_PARAMETRES_(GestionImportation)

}  // namespace qv
