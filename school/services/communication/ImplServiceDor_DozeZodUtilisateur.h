// A person's DozeZod account: the modifiable check of the person, the account created by the
// base's IServiceDozeZod, its number written to the person's NumeroDozeZod, all in one nested
// transaction level.
#pragma once

#include "school/services/communication/ServiceDozeZodUtilisateur.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TServiceDozeZodUtilisateur : public TServiceDorvan, public virtual IServiceDozeZodUtilisateur {
  QV_CLASSE(TServiceDozeZodUtilisateur)
  QV_INTERFACES(TServiceDorvan, IServiceDozeZodUtilisateur)
 public:
  // Registers IServiceDozeZodUtilisateur for the school base's clients (mask 10).
  TServiceDozeZodUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerDozeZodProfesseur(Cardinal ANumeroProfesseur, const String& AEmail, const String& AMotDePasse) override;
  void CreerDozeZodEleve(Cardinal ANumeroEleve, const String& AEmail, const String& AMotDePasse) override;
  void CreerDozeZodResponsable(Cardinal ANumeroResponsable, const String& AEmail, const String& AMotDePasse) override;
  void CreerDozeZodPersonnel(Cardinal ANumeroPersonnel, const String& AEmail, const String& AMotDePasse) override;

 private:
  template <class TTable>
  void CreerCompte(Cardinal ANumero, const String& AEmail, const String& AMotDePasse);
};

}  // namespace qv
