// The stand-ins of school/services/I_ServicesPersonnesProvisoires.h over the school base's real
// tables, each change through the table's checked operations.
#pragma once

#include "net/ServicesBase.h"
#include "school/services/I_ServicesPersonnesProvisoires.h"

namespace qv {

class TXiEleve;
class TXiInspecteurPedagogique;
class TXiPrecisionDroit;
class TXiProfesseur;

class TServiceEleveProvisoire : public TServicesBaseTransactionnel, public virtual IServiceEleve {
  QV_CLASSE(TServiceEleveProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEleve)
 public:
  // Registers itself in the list (server only); the base and its tables outlive the list.
  TServiceEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroEleve, TypeGenreAuthentifiant AGenre) override;

 private:
  TXiEleve* FTable;
};

class TServiceProfesseurProvisoire : public TServicesBaseTransactionnel, public virtual IServiceProfesseur {
  QV_CLASSE(TServiceProfesseurProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProfesseur)
 public:
  TServiceProfesseurProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur, TypeGenreAuthentifiant AGenre) override;
  // The teacher table refuses a profile that does not exist, and 0.
  void ModifierAutorisation(Cardinal ANumeroProfesseur, Cardinal ANumeroAutorisation) override;

 private:
  TXiProfesseur* FTable;
};

class TServiceInspecteurPedagogiqueProvisoire : public TServicesBaseTransactionnel,
                                                public virtual IServiceInspecteurPedagogique {
  QV_CLASSE(TServiceInspecteurPedagogiqueProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInspecteurPedagogique)
 public:
  TServiceInspecteurPedagogiqueProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroInspecteurPedagogique, TypeGenreAuthentifiant AGenre) override;

 private:
  TXiInspecteurPedagogique* FTable;
};

class TServicePrecisionDroitProvisoire : public TServicesBaseTransactionnel, public virtual IServicePrecisionDroit {
  QV_CLASSE(TServicePrecisionDroitProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePrecisionDroit)
 public:
  TServicePrecisionDroitProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each refinement must exist and be deletable.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;

 private:
  TXiPrecisionDroit* FTable;
};

// The four stand-ins, registered in AListe over ABase (a school base).
void CreerServicesPersonnesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
