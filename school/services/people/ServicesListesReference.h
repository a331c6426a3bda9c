// The services of the reference lists that people's records name: identity, places and families
// (civilities, countries, departements, kinds of family link, professions, insurance companies)
// and the students' schooling and health (student and exit regimes, reasons for leaving,
// origins, medical-information items). Deleting an item first changes, step by step and through
// the service that owns them, the records that name it (their field set to none or to a surviving
// item, or the records deleted), then deletes the item, all in one transaction. Each service
// finds the records of a step through one virtual lookup, so that a test can supply them.
#pragma once

#include <functional>

#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/lists/ServiceCompagnieAssurance.interface.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/lists/ServiceInfoMedicale.interface.h"
#include "school/services/people/ServiceLienParente.interface.h"
#include "school/services/lists/ServiceMotifDeSortie.interface.h"
#include "school/services/lists/ServicePays.interface.h"
#include "school/services/people/ServiceProfession.interface.h"
#include "school/services/lists/ServiceProvenance.interface.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/services/lists/ServiceRegimeSortie.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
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
struct TypeOrientationEleve;

// What the members share.
// A field set on each national-import student copy of ACopies: the whole record read, changed by
// AChanger and written back through IServiceEleveGEPDirect.ModifierSurModele.
void ModifierCopiesEleveGEP(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ACopies,
                            const std::function<void(TypeEleveGEP&)>& AChanger);
// A field cleared on each students' orientation entry of AEntrees: the whole record read, changed
// by AChanger and written back through IServiceOrientationEleve.Modifier.
void ModifierOrientationsEleve(TServicesBaseTransactionnel* AService, const TCardinalDynArray& AEntrees,
                               const std::function<void(TypeOrientationEleve&)>& AChanger);
// The national-import student copies whose record ATest accepts.
TCardinalDynArray CopiesEleveGEPTelles(TBaseXi* ABase, const std::function<bool(const TypeEleveGEP&)>& ATest);
// The records of ATable whose field AChamp holds N, in number order.
template <class TTable, class TChamp>
TCardinalDynArray NumerosDeChamp(TTable* ATable, TChamp AChamp, Cardinal N) {
  return NumerosArticlesTels(*ATable, [&](const auto& R) { return R.*AChamp == N; });
}

// A list of long and short labels and national codes (kinds of family link, professions,
// student regimes, reasons for leaving, origins): an item created as given; each label and the
// code changed on an existing item, which the table checks.
template <class I, class TTable, class TEnregistrement>
class TServiceListeSconet : public TServiceTableScolaire<I, TTable> {
 public:
  void CreerSurModele(const TEnregistrement& AModele, Cardinal& ANumeroCree) override {
    ANumeroCree = CreerArticleSurModele(this->FTable, AModele);
  }
  void ModifierLibelleLong(Cardinal N, const String& ALibelle) override {
    ModifierArticleExistant(this->FTable, N, [&](TEnregistrement& R) { R.LibelleLong = ALibelle; });
  }
  void ModifierLibelleCourt(Cardinal N, const String& ALibelle) override {
    ModifierArticleExistant(this->FTable, N, [&](TEnregistrement& R) { R.LibelleCourt = ALibelle; });
  }
  void ModifierCodeSconet(Cardinal N, const String& ACode) override {
    ModifierArticleExistant(this->FTable, N, [&](TEnregistrement& R) { R.CodeSconet = ACode; });
  }

 protected:
  using TServiceTableScolaire<I, TTable>::TServiceTableScolaire;
};

// What deleting an item of a students' list TTable changes (TChampsListeEleves<TTable>, one per
// list, in the unit): the students' lookup of an item, the field of a national-import copy that
// holds it, the students' array operation that sets it.
template <class TTable>
struct TChampsListeEleves;

// A students' list (student regimes, reasons for leaving, origins): deleting an item leaves the
// students and the national-import copies that name it without one.
template <class I, class TTable, class TEnregistrement>
class TServiceListeEleves : public TServiceListeSconet<I, TTable, TEnregistrement> {
 public:
  // The students, then the national-import copies, that name the item.
  enum TypeEtape : Byte { Eleves, ElevesGEP };
  void Supprimer(Cardinal N) override;

 protected:
  using TServiceListeSconet<I, TTable, TEnregistrement>::TServiceListeSconet;
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal N);
};

class TServiceCivilite : public TServiceTableScolaire<IServiceCivilite, TXiCivilite> {
  QV_CLASSE(TServiceCivilite)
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
  // The records of the step that carry the civility; a step not read here gives none.
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroCivilite);
};

class TServiceCompagnieAssurance : public TServiceTableScolaire<IServiceCompagnieAssurance, TXiCompagnieAssurance> {
  QV_CLASSE(TServiceCompagnieAssurance)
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
};

class TServiceRegimeSortie : public TServiceTableScolaire<IServiceRegimeSortie, TXiRegimeSortie> {
  QV_CLASSE(TServiceRegimeSortie)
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
};

class TServicePays : public TServiceTableScolaire<IServicePays, TXiPays> {
  QV_CLASSE(TServicePays)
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
};

class TServiceDepartement : public TServiceTableScolaire<IServiceDepartement, TXiDepartement> {
  QV_CLASSE(TServiceDepartement)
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
};

class TServiceLienParente : public TServiceListeSconet<IServiceLienParente, TXiLienParente, TypeLienParente> {
  QV_CLASSE(TServiceLienParente)
 public:
  // The national-import student-guardian links, then the student-guardian links.
  enum TypeEtape : Byte { RelationsGEP, Relations };
  TServiceLienParente(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroLienParente) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroLienParente);
};

class TServiceProfession : public TServiceListeSconet<IServiceProfession, TXiProfession, TypeProfession> {
  QV_CLASSE(TServiceProfession)
 public:
  // The profession-situation links (deleted), the guardians, the national-import guardians.
  enum TypeEtape : Byte { RelationsSituation, Responsables, ResponsablesGEP };
  TServiceProfession(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelleLong, const String& ACodeSconet, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroProfession) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroProfession);
};

// The students of a deleted regime keep their planned meal absences.
class TServiceRegimeEleve : public TServiceListeEleves<IServiceRegimeEleve, TXiRegimeEleve, TypeRegimeEleve> {
  QV_CLASSE(TServiceRegimeEleve)
 public:
  TServiceRegimeEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelleLong, TypeRepasEleve AGenreRegime, Boolean AInternat, Cardinal& ANumeroCree) override;
  void ModifierGenre(Cardinal ANumeroRegimeEleve, TypeRepasEleve AGenre) override;
  void ModifierInternat(Cardinal ANumeroRegimeEleve, Boolean AInternat) override;
};

class TServiceMotifDeSortie : public TServiceListeEleves<IServiceMotifDeSortie, TXiMotifDeSortie, TypeMotifDeSortie> {
  QV_CLASSE(TServiceMotifDeSortie)
 public:
  TServiceMotifDeSortie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
};

class TServiceProvenance : public TServiceListeEleves<IServiceProvenance, TXiProvenance, TypeProvenance> {
  QV_CLASSE(TServiceProvenance)
 public:
  TServiceProvenance(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override;
};

class TServiceInfoMedicale : public TServiceTableScolaire<IServiceInfoMedicale, TXiInfoMedicale> {
  QV_CLASSE(TServiceInfoMedicale)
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
};

}  // namespace qv
