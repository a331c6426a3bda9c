// The remote settings services of the school base, one interface per settings section: the
// identity's (its pictures travel as streams) here, its operations in wire order (a client sends
// 3 + the position); the other sections' and the school year's interfaces, written from their
// declarations beside this header (ServiceParametres<Section>.service), included after. Each
// service (ServicesParametres.h) calls the setter of its parameter object.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_TachesAuto.h"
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

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceParametresIdentite(M)                                                          \
  M(void, ModifierBitmapSignature, (Valeur, TFluxSerialisable*, AValue))                                   \
  M(void, ModifierBitmapSignatureAdj, (Valeur, TFluxSerialisable*, AValue))                                \
  M(void, ModifierBitmapCachet, (Valeur, TFluxSerialisable*, AValue))
QV_INTERFACE_SERVICE(IServiceParametresIdentite, "{429CF447-69F2-4723-B47A-11E232D59507}")

}  // namespace qv
