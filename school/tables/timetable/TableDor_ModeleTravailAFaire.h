// The homework templates: a label and a kind of work, shared (no teacher) or a teacher's own,
// each label once per owner. The five built-in shared templates can be neither changed nor
// deleted. The record, TXiModeleTravailAFaire_Base with its table, indexes and reference come
// from TableDor_ModeleTravailAFaire.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.schema.h"

namespace qv {

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
  QV_CLASSE(TXiModeleTravailAFaire)
 public:
  using TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base;

  // Only an existing template of the user's origin.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  void InitialiserContenu(TypeModeleTravailAFaire& AEnregistrement) override;
  TypeModeIndexation ModeIndexationOrigine(const TypeModeleTravailAFaire& AArticle) const override {
    return AArticle.OrigineCreation != OCMTAF_Utilisateur ? modeUnique : modeNonIndexe;
  }

  // A teacher's templates (0: the shared ones), in label order.
  TCardinalDynArray NumerosModelesDeProfesseur(Cardinal ANumeroProfesseur) const {
    return ListeNumerosDeChamp(FIndexProfesseurLibelle, &TypeModeleTravailAFaire::NumeroProfesseur, ANumeroProfesseur);
  }
  // 0 for the user's origin or when none.
  Cardinal NumeroDeOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) const;
  // The built-in origin whose label equals ALibelle ignoring case; the user's otherwise.
  static TypeOrigineCreationModeleTravailAFaire OrigineDeLibelle(StringView ALibelle);
  // The label of a built-in origin, translated; empty for the user's.
  static String LibelleDeOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);
  // The kind of work of a built-in origin.
  static TypeGenreTravailAFaire GenreDeOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine);
};

}  // namespace qv
