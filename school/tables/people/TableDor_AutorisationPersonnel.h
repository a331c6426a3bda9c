// The staff members' rights profiles: what a staff member may see and do in the staff client
// and in the web space, one heading per connection mode. One profile, "Profil 1", is built in:
// protected, it is the profile new staff members get. The record, TXiAutorisationPersonnel_Base
// and its indexes come from TableDor_AutorisationPersonnel.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiAutorisationPersonnel : public TXiAvecNumeroPropre<TXiAutorisationPersonnel_Base> {
  QV_CLASSE(TXiAutorisationPersonnel)
 public:
  TXiAutorisationPersonnel() = default;

  // Exact lookup on the label; 0 when none.
  Cardinal ChercherParLibelle(const String& ALibelle) const;
  // The built-in profile found by its origin; 0 when none.
  Cardinal ProfilPredefini() const;
  // The built-in profiles in FIndexOrigine, the user's left out.
  TypeModeIndexation FiltreIndexOrigine(const TypeAutorisationPersonnel& AArticle) const override;

  // Zeroed, the user's origin, input allowed in both modes with the default rights of each
  // mode (RubriqueParDefaut).
  void InitialiserContenu(TypeAutorisationPersonnel& AEnregistrement) override;
  // A protected profile is neither changed nor deleted.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
  // Also empties the protected set (and the default profile, as every number of its own).
  void Vider() override;

  // Adds the number to the protected set; true when it was not there.
  bool ProtegerArticle(Cardinal ANumero) { return FArticlesProteges.Ajouter(ANumero); }
  bool EstArticleProtege(Cardinal ANumero) const { return FArticlesProteges.Contient(ANumero); }

  // The built-in profile, which new staff members get (0: none yet).
  Cardinal NumeroProfilParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroProfilParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // The rights of one mode in a new profile: input allowed; in the staff client absences,
  // meal absences, the call sheet and the news; on the web the call sheet and the news.
  static TypeRubriqueAutorisation RubriqueParDefaut(TypeModeConnectionPersonnel AMode);

 private:
  TypeEnsembleCardinal FArticlesProteges;
};

}  // namespace qv
