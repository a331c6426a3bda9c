// The digital workspace's correspondences: a person's ciphered login in this base beside his
// identifier in the workspace, made whole or from the login's hexadecimal form, their workspace
// identifier changed, deleted once deletable. Failures are raised.
#pragma once

#include "school/services/communication/ServiceCorrespondanceENT.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiCorrespondanceENT;

class TServiceCorrespondanceENT : public TServicesBaseTransactionnel, public virtual IServiceCorrespondanceENT {
  QV_CLASSE(TServiceCorrespondanceENT)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCorrespondanceENT)
 public:
  // Registers IServiceCorrespondanceENT in the list (mask 10) with its conversions.
  TServiceCorrespondanceENT(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The record inserted as it stands.
  void CreerSurModele(const TypeCorrespondanceENT& ACorrespondanceENT, Cardinal& ANumeroCree) override;
  // From the table's initial record: the kind, the login from the 136 upper-case hexadecimal
  // digits of its ciphered form (EConvertError "Valeur héxadécimale incorrecte" for any other
  // text, nothing written) and the workspace identifier.
  void Creer(TypeGenreRessourceCorrespondanceENT AGenreRessource, const String& AIdentVELTRAC, const String& AIdentENT,
             Cardinal& ANumeroCree) override;
  // After the modifiable check.
  void ModifierIdentENT(Cardinal ANumeroCorrespondanceENT, const String& AIdentENT) override;
  // In one level: the deletable check, then the correspondence.
  void Supprimer(Cardinal ANumeroCorrespondanceENT) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCorrespondancesENT,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiCorrespondanceENT* FCorrespondances;
};

}  // namespace qv
