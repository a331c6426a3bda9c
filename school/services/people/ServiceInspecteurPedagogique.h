// The pedagogical inspectors' service over the school base's inspectors table. Every operation
// of IServiceInspecteurPedagogique that is not built yet raises "Opération non construite"
// naming it.
#pragma once

#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TServiceInspecteurPedagogiqueNonConstruit : public TServicesBaseTransactionnel,
                                                  public virtual IServiceInspecteurPedagogique {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceInspecteurPedagogique, TServicesBaseTransactionnel)
};

class TServiceInspecteurPedagogique : public TServiceInspecteurPedagogiqueNonConstruit {
  QV_CLASSE(TServiceInspecteurPedagogique)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInspecteurPedagogique)
 public:
  // Registers itself in the list (mask 10) with its conversions, unless the list has one.
  TServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // In one transaction: the login records completed (own and workspace ones made when missing,
  // the CAS one cleared when it names none), then the record. A login record or an address
  // that another record already names is refused ("Modification impossible").
  void CreerSurModele(TypeInspecteurPedagogique& AInspecteur, Cardinal& ANumeroCree) override;
  void CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteur, TypeCoordonnees& ACoordonnees,
                                     Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  void ModifierCivilite(Cardinal ANumero, Cardinal ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNom(Cardinal ANumero, const String& ANom) override;
  void ModifierPrenom(Cardinal ANumero, const String& APrenom) override;
  void ModifierCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) override;
  void ModifierAuthentifiant(Cardinal ANumero, TypeAuthentifiant& AAuthentifiant, Boolean AActualiserDate) override;
  void ModifierAuthentifiantCAS(Cardinal ANumero, TypeAuthentifiant& AAuthentifiantCAS, Boolean AActualiserDate) override;
  void ModifierLoginENT(Cardinal ANumero, const String& ALoginENT) override;
  void ModifierLoginCAS(Cardinal ANumero, const String& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumero, TypeGenreAuthentifiant AGenre) override;
  TRef<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableau, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableau,
                                                     TypeOptionOperationTableau AOption) override;

 private:
  TXiInspecteurPedagogique* FTable;
  TAuthentifiantsPersonne<TXiInspecteurPedagogique> FAuthentifiants;
};

}  // namespace qv
