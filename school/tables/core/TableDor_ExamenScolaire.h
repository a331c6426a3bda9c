// The school exams: the series of the national diploma as built-in exams (their labels from
// school/tables/core/UtilitaireDor_DefinitionBrevet.h), and the users' own.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"
#include "school/tables/core/UtilitaireDor_DefinitionBrevet.h"

namespace qv {

// The user's origin, then one built-in origin per diploma series, in TypeBrevet order: series s
// has origin s + 1.
QV_ENUMERATION(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_BrevetSCLV2_LATIN,
               OCES_Pre_BrevetSCLV2_GREC, OCES_Pre_BrevetSCLV2_LANGUE, OCES_Pre_BrevetSCDPRO_LV2,
               OCES_Pre_BrevetSCDPRO_LANGUE, OCES_Pre_BrevetSP_LV1, OCES_Pre_BrevetSP_SCP, OCES_Pre_BrevetSPA,
               OCES_Pre_BrevetST, OCES_Pre_BrevetSTA, OCES_Pre_BrevetSCLV2_SANSOPTION,
               OCES_Pre_BrevetSCDPRO_SANSOPTION, OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
               OCES_Pre_BrevetSCDPRO_LATIN, OCES_Pre_BrevetSCDPRO_GREC, OCES_Pre_BrevetSPDPRO_LV1,
               OCES_Pre_BrevetSPDPRO_SCP, OCES_Pre_BrevetSTDPRO, OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
               OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS)

// The built-in origin of a diploma series.
constexpr TypeOrigineCreationExamenScolaire OrigineExamenDeBrevet(TypeBrevet ABrevet) {
  return static_cast<TypeOrigineCreationExamenScolaire>(ABrevet + 1);
}

#define QV_CHAMPS_TypeExamenScolaire(C)                 \
  C(Cardinal, Ident)                                    \
  C(TypeOrigineCreationExamenScolaire, OrigineCreation) \
  C(String, Abreviation)                                \
  C(String, LibelleCourt)                               \
  C(String, LibelleLong)                                \
  C(String, LibelleOption)
QV_ENREGISTREMENT(TypeExamenScolaire)

class TXiExamenScolaire : public TXiOriginePredefinie<TypeExamenScolaire> {
  QV_CLASSE(TXiExamenScolaire)
 public:
  TXiExamenScolaire();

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

  // Unique (Abreviation, LibelleLong); the built-in origins (FIndexOrigine).
  TIndexComparaison<TypeExamenScolaire>* FIndexAbreviationLibelle;

 private:
  TypeEnsembleCardinal FNumerosExamensPredefinis;
};

}  // namespace qv
