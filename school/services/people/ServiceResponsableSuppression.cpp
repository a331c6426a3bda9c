// The guardians' delegates, SMS recipients, national identifier and deletions.
#include <algorithm>
#include <set>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "services/ExceptionsServices.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"

#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/ServiceResponsable.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/communication/Requetes_Sconet.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "tables/BaseXi.h"

namespace qv {

// Changes guardians and what depends on them, reading the tables directly and writing through the
// registered services or this service's own modifiers. The numbers to treat are gathered first and
// changed afterwards, so that no list is altered while it is walked. Losing the delegate status
// and deleting a guardian share EnleverContraintesDelegue, and the three SMS entry points share
// one computation that differs only by its filter. The methods taking several guardians apply the
// single-guardian method to each number. The text declared here is the refusal raised by
// ChangerStatutDelegue.
QV_RESOURCESTRING(SRetraitDernierResponsableDelegueRefuse,
                  u"Impossible de retirer le statut de délégué : tous les responsables sont délégués")

namespace {

// Gives the numbers without duplicates and in ascending order: 9, 4, 9 inserted in the set come
// out as {4, 9}. An empty set gives an empty array.
TCardinalDynArray EnTableau(const std::set<Cardinal>& AEnsemble) { return {AEnsemble.begin(), AEnsemble.end()}; }

}  // namespace

// ---- Delegates --------------------------------------------------------------------------------

void TServiceResponsable::EnleverContraintesDelegue(Cardinal ANumeroResponsable, Boolean ALaisserDansAnciensConseils) {
  // The fields of R are not used afterwards; the read serves to require an existing guardian
  // before the transaction starts.
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  DansTransaction(this, [&] {
    auto* Convocations = TableDeBase<TXiConvocationConseil>(BaseXi());
    auto* Conseils = TableDeBase<TXiConseilDeClasse>(BaseXi());
    // With ALaisserDansAnciensConseils, the summonses to councils whose marks close before now
    // stay.
    const TDateTime Maintenant = Now();
    // Filled during the walk and deleted after it, since each deletion would change the list of
    // summonses.
    std::set<Cardinal> ARetirer;
    for (const Cardinal C : Convocations->GetListeConvocationsDeConvoque(ANumeroResponsable, GCC_Responsable)) {
      TypeConseilDeClasse Conseil;
      // A council counts as past only if its record can be read and its marks closed strictly
      // before now. ClotureNotes is tested after a successful read; a summons whose council is
      // missing is not past, and so is removed in both modes.
      const bool Passe = Conseils->LireSiExiste(Convocations->Lire(C).NumeroConseil, Conseil) &&
                         Conseil.ClotureNotes < Maintenant;
      // With the flag set, a summons to a council closed yesterday stays and one closing tomorrow
      // goes. With the flag clear, both go.
      if (!ALaisserDansAnciensConseils || !Passe) ARetirer.insert(C);
    }
    ServiceRecense<IServiceConvocationConseil>(ListeProxies())->SupprimerTableau(EnTableau(ARetirer), OOT_AnnulerSiErreur);
    // The flag plays no part here: all his unavailabilities as a guardian taking part in councils
    // go, whatever their dates.
    ServiceRecense<IServiceIndisponibiliteParticipantConseil>(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiIndisponibiliteParticipantConseil>(BaseXi())
                               ->GetListeIndisponibilitesDeParticipant(ANumeroResponsable, PC_Responsable),
                           OOT_AnnulerSiErreur);
  });
}

// Only the change from delegate to non-delegate has consequences beyond the field itself. With
// AGestionParEleve false and 30 delegates among 30 guardians, withdrawing one is refused; with 29
// among 30 it goes through.
void TServiceResponsable::ChangerStatutDelegue(Cardinal ANumeroResponsable, Boolean AEstDelegue, Boolean AGestionParEleve,
                                               Boolean ALaisserDansAnciensConseils) {
  // The stored status must be read before anything is written, since it decides which path is
  // taken.
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  // True when the status is granted, confirmed, or already absent: the field is written and the
  // summonses are left alone.
  if (!(R.EstDelegue && !AEstDelegue)) {
    ModifierEstDelegue(ANumeroResponsable, AEstDelegue);
    return;
  }
  // Losing the status when guardians are not managed one by one and every guardian is a delegate
  // would delete the guardian: refused instead, nothing changed.
  if (!AGestionParEleve && FTable->GetNombreDelegues() == static_cast<Integer>(FTable->NombreArticles()))
    throw EArgumentInvalide(Texte(SRetraitDernierResponsableDelegueRefuse));
  // The status and the summonses change together, so that a guardian is not left summoned as a
  // delegate after losing the status. EnleverContraintesDelegue calls DansTransaction again within
  // this one, so nested calls have to remain possible.
  DansTransaction(this, [&] {
    ModifierEstDelegue(ANumeroResponsable, false);
    EnleverContraintesDelegue(ANumeroResponsable, ALaisserDansAnciensConseils);
  });
}

TRef<IResultat> TServiceResponsable::ChangerStatutDelegueTableau(const TCardinalDynArray& ATableauResponsables,
                                                                 Boolean AEstDelegue, Boolean AGestionParEleve,
                                                                 Boolean ALaisserDansAnciensConseils,
                                                                 TypeOptionOperationTableau AOption) {
  // The delegate count is asked again for each guardian, so the refusal depends on the state at
  // that moment and not on the state when the call began.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauResponsables, AOption, [&](Cardinal N) {
    ChangerStatutDelegue(N, AEstDelegue, AGestionParEleve, ALaisserDansAnciensConseils);
  });
}

