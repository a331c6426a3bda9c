// The verifier of the forecast structures by level and subject: the level and the discipline
// lost cleared, the subject lost deleting, the sub-subject lost set to the structure's own and
// the weighting to the main one; then a structure of a level its subject's MEFs do not have
// deleted, its discipline relations brought to its numbers of classes and groups, a structure
// of no subject-MEF relation linked to its level's, and the links whose duration differs from
// the structure's detached.
#pragma once

#include "school/services/timetable/ServiceStructurePRV.interface.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

struct TSuppressionStructurePRV {
  using I = IServiceStructurePRV;
  static constexpr TGetterService<I> Service = &GetServiceStructurePRV;
  static constexpr const char16_t* Fait = u"Suppression de la StructurePRV numéro ";
  static constexpr const char16_t* Echec = u"Suppression impossible pour la StructurePRV numéro ";
};

class TVerificateurStructurePRV_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurStructurePRV : public TVerificateurStructurePRV_Base {
 public:
  using TVerificateurStructurePRV_Base::TVerificateurStructurePRV_Base;
  String NomClasse() const override { return u"TVerificateurStructurePRV"; }
  void AjouterVerificateurs() override;
  // The duration check alone, corrected, over the base's table; its report added to AErreurMere.
  static void VerifierCoherenceDureeDesStructuresPRV(TBaseXiDor* ABaseXi, TRef<IErreur>& AErreurMere);
};

class TVerificateurCoherenceNiveauDeStructurePRV : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The discipline relations of each genre (classes, groups), by index, against the structure's
// number; created or deleted, without report.
class TVerificateurCoherenceRelationsDisciplineDeStructurePRV : public TVerificationPrevisionnelle<TSuppressionStructurePRV> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;

 private:
  std::map<TypeGenreStructure, TCardinalDynArray> FListeRelationsParGenre;
};

class TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle
    : public TVerificationPrevisionnelle<TSuppressionStructurePRV> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurCoherenceDureeDeStructurePRV : public TVerificationPrevisionnelle<TSuppressionStructurePRV> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;

 private:
  TCardinalDynArray FRelationsStructuresMatiereMef;
};

}  // namespace qv
