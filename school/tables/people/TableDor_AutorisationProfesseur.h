// The teachers' rights profiles: what a teacher may do in the teacher edition, in the teacher
// client and in the web space, and which web tabs are published to him. Two profiles are
// built in; the others are the users'. The record, TXiAutorisationProfesseur_Base and its
// indexes come from TableDor_AutorisationProfesseur.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.schema.h"

namespace qv {

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
  QV_CLASSE(TXiAutorisationProfesseur)
 public:
  TXiAutorisationProfesseur() = default;

  // Zeroed; the user's origin, automatic disconnection after 1800 s, and the rights a new
  // profile grants (marks, sub-services and input helpers in the teacher edition; marks,
  // sub-services, photos, homework book, competences... in the teacher client; the same less
  // sub-services and photos on the web). No tab published.
  void InitialiserContenu(TypeAutorisationProfesseur& AEnregistrement) override;
  // The profile exists and is the user's: the built-in profiles are neither changed nor deleted.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // The built-in profile of that origin; 0 for the user's origin and when absent.
  Cardinal ProfilDOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) const;
  Cardinal GetProfilPredefini1() const { return ProfilDOrigine(OCAPr_Pre_Profil1); }
  Cardinal GetProfilPredefini2() const { return ProfilDOrigine(OCAPr_Pre_Profil2); }
  // The built-in profiles in FIndexOrigine, the user's left out.
  TypeModeIndexation FiltreIndexOrigine(const TypeAutorisationProfesseur& AArticle) const override;
};

}  // namespace qv
