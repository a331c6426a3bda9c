// The kinds of establishment (school, high school...): the built-in ones, among them the empty
// kind whose number the table keeps, can be neither modified nor deleted, and each built-in
// kind exists once.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationGenreEtablissement, OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee)

#define QV_CHAMPS_TypeGenreEtablissement(C)                 \
  C(Cardinal, Ident)                                        \
  C(TypeOrigineCreationGenreEtablissement, OrigineCreation) \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeGenreEtablissement)

class TXiGenreEtablissement_Base : public TXiClientServeur<TypeGenreEtablissement> {
  QV_CLASSE(TXiGenreEtablissement_Base)
 public:
  TXiGenreEtablissement_Base();

  // Only the built-in kinds are indexed (uniquely).
  virtual TypeModeIndexation FiltreIndexOrigine(const TypeGenreEtablissement& AEnregistrement) const = 0;

  TIndexComparaison<TypeGenreEtablissement>* FIndexLibelle;  // unique
  TIndexComparaison<TypeGenreEtablissement>* FIndexOrigine;  // filtered
};

class TXiGenreEtablissement : public TXiAvecNumeroPropre<TXiGenreEtablissement_Base> {
  QV_CLASSE(TXiGenreEtablissement)
 public:
  TXiGenreEtablissement() = default;

  TypeModeIndexation FiltreIndexOrigine(const TypeGenreEtablissement& AEnregistrement) const override;
  // Zeroed: a user's kind.
  void InitialiserContenu(TypeGenreEtablissement& AEnregistrement) override;
  // The kind exists and is built in.
  bool EstPredefini(Cardinal ANumero) const;
  // Every kind but the built-in ones.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;

  // The built-in empty kind (0: none yet), which takes the establishments of a deleted kind.
  Cardinal NumeroGenreParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroGenreParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
