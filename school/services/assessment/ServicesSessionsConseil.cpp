#include "school/services/assessment/ServicesSessionsConseil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceCoursGenantSession.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/Requetes_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "services/ServicesBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSessionConseil, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceHoraireSession, TServicesBaseTransactionnel)
QV_SERVICE_LOCAL(TServiceSessionConseil)
QV_SERVICE_LOCAL(TServiceHoraireSession)

namespace {

constexpr Cardinal cPlaceNonPlace = 65535;

// The part of range [ADebut, AFin] (places of a day of AAncienneDuree places) that each day keeps
// once the day begins ADecalage places later and lasts ANouvelleDuree places: one range a day,
// cut to the new day, in the new day's places. Days from ANombreJours on, and places past the last
// a session can hold, lie outside the session and give nothing; a range ending before it begins
// gives nothing.
struct TPlageReconstruite {
  Cardinal Debut;
  Cardinal Fin;
};
std::vector<TPlageReconstruite> PlagesDansNouveauJour(Cardinal ADebut, Cardinal AFin, int64_t AAncienneDuree,
                                                      int64_t ANouvelleDuree, int64_t ADecalage, Cardinal ANombreJours) {
  std::vector<TPlageReconstruite> R;
  if (ADebut > AFin || ANombreJours == 0) return R;
  const int64_t Premier = ADebut / AAncienneDuree;
  const int64_t Dernier = std::min<int64_t>({AFin / AAncienneDuree, int64_t(ANombreJours) - 1,
                                            int64_t(cDernierePlaceSession) / AAncienneDuree});
  for (int64_t d = Premier; d <= Dernier; ++d) {
    const int64_t Debut = std::max<int64_t>(d == Premier ? ADebut % AAncienneDuree - ADecalage : -ADecalage, 0);
    const int64_t Fin = std::min<int64_t>(
        ANouvelleDuree - 1, d == AFin / AAncienneDuree ? AFin % AAncienneDuree - ADecalage : AAncienneDuree - ADecalage - 1);
    if (Debut < ANouvelleDuree && Fin >= 0 && Debut <= Fin)
      R.push_back({Cardinal(Debut + d * ANouvelleDuree), Cardinal(Fin + d * ANouvelleDuree)});
  }
  return R;
}

int64_t DecalageJoursOuvres(const TParametresGrille& AGrille, TDateTime ANouvelle, TDateTime AAncienne, bool ADebut) {
  if (ANouvelle == AAncienne) return 0;
  if (ADebut)
    return ANouvelle < AAncienne ? -int64_t(AGrille.NombreJoursOuvresEntre(ANouvelle, AAncienne - 1))
                                 : int64_t(AGrille.NombreJoursOuvresEntre(AAncienne, ANouvelle - 1));
  return ANouvelle < AAncienne ? -int64_t(AGrille.NombreJoursOuvresEntre(ANouvelle + 1, AAncienne))
                               : int64_t(AGrille.NombreJoursOuvresEntre(AAncienne + 1, ANouvelle));
}

}  // namespace

// ---- TServiceSessionConseil

TServiceSessionConseil::TServiceSessionConseil(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSessionConseil)) {}

void TServiceSessionConseil::CreerSurModele(const TypeSessionConseil& ASessionConseil, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ASessionConseil);
}

void TServiceSessionConseil::Creer(const String& ALibelle, TDateTime ADateDebut, TDateTime ADateFin,
                                   Cardinal APlaceRelativeAKrT, Cardinal APlacesParSequence, Cardinal ADureeParJour,
                                   Cardinal AJoursDansSession, Cardinal APlacesDansSession, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeSessionConseil& S) {
    S.Libelle = ALibelle;
    S.DateDebut = ADateDebut;
    S.DateFin = ADateFin;
    S.PlaceRelativeAKrT = APlaceRelativeAKrT;
    S.PlacesParSequence = APlacesParSequence;
    S.DureeParJour = ADureeParJour;
    S.JoursDansSession = AJoursDansSession;
    S.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::ModifierSurModele(Cardinal ANumeroSessionConseil, const TypeSessionConseil& ASessionConseil) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSessionConseil, ASessionConseil);
}

