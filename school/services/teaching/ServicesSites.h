// The sites of the school with the base's site settings, the travel times between sites (one
// record per ordered pair) and the zones of establishments: one service each over its table.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/ServiceSite.interface.h"
#include "school/services/teaching/ServiceTrajetSite.interface.h"
#include "school/services/lists/ServiceZone.interface.h"

namespace qv {

class TParametresSite;
class TXiSite;
class TXiTrajetSite;
class TXiZone;

class TServiceSite : public TServiceTableDorvan<IServiceSite, TXiSite> {
  QV_CLASSE(TServiceSite)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceSite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSite& ASite, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, TColor ACouleur, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroSite, const String& ANom) override;
  void ModifierCouleur(Cardinal ANumeroSite, TColor ACouleur) override;
  TRef<IResultat> ModifierCouleurTableau(const TCardinalDynArray& ATableauSites, TColor ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  // The site settings, as given; a pause other than 1 to 3 changes nothing, an unchanged value
  // records no change.
  void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(Cardinal ANumeroPause, Boolean AActivation) override;
  void ModifierPositionPause(Cardinal ANumeroPause, Cardinal APosition) override;
  void ModifierMaxChangementsProfs(Cardinal AMaxChangement) override;
  void ModifierMaxChangementsEleves(Cardinal AMaxChangement) override;
  // Its courses released by the course service (any refusal deletes nothing), its rooms moved to
  // the principal site, its travel times both ways deleted, then the site.
  void Supprimer(Cardinal ANumeroSite) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSites, TypeOptionOperationTableau AOption) override;

 private:
  TParametresSite& Parametres() const;
};

class TServiceTrajetSite : public TServiceTableDorvan<IServiceTrajetSite, TXiTrajetSite> {
  QV_CLASSE(TServiceTrajetSite)
 public:
  TServiceTrajetSite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeTrajetSite& ATrajetSite, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroSiteA, Cardinal ANumeroSiteB, TypeDuree ADureeTrajet, Cardinal& ANumeroCree) override;
  // One direction only: the way back keeps its own time.
  void ModifierDureeTrajet(Cardinal ANumeroTrajetSite, TypeDuree ADureeTrajet) override;
  TRef<IResultat> ModifierDureeTrajetTableau(const TCardinalDynArray& ATableauTrajetsSite, TypeDuree ADureeTrajet,
                                             TypeOptionOperationTableau AOption) override;
  // Both ways between the site and every other, each pair in a nested level; an existing pair
  // fails the operation.
  void CreerDuSite(Cardinal ANumeroSite) override;
  // Every missing ordered pair with a zero time; existing ones kept.
  void CreerDesSitesExistants() override;
  void Supprimer(Cardinal ANumeroTrajetSite) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauTrajetsSite,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceZone : public TServiceTableDorvan<IServiceZone, TXiZone> {
  QV_CLASSE(TServiceZone)
 public:
  TServiceZone(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeZone& AZone, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // Every field from AZone but the stored Ident.
  void Modifier(Cardinal ANumeroZone, const TypeZone& AZone) override;
  // A predefined zone is refused, forced or not; its establishments are left without zone.
  void Supprimer(Cardinal ANumeroZone, Boolean AForcerSiParDefaut) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauZones, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
