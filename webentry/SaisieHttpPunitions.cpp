/*
 * Marks schedulings of punishments as carried out, one element at a time. Each element gives two
 * numbers and a date; the two stored records are then read and compared with each other and with
 * the user. Only an element that passes every test reaches the scheduling service.
 */
#include "webentry/SaisieHttpPunitions.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpPunitions::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  VerifierDroits(P.GenreUtilisateur == HttpRessource_Personnel && P.NumeroUtilisateur != 0);
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TRequetesEleveVlt* Eleves = FBaseXi->Requetes<TRequetesEleveVlt>();
  for (const TNoeudXml& X : ElementsVerifies(P.NoeudParametres, u"Punition")) {
    const Cardinal Punition = NumeroVerifie(*FXmlDonnee->FPunition, X, u"", true);
    const Cardinal Programmation = NumeroVerifie(*FXmlDonnee->FProgrammationPunition, X, u"Programmation", true);
    TDateTime Realisation = 0;
    TNoeudXml Noeud;
    U.GetNoeud(Noeud, X, u"Programmation");
    U.GetDateTime(Realisation, Noeud, u"DateRealisation", true);
    const TypeProgrammationPunition S = FBaseXi->Table<TXiProgrammationPunition>()->Lire(Programmation);
    const TypePunition R = FBaseXi->Table<TXiPunition>()->Lire(Punition);
    // The two numbers are checked separately above, so the stored link has to tie them: scheduling
    // 8 of punishment 3, sent under punishment 5, is skipped.
    if (S.NumeroPunition != Punition) continue;
    if (S.NumeroPersonnelSurveillant != 0 && S.NumeroPersonnelSurveillant != P.NumeroUtilisateur) continue;
    // The same date is given twice, as both ends of the range, so the user must look after the
    // pupil on that very day.
    if (!Eleves || !Eleves->EstPersonnelDeLEleve(R.NumeroEleve, P.NumeroUtilisateur, R.DateDemande, R.DateDemande))
      continue;
    AppelGarde(&GetServiceProgrammationPunition,
               [&](IServiceProgrammationPunition& X) { X.ModifierDateRealisation(Programmation, Realisation); });
  }
}

}  // namespace qv