void TServiceSessionConseil::ModifierLibelle(Cardinal ANumeroSessionConseil, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroSessionConseil, [&](TypeSessionConseil& S) { S.Libelle = ALibelle; });
}

void TServiceSessionConseil::ModifierDates(Cardinal ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin) {
  ModifierArticleExistant(FTable, ANumeroSessionConseil, [&](TypeSessionConseil& S) {
    S.DateDebut = ADateDebut;
    S.DateFin = ADateFin;
  });
}

void TServiceSessionConseil::ModifierJoursEtPlaces(Cardinal ANumeroSessionConseil, Cardinal AJoursDansSession,
                                                   Cardinal APlacesDansSession) {
  ModifierArticleExistant(FTable, ANumeroSessionConseil, [&](TypeSessionConseil& S) {
    S.JoursDansSession = AJoursDansSession;
    S.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::ModifierPeriodeNotation(Cardinal ANumeroSessionConseil, Cardinal ANumeroPeriodeNotation) {
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, true);
  ModifierArticleExistant(FTable, ANumeroSessionConseil,
                          [&](TypeSessionConseil& S) { S.NumeroPeriodeNotation = ANumeroPeriodeNotation; });
}

TRef<IResultat> TServiceSessionConseil::ModifierPeriodeNotationTableau(const TCardinalDynArray& ATableauSessionsConseil,
                                                                       Cardinal ANumeroPeriodeNotation,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSessionsConseil, AOption,
                          [&](Cardinal N) { ModifierPeriodeNotation(N, ANumeroPeriodeNotation); }, false);
}

void TServiceSessionConseil::TraiterSurModificationPlageDates(Cardinal ANumeroSessionConseil, TDateTime ADateDebut,
                                                              TDateTime ADateFin, Boolean ASansVerificationVerrouillage) {
  const TypeSessionConseil S = FTable->Lire(ANumeroSessionConseil);
  TBaseXiDor* B = BaseXiDor();
  TListeProxiesServicesInvocables* L = ListeProxies();
  const TParametresGrille& Grille = *B->Parametres<TParametresGrille>();
  DansTransaction(this, [&] {
    TCardinalDynArray Hors, ImposesHors;
    B->Requetes<TRequetesSessionsConseil>()->ListeConseilsHorsDates(ANumeroSessionConseil, ADateDebut, ADateFin, Hors,
                                                                    ImposesHors, ASansVerificationVerrouillage);
    const TXiConseilDeClasse* Conseils = TableDeBase<TXiConseilDeClasse>(B);
    if (!Hors.empty()) {
      TCardinalDynArray Cours;
      for (const Cardinal C : Hors) Cours.push_back(Conseils->Lire(C).NumeroCours);
      ServiceRecense<IServiceCoursConseilDeClasse>(L)->DepositionnerTableau(Cours, OOT_AnnulerSiErreur);
    }
    const int64_t DecalageDebut = DecalageJoursOuvres(Grille, ADateDebut, S.DateDebut, true);
    const int64_t DecalageFin = DecalageJoursOuvres(Grille, ADateFin, S.DateFin, false);
    const TCardinalDynArray ConseilsDeSession = Conseils->GetListeConseilsDeSession(ANumeroSessionConseil);
    if (!ConseilsDeSession.empty())
      ServiceRecense<IServiceConseilDeClasse>(L)->TraiterTableauSurModificationPlageDates(
          ConseilsDeSession, ADateDebut, ADateFin, Integer(DecalageDebut), Integer(DecalageFin), OOT_AnnulerSiErreur);
    const Integer N = std::max<Integer>(Grille.NombreJoursOuvresEntre(ADateDebut, ADateFin), 0);
    const int64_t P = int64_t(N) * S.DureeParJour;
    const int64_t Derniere = P == 0 ? 0 : P - 1;
    const TRef<IServiceIndisponibiliteParticipantConseil> Participants =
        ServiceRecense<IServiceIndisponibiliteParticipantConseil>(L);
    const auto* Indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(B);
    const int64_t Decalage = DecalageDebut * S.DureeParJour;
    for (const Cardinal I : Indisponibilites->GetListeIndisponibilitesDeSession(ANumeroSessionConseil)) {
      const TypeIndisponibiliteParticipantConseil U = Indisponibilites->Lire(I);
      const int64_t Debut = int64_t(U.PlaceDebut) - Decalage, Fin = int64_t(U.PlaceFin) - Decalage;
      if (Debut > Derniere || Fin < 0)
        Participants->Supprimer(I);
      else
        Participants->ModifierPlaces(I, Cardinal(std::max<int64_t>(Debut, 0)), Cardinal(std::min(Fin, Derniere)));
    }
    ModifierDates(ANumeroSessionConseil, ADateDebut, ADateFin);
    ModifierJoursEtPlaces(ANumeroSessionConseil, Cardinal(N), Cardinal(P));
  });
}

void TServiceSessionConseil::TraiterSurModificationPlageHoraire(Cardinal ANumeroSessionConseil,
                                                                Cardinal ANouvellePlaceDebut, Cardinal ANouvellePlaceFin,
                                                                Cardinal ANouvellePlaceParSequence) {
  const TypeSessionConseil S = FTable->Lire(ANumeroSessionConseil);
  TBaseXiDor* B = BaseXiDor();
  TListeProxiesServicesInvocables* L = ListeProxies();
  const int64_t J = S.DureeParJour;
  const int64_t NouvelleDuree = int64_t(ANouvellePlaceFin) - int64_t(ANouvellePlaceDebut);
  if (J == 0 || NouvelleDuree <= 0) LeverModificationImpossible(FTable);
  const Cardinal Po =
      B->Requetes<TRequetesSessionsConseil>()->PlaceSessionDePlaceGrille(S.PlaceRelativeAKrT, ANouvellePlaceParSequence, 0);
  const int64_t Decalage = int64_t(ANouvellePlaceDebut) - int64_t(Po);
  DansTransaction(this, [&] {
    const TXiConseilDeClasse* Conseils = TableDeBase<TXiConseilDeClasse>(B);
    const TXiCours* TableCours = TableDeBase<TXiCours>(B);
    const TCardinalDynArray ConseilsDeSession = Conseils->GetListeConseilsDeSession(ANumeroSessionConseil);
    const TRef<IServiceCoursConseilDeClasse> CoursConseils = ServiceRecense<IServiceCoursConseilDeClasse>(L);
    for (const Cardinal C : ConseilsDeSession) {
      const Cardinal NumeroCours = Conseils->Lire(C).NumeroCours;
      const TypeCours Cours = TableCours->Lire(NumeroCours);
      TypeEtatCours Etat = Cours.Etat;
      int64_t Place = Cours.Place;
      int64_t Duree = Cours.Duree;
      if (Etat == Pose || Etat == Impose) {
        const int64_t Position = int64_t(Cours.Place) % J - Decalage;
        if (Position < 0 || Position + Duree > NouvelleDuree) {
          Etat = APoser;
          Place = cPlaceNonPlace;
        } else {
          Place = Position + (int64_t(Cours.Place) / J) * NouvelleDuree;
        }
      }
      Duree = std::min(Duree, NouvelleDuree);
      if (Etat != Cours.Etat || Place != int64_t(Cours.Place) || Duree != int64_t(Cours.Duree))
        CoursConseils->ModifieEtatPlaceEtDuree(NumeroCours, Etat, Cardinal(Place), Cardinal(Duree));
    }
    const TRef<IServiceIndisponibiliteParticipantConseil> Participants =
        ServiceRecense<IServiceIndisponibiliteParticipantConseil>(L);
    const auto* IndisposParticipants = TableDeBase<TXiIndisponibiliteParticipantConseil>(B);
    for (const Cardinal I : IndisposParticipants->GetListeIndisponibilitesDeSession(ANumeroSessionConseil)) {
      const TypeIndisponibiliteParticipantConseil U = IndisposParticipants->Lire(I);
      Participants->Supprimer(I);
      for (const TPlageReconstruite& R :
           PlagesDansNouveauJour(U.PlaceDebut, U.PlaceFin, J, NouvelleDuree, Decalage, S.JoursDansSession)) {
        Cardinal Cree = 0;
        Participants->Creer(ANumeroSessionConseil, R.Debut, R.Fin, U.GenreParticipant, U.NumeroParticipant, Cree);
      }
    }
    const TRef<IServiceIndisponibiliteConseil> ConseilsIndispos = ServiceRecense<IServiceIndisponibiliteConseil>(L);
    const auto* IndisposConseils = TableDeBase<TXiIndisponibiliteConseil>(B);
    for (const Cardinal I : IndisposConseils->GetListeIndisponibilitesConseilsDeSession(ANumeroSessionConseil)) {
      const TypeIndisponibiliteConseil U = IndisposConseils->Lire(I);
      ConseilsIndispos->Supprimer(I);
      for (const TPlageReconstruite& R :
           PlagesDansNouveauJour(U.PlaceDebut, U.PlaceFin, J, NouvelleDuree, Decalage, S.JoursDansSession)) {
        TypeIndisponibiliteConseil Nouvelle = U;
        Nouvelle.Ident = 0;
        Nouvelle.PlaceDebut = R.Debut;
        Nouvelle.PlaceFin = R.Fin;
        Cardinal Cree = 0;
        ConseilsIndispos->CreerSurModele(Nouvelle, Cree);
      }
    }
  });
}

TRef<IResultat> TServiceSessionConseil::TraiterTableauSurModificationPlageHoraire(
    const TCardinalDynArray& ATableauSessionConseil, Cardinal ANouvellePlaceDebut, Cardinal ANouvellePlaceFin,
    Cardinal ANouvellePlaceParSequence, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSessionConseil, AOption,
                          [&](Cardinal N) {
                            TraiterSurModificationPlageHoraire(N, ANouvellePlaceDebut, ANouvellePlaceFin,
                                                               ANouvellePlaceParSequence);
                          },
                          false);
}

