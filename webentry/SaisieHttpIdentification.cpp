/*
 * Records a user's connection in two places: the day in the statistics row of his space and, for a
 * teacher, the exact moment on his own record. The statistics row is created on the first
 * connection and afterwards changed only for a new day.
 */
#include "webentry/SaisieHttpIdentification.h"

#include "core/base/DateHeure.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
bool EspaceAvecConnexion(TypeGenreEspace AEspace) {
  // The range test relies on the numeric order of the space constants.
  return (AEspace >= Espace_Professeur && AEspace <= Espace_Academie) || AEspace == Espace_Etablissement;
}
}  // namespace

void TSaisieHttpIdentification::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  if (!EspaceAvecConnexion(P.GenreEspace)) return;
  TDateTime Connexion = 0;
  // A value of another type, or a text that is no date, reads as 0: no day to mark.
  VerifierXml(FXmlDonnee->FUtilitaire->GetDateTime(Connexion, P.NoeudParametres, u"DerniereConnexion", true) &&
              Connexion > 0);
  Word Annee = 0, Mois = 0, Jour = 0;
  // The year is decoded but not used: 14 March sets the same mark whichever year it falls in.
  DecodeDate(Connexion, Annee, Mois, Jour);

  const auto& Stats = *FBaseXi->Table<TXiStatsUtilisateurInternet>();
  const Cardinal Ligne = Stats.GetNumeroStatistique(P.GenreEspace, P.NumeroUtilisateur, 0);
  if (Ligne == 0) {
    TypeTableauFixeDeDomaineJour Jours;
    Jours.AjouterJour(Mois, Jour);
    AppelGarde(&GetServiceStatsUtilisateurInternet, [&](IServiceStatsUtilisateurInternet& S) {
      Cardinal Cree = 0;
      S.Creer(P.GenreEspace, P.NumeroUtilisateur, Jours, Cree);
    });
  } else if (TypeTableauFixeDeDomaineJour Jours = Stats.Lire(Ligne).Connexion; !Jours.EstJourPresent(Mois, Jour)) {
    // The day is added to the set just read and the whole set is written back, so earlier days
    // stay marked.
    Jours.AjouterJour(Mois, Jour);
    AppelGarde(&GetServiceStatsUtilisateurInternet,
               [&](IServiceStatsUtilisateurInternet& S) { S.ModifierConnexion(Ligne, Jours); });
  }

  // Outside the test above on purpose of the time: a second connection on a marked day still moves
  // the teacher's date.
  if (P.GenreEspace == Espace_Professeur)
    AppelGarde(&GetServiceProfesseur,
               [&](IServiceProfesseur& S) { S.ModifierDateDerniereConnexionInternet(P.NumeroUtilisateur, Connexion); });
}

}  // namespace qv
