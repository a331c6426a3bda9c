// The dossier places' remote service, IServiceLieuDossier (follow-up services): its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_LieuDossier.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceLieuDossier(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeLieuDossier, ALieuDossier), (Out, Cardinal, ANumeroCree))             \
  M(void, Creer, (Valeur, TypeGenreLieuDossier, AGenreLieu), (Const, String, ANom), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroLieuDossier), (Const, TypeLieuDossier, ALieuDossier)) \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroLieuDossier), (Const, String, ANom))                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroLieuDossier))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauLieuxDossier),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceLieuDossier, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceLieuDossier(D)              \
  D(Enregistrement, ALieuDossier, TXiLieuDossier)          \
  D(Numero, ANumeroCree, TXiLieuDossier)                   \
  D(Numero, ANumeroLieuDossier, TXiLieuDossier)            \
  D(Numero, ATableauLieuxDossier.Elements, TXiLieuDossier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceLieuDossier> GetServiceLieuDossier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
