// The services of the reference lists of the teaching staff: disciplines (with the local
// integrity interface that tells an unused discipline), teachers' functions, grades, assignment
// modalities, kinds of post and disciplinary poles. Their deletions follow the reference lists'
// rules (school/services/people/ServicesListesReference.h).
#pragma once

#include "school/services/lists/ServiceDiscipline.interface.h"
#include "school/services/people/ServiceIntegriteDiscipline.interface.h"
#include "school/services/lists/ServiceFonctionProf.interface.h"
#include "school/services/lists/ServiceGrade.interface.h"
#include "school/services/lists/ServiceModaliteAffectation.interface.h"
#include "school/services/lists/ServiceNatureSupport.interface.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiDiscipline;
class TXiFonctionProf;
class TXiGrade;
class TXiModaliteAffectation;
class TXiNatureSupport;
class TXiPoleDisciplinaire;

class TServiceDiscipline : public TServicesBaseTransactionnel,
                           public virtual IServiceDiscipline,
                           public virtual IServiceIntegriteDiscipline {
  QV_CLASSE(TServiceDiscipline)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceDiscipline, IServiceIntegriteDiscipline)
 public:
  // The subject-curriculum relations, forecast structures, forecast teaching services, forecast
  // teachers, subjects, teachers by discipline and by discipline of recruitment, forecast class
  // structures, discipline-structure links (each cleared), the inspector links (deleted).
  enum TypeEtape : Byte { RelationsMatiereMEF, StructuresPRV, ServicesPrevisionnels, ProfesseursPrevisionnels, Matieres,
                          Professeurs, ProfesseursRecrutement, StructuresClassePrev, RelationsStructurePRV,
                          RelationsInspecteur };
  // The remote interface unless the list has one already; the local integrity interface always.
  TServiceDiscipline(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeDiscipline& ADiscipline, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroDiscipline, const String& ANom) override;
  void ModifierDisciplineGEP(Cardinal ANumeroDiscipline, Cardinal ANumeroDisciplineGEP) override;
  TRef<IResultat> ModifierDisciplineGEPTableau(const TCardinalDynArray& ATableauDisciplines, Cardinal ANumeroDisciplineGEP,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierLibelle(Cardinal ANumeroDiscipline, const String& ALibelle) override;
  // Every discipline EstNonUtilisee accepts, in name order; the others count neither as
  // successes nor as failures.
  TRef<IResultat> SupprimerNonUtilisees(TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroDiscipline) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDisciplines, TypeOptionOperationTableau AOption) override;
  // The table accepts its deletion and no subject, teacher or inspector link names it.
  Boolean EstNonUtilisee(Cardinal ANumeroDiscipline) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroDiscipline);

 private:
  TXiDiscipline* FTable;
};

// A list of labels: an item created as given; its label changed on an item the table checks
// (a built-in item refused).
template <class I, class TTable, class TEnregistrement>
class TServiceListeLibelle : public TServiceTableScolaire<I, TTable> {
 public:
  void CreerSurModele(const TEnregistrement& AModele, Cardinal& ANumeroCree) override {
    ANumeroCree = CreerArticleSurModele(this->FTable, AModele);
  }
  void ModifierLibelle(Cardinal N, const String& ALibelle) override {
    ModifierArticleVerifie(this->FTable, N, [&](TEnregistrement& R) { R.Libelle = ALibelle; });
  }

 protected:
  using TServiceTableScolaire<I, TTable>::TServiceTableScolaire;
};

// What deleting an item of a teachers' attribute list TTable changes (TChampsAttributProfesseur<
// TTable>, one per list, in the unit): the teachers' field that holds it and the teachers' array
// operation that sets it.
template <class TTable>
struct TChampsAttributProfesseur;

// A teachers' attribute (functions, grades, assignment modalities, kinds of post): the teachers
// that carry a deleted item are left without one.
template <class I, class TTable, class TEnregistrement>
class TServiceAttributProfesseur : public TServiceListeLibelle<I, TTable, TEnregistrement> {
 public:
  void Supprimer(Cardinal N) override;

 protected:
  using TServiceListeLibelle<I, TTable, TEnregistrement>::TServiceListeLibelle;
  // The teachers of the item.
  virtual TCardinalDynArray Liste(Cardinal N);
};

class TServiceFonctionProf : public TServiceAttributProfesseur<IServiceFonctionProf, TXiFonctionProf, TypeFonctionProf> {
  QV_CLASSE(TServiceFonctionProf)
 public:
  TServiceFonctionProf(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const String& ALibelle, Cardinal& ANumeroCree) override;
};

class TServiceGrade : public TServiceAttributProfesseur<IServiceGrade, TXiGrade, TypeGrade> {
  QV_CLASSE(TServiceGrade)
 public:
  TServiceGrade(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
};

class TServiceModaliteAffectation
    : public TServiceAttributProfesseur<IServiceModaliteAffectation, TXiModaliteAffectation, TypeModaliteAffectation> {
  QV_CLASSE(TServiceModaliteAffectation)
 public:
  TServiceModaliteAffectation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
};

class TServiceNatureSupport : public TServiceAttributProfesseur<IServiceNatureSupport, TXiNatureSupport, TypeNatureSupport> {
  QV_CLASSE(TServiceNatureSupport)
 public:
  TServiceNatureSupport(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
};

// The empty pole is refused (the default-article result).
class TServicePoleDisciplinaire
    : public TServiceListeLibelle<IServicePoleDisciplinaire, TXiPoleDisciplinaire, TypePoleDisciplinaire> {
  QV_CLASSE(TServicePoleDisciplinaire)
 public:
  TServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // The coordinator is 0 or a teacher, checked first.
  void ModifierCoordinateur(Cardinal ANumeroPoleDisciplinaire, Cardinal ANumeroCoordinateur) override;
  // Successes are not counted: nil when nothing failed, unless OOT_ContinuerSiErreurRetourSucces.
  TRef<IResultat> ModifierCoordinateurTableau(const TCardinalDynArray& ATableauPoleDisciplinaires,
                                              Cardinal ANumeroCoordinateur, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroPoleDisciplinaire) override;

 protected:
  // The teacher-pole links of the pole (deleted).
  virtual TCardinalDynArray Liste(Cardinal ANumeroPoleDisciplinaire);
};

}  // namespace qv
