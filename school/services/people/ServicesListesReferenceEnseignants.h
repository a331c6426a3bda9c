// The services of the reference lists of the teaching staff: disciplines (with the local
// integrity interface that tells an unused discipline), teachers' functions, grades, assignment
// modalities, kinds of post and disciplinary poles. Their deletions follow the reference lists'
// rules (school/services/people/ServicesListesReference.h).
#pragma once

#include "school/services/people/I_ServiceDiscipline.h"
#include "school/services/people/I_ServiceFonctionProf.h"
#include "school/services/people/I_ServiceGrade.h"
#include "school/services/people/I_ServiceModaliteAffectation.h"
#include "school/services/people/I_ServiceNatureSupport.h"
#include "school/services/people/I_ServicePoleDisciplinaire.h"
#include "school/services/people/ServicesBaseScolaire.h"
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
  TTableVlt<TXiDiscipline>* FTable;
};

// The functions, grades, modalities and kinds of post: a label, built-in items refused, the
// teachers that carry the deleted item left without one.
class TServiceFonctionProf : public TServicesBaseTransactionnel, public virtual IServiceFonctionProf {
  QV_CLASSE(TServiceFonctionProf)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceFonctionProf)
 public:
  TServiceFonctionProf(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeFonctionProf& AFonctionProf, Cardinal& ANumeroCree) override;
  void Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroFonctionProf, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroFonctionProf) override;

 protected:
  // The teachers of the function.
  virtual TCardinalDynArray Liste(Cardinal ANumeroFonctionProf);

 private:
  TTableVlt<TXiFonctionProf>* FTable;
};

class TServiceGrade : public TServicesBaseTransactionnel, public virtual IServiceGrade {
  QV_CLASSE(TServiceGrade)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceGrade)
 public:
  TServiceGrade(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeGrade& AGrade, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroGrade, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroGrade) override;

 protected:
  virtual TCardinalDynArray Liste(Cardinal ANumeroGrade);

 private:
  TTableVlt<TXiGrade>* FTable;
};

class TServiceModaliteAffectation : public TServicesBaseTransactionnel, public virtual IServiceModaliteAffectation {
  QV_CLASSE(TServiceModaliteAffectation)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceModaliteAffectation)
 public:
  TServiceModaliteAffectation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeModaliteAffectation& AModaliteAffectation, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroModaliteAffectation, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroModaliteAffectation) override;

 protected:
  virtual TCardinalDynArray Liste(Cardinal ANumeroModaliteAffectation);

 private:
  TTableVlt<TXiModaliteAffectation>* FTable;
};

class TServiceNatureSupport : public TServicesBaseTransactionnel, public virtual IServiceNatureSupport {
  QV_CLASSE(TServiceNatureSupport)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceNatureSupport)
 public:
  TServiceNatureSupport(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeNatureSupport& ANatureSupport, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroNatureSupport, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroNatureSupport) override;

 protected:
  virtual TCardinalDynArray Liste(Cardinal ANumeroNatureSupport);

 private:
  TTableVlt<TXiNatureSupport>* FTable;
};

class TServicePoleDisciplinaire : public TServicesBaseTransactionnel, public virtual IServicePoleDisciplinaire {
  QV_CLASSE(TServicePoleDisciplinaire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePoleDisciplinaire)
 public:
  TServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypePoleDisciplinaire& APoleDisciplinaire, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // The empty pole is refused (the default-article result).
  void ModifierLibelle(Cardinal ANumeroPoleDisciplinaire, const String& ALibelle) override;
  // The coordinator is 0 or a teacher, checked first.
  void ModifierCoordinateur(Cardinal ANumeroPoleDisciplinaire, Cardinal ANumeroCoordinateur) override;
  // Successes are not counted: nil when nothing failed, unless OOT_ContinuerSiErreurRetourSucces.
  TRef<IResultat> ModifierCoordinateurTableau(const TCardinalDynArray& ATableauPoleDisciplinaires,
                                              Cardinal ANumeroCoordinateur, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroPoleDisciplinaire) override;

 protected:
  // The teacher-pole links of the pole (deleted).
  virtual TCardinalDynArray Liste(Cardinal ANumeroPoleDisciplinaire);

 private:
  TTableVlt<TXiPoleDisciplinaire>* FTable;
};

// The services above, registered in AListe over ABase (a school base).
void CreerServicesListesReferenceEnseignants(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
