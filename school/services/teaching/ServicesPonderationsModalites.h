// The hour weightings, the courses' teaching modalities and the teachers' service modalities: one
// service each over its table. Deleting a weighting or a modality first hands its courses (and,
// for a weighting, the subject/MEF links, forecast services and structures and precision
// entries) the built-in one, in one transaction. Also the staged modalities' server-only
// stand-in, marking them processed on their table.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/ServiceModalite.interface.h"
#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/services/lists/ServiceModaliteService.interface.h"
#include "school/services/teaching/ServicePonderation.interface.h"

namespace qv {

class TXiModalite;
class TXiModaliteService;
class TXiPonderation;

class TServicePonderation : public TServiceTableDorvan<IServicePonderation, TXiPonderation> {
  QV_CLASSE(TServicePonderation)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServicePonderation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // A zero denominator is refused ("Modification impossible"), nothing stored: the weightings'
  // value index divides by it.
  void CreerSurModele(const TypePonderation& APonderation, Cardinal& ANumeroCree) override;
  void Creer(Double ANumerateur, Double ADenominateur, Boolean ADepuisSTSWEB, Cardinal& ANumeroCree) override;
  // Refused when the stored denominator is 0 (a weighting read from a file).
  void ModifierNumerateur(Cardinal ANumeroPonderation, Double ANumerateur) override;
  void ModifierDenominateur(Cardinal ANumeroPonderation, Double ADenominateur) override;
  // Any existing weighting, the main one included.
  void ModifierDepuisSTSWEB(Cardinal ANumeroPonderation, Boolean ADepuisSTSWEB) override;
  TRef<IResultat> ModifierDepuisSTSWEBTableau(const TCardinalDynArray& ATableauPonderations, Boolean ADepuisSTSWEB,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierNumerateurDenominateur(Cardinal ANumeroPonderation, Double ANumerateur, Double ADenominateur) override;
  // Its courses (a refusal of the course service: "Modification impossible"), subject/MEF links,
  // forecast services and structures and precision entries take the main weighting, then it goes.
  void Supprimer(Cardinal ANumeroPonderation) override;
};

class TServiceModalite : public TServiceTableDorvan<IServiceModalite, TXiModalite> {
  QV_CLASSE(TServiceModalite)
 public:
  TServiceModalite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeModalite& AModalite, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation, const String& ACode,
             const String& ALibelle, Cardinal& ANumeroCree) override;
  // The staged modality must be 0 or exist.
  void ModifierModaliteGEP(Cardinal ANumeroModalite, Cardinal ANumeroModaliteGEP) override;
  TRef<IResultat> ModifierModaliteGEPTableau(const TCardinalDynArray& ATableauModalites, Cardinal ANumeroModaliteGEP,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierCode(Cardinal ANumeroModalite, const String& ACode) override;
  // Any existing modality, the built-in ones included.
  void ModifierLibelle(Cardinal ANumeroModalite, const String& ALibelle) override;
  // Each modality (the empty one excepted) linked to the staged modality of its code (ignoring
  // case), else to the staged "CG"; the staged modalities matched marked processed, the others'
  // modalities unlinked; a modality made for each staged code the base lacks.
  void TraiterCorrespondances() override;
  // Its courses take the general-course modality (the course service's refusals are not looked
  // at), then it goes.
  void Supprimer(Cardinal ANumeroModalite) override;
};

class TServiceModaliteService : public TServiceTableDorvan<IServiceModaliteService, TXiModaliteService> {
  QV_CLASSE(TServiceModaliteService)
 public:
  TServiceModaliteService(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                          TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeModaliteService& AModaliteService, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroModaliteService, const String& ALibelle) override;
  // Its teachers left without service modality, then it goes.
  void Supprimer(Cardinal ANumeroModaliteService) override;
};

}  // namespace qv