// ---- The national exchange's identifier -------------------------------------------------------

void TServiceResponsable::ReserverIdPrvSiNonAttribue(Cardinal ANumeroResponsable, Cardinal& AIdPrvTrouve) {
  // The check that the article may be modified comes first, even if it turns out that nothing has
  // to be written.
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroResponsable);
    TypeResponsable R;
    FTable->LireArticleExistant(ANumeroResponsable, R);
    bool Propre = false;
    // Propre is filled by this call and read just below; it must not be tested earlier.
    const Cardinal I = RequetesSconet(BaseXi()).GetIdPrvExportResponsable(ANumeroResponsable, Propre);
    // The identifier is stored only if it is not flagged Propre, is exportable, and its generated
    // form differs from the stored one. Once stored, the same identifier causes no second write.
    if (!Propre && TRequetesSconet::EstIdPrvExportable(I) && TRequetesSconet::FormeGeneree(I) != R.IdPrv)
      ModifierIdPrv(ANumeroResponsable, TRequetesSconet::FormeGeneree(I));
    // The caller receives the number on every path that gets here, including one that is not
    // exportable and was therefore not stored.
    AIdPrvTrouve = I;
  });
}

// ---- SMS recipients ---------------------------------------------------------------------------

void TServiceResponsable::ReinitialiserDestinatairesSMSDe(const TCardinalDynArray* AFiltre) {
  // Splits the guardians into those who receive SMS and those who do not, from their links with
  // pupils, then writes both groups.
  auto* Liens = TableDeBase<TXiRelationEleveResponsable>(BaseXi());
  std::set<Cardinal> SMS;
  for (const Cardinal L : Liens->ListeNumeros()) {
    TypeRelationEleveResponsable Lien;
    // One qualifying link is enough, so a guardian already chosen through one pupil is not
    // examined again for another.
    if (!Liens->LireSiExiste(L, Lien) || SMS.contains(Lien.NumeroResponsable)) continue;
    const Cardinal G = Lien.NumeroResponsable;
    // A first legal guardian needs only a mobile phone. Links with a ResponsableLegal other than 1
    // or 2 select nobody.
    if (Lien.ResponsableLegal == 1) {
      if (FTable->AvecTelephonePortable(G)) SMS.insert(G);
    } else if (Lien.ResponsableLegal == 2 && FTable->AvecTelephonePortable(G)) {
      // The second legal guardian is chosen if the pupil has no first one or if their addresses
      // differ. Take a pupil with guardians 7 and 8 in that order: at the same address, this link
      // does not select 8, whether or not 7 has a mobile phone; at different addresses it does.
      const Cardinal Premier = Liens->GetNumeroResponsableLegal1(Lien.NumeroEleve);
      if (Premier == 0 || FTable->AdresseDifferente(Premier, G)) SMS.insert(G);
    }
  }
  // Everyone not chosen, including guardians without any link, who were not seen by the loop
  // above.
  std::set<Cardinal> NonSMS;
  for (const Cardinal G : FTable->ListeNumeros())
    if (!SMS.contains(G)) NonSMS.insert(G);
  // A null or empty filter leaves both groups whole. It is applied only now because the choice of
  // a guardian may depend on another one outside the filter. With SMS {7, 9}, NonSMS {8} and
  // filter {8, 9}, what remains is {9} and {8}.
  if (AFiltre && !AFiltre->empty()) {
    const std::set<Cardinal> Filtre(AFiltre->begin(), AFiltre->end());
    std::erase_if(SMS, [&](Cardinal G) { return !Filtre.contains(G); });
    std::erase_if(NonSMS, [&](Cardinal G) { return !Filtre.contains(G); });
  }
  // A guardian who fails stays inside the dropped results.
  if (!SMS.empty()) ModifierAutorisationSMSTableau(EnTableau(SMS), true, OOT_ContinuerSiErreur);
  // The authorisation is withdrawn whatever the record held before, so one granted by hand does
  // not survive. The two groups have no guardian in common, so the order of the two calls does not
  // affect the outcome.
  if (!NonSMS.empty()) ModifierAutorisationSMSTableau(EnTableau(NonSMS), false, OOT_ContinuerSiErreur);
}

