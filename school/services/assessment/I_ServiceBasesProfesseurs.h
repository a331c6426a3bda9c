// The teacher-edition bases' log, IServiceBasesProfesseurs: one record per teacher and base
// generation, with what each export and import carried. Its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article. Written here, where a
// teacher's deletion (school/services/people) finds it; the service is declared by
// ServiceBasesProfesseurs.service, whose operations are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_BasesProfesseurs.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceBasesProfesseurs(M)                                                                \
  M(void, CreerBaseDastrelProfesseurSurModele, (Const, TypeBasesProfesseurs, ABaseDastrelProfesseur),          \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, CreerInfosBaseProf, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANoGeneration),        \
    (Valeur, TypeVecteurBaseProfesseur, AVecteur), (Valeur, TypeGenreImportExport, AGenreAction),              \
    (Valeur, Cardinal, ANbDevoirs), (Valeur, Cardinal, ANbNotes), (Valeur, Cardinal, ANbAppreciations),        \
    (Valeur, Cardinal, ANbOrientationsEleve), (Const, String, ANomExecuteur), (Valeur, TDateTime, ADate),      \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, ModifierInfosBaseProf, (Valeur, Cardinal, ANumeroBasesProfesseurs),                                  \
    (Const, TypeBasesProfesseurs, ABaseDastrelProfesseur))                                                     \
  M(void, SupprimerInfosBaseProf, (Valeur, Cardinal, ANumeroBasesProfesseurs))                                 \
  M(TRef<IResultat>, SupprimerTableauInfosBaseProf, (Const, TCardinalDynArray, ATableauBasesProfesseurs),      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceBasesProfesseurs, "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}")

#define QV_CONVERSIONS_IServiceBasesProfesseurs(D)                     \
  D(Enregistrement, ABaseDastrelProfesseur, TXiBasesProfesseurs)       \
  D(Numero, ANumeroCree, TXiBasesProfesseurs)                          \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                          \
  D(Numero, ANumeroBasesProfesseurs, TXiBasesProfesseurs)              \
  D(Numero, ATableauBasesProfesseurs.Elements, TXiBasesProfesseurs)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceBasesProfesseurs> GetServiceBasesProfesseurs(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
