// The stand-ins of I_ServicesServiceProvisoires.h over their tables: each records its call as the
// recording stand-ins do, then acts on its table through the checked operations.
#pragma once

#include "school/services/teaching/I_ServicesServiceProvisoires.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

class TIServiceDevoirProvisoire : public TServiceEnregistreur, public virtual IServiceDevoir {
  QV_CLASSE(TIServiceDevoirProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceDevoir)
 public:
  TIServiceDevoirProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) override;
  // Each test with its marks first.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDevoirs, TypeOptionOperationTableau AOption) override;
  void ModifierModificationClient(Cardinal ANumeroDevoir, Boolean AModificationClient) override;
};

class TIServiceRelationDevoirServiceProvisoire : public TServiceEnregistreur,
                                                 public virtual IServiceRelationDevoirService {
  QV_CLASSE(TIServiceRelationDevoirServiceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationDevoirService)
 public:
  TIServiceRelationDevoirServiceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal ANumeroPeriodeNotationPrincipale,
                               Cardinal ANumeroPeriodeNotationSecondaire, Cardinal& ANumeroCree) override;
  void ModifierService(Cardinal ANumeroRelation, Cardinal ANumeroService) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  void ModifierPeriodePrincipale(Cardinal ANumeroRelation, Cardinal ANumeroPeriodeNotation) override;
  void ModifierPeriodeSecondaire(Cardinal ANumeroRelation, Cardinal ANumeroPeriodeNotation) override;
};

class TIServiceRelationPeriodeNotationServiceProvisoire : public TServiceEnregistreur,
                                                          public virtual IServiceRelationPeriodeNotationService {
  QV_CLASSE(TIServiceRelationPeriodeNotationServiceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationPeriodeNotationService)
 public:
  TIServiceRelationPeriodeNotationServiceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService, Cardinal& ANumeroCree) override;
  void ModifierMoyenneParSousMatiere(Cardinal ANumeroRelation, Boolean AMoyenneParSousMatiere) override;
  void ModifierCoefficientService(Cardinal ANumeroRelation, Word ACoefficient) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  void ModifierArrondi(Cardinal ANumeroRelation, TypeArrondi AArrondi) override;
};

}  // namespace qv