void TServiceResponsable::ReinitialiserDestinatairesSMS() { ReinitialiserDestinatairesSMSDe(nullptr); }

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsables(const TCardinalDynArray& ATableauResponsables) {
  ReinitialiserDestinatairesSMSDe(&ATableauResponsables);
}

// Goes from pupils to guardians through the links; the set keeps a guardian shared by siblings
// once.
void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsablesDEleves(const TCardinalDynArray& ATableauEleves) {
  auto* Liens = TableDeBase<TXiRelationEleveResponsable>(BaseXi());
  std::set<Cardinal> Responsables;
  for (const Cardinal E : ATableauEleves)
    for (const Cardinal G : Liens->GetResponsablesDEleve(E)) Responsables.insert(G);
  const TCardinalDynArray Filtre = EnTableau(Responsables);
  ReinitialiserDestinatairesSMSDe(&Filtre);
}

// ---- Deletions --------------------------------------------------------------------------------

TRef<IResultat> TServiceResponsable::SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) {
  // Gathers the guardians who are neither delegates nor linked to a pupil, then deletes them
  // through the same path as any other guardian.
  auto* Liens = TableDeBase<TXiRelationEleveResponsable>(BaseXi());
  std::set<Cardinal> Isoles;
  for (const Cardinal G : FTable->ListeNumeros()) {
    TypeResponsable R;
    // The order of the tests matters: R is meaningful only after a successful read, and the links
    // are searched only for non-delegates.
    if (FTable->LireSiExiste(G, R) && !R.EstDelegue && Liens->GetListeRelationsDeResponsable(G).empty()) Isoles.insert(G);
  }
  return SupprimerTableau(EnTableau(Isoles), AOption);
}

