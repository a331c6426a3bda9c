// The course labels: reasons pinned on a course for a week, each with a short code and a text per
// kind of resource. The built-in labels (one per built-in origin, at most one each through the
// filtered origin index) may have their texts changed; those the built-in-articles manager
// protects are never deleted. The record and TXiEtiquetteCours_Base (indexes) come from
// TableDor_EtiquetteCours.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.schema.h"

namespace qv {

class TEnsembleNumerosArticles;

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
  QV_CLASSE(TXiEtiquetteCours)
 public:
  TXiEtiquetteCours();

  // Every label may be changed (the engine's default); a protected one is never deleted.
  bool EstSupprimable(Cardinal ANumero) override;

  // The label of exactly that reason, 0 when none.
  Cardinal ChercherParRaison(StringView ARaison) const;
  // With ATolerant: the first label at or after the reason's ASCII form, when its trimmed reason
  // equals the trimmed ARaison ignoring case and accents; 0 otherwise.
  Cardinal ChercherParRaisonApprochee(StringView ARaison, bool ATolerant) const;
  // The built-in label of that origin; 0 for OCEC_Utilisateur or when missing.
  Cardinal ChercherEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const;
  // The first label of that origin in the origin index, 0 when none.
  Cardinal NumeroEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const;

  // The label's reason, its text for a resource genre; empty when the label does not exist.
  String RaisonDe(Cardinal ANumero) const;
  String LibelleDeGenre(Cardinal ANumero, TypeGenreRessource AGenre) const;
  // The same for the built-in label of an origin; empty for OCEC_Utilisateur.
  String RaisonPredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const;
  String LibellePredefiniDeGenre(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre) const;

  // The origin of an absence motive's status: its low 7 bits 1 to 4 give the teacher-absence
  // origins (administrative, personal, accompanying) and the class absence, anything else the
  // label "to be dealt with".
  static TypeOrigineCreationEtiquetteCours OrigineDeMotif(Integer AGenre) noexcept;

  // The label can no longer be deleted (a built-in label, set by its manager). Transactional: a
  // rolled-back protection is gone.
  void ProtegerContreSuppression(Cardinal ANumero);
  bool EstProtege(Cardinal ANumero) const;

 private:
  // Owned by the table through its hook.
  TEnsembleNumerosArticles* FProteges;
};

}  // namespace qv
