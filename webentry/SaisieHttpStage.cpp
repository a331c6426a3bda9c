/*
 * Handles one internship in two parts: the appraisals, written on people's links to it, then its
 * follow-up events. The user's own link is checked first and opens both parts. Within them each
 * element is tied to the same internship number, by a link lookup for an appraisal and by the
 * stored row for an event that is changed or deleted.
 */
#include "webentry/SaisieHttpStage.h"

#include "school/services/life/VltRelationStageMaitreDeStage.h"
#include "school/services/people/AppelsGardesBaseCourante.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpStage::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TNoeudXml Noeud;
  if (!U.GetNoeud(Noeud, P.NoeudParametres, u"Stage")) return;
  const Cardinal Stage = NumeroVerifie(*FXmlDonnee->FStage, P.NoeudParametres, u"Stage", true);
  const auto& LiensProfesseurs = *FBaseXi->Table<TXiRelationStageProfesseur>();
  // The link of a person of that kind to the internship, 0 when none.
  const auto Lien = [&](TypeHttpRessource AGenre, Cardinal APersonne) -> Cardinal {
    if (APersonne == 0) return 0;
    if (AGenre == HttpRessource_Enseignant) return LiensProfesseurs.GetNumeroRelation(Stage, APersonne);
    if (AGenre == HttpRessource_MaitreDeStage) return TRelationStageMaitreDeStage::GetArticleNumero(Stage, APersonne);
    return 0;
  };
  if (Lien(P.GenreUtilisateur, P.NumeroUtilisateur) == 0) LeverDroitsInsuffisants();

  for (const TNoeudXml& A : ElementsVerifies(Noeud, u"AppreciationUser")) {
    Cardinal Genre = 0;
    U.GetGenre(Genre, A, u"");
    const TypeHttpRessource G = static_cast<TypeHttpRessource>(Genre);
    // The range is tested on the full cardinal because a cast to a one-byte kind would turn 259
    // into 3, a teacher.
    if (Genre > 255 || (G != HttpRessource_Enseignant && G != HttpRessource_MaitreDeStage)) continue;
    const Cardinal Personne =
        NumeroVerifie(G == HttpRessource_Enseignant ? *FXmlDonnee->FProfesseur : *FXmlDonnee->FMaitreDeStage, A, u"");
    const Cardinal L = Lien(G, Personne);
    // This test comes before the next one, so a person with no link to the internship is ignored,
    // while a linked person other than the user is refused.
    if (L == 0) continue;
    if (G != P.GenreUtilisateur || Personne != P.NumeroUtilisateur) LeverDroitsInsuffisants();
    String Appreciation;
    U.GetString(Appreciation, A, u"Appreciation");
    if (G == HttpRessource_Enseignant)
      ModifierAppreciationRelationStageProfesseur(L, Appreciation);
    else
      ModifierAppreciationRelationStageMaitreDeStage(L, Appreciation);
  }

  const TXmlUtilitaireXiVlt& Suivis = *FXmlDonnee->FSuiviStage;
  for (const TNoeudXml& S : ElementsVerifies(Noeud, u"SuiviStage")) {
    TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
    if (!Suivis.GetEtat(Etat, S, u"") || Etat == XmlEtatNoeud_Aucun) continue;
    // Both references are read before the state is acted on, so a deletion has them checked too.
    const Cardinal Evenement = NumeroVerifie(*FXmlDonnee->FObjetDossier, S, u"Evenement");
    const Cardinal Lieu = NumeroVerifie(*FXmlDonnee->FLieuDossier, S, u"Lieu");
    TDateTime Jour = 0;
    U.GetDateTime(Jour, S, u"Date", false);
    String Commentaire;
    U.GetString(Commentaire, S, u"Commentaire");
    if (Etat == XmlEtatNoeud_Creation) {
      Cardinal Cree = 0;
      if (CreerSuiviStage(Stage, Evenement, Jour, Cree)) {
        // The creation takes only the event and the date; place and comment are set afterwards on
        // the number it gives back in Cree.
        ModifierLieuDossierSuiviStage(Cree, Lieu);
        ModifierCommentaireSuiviStage(Cree, Commentaire);
      }
      continue;
    }
    const Cardinal Suivi = NumeroVerifie(Suivis, S, u"", true);
    // The event's number comes from the request, so its internship is compared on the stored row
    // before any change or deletion.
    if (FBaseXi->Table<TXiSuiviStage>()->Lire(Suivi).NumeroStage != Stage) LeverDroitsInsuffisants();
    if (Etat == XmlEtatNoeud_Suppression) {
      SupprimerSuiviStage(Suivi);
      continue;
    }
    ModifierDateSuiviStage(Suivi, Jour);
    ModifierObjetDossierSuiviStage(Suivi, Evenement);
    ModifierLieuDossierSuiviStage(Suivi, Lieu);
    ModifierCommentaireSuiviStage(Suivi, Commentaire);
  }
}

}  // namespace qv