void TServiceSessionConseil::TraiterSurChangementAnneeScolaire(Cardinal ANumeroSessionConseil,
                                                               Boolean AConserverLesConseils,
                                                               Boolean ADepositionnerLesConseils,
                                                               TDateTime AAnciennePremiereDate) {
  const TypeSessionConseil S = FTable->Lire(ANumeroSessionConseil);
  TBaseXiDor* B = BaseXiDor();
  DansTransaction(this, [&] {
    if (!AConserverLesConseils) {
      Supprimer(ANumeroSessionConseil);
      return;
    }
    const TParametresAnnee& Annee = *B->Parametres<TParametresAnnee>();
    const double Decalage = std::floor(Annee.GetPremiereDate()) - std::floor(AAnciennePremiereDate);
    const TDateTime Debut = S.DateDebut + Decalage;
    TDateTime Fin = S.DateFin + Decalage;
    if (!(Fin < Annee.GetDerniereDate())) Fin = Annee.GetDerniereDate();
    if (!(Debut < Fin)) {
      Supprimer(ANumeroSessionConseil);
      return;
    }
    ModifierDates(ANumeroSessionConseil, Debut, Fin);
    // The days are counted on the old dates.
    const Integer N =
        std::max<Integer>(B->Parametres<TParametresGrille>()->NombreJoursOuvresEntre(S.DateDebut, S.DateFin), 0);
    ModifierJoursEtPlaces(ANumeroSessionConseil, Cardinal(N), Cardinal(N) * S.DureeParJour);
    const TypeSessionConseil Nouvelle = FTable->Lire(ANumeroSessionConseil);
    const TCardinalDynArray Conseils = TableDeBase<TXiConseilDeClasse>(B)->GetListeConseilsDeSession(ANumeroSessionConseil);
    if (!Conseils.empty())
      ServiceRecense<IServiceConseilDeClasse>(ListeProxies())
          ->TraiterTableauSurChangementAnneeScolaire(Conseils, ADepositionnerLesConseils, Nouvelle.PlacesDansSession,
                                                     OOT_AnnulerSiErreur);
    const TRef<IServiceIndisponibiliteParticipantConseil> Participants =
        ServiceRecense<IServiceIndisponibiliteParticipantConseil>(ListeProxies());
    const auto* Indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(B);
    for (const Cardinal I : Indisponibilites->GetListeIndisponibilitesDeSession(ANumeroSessionConseil)) {
      TypeIndisponibiliteParticipantConseil U;
      if (!Indisponibilites->LireArticle(I, U)) continue;  // removed with a range cut before it
      if (U.PlaceDebut >= Nouvelle.PlacesDansSession)
        Participants->Supprimer(I);
      else if (U.PlaceFin >= Nouvelle.PlacesDansSession)
        Participants->EnleverAuParticipantConseil(ANumeroSessionConseil, U.GenreParticipant, U.NumeroParticipant,
                                                  Nouvelle.PlacesDansSession, U.PlaceFin);
    }
  });
}

