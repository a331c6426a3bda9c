/*
 * Creates, modifies and deletes a table's records in memory alone and turns its refusals into
 * exceptions. Creer hands out the next ident when the table has an ident index, while Modifier and
 * Supprimer pass straight to the table's in-memory operations.
 */
#include "tables/PersistanceBidonPourIdentsAuto.h"

namespace qv {

Cardinal TPersistanceBidonPourIdentsAuto::Creer(void* AEnregistrement) {
  const TInfoChamp* LChamp = FTable->IndexIdent() ? FTable->ChampIdent() : nullptr;
  if (LChamp) {
    // The level opens before the counter moves, so that a rollback gives its value back.
    FTable->OuvrirNiveauEnAttente();
    FTable->SetCompteurIdent(FTable->CompteurIdent() + 1);
    *static_cast<Cardinal*>(LChamp->Valeur(AEnregistrement)) = FTable->CompteurIdent();
  }
  const Cardinal LNumero = FTable->CreerEnMemoire(AEnregistrement);
  if (LNumero == 0) {
    // With the counter at 41, the record was given 42 and the counter returns to 41 here; without
    // an ident field it was not moved.
    if (LChamp) FTable->SetCompteurIdent(FTable->CompteurIdent() - 1);
    throw EExceptionCreationImpossible(FTable);
  }
  return LNumero;
}

bool TPersistanceBidonPourIdentsAuto::Modifier(Cardinal ANumero, void* AEnregistrement) {
  if (!FTable->ModifierEnMemoire(ANumero, AEnregistrement))
    throw EExceptionModificationImpossible(Texte(SModificationArticleImpossible));
  return true;
}

bool TPersistanceBidonPourIdentsAuto::Supprimer(Cardinal ANumero) {
  if (!FTable->SupprimerEnMemoire(ANumero)) throw EExceptionArticleInexistant(FTable, ANumero);
  return true;
}

String TPersistanceBidonPourIdentsAuto::NomDonnee() { return FTable->ClasseObjet().NomClasse() + u"_tmp"; }

}  // namespace qv
