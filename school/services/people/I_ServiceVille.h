// The towns' remote service, IServiceVille: its operations in wire order and the parameters that
// carry an article; beside it the server's own IServiceIntegriteVille, which counts a town's
// uses.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_Ville.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceVille(M)                                                                            \
  M(void, CreerSurModele, (Const, TypeVille, AVille), (Out, Cardinal, ANumeroCree))                             \
  M(void, Creer, (Const, String, ALibelle), (Valeur, Cardinal, ANumeroDepartement), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroVille), (Const, String, ALibelle))                         \
  M(void, ModifierDepartement, (Valeur, Cardinal, ANumeroVille), (Valeur, Cardinal, ANumeroDepartement))        \
  M(void, ModifierCodeCommuneInsee, (Valeur, Cardinal, ANumeroVille), (Const, String, ACodeCommuneInsee))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroVille))
QV_INTERFACE_SERVICE(IServiceVille, "{EBB30121-CDF0-490C-B863-C402429402F1}")

#define QV_CONVERSIONS_IServiceVille(D)                \
  D(Enregistrement, AVille, TXiVille)                  \
  D(Numero, ANumeroCree, TXiVille)                     \
  D(Numero, ANumeroVille, TXiVille)                    \
  D(Numero, ANumeroDepartement, TXiDepartement)

// The uses of a town, in this order: students born there, staged students born there, in-memory
// addresses, students', guardians' and teachers' addresses in that town, staff members,
// inspectors and establishments of that town; the answer is whether the town may be deleted.
#define QV_METHODES_IServiceIntegriteVille(M)                                                                 \
  M(Boolean, CompterUtilisationsVille, (Valeur, Cardinal, ANumeroVille), (Out, Cardinal, ANbElevesNes),       \
    (Out, Cardinal, ANbElevesGEPNes), (Out, Cardinal, ANbCoordonneesMemoire), (Out, Cardinal, ANbElevesAdresse), \
    (Out, Cardinal, ANbResponsablesAdresse), (Out, Cardinal, ANbProfesseursAdresse), (Out, Cardinal, ANbPersonnels), \
    (Out, Cardinal, ANbInspecteurs), (Out, Cardinal, ANbEtablissements))
QV_INTERFACE_SERVICE(IServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}")

TRef<IServiceVille> GetServiceVille(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceIntegriteVille> GetServiceIntegriteVille(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
