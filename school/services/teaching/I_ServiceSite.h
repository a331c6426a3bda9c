// The remote service of the sites (teaching-organisation services): IServiceSite, its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article
// (ServicesSites.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceSite(M) \
  M(void, CreerSurModele, (Const, TypeSite, ASite), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ANom), (Valeur, TColor, ACouleur), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroSite), (Const, String, ANom)) \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroSite), (Valeur, TColor, ACouleur)) \
  M(TRef<IResultat>, ModifierCouleurTableau, (Const, TCardinalDynArray, ATableauSites), \
    (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierGenreActivation, (Valeur, TypeGenreActivation, AGenreActivation)) \
  M(void, ModifierActivationPause, (Valeur, Cardinal, ANumeroPause), (Valeur, Boolean, AActivation)) \
  M(void, ModifierPositionPause, (Valeur, Cardinal, ANumeroPause), (Valeur, Cardinal, APosition)) \
  M(void, ModifierMaxChangementsProfs, (Valeur, Cardinal, AMaxChangement)) \
  M(void, ModifierMaxChangementsEleves, (Valeur, Cardinal, AMaxChangement)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSite)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSites), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSite, "{2EFC789A-666C-4D48-8B2D-37558576B415}")

#define QV_CONVERSIONS_IServiceSite(D) \
  D(Enregistrement, ASite, TXiSite)    \
  D(Numero, ANumeroCree, TXiSite)      \
  D(Numero, ANumeroSite, TXiSite)      \
  D(Numero, ATableauSites.Elements, TXiSite)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSite> GetServiceSite(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
