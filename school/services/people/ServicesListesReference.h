// The services of the reference lists that people's records name: identity, places and families
// (civilities, countries, departements, kinds of family link, professions, insurance companies)
// and the students' schooling and health (student and exit regimes, reasons for leaving,
// origins, medical-information items). Deleting an item first changes, step by step and through
// the service that owns them, the records that name it (their field set to none or to a surviving
// item, or the records deleted), then deletes the item, all in one transaction. Each service
// finds the records of a step through one virtual lookup, so that a test can supply them.
#pragma once

#include <functional>

#include "school/services/people/I_ServiceCivilite.h"
#include "school/services/people/I_ServiceCompagnieAssurance.h"
#include "school/services/people/I_ServiceDepartement.h"
#include "school/services/people/I_ServiceInfoMedicale.h"
#include "school/services/people/I_ServiceLienParente.h"
#include "school/services/people/I_ServiceMotifDeSortie.h"
#include "school/services/people/I_ServicePays.h"
#include "school/services/people/I_ServiceProfession.h"
#include "school/services/people/I_ServiceProvenance.h"
#include "school/services/people/I_ServiceRegimeEleve.h"
#include "school/services/people/I_ServiceRegimeSortie.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiCivilite;
class TXiCompagnieAssurance;
class TXiDepartement;
class TXiInfoMedicale;
class TXiLienParente;
class TXiMotifDeSortie;
class TXiPays;
class TXiProfession;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
struct TypeEleveGEP;

// What the members share.
// The deletion of an item of ATable: the deletable check (AVerifierSupprimable) or the existence
// check, then, in one transaction level of AService, ACascade and the item's deletion.
void SupprimerArticleAvecCascade(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, Cardinal ANumero,
                                 bool AVerifierSupprimable, const std::function<void()>& ACascade);
// A field set on each national-import student copy of ACopies: the whole record read, changed by
// AChanger and written back through IServiceEleveGEPDirect.ModifierSurModele.
void ModifierCopiesEleveGEP(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ACopies,
                            const std::function<void(TypeEleveGEP&)>& AChanger);
// The national-import student copies whose record ATest accepts.
TCardinalDynArray CopiesEleveGEPTelles(TBaseXi* ABase, const std::function<bool(const TypeEleveGEP&)>& ATest);
// The article must exist (the table's read raises otherwise): AChanger changes its record,
// which the table then checks and writes back.
template <class TTable, class TChanger>
void ModifierArticleExistant(TTable* ATable, Cardinal ANumero, TChanger&& AChanger) {
  typename TTable::TEnregistrement R;
  ATable->LireArticleExistant(ANumero, R);
  AChanger(R);
  ATable->Modifier(ANumero, R);
}
// The table's empty record, changed by AChanger, created; its number.
template <class TTable, class TChanger>
Cardinal CreerArticleVide(TTable* ATable, TChanger&& AChanger) {
  typename TTable::TEnregistrement R;
  ATable->InitialiserContenu(R);
  AChanger(R);
  return ATable->Creer(R);
}
// The record as given, created; its number.
template <class TTable>
Cardinal CreerArticleSurModele(TTable* ATable, const typename TTable::TEnregistrement& AModele) {
  typename TTable::TEnregistrement R = AModele;
  return ATable->Creer(R);
}
// The records of ATable whose field AChamp holds N, in number order.
template <class TTable, class TChamp>
TCardinalDynArray NumerosDeChamp(TTable* ATable, TChamp AChamp, Cardinal N) {
  return NumerosArticlesTels(*ATable, [&](const auto& R) { return R.*AChamp == N; });
}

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

class TServicePays : public TServicesBaseTransactionnel, public virtual IServicePays {
  QV_CLASSE(TServicePays)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePays)
 public:
  // The addresses, the students by nationality and by country of birth, the national-import
  // copies by country of birth and by nationality, the in-memory addresses, the teachers whose
  // address is in the country, the national-import guardians.
  enum TypeEtape : Byte { Adresses, ElevesNationalite, ElevesNaissance, ElevesGEPNaissance, ElevesGEPNationalite,
                          AdressesMemoire, Professeurs, ResponsablesGEP };
  TServicePays(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ANom, const String& ANationalite, const String& ACode, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroPays, const String& ANom) override;
  void ModifierNationalite(Cardinal ANumeroPays, const String& ANationalite) override;
  void ModifierCode(Cardinal ANumeroPays, const String& ACode) override;
  void Supprimer(Cardinal ANumeroPays) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroPays);

 private:
  TTableVlt<TXiPays>* FTable;
};

class TServiceDepartement : public TServicesBaseTransactionnel, public virtual IServiceDepartement {
  QV_CLASSE(TServiceDepartement)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceDepartement)
 public:
  // Of the departement: its towns; of a town merged into its namesake: the addresses, the
  // students born there, the national-import copies born there, the in-memory addresses; of the
  // departement again: the addresses.
  enum TypeEtape : Byte { Villes, AdressesVille, ElevesVille, ElevesGEPVille, AdressesMemoireVille, Adresses };
  TServiceDepartement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The code normalised (trimmed, upper case, a number padded to three digits).
  void CreerSurModele(const TypeDepartement& ADepartement, Cardinal& ANumeroCree) override;
  void Creer(const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) override;
  // The code stored as given.
  void Modifier(Cardinal ANumeroDepartement, const TypeDepartement& ADepartement) override;
  void ModifierCode(Cardinal ANumeroDepartement, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroDepartement, const String& ALibelle) override;
  // A town with a namesake without departement is merged into it, any other kept, detached.
  void Supprimer(Cardinal ANumeroDepartement) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDepartements,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // ANumero: the departement for Villes and Adresses, the town for the others.
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumero);

 private:
  TTableVlt<TXiDepartement>* FTable;
};