TRef<IResultat> TServiceSessionConseil::TraiterTableauSurChangementAnneeScolaire(
    const TCardinalDynArray& ATableauSessionConseil, Boolean AConserverLesConseils, Boolean ADepositionnerLesConseils,
    TDateTime AAnciennePremiereDate, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSessionConseil, AOption,
                          [&](Cardinal N) {
                            TraiterSurChangementAnneeScolaire(N, AConserverLesConseils, ADepositionnerLesConseils,
                                                              AAnciennePremiereDate);
                          },
                          false);
}

void TServiceSessionConseil::TraiterSurModification(Cardinal ANumeroSessionConseil,
                                                    const TypeSessionConseil& ASessionConseil, Integer APlaceDebut,
                                                    Integer APlaceFin) {
  if (APlaceDebut < 0 || APlaceFin < 0) LeverModificationImpossible(FTable);
  DansTransaction(this, [&] {
    TraiterSurModificationPlageDates(ANumeroSessionConseil, ASessionConseil.DateDebut, ASessionConseil.DateFin, false);
    TraiterSurModificationPlageHoraire(ANumeroSessionConseil, Cardinal(APlaceDebut), Cardinal(APlaceFin),
                                       ASessionConseil.PlacesParSequence);
    ModifierSurModele(ANumeroSessionConseil, ASessionConseil);
  });
}