// Removes what names the guardian, service by service, and the guardian himself last, all in one
// transaction. A new kind of record that refers to guardians needs its own step here, before the
// final one.
void TServiceResponsable::Supprimer(Cardinal ANumeroResponsable) {
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  const TListeProxiesServicesInvocables* S = ListeProxies();
  constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
  const Cardinal N = ANumeroResponsable;
  TBaseXi* Base = BaseXi();
  DansTransaction(this, [&] {
    ServiceRecense<IServiceRelationEleveResponsable>(S)->SupprimerTableau(
        TableDeBase<TXiRelationEleveResponsable>(Base)->GetListeRelationsDeResponsable(N), A);
    const TRef<IServiceStatsUtilisateurInternet> Stats = ServiceRecense<IServiceStatsUtilisateurInternet>(S);
    auto* TableStats = TableDeBase<TXiStatsUtilisateurInternet>(Base);
    // Statistics are filed by user space as well as by number, so the guardian is looked up once
    // for the parent space and once for its mobile counterpart.
    for (const TypeGenreEspace Espace : {Espace_Parent, Mobile_Parent})
      for (const Cardinal Stat : TableStats->GetListeNumerosParUtilisateur(Espace, N)) Stats->Supprimer(Stat);
    ServiceRecense<IServiceInternetRelationActualitePublic>(S)->SupprimerTableau(
        NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(Base), InternetPublic_Parent, N), A);
    // False, unlike what a change of status may ask: summonses to past councils go too, since they
    // would otherwise name a deleted guardian.
    EnleverContraintesDelegue(N, false);
    ServiceRecense<IServiceDisponibiliteRencontre>(S)->SupprimerTableau(
        TableDeBase<TXiDisponibiliteRencontre>(Base)->GetListeDisponibilitesDeResponsable(N), A);
    // His meetings: deleted where he is their only guardian, else he is detached from them.
    auto* Rencontres = TableDeBase<TXiRelationRencontreResponsable>(Base);
    TCardinalDynArray SesRencontres;
    for (const Cardinal Lien : Rencontres->GetListeRelationsDeResponsable(N)) {
      // This R is a meeting number and hides the guardian's record of the same name until the end
      // of the loop body.
      const Cardinal R = Rencontres->Lire(Lien).NumeroRencontre;
      // Links without a meeting are skipped and each meeting is kept once: links to 5, 0, 5 and 8
      // give {5, 8}.
      if (R && std::find(SesRencontres.begin(), SesRencontres.end(), R) == SesRencontres.end()) SesRencontres.push_back(R);
    }
    if (!SesRencontres.empty())
      ServiceRecense<IServiceRencontre>(S)->SupprimerOuDetacherResponsableTableau(SesRencontres, N, A);
    ServiceRecense<IServiceModificationRessource>(S)->SupprimerTableau(
        TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(N, ResponsableEx), A);
    ServiceRecense<IServicePublication>(S)->SupprimerTableau(
        TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(N, ResponsableEx), A);
    // Letters and SMS messages can name him as subject or as recipient, so their services are told
    // of his deletion and settle each case, instead of receiving a list of numbers to delete.
    ServiceRecense<IServiceLettreEnvoyee>(S)->GererSuppressionCibleOuDestinataire(GIM_Responsable, N);
    ServiceRecense<IServiceSMSEnvoye>(S)->GererSuppressionCibleOuDestinataire(GIM_Responsable, N);
    // Read again because the steps above ran other services since the first read; the final
    // deletion must work from the record as it now stands.
    FTable->LireArticleExistant(N, R);
    // Last, because the earlier steps still look him up by number, and EnleverContraintesDelegue
    // requires his article to exist.
    FAuthentifiants.SupprimerPersonne(N, R);
  });
}

TRef<IResultat> TServiceResponsable::SupprimerTableau(const TCardinalDynArray& ATableauResponsables,
                                                      TypeOptionOperationTableau AOption) {
  // Each number goes through the full Supprimer, so deleting several guardians clears their
  // dependent records just as deleting one does.
  return SupprimerTableauArticles(this, FTable, ATableauResponsables, AOption, [this](Cardinal N) { Supprimer(N); });
}

}  // namespace qv
