/*
 * Sets up staff functions, classes them by kind and protects the built-in ones. GenreDeOrigine
 * gives the kind that goes with an origin, but the queries on an article read the kind stored in
 * its record. ProtegerArticle needs the article to be stored with its origin already set, since it
 * reads the record to tell whether this is the teacher's function.
 */
#include "school/tables/lists/TableDor_FonctionPersonnel.h"

namespace qv {

TXiFonctionPersonnel::TXiFonctionPersonnel() : FNumerosProteges(new TEnsembleNumerosArticles(this)) {}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GenreDeOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) {
  using E = TypeOrigineCreationFonctionPersonnel;
  switch (AOrigine) {
    case E::OCFP_AssistanteSociale: return FP_Administratif;
    case E::OCFP_Proviseur: return FP_Direction;
    case E::OCFP_Surveillant: return FP_Encadrement;
    case E::OCFP_CPE: return FP_VieScolaire;
    // The teacher's function, OCFP_Professeur, ends here too, with the user's.
    default: return FP_Autre;
  }
}

void TXiFonctionPersonnel::InitialiserContenu(TypeFonctionPersonnel& AEnregistrement) {
  TXiFonctionPersonnel_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  AEnregistrement.GenreFonction = FP_Autre;
}

void TXiFonctionPersonnel::ProtegerArticle(Cardinal ANumero) {
  TypeFonctionPersonnel L{};
  // A missing number is ignored, so it does not enter the set.
  if (!LireArticle(ANumero, L)) return;
  FNumerosProteges->Add(ANumero);
  if (L.OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur) SetNumeroPropre(ANumero);
}

Cardinal TXiFonctionPersonnel::NumeroDeNom(const String& ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeFonctionPersonnel::Nom, ANom);
}

Cardinal TXiFonctionPersonnel::NumeroDeOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) const {
  TypeFonctionPersonnel LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GetGenreFonction(Cardinal ANumero) const {
  TypeFonctionPersonnel L{};
  return LireArticle(ANumero, L) ? L.GenreFonction : FP_Aucune;
}

bool TXiFonctionPersonnel::EstFonctionHorsEncadrement(Cardinal ANumero) const {
  TypeFonctionPersonnel L{};
  if (!LireArticle(ANumero, L)) return false;
  // The kinds are listed one by one: a new kind would give false until added here.
  return L.GenreFonction == FP_Direction || L.GenreFonction == FP_VieScolaire || L.GenreFonction == FP_Administratif ||
         L.GenreFonction == FP_Autre;
}

}  // namespace qv