void TServiceSessionConseil::Dupliquer(Cardinal ANumeroSessionConseil, const String& ANouveauLibelle,
                                       TDateTime ANouvelleDate, Boolean ASupprimerIndispos,
                                       Boolean ADepositionnerConseils, Cardinal& ANoSessionCree) {
  ANoSessionCree = 0;
  TXi_::VerifierArticle(FTable, ANumeroSessionConseil, false);
  const TypeSessionConseil S = FTable->Lire(ANumeroSessionConseil);
  TBaseXiDor* B = BaseXiDor();
  TListeProxiesServicesInvocables* L = ListeProxies();
  Cardinal Copie = 0;
  DansTransaction(this, [&] {
    // Same weekday: whole days apart by a multiple of seven.
    const double Ecart = std::floor(ANouvelleDate) - std::floor(S.DateDebut);
    const bool Garder = !ASupprimerIndispos && std::fmod(Ecart, 7.0) == 0.0;
    TypeSessionConseil Nouvelle = S;
    Nouvelle.Ident = 0;
    Nouvelle.Libelle = ANouveauLibelle;
    Nouvelle.DateDebut = ANouvelleDate;
    Nouvelle.DateFin = B->Parametres<TParametresGrille>()->AjouterJoursOuvres(
        ANouvelleDate, Integer(S.JoursDansSession) - 1);
    ServiceRecense<IServiceSessionConseil>(L)->CreerSurModele(Nouvelle, Copie);
    const auto* Genants = TableDeBase<TXiCoursGenantSession>(B);
    const TRef<IServiceCoursGenantSession> ServiceGenants = ServiceRecense<IServiceCoursGenantSession>(L);
    for (const Cardinal G : Genants->GetListeCoursGenantsDeSession(ANumeroSessionConseil)) {
      const TypeCoursGenantSession R = Genants->Lire(G);
      Cardinal N = 0;
      ServiceGenants->Creer(Copie, R.NumeroCours, R.Priorite, N);
    }
    const auto* Horaires = TableDeBase<TXiHoraireSession>(B);
    const TRef<IServiceHoraireSession> ServiceHoraires = ServiceRecense<IServiceHoraireSession>(L);
    for (const Cardinal H : Horaires->GetListeHorairesDeSession(ANumeroSessionConseil)) {
      TypeHoraireSession R = Horaires->Lire(H);
      R.Ident = 0;
      R.NumeroSession = Copie;
      Cardinal N = 0;
      ServiceHoraires->CreerSurModele(R, N);
    }
    if (Garder) {
      const auto* Indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(B);
      const TRef<IServiceIndisponibiliteParticipantConseil> Participants =
          ServiceRecense<IServiceIndisponibiliteParticipantConseil>(L);
      for (const Cardinal I : Indisponibilites->GetListeIndisponibilitesDeSession(ANumeroSessionConseil)) {
        const TypeIndisponibiliteParticipantConseil U = Indisponibilites->Lire(I);
        Cardinal N = 0;
        Participants->Creer(Copie, U.PlaceDebut, U.PlaceFin, U.GenreParticipant, U.NumeroParticipant, N);
      }
    }
    const TRef<IServiceConseilDeClasse> ServiceConseils = ServiceRecense<IServiceConseilDeClasse>(L);
    for (const Cardinal K : TableDeBase<TXiConseilDeClasse>(B)->GetListeConseilsDeSession(ANumeroSessionConseil)) {
      Cardinal N = 0;
      ServiceConseils->DupliquerDansSession(K, Copie, ADepositionnerConseils, Garder, N);
    }
  });
  ANoSessionCree = Copie;
}

