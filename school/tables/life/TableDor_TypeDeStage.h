// The kinds of internship, each label once, with three built-in kinds ("Domaine professionnel",
// "Ouvrier", "En entreprise"). The table keeps, as its own state, the set of its protected
// built-in kinds (neither modified nor deleted) and the default kind a new session takes; both
// are forgotten when the table is emptied and set again by the stored unit's manager at every
// load. The record, its indexes and stored layouts come from TableDor_TypeDeStage.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/life/TableDor_TypeDeStage.schema.h"
#include "tables/EtatPropreXi.h"

namespace qv {

class TXiTypeDeStage : public TXiTypeDeStage_Base {
  QV_CLASSE(TXiTypeDeStage)
 public:
  using TXiTypeDeStage_Base::TXiTypeDeStage_Base;

  // The protected kinds and the default kind follow the transaction levels; Vider forgets them.
  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, FPropre); }
  void CopierEtat(const TEtatXi& ASource) override { FPropre = TEtat::Copier(*this, ASource); }
  void Vider() override;

  // A protected kind can be neither modified nor deleted.
  bool EstModifiable(Cardinal ANumero) override { return !FPropre.Proteges.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !FPropre.Proteges.Contient(ANumero); }

  // The kind of that label, as TXiSujetDeStage::GetNumeroParLibelle finds a subject.
  Cardinal GetNumeroParLibelle(const String& ALibelle, bool ASansCasseNiAccents) const;
  // The built-in origin of a label: trimmed of the characters below 33 and compared ignoring case
  // with "Domaine professionnel", "Ouvrier" and "En entreprise" in turn; the user's for any other.
  static TypeOrigineCreationTypeDeStage OrigineDeLibelle(StringView ALibelle);
  // The built-in label of an origin; empty for the user's.
  static String LibelleDOrigine(TypeOrigineCreationTypeDeStage AOrigine);

  // Adds a kind to the protected ones (kept sorted, once).
  void AjouterArticleProtege(Cardinal ANumero);
  const TypeEnsembleCardinal& ArticlesProteges() const noexcept { return FPropre.Proteges; }
  // The default kind: "En entreprise" once the built-in kinds are made, 0 before.
  Cardinal NumeroTypeParDefaut() const noexcept { return FPropre.ParDefaut; }
  void SetNumeroTypeParDefaut(Cardinal ANumero);

 private:
  struct TPropre {
    TypeEnsembleCardinal Proteges;
    Cardinal ParDefaut = 0;
  };
  using TEtat = TEtatTablePropre<TPropre>;
  TPropre FPropre;
};

}  // namespace qv
