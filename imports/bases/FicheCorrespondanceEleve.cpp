/*
 * Runs the confirmation of doubtful student pairs at the end of an import, through a screen
 * callback held in one process-wide variable. AfficherCorrespondanceEleve hands the matcher and
 * the import's association to that callback, or journals the number of pairs when none is
 * installed. AppliquerToutesCorrespondancesEleve has the signature of such a callback and accepts
 * the rows as they stand.
 */
#include "imports/bases/FicheCorrespondanceEleve.h"

#include <utility>

#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"

namespace qv {

namespace {
QV_RESOURCESTRING(STitreCorrespondanceEleve, u"Mise en correspondance des élèves")
QV_RESOURCESTRING(SCorrespondancesSansEcran,
                  u"%d élève(s) à mettre en correspondance : aucun écran pour les confirmer, rien n'est appliqué.")

TAfficheurCorrespondanceEleve GAfficheur;
}  // namespace

TAfficheurCorrespondanceEleve DefinirAfficheurCorrespondanceEleve(TAfficheurCorrespondanceEleve AAfficheur) {
  // The former screen is handed back so that the caller can put it in place again.
  return std::exchange(GAfficheur, std::move(AAfficheur));
}

void AfficherCorrespondanceEleve(TUtilitaireCorrespondanceEleve& AUtilitaire, TAssociationCardinalCardinal& AAssociation) {
  if (AUtilitaire.NombreCorrespondanceEleve() == 0) return;
  if (GAfficheur) {
    GAfficheur(AUtilitaire, AAssociation);
    return;
  }
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteInformations), Texte(STitreCorrespondanceEleve),
                           Texte(SCorrespondancesSansEcran, {AUtilitaire.NombreCorrespondanceEleve()}), 1);
}

void AppliquerToutesCorrespondancesEleve(TUtilitaireCorrespondanceEleve& AUtilitaire,
                                         TAssociationCardinalCardinal& AAssociation) {
  // Has to come first: it fills the matcher's own association, which is copied below.
  AUtilitaire.Valider();
  // The confirmed candidates stay themselves; the students created take their new numbers.
  if (AUtilitaire.FModificationAutorisee)
    for (Cardinal L = 1; L <= static_cast<Cardinal>(AUtilitaire.NombreCorrespondanceEleve()); ++L) {
      const TypeCorrespondanceEleve Ligne = AUtilitaire.ContenuDeLigne(L);
      if (Ligne.Correspond && Ligne.NumeroEleveVLT != 0) AAssociation.SetValeur(Ligne.NumeroEleveVLT, Ligne.NumeroEleveVLT);
    }
  auto& Faites = const_cast<TAssociationCardinalCardinal&>(AUtilitaire.AssociationCorrespondanceEleve());
  Cardinal Cle = 0, Valeur = 0;
  // The keys are candidate numbers: a refused candidate 12 whose student was created as 40 gives
  // the pair 12, 40.
  for (Boolean Encore = Faites.Premier(Cle, Valeur); Encore; Encore = Faites.Suivant(Cle, Valeur))
    AAssociation.SetValeur(Cle, Valeur);
}

}  // namespace qv
