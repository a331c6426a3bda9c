/*
 * Records that a news item was read, or the answer to its question. The kind of answer is looked
 * up only in the parents' space; elsewhere it stays Aucune, so the same switch leads straight to
 * the reading. An answer belongs to the request's member, a reading to the user with the public of
 * his space. For both, the existing row is looked up first, to decide between creating and
 * changing.
 */
#include "webentry/SaisieHttpActualites.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "core/objets/TypeGenreEspace.h"
#include "school/services/communication/AppelsGardesContenuInternet.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// The choices of a web set within the weeks' set of an answer (1 to 52).
TypeDomaineHebdomadaire ChoixDeEnsemble(const TypeEnsembleHttp& AEnsemble) {
  // Copies values one by one between two set types: choices 3 and 7 give weeks 3 and 7. A value
  // outside 1 to 52, such as 0, is dropped, so a set holding nothing else comes out empty.
  TypeDomaineHebdomadaire R;
  for (Integer I = 1; I <= 52; ++I)
    if (AEnsemble.Contient(static_cast<TypeElementEnsembleHttp>(I))) R.Inclure(static_cast<TypeIntervalleDomaineHebdomadaire>(I));
  return R;
}
}  // namespace

void TSaisieHttpActualites::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TypeGenreInternetPublic Public = TTypeGenreEspace::GetPublicDEspace(P.GenreEspace);
  const Cardinal Actualite = NumeroVerifie(*FXmlDonnee->FActualite, P.NoeudParametres, u"Actualite", true);
  TNoeudXml Noeud;
  U.GetNoeud(Noeud, P.NoeudParametres, u"Actualite");
  // Today, within the school year, without time.
  const auto* Annee = FBaseXi->Parametres<TParametresAnnee>();
  // The inner max keeps the upper bound from falling below the lower one, a case in which
  // std::clamp has undefined behaviour. A day after the last date gives the last date, and one
  // before the first gives the first.
  const TDateTime Jour = std::clamp(Date(), Annee->GetPremiereDate(), std::max(Annee->GetPremiereDate(), Annee->GetDerniereDate()));

  const auto& Reponses = *FBaseXi->Table<TXiInternetReponseQuest>();
  // These two defaults are what a space other than the parents' keeps: no question and no answer
  // row.
  TypeGenreReponseInternetInfosDiverses Genre = TypeGenreReponseInternetInfosDiverses::Aucune;
  Cardinal Reponse = 0;
  if (P.GenreEspace == Espace_Parent) {
    Genre = FBaseXi->Table<TXiInternetInfosDiverses>()->Lire(Actualite).GenreReponse;
    Reponse = Reponses.GetNumeroReponse(Actualite, P.NumeroMembre);
  }
  switch (Genre) {
    case TypeGenreReponseInternetInfosDiverses::Textuelle: {
      // The text is not tested for emptiness, unlike the choices below, so an empty one is
      // recorded too.
      String Texte;
      U.GetString(Texte, Noeud, u"ValeurReponse");
      if (Reponse != 0) {
        ModifierInternetReponseQuestTexte(Reponse, Texte);
        ModifierInternetReponseQuestSurInternet(Reponse, true);
        ModifierInternetReponseQuestDate(Reponse, Jour);
      } else {
        CreerInternetReponseQuest(Actualite, P.NumeroMembre, Jour, {}, Texte, true);
      }
      return;
    }
    case TypeGenreReponseInternetInfosDiverses::OuiNon:
    case TypeGenreReponseInternetInfosDiverses::Enumere: {
      TypeEnsembleHttp Ensemble;
      U.GetEnsemble(Ensemble, Noeud, u"ValeurReponse", 52);
      const TypeDomaineHebdomadaire Choix = ChoixDeEnsemble(Ensemble);
      // Leaves before any write, so an answer given earlier keeps its choices and its date.
      if (Choix.EstVide()) return;
      if (Reponse != 0) {
        ModifierInternetReponseQuestEnumere(Reponse, Choix);
        ModifierInternetReponseQuestSurInternet(Reponse, true);
        ModifierInternetReponseQuestDate(Reponse, Jour);
      } else {
        CreerInternetReponseQuest(Actualite, P.NumeroMembre, Jour, Choix, {}, true);
      }
      return;
    }
    case TypeGenreReponseInternetInfosDiverses::Aucune: {
      // An answer row already there for the member ends the case, before the reading is looked at.
      // Outside the parents' space Reponse is 0 and this does not apply.
      if (Reponse != 0) return;
      if (P.GenreEspace == Espace_Parent) CreerInternetReponseQuest(Actualite, P.NumeroMembre, Jour, {}, {}, true);
      Cardinal Lecture =
          FBaseXi->Table<TXiInternetRelationActualitePublic>()->GetNumeroRelation(Actualite, Public, P.NumeroUtilisateur);
      // Lecture is passed on to receive the number of the new row.
      if (Lecture == 0) AjouterRelationActualitePublic(P.NumeroUtilisateur, Public, Actualite, Lecture);
      // Tested again and not joined by an else: a row just added must be marked as read as well,
      // and when the addition gave no number there is nothing to mark.
      if (Lecture != 0) ModifierRelationActualitePublicLu(Lecture, true);
      return;
    }
  }
}

}  // namespace qv
