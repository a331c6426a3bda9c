// The students' dossiers' remote service, IServiceDossier (follow-up services): its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. The
// article a dossier is made for travels with its kind (its table chosen by AGenreElementDossier):
// the service declares it in its constructor.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Dossier.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_DOSSIER_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroDossier), (Valeur, T, N))

#define QV_METHODES_IServiceDossier(M)                                                                 \
  M(void, CreerSurModele, (Const, TypeDossier, ADossier), (Out, Cardinal, ANumeroCree))                \
  M(void, CreerPourElementDeGenre, (Valeur, TypeGenreElementDossier, AGenreElementDossier),            \
    (Valeur, Cardinal, ANumeroElementDossier), (Valeur, Cardinal, ANumeroObjetDossier),                \
    (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))                               \
  M(void, Modifier, (Valeur, Cardinal, ANumeroDossier), (Const, TypeDossier, ADossier))                \
  M(void, ModifierPublicationWeb, (Valeur, Cardinal, ANumeroDossier), (Valeur, Boolean, AEstPublie),   \
    (Valeur, Boolean, APublierLesElementsDuDossier))                                                   \
  QV_DOSSIER_CHAMP_(M, ModifierObjetDossier, Cardinal, ANumeroObjetDossier)                            \
  M(TRef<IResultat>, ModifierObjetDossierTableau, (Const, TCardinalDynArray, ATableauDossiers),        \
    (Valeur, Cardinal, ANumeroObjetDossier), (Valeur, TypeOptionOperationTableau, AOption))            \
  QV_DOSSIER_CHAMP_(M, ModifierPersonnel, Cardinal, ANumeroPersonnel)                                  \
  QV_DOSSIER_CHAMP_(M, ModifierProfesseur, Cardinal, ANumeroProfesseur)                                \
  QV_DOSSIER_CHAMP_(M, ModifierLieu, Cardinal, ANumeroLieuDossier)                                     \
  QV_DOSSIER_CHAMP_(M, ModifierVictime, Cardinal, ANumeroVictime)                                      \
  QV_DOSSIER_CHAMP_(M, ModifierTemoin, Cardinal, ANumeroTemoin)                                        \
  QV_DOSSIER_CHAMP_(M, ModifierDeploye, Boolean, ADeploye)                                             \
  M(TRef<IResultat>, ModifierDeployeTableau, (Const, TCardinalDynArray, ATableauDossiers),             \
    (Valeur, Boolean, ADeploye), (Valeur, TypeOptionOperationTableau, AOption))                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDossier))                                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDossiers),                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  M(void, SupprimerDossiersComportementDePlusDUnAn)
QV_INTERFACE_SERVICE(IServiceDossier, "{70B7DADC-4393-4490-9E4E-6F97F42F1737}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceDossier(D)                 \
  D(Enregistrement, ADossier, TXiDossier)                 \
  D(Numero, ANumeroCree, TXiDossier)                      \
  D(Numero, ANumeroDossier, TXiDossier)                   \
  D(Numero, ATableauDossiers.Elements, TXiDossier)        \
  D(Numero, ANumeroObjetDossier, TXiObjetDossier)         \
  D(Numero, ANumeroPersonnel, TXiPersonnel)               \
  D(Numero, ANumeroProfesseur, TXiProfesseur)             \
  D(Numero, ANumeroLieuDossier, TXiLieuDossier)           \
  D(Numero, ANumeroVictime, TXiActeurDossier)             \
  D(Numero, ANumeroTemoin, TXiActeurDossier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceDossier> GetServiceDossier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
