// The students' year appraisals (a text per student, meta-subject and level, optionally of a
// teaching service) and the bank of ready-made appraisal texts the teachers pick from (grouped in
// generic families, optionally a teacher's own), each over its table.
#pragma once

#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiAppreciationAnnuelle;
class TXiAppreciationGenerique;

class TServiceAppreciationAnnuelle : public TServiceTableScolaire<IServiceAppreciationAnnuelle, TXiAppreciationAnnuelle> {
  QV_CLASSE(TServiceAppreciationAnnuelle)
 public:
  TServiceAppreciationAnnuelle(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeAppreciationAnnuelle& AAppreciationAnnuelle, Cardinal& ANumeroCree) override;
  // Student (0 refused), meta-subject (0 accepted), level (0 refused) and service (0 accepted)
  // checked in this order; the appraisal is not a priority one.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau, Cardinal ANumeroService,
             const String& ALibelle, Cardinal& ANumeroCree) override;
  // Every field but the stored Ident.
  void Modifier(Cardinal ANumeroAppreciationAnnuelle, const TypeAppreciationAnnuelle& AAppreciationAnnuelle) override;
  void ModifierLibelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroAppreciationAnnuelle) override;
};

class TServiceAppreciationGenerique
    : public TServiceTableScolaire<IServiceAppreciationGenerique, TXiAppreciationGenerique> {
  QV_CLASSE(TServiceAppreciationGenerique)
 public:
  TServiceAppreciationGenerique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeAppreciationGenerique& AAppreciationGenerique, Cardinal& ANumeroCree) override;
  // The family is required, the teacher may be none.
  void Creer(Cardinal ANumeroFamilleGenerique, const String& ALibelle, Cardinal ANumeroProfesseur,
             Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroAppreciationGenerique, const String& ALibelle) override;
  // A ready-made text is deleted alike whether or not the caller forces it: no text is a
  // default one.
  void Supprimer(Cardinal ANumeroAppreciationGenerique, Boolean AForcerSiParDefaut) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAppreciationGeneriques,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
