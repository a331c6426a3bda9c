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
  // Through the base's login-record service, on the student's record of that kind.
  void ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) override;
  void ModifierLoginENT(Cardinal ANumeroEleve, const String& ALogin) override;
  void ModifierLoginCAS(Cardinal ANumeroEleve, const String& ALogin) override;
  void ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse, Boolean AMasquerMDP) override;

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
  void ModifierAuthentifiant(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                             Boolean AActualiserDate) override;
  void ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                Boolean AActualiserDate) override;
  void ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                Boolean AActualiserDate) override;
  void ModifierAuthentifiantDastrel(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                    Boolean AActualiserDate) override;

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
  void ModifierAuthentifiant(Cardinal ANumeroInspecteurPedagogique, const TypeAuthentifiant& AAuthentifiant,
                             Boolean AActualiserDate) override;
  void ModifierAuthentifiantCAS(Cardinal ANumeroInspecteurPedagogique, const TypeAuthentifiant& AAuthentifiant,
                                Boolean AActualiserDate) override;
  void ModifierLoginENT(Cardinal ANumeroInspecteurPedagogique, const String& ALogin) override;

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