class TServiceLienParente : public TServicesBaseTransactionnel, public virtual IServiceLienParente {
  QV_CLASSE(TServiceLienParente)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceLienParente)
 public:
  // The national-import student-guardian links, then the student-guardian links.
  enum TypeEtape : Byte { RelationsGEP, Relations };
  TServiceLienParente(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeLienParente& ALienParente, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroLienParente, const String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroLienParente, const String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroLienParente, const String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroLienParente) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroLienParente);

 private:
  TTableVlt<TXiLienParente>* FTable;
};

class TServiceProfession : public TServicesBaseTransactionnel, public virtual IServiceProfession {
  QV_CLASSE(TServiceProfession)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProfession)
 public:
  // The profession-situation links (deleted), the guardians, the national-import guardians.
  enum TypeEtape : Byte { RelationsSituation, Responsables, ResponsablesGEP };
  TServiceProfession(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeProfession& AProfession, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelleLong, const String& ACodeSconet, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroProfession, const String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroProfession, const String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroProfession, const String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroProfession) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroProfession);

 private:
  TTableVlt<TXiProfession>* FTable;
};

class TServiceRegimeEleve : public TServicesBaseTransactionnel, public virtual IServiceRegimeEleve {
  QV_CLASSE(TServiceRegimeEleve)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRegimeEleve)
 public:
  // The students, then the national-import copies, of the regime: they are left without one
  // (the students' planned meal absences kept).
  enum TypeEtape : Byte { Eleves, ElevesGEP };
  TServiceRegimeEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeRegimeEleve& ARegimeEleve, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelleLong, TypeRepasEleve AGenreRegime, Boolean AInternat, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroRegimeEleve, const String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroRegimeEleve, const String& ALibelleCourt) override;
  void ModifierGenre(Cardinal ANumeroRegimeEleve, TypeRepasEleve AGenre) override;
  void ModifierCodeSconet(Cardinal ANumeroRegimeEleve, const String& ACodeSconet) override;
  void ModifierInternat(Cardinal ANumeroRegimeEleve, Boolean AInternat) override;
  void Supprimer(Cardinal ANumeroRegimeEleve) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroRegimeEleve);

 private:
  TTableVlt<TXiRegimeEleve>* FTable;
};

class TServiceMotifDeSortie : public TServicesBaseTransactionnel, public virtual IServiceMotifDeSortie {
  QV_CLASSE(TServiceMotifDeSortie)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceMotifDeSortie)
 public:
  // The students, then the national-import copies, that left for the reason.
  enum TypeEtape : Byte { Eleves, ElevesGEP };
  TServiceMotifDeSortie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeMotifDeSortie& AMotifDeSortie, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroMotifDeSortie, const String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroMotifDeSortie, const String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroMotifDeSortie, const String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroMotifDeSortie) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroMotifDeSortie);

 private:
  TTableVlt<TXiMotifDeSortie>* FTable;
};

class TServiceProvenance : public TServicesBaseTransactionnel, public virtual IServiceProvenance {
  QV_CLASSE(TServiceProvenance)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProvenance)
 public:
  // The students, then the national-import copies, of the origin.
  enum TypeEtape : Byte { Eleves, ElevesGEP };
  TServiceProvenance(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeProvenance& AProvenance, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroProvenance, const String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroProvenance, const String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroProvenance, const String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroProvenance) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroProvenance);

 private:
  TTableVlt<TXiProvenance>* FTable;
};

class TServiceInfoMedicale : public TServicesBaseTransactionnel, public virtual IServiceInfoMedicale {
  QV_CLASSE(TServiceInfoMedicale)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInfoMedicale)
 public:
  // The links of medical files with the item, deleted.
  enum TypeEtape : Byte { RelationsDossier };
  TServiceInfoMedicale(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeInfoMedicale& AInfoMedicale, Cardinal& ANumeroCree) override;
  void Creer(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle, Boolean AAlimentaire,
             Cardinal& ANumeroCree) override;
  // A built-in item is refused (the default-article result).
  void ModifierLibelle(Cardinal ANumeroInfoMedicale, const String& ALibelle) override;
  void ModifierOrigineCreation(Cardinal ANumeroInfoMedicale, TypeOrigineCreationInfoMedicale AOrigineCreation) override;
  void ModifierAlimentaire(Cardinal ANumeroInfoMedicale, Boolean AAlimentaire) override;
  void Supprimer(Cardinal ANumeroInfoMedicale) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauInfosMedicales,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroInfoMedicale);

 private:
  TTableVlt<TXiInfoMedicale>* FTable;
};

// The services of the reference lists, those of the teaching staff's included, registered in
// AListe over ABase (a school base).
void CreerServicesListesReference(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
