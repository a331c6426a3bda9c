// The stand-ins of I_ServicesNiveauxProvisoires.h, and those of the subject/MEF links and forecast
// structures that act on their tables: each operation records its call
// (TServiceEnregistreur::Appels), then, on a table that is built, makes its change through the
// table's checked operations, element by element (a partial result counting no success).
#pragma once

#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/people/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)
QV_SERVICE_ENREGISTREUR_(IServiceRelationStructureMatiereMEF)

class TServiceRelationNiveauPeriodeNotationProvisoire : public TServiceEnregistreur,
                                                        public virtual IServiceRelationNiveauPeriodeNotation {
  QV_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationNiveauPeriodeNotation)
 public:
  TServiceRelationNiveauPeriodeNotationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Supprimer(Cardinal ANumeroArticle) override;
};

class TServiceCoursPrevisionnelProvisoire : public TServiceEnregistreur, public virtual IServiceCoursPrevisionnel {
  QV_CLASSE(TServiceCoursPrevisionnelProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceCoursPrevisionnel)
 public:
  TServiceCoursPrevisionnelProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                        TypeOptionOperationTableau AOption) override;
};

class TServiceClassePrevProvisoire : public TServiceEnregistreur, public virtual IServiceClassePrev {
  QV_CLASSE(TServiceClassePrevProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceClassePrev)
 public:
  TServiceClassePrevProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                        TypeOptionOperationTableau AOption) override;
};

class TServiceRelationClassePrevMEFProvisoire : public TServiceEnregistreur,
                                                public virtual IServiceRelationClassePrevMEF {
  QV_CLASSE(TServiceRelationClassePrevMEFProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationClassePrevMEF)
 public:
  TServiceRelationClassePrevMEFProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

// The subject/MEF links: deleted, and their head count and weighting set, on their table; the
// other operations recorded.
class TServiceRelationMatiereMEFProvisoire : public TIServiceRelationMatiereMEFProvisoire {
  QV_CLASSE(TServiceRelationMatiereMEFProvisoire)
 public:
  using TIServiceRelationMatiereMEFProvisoire::TIServiceRelationMatiereMEFProvisoire;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
};

// The forecast structures: their level and weighting set on their table; the disciplines recorded.
class TServiceStructurePRVProvisoire : public TIServiceStructurePRVProvisoire {
  QV_CLASSE(TServiceStructurePRVProvisoire)
 public:
  using TIServiceStructurePRVProvisoire::TIServiceStructurePRVProvisoire;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
};

// The forecast services: their weighting set on their table; the disciplines recorded.
class TServiceServicePrevisionnelProvisoire : public TIServiceServicePrevisionnelProvisoire {
  QV_CLASSE(TServiceServicePrevisionnelProvisoire)
 public:
  using TIServiceServicePrevisionnelProvisoire::TIServiceServicePrevisionnelProvisoire;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
