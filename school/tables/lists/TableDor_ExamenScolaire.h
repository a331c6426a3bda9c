// The school exams: the series of the national diploma as built-in exams (their labels from
// school/tables/parameters/UtilitaireDor_DefinitionBrevet.h), and the users' own. The record,
// TXiExamenScolaire_Base and its indexes come from TableDor_ExamenScolaire.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/lists/TableDor_ExamenScolaire.schema.h"
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"

namespace qv {

// The built-in origin of a diploma series.
constexpr TypeOrigineCreationExamenScolaire OrigineExamenDeBrevet(TypeBrevet ABrevet) {
  return static_cast<TypeOrigineCreationExamenScolaire>(ABrevet + 1);
}

class TXiExamenScolaire : public TXiExamenScolaire_Base {
  QV_CLASSE(TXiExamenScolaire)
 public:
  TXiExamenScolaire() = default;

  // Also forgets the built-in exams.
  void Vider() override;

  // The built-in-articles manager tells each built-in exam it finds or creates.
  void AjouterExamenPredefini(Cardinal ANumero) { FNumerosExamensPredefinis.Ajouter(ANumero); }
  const TypeEnsembleCardinal& NumerosExamensPredefinis() const noexcept { return FNumerosExamensPredefinis; }
  // False for the built-in exams, true otherwise.
  bool EstModifiable(Cardinal ANumero) override { return !FNumerosExamensPredefinis.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !FNumerosExamensPredefinis.Contient(ANumero); }

  // The exam of that built-in origin; 0 unless the origin is 1..20 or when none has it.
  Cardinal ExamenDOrigine(Integer AOrigine) const { return NumeroDOrigine(AOrigine); }
  Cardinal ExamenSCDPROHistoireDesArts() const { return ExamenDOrigine(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS); }
  // The exam is one of the two history-of-arts series; false when it does not exist.
  bool EstExamenHistoireDesArts(Cardinal ANumero) const;

 private:
  TypeEnsembleCardinal FNumerosExamensPredefinis;
};

}  // namespace qv
