// The pedagogical inspectors' service over the school base's inspectors table.
#pragma once

#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TServiceInspecteurPedagogique : public TServicesBaseTransactionnel,
                                      public virtual IServiceInspecteurPedagogique,
                                      public virtual IServiceIntegriteInspecteurPedagogique {
  QV_CLASSE(TServiceInspecteurPedagogique)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInspecteurPedagogique, IServiceIntegriteInspecteurPedagogique)
 public:
  // Registers itself in the list (mask 10) with its conversions, unless the list has one; then
  // always its integrity interface, for the server's own code only.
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
  // In one transaction: all his links deleted, then one made per discipline given; a discipline
  // given twice makes the second link refused and undoes the whole change.
  void ModifierTableauDiscipline(Cardinal ANumero, const TCardinalDynArray& ATableauDiscipline) override;
  TRef<IResultat> ModifierTableauDisciplineTableau(const TCardinalDynArray& ATableau,
                                                   const TCardinalDynArray& ATableauDiscipline,
                                                   TypeOptionOperationTableau AOption) override;
  // In one transaction: his web publics' links, statistics, discipline links, the teachers he
  // follows, the web events he wrote, the letters and text messages sent to him and his visas
  // through their services; then he, his address and his login records leave their tables.
  void Supprimer(Cardinal ANumero) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;

  Boolean EstNonUtilisee(Cardinal ANumero, Boolean& AEstReferenceParProfesseur, Boolean& AEstNonSupprimable) override;

 private:
  TXiInspecteurPedagogique* FTable;
  TAuthentifiantsPersonne<TXiInspecteurPedagogique> FAuthentifiants;
};

class TServiceRelationInspecteurDiscipline : public TServicesBaseTransactionnel,
                                             public virtual IServiceRelationInspecteurDiscipline {
  QV_CLASSE(TServiceRelationInspecteurDiscipline)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationInspecteurDiscipline)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationInspecteurDiscipline(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // No check of its own: the table checks both references and refuses a pair made twice.
  void Creer(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline, Cardinal& ANumeroCree) override;
  // The inspector must exist; then one link per discipline, the partial result over the
  // disciplines.
  TRef<IResultat> CreerTableau(Cardinal ANumeroInspecteur, const TCardinalDynArray& ATableauDisciplines,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumero) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationInspecteurDiscipline* FTable;
};

}  // namespace qv
