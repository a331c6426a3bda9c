// The services of the reference lists that people's records name: civilities, insurance
// companies and exit regimes. Deleting an item first changes, step by step and through the
// service that owns them, the records that name it (their field set to none or to a surviving
// item), then deletes the item, all in one transaction.
#pragma once

#include "school/services/people/I_ServiceCivilite.h"
#include "school/services/people/I_ServiceCompagnieAssurance.h"
#include "school/services/people/I_ServiceRegimeSortie.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiCivilite;
class TXiCompagnieAssurance;
class TXiRegimeSortie;

class TServiceCivilite : public TServicesBaseTransactionnel, public virtual IServiceCivilite {
  QV_CLASSE(TServiceCivilite)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCivilite)
 public:
  // The steps of the deletion: the inspectors, guardians, staff, teachers, national-import
  // guardians and internship tutors that carry the civility, then the companies whose contact
  // does.
  enum TypeEtape : Byte { Inspecteurs, Responsables, Personnels, Professeurs, ResponsablesGEP, MaitresDeStage, Entreprises };
  TServiceCivilite(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeCivilite& ACivilite, Cardinal& ANumeroCree) override;
  void Creer(const String& ANomCivilite, Cardinal& ANumeroCree) override;
  // A built-in civility is refused (the default-article result).
  void ModifierNom(Cardinal ANumeroCivilite, const String& ANom) override;
  void ModifierOrigineCreation(Cardinal ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) override;
  void Supprimer(Cardinal ANumeroCivilite) override;

 protected:
  // The records of the step that carry the civility; a table not built yet holds none.
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroCivilite);

 private:
  TTableVlt<TXiCivilite>* FTable;
};

class TServiceCompagnieAssurance : public TServicesBaseTransactionnel, public virtual IServiceCompagnieAssurance {
  QV_CLASSE(TServiceCompagnieAssurance)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCompagnieAssurance)
 public:
  // The companies, then the students, insured by the company; each changed alone.
  enum TypeEtape : Byte { Entreprises, Eleves };
  TServiceCompagnieAssurance(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeCompagnieAssurance& ACompagnieAssurance, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroCompagnieAssurance, const String& ANom) override;
  void Supprimer(Cardinal ANumeroCompagnieAssurance) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCompagnie, TypeOptionOperationTableau AOption) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroCompagnie);

 private:
  TTableVlt<TXiCompagnieAssurance>* FTable;
};

class TServiceRegimeSortie : public TServicesBaseTransactionnel, public virtual IServiceRegimeSortie {
  QV_CLASSE(TServiceRegimeSortie)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRegimeSortie)
 public:
  // The students, then the national-import students, of the regime: they take the default one.
  enum TypeEtape : Byte { Eleves, ElevesGEP };
  TServiceRegimeSortie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ACode, const String& ADescription, Cardinal& ANumeroCree) override;
  // The default regime is refused (the default-article result).
  void ModifierCode(Cardinal ANumeroRegimeSortie, const String& ACode) override;
  void ModifierDescription(Cardinal ANumeroRegimeSortie, const String& ADescription) override;
  void Supprimer(Cardinal ANumeroRegimeSortie) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRegimesSortie,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroRegimeSortie);

 private:
  TTableVlt<TXiRegimeSortie>* FTable;
};

// The services of the reference lists, registered in AListe over ABase (a school base).
void CreerServicesListesReference(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