void TServiceSessionConseil::Supprimer(Cardinal ANumeroSessionConseil) {
  TXi_::VerifierArticle(FTable, ANumeroSessionConseil, false);
  TBaseXiDor* B = BaseXiDor();
  TListeProxiesServicesInvocables* L = ListeProxies();
  DansTransaction(this, [&] {
    const auto SupprimerTous = [](const auto& AService, const TCardinalDynArray& ANumeros) {
      if (!ANumeros.empty()) AService->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
    };
    SupprimerTous(ServiceRecense<IServiceConseilDeClasse>(L),
                  TableDeBase<TXiConseilDeClasse>(B)->GetListeConseilsDeSession(ANumeroSessionConseil));
    SupprimerTous(ServiceRecense<IServiceCoursGenantSession>(L),
                  TableDeBase<TXiCoursGenantSession>(B)->GetListeCoursGenantsDeSession(ANumeroSessionConseil));
    SupprimerTous(ServiceRecense<IServiceHoraireSession>(L),
                  TableDeBase<TXiHoraireSession>(B)->GetListeHorairesDeSession(ANumeroSessionConseil));
    SupprimerTous(ServiceRecense<IServiceIndisponibiliteParticipantConseil>(L),
                  TableDeBase<TXiIndisponibiliteParticipantConseil>(B)->GetListeIndisponibilitesDeSession(
                      ANumeroSessionConseil));
    FTable->Supprimer(ANumeroSessionConseil);
  });
}

void TServiceSessionConseil::ModifierProfsObligatoiresSurAjoutConseil(Cardinal ANumeroSessionConseil,
                                                                      Boolean AProfsObligatoiresSurAjoutConseil) {
  ModifierChampVerifie(FTable, ANumeroSessionConseil, &TypeSessionConseil::ProfsObligatoiresSurAjoutConseil,
                       AProfsObligatoiresSurAjoutConseil);
}

// ---- TServiceHoraireSession

TServiceHoraireSession::TServiceHoraireSession(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceHoraireSession)) {}

void TServiceHoraireSession::CreerSurModele(const TypeHoraireSession& AHoraireSession, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AHoraireSession);
}

void TServiceHoraireSession::Creer(Cardinal ANumeroSession, Cardinal APlaceDansJour, TypePositionPlage APositionPlage,
                                   TDateTime AHoraire, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeHoraireSession& H) {
    H.NumeroSession = ANumeroSession;
    H.PlaceDansJour = APlaceDansJour;
    H.PositionPlage = APositionPlage;
    H.Horaire = AHoraire;
  });
}

void TServiceHoraireSession::ModifierHoraire(Cardinal ANumeroHoraireSession, TDateTime AHoraire) {
  ModifierArticleExistant(FTable, ANumeroHoraireSession, [&](TypeHoraireSession& H) { H.Horaire = AHoraire; });
}

void TServiceHoraireSession::Supprimer(Cardinal ANumeroHoraireSession) {
  TXi_::VerifierArticle(FTable, ANumeroHoraireSession, false);
  FTable->Supprimer(ANumeroHoraireSession);
}

TRef<IResultat> TServiceHoraireSession::SupprimerTableau(const TCardinalDynArray& ATableauHorairesSession,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauHorairesSession, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

}  // namespace qv
