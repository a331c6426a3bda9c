#include "school/tables/people/TableDor_AutorisationPersonnel.h"

#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

Cardinal TXiAutorisationPersonnel::ChercherParLibelle(const String& ALibelle) const {
  return NumeroDeChamp(FIndexLibelle, &TypeAutorisationPersonnel::Libelle, ALibelle);
}

Cardinal TXiAutorisationPersonnel::ProfilPredefini() const {
  return ArticleDOrigine(*this, FIndexOrigine, OCAPe_Pre_Profil1);
}

TypeModeIndexation TXiAutorisationPersonnel::FiltreIndexOrigine(const TypeAutorisationPersonnel& AArticle) const {
  return ModeIndexOrigineCreation(AArticle);
}

TypeRubriqueAutorisation TXiAutorisationPersonnel::RubriqueParDefaut(TypeModeConnectionPersonnel AMode) {
  TypeRubriqueAutorisation R{};
  R.SaisieAutorisee = true;
  R.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  R.AutVieEtablissement.ConsulterActualites = true;
  if (AMode == MCP_Veltrac) R.AutAbsence.AutoriserSaisie_Absence = R.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  return R;
}

void TXiAutorisationPersonnel::InitialiserContenu(TypeAutorisationPersonnel& AEnregistrement) {
  TXiAutorisationPersonnel_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCAPe_Utilisateur;
  for (TypeModeConnectionPersonnel M : {MCP_Veltrac, MCP_Net})
    AEnregistrement.Autorisations[M] = RubriqueParDefaut(M);
}

bool TXiAutorisationPersonnel::EstModifiable(Cardinal ANumero) {
  return !EstArticleProtege(ANumero) && TXiAutorisationPersonnel_Base::EstModifiable(ANumero);
}

bool TXiAutorisationPersonnel::EstSupprimable(Cardinal ANumero) {
  return !EstArticleProtege(ANumero) && TXiAutorisationPersonnel_Base::EstSupprimable(ANumero);
}

void TXiAutorisationPersonnel::Vider() {
  TXiAvecNumeroPropre<TXiAutorisationPersonnel_Base>::Vider();
  FArticlesProteges = {};
}

}  // namespace qv
