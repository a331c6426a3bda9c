// The students' absences: every operation that cascades or recomputes runs in one level of its
// own; places are absolute places of the year grid (day number times places per day plus the
// place in the day, days counted from the first day of the first grid week).
#include "school/services/life/ServiceAbsenceEleve.h"

#include <limits>

#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/DossiersDElement.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ElementsAbsence.h"
#include "school/services/life/SuivisDElements.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

constexpr Cardinal cOuverte = TXiAbsenceEleve::cPlaceFinOuverte;

// What the rules read of the school base: the grid, the year, the absence settings and queries.
struct TCalendrierAbsences {
  explicit TCalendrierAbsences(TBaseXi* ABase)
      : Base(BaseDor(ABase)),
        Grille(*Base.Parametres<TParametresGrille>()),
        Annee(*Base.Parametres<TParametresAnnee>()),
        Parametres(*Base.Parametres<TParametresAbsenceEleve>()),
        Requetes(*Base.Requetes<TRequetesAbsenceEleve>()),
        Places(*Base.Requetes<TRequetesPlaces>()),
        P(Grille.PlacesParJour()) {}

  // The date of a place (the grid's first date without a grid).
  TDateTime DateDePlace(Cardinal APlace) const {
    const TDateTime D0 = Annee.GetPremiereDateSemaine();
    return P > 0 ? D0 + Double(APlace / Cardinal(P)) : D0;
  }
  Int64 PremierePlaceDeDate(TDateTime ADate) const { return Places.PremierePlaceDeDate(ADate); }
  // The last place of the year's last date.
  Int64 DernierePlaceAnnee() const { return PremierePlaceDeDate(Annee.GetDerniereDate()) + P - 1; }
  // The afternoon's first place in the day, for absences.
  Int64 PlaceDemiJournee() const { return Grille.GetPlaceDemiJourneeAbsence(); }
  bool EstJourOuvreDeGrille(Int64 APlace) const {
    return Grille.GetJoursOuvres()[static_cast<std::size_t>((APlace / P) % 7)];
  }
  // The report-card length of an absence as the settings count it, the dispensation left out.
  Integer DureeSelonParametres(Cardinal ANumero) const {
    return Parametres.GetDemiJourneeBruteBulletin() ? 100 * Requetes.GetNombreDemiJourneesBrutes(ANumero)
                                                    : Requetes.GetDemiJourneesCalculees(ANumero);
  }

  TBaseXiDor& Base;
  const TParametresGrille& Grille;
  const TParametresAnnee& Annee;
  const TParametresAbsenceEleve& Parametres;
  const TRequetesAbsenceEleve& Requetes;
  const TRequetesPlaces& Places;
  const Int64 P;
};

// C's end moved over the half-days that cannot be attended after it (a closed weekday, a free
// half-day of an open day), half-day by half-day, up to the year's last place; in C only.
void EtendreSurDemiJourneesNonTravaillees(const TCalendrierAbsences& ACalendrier, TypeAbsenceEleve& C) {
  const Int64 P = ACalendrier.P, PDJ = ACalendrier.PlaceDemiJournee();
  if (P <= 0 || PDJ <= 0 || PDJ >= P) return;
  const Int64 Derniere = ACalendrier.DernierePlaceAnnee();
  for (Int64 Fin = C.PlaceFin; Fin < Derniere;) {
    const Int64 Suivante = Fin + 1;
    if (Suivante > std::numeric_limits<Integer>::max()) break;
    const bool Libre = !ACalendrier.EstJourOuvreDeGrille(Suivante) ||
                       ACalendrier.Places.EstDemiJourneeLibre(static_cast<Integer>(Suivante));
    if (!Libre) break;
    Fin += Suivante % P < PDJ ? PDJ : P - PDJ;
    C.PlaceFin = static_cast<Cardinal>(std::min(Fin, Derniere));
  }
}

// The meal-absence service told of the absence's run, created (true) or about to go (false).
void NotifierAbsenceRepas(TServiceAbsenceEleve* AService, TBaseXiDor& ABase, TXiAbsenceEleve* ATable,
                          const TRequetesAbsenceEleve& ARequetes, Cardinal ANumero, bool ACreation) {
  // The three records are read in place (a student's record is large: its texts and arrays are
  // not copied to learn one number).
  const TArticle<TypeAbsenceEleve>* A = nullptr;
  if (!ATable->ChercherArticle(ANumero, A)) return;
  const Cardinal Eleve = A->FContenu.NumeroEleve, PlaceDebut = A->FContenu.PlaceDebut;
  // A student without a meal regime has no forecast to change: the meal-absence service would
  // open a level inside this service's own and close it empty.
  const TArticle<TypeEleve>* E = nullptr;
  const TArticle<TypeRegimeEleve>* R = nullptr;
  if (!ABase.Table<TXiEleve>()->ChercherArticle(Eleve, E) ||
      !ABase.Table<TXiRegimeEleve>()->ChercherArticle(E->FContenu.ScolariteActive.NumeroRegimeEleve, R) ||
      R->FContenu.GenreRegime.EstVide())
    return;
  ServiceRecense<IServiceAbsenceRepas>(AService->ListeProxies())
      ->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
          Eleve, PlaceDebut, ARequetes.GetPlaceFinEffective(ANumero), ACreation);
}

}  // namespace

void TServiceAbsenceEleve::Creer(const TypeAbsenceEleve& AAbsenceEleve, Boolean AAffecterStatutMotif,
                                 Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    FTable->VerifierReferencements(&AAbsenceEleve);
    const TCalendrierAbsences Calendrier(BaseXi());
    TypeAbsenceEleve R = AAbsenceEleve;
    if (R.NumeroMotif != 0) {
      const TypeMotifAbsenceEleve Motif = TableDeBase<TXiMotifAbsenceEleve>(BaseXi())->Lire(R.NumeroMotif);
      if (AAffecterStatutMotif) {
        R.CauseSante = Motif.Sante;
        R.MotifRecevable = Motif.Recevable;
        R.HorsEtablissement = Motif.HorsEtablissement;
        R.NumeroLettreType = Motif.NumeroLettreType;
        if (EleveJoignableParSMS(BaseXi(), R.NumeroEleve)) R.NumeroSMSType = Motif.NumeroSMSType;
        R.DateEcheance = DateEcheanceDeLettre(R.NumeroLettreType);
        if (Calendrier.Parametres.GetReglementAbsenceAuto()) R.Reglee = R.MotifRecevable;
      }
    } else {
      AppliquerModelesDeMotifInconnu(BaseXi(), false, R.NumeroEleve, R.NumeroLettreType, R.NumeroSMSType);
      R.DateEcheance = DateEcheanceDeLettre(R.NumeroLettreType);
    }
    const Cardinal N = CreerArticleSurModele(FTable, R);
    if (AAbsenceEleve.DemiJourneesBulletin == -1) ModifierDJBulletin(N, Calendrier.Requetes.GetDureeAbsenceSurAnnee(N));
    CreerSuiviDElement(ListeProxies(), BaseXi(), GAR_Absence, N);
    NotifierAbsenceRepas(this, Calendrier.Base, FTable, Calendrier.Requetes, N, true);
    ANumeroCree = N;
  });
}

void TServiceAbsenceEleve::Modifier(Cardinal ANumeroAbsenceEleve, const TypeAbsenceEleve& AAbsenceEleve) {
  ModifierSurModeleGardantIdent(FTable, ANumeroAbsenceEleve, AAbsenceEleve);
}

// An open end counts the absence up to its effective end, as the settings say.
void TServiceAbsenceEleve::ModifierPlaceFin(Cardinal ANumeroAbsenceEleve, Cardinal APlaceFin) {
  DansTransaction(this, [&] {
    ModifierArticleExistant(FTable, ANumeroAbsenceEleve, [&](TypeAbsenceEleve& A) { A.PlaceFin = APlaceFin; });
    const TCalendrierAbsences Calendrier(BaseXi());
    ModifierDJBulletin(ANumeroAbsenceEleve, APlaceFin == cOuverte
                                                ? Calendrier.DureeSelonParametres(ANumeroAbsenceEleve)
                                                : Calendrier.Requetes.GetDureeAbsenceSurAnnee(ANumeroAbsenceEleve));
  });
}

// Reason 0 clears only the due date; a reason gives its statuses, templates and settlement.
void TServiceAbsenceEleve::ModifierMotifAbsence(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroMotif,
                                                Boolean AAvecRegroupement) {
  VerifierReference<TXiMotifAbsenceEleve>(BaseXi(), ANumeroMotif);
  DansTransaction(this, [&] {
    const TCalendrierAbsences Calendrier(BaseXi());
    Cardinal Eleve = 0;
    ModifierArticleExistant(FTable, ANumeroAbsenceEleve, [&](TypeAbsenceEleve& A) {
      A.NumeroMotif = ANumeroMotif;
      Eleve = A.NumeroEleve;
      if (ANumeroMotif == 0) {
        A.DateEcheance = 0;
        return;
      }
      const TypeMotifAbsenceEleve Motif = TableDeBase<TXiMotifAbsenceEleve>(BaseXi())->Lire(ANumeroMotif);
      A.CauseSante = Motif.Sante;
      A.MotifRecevable = Motif.Recevable;
      A.HorsEtablissement = Motif.HorsEtablissement;
      A.NumeroLettreType = Motif.NumeroLettreType;
      A.DateEcheance = DateEcheanceDeLettre(A.NumeroLettreType);
      if (Motif.Dispense) A.DemiJourneesBulletin = 0;
      A.NumeroSMSType = Motif.NumeroSMSType;
      if (Calendrier.Parametres.GetReglementAbsenceAuto()) A.Reglee = Motif.Recevable;
    });
    if (AAvecRegroupement) RegrouperContinues(Eleve);
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierMotifTableau(const TCardinalDynArray& ATableauAbsences,
                                                           Cardinal ANumeroMotif, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauAbsences, AOption,
                          [&](Cardinal N) { ModifierMotifAbsence(N, ANumeroMotif, true); });
}

// The template is not checked.
void TServiceAbsenceEleve::ModifierPourPublipostage(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroLettreType,
                                                    TDateTime ADateEcheance, Boolean AEnvoyerLettre) {
  ModifierArticleExistant(FTable, ANumeroAbsenceEleve, [&](TypeAbsenceEleve& A) {
    A.NumeroLettreType = ANumeroLettreType;
    A.DateEcheance = ADateEcheance;
    A.EnvoyerLettre = AEnvoyerLettre;
  });
}

// Place 0 closes the absence at its effective end: the last worked place at or before now.
void TServiceAbsenceEleve::Fermer(Cardinal ANumeroAbsenceEleve, Cardinal APlace) {
  DansTransaction(this, [&] {
    FTable->VerifierArticle(ANumeroAbsenceEleve, false);
    const Cardinal Fin =
        APlace == 0 ? TCalendrierAbsences(BaseXi()).Requetes.GetPlaceFinEffective(ANumeroAbsenceEleve) : APlace;
    ModifierPlaceFin(ANumeroAbsenceEleve, Fin);
  });
}

// Raw half-days (times 100) or hundredths, whatever the settings and the reason.
TRef<IResultat> TServiceAbsenceEleve::AffecterDJBulletinAbsenceTableau(const TCardinalDynArray& ATableauAbsences,
                                                                       Boolean ADJBruteSelect,
                                                                       TypeOptionOperationTableau AOption) {
  const TCalendrierAbsences Calendrier(BaseXi());
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauAbsences, AOption,
                          [&](Cardinal N) {
                            FTable->VerifierArticle(N, false);
                            ModifierDJBulletin(N, ADJBruteSelect ? 100 * Calendrier.Requetes.GetNombreDemiJourneesBrutes(N)
                                                                 : Calendrier.Requetes.GetDemiJourneesCalculees(N));
                          });
}

// Each absence in number order: one lying on a single closed or holiday date is deleted; the
// others start on the first open, non-holiday date and a closed one ends on the last, or is
// deleted when no such date is left; then the student's absences are merged again. An open
// absence's start moves on at most to the year's last date (a grid without open day would
// otherwise never stop).
void TServiceAbsenceEleve::ConvertirSuivantJoursOuvresEtFeries(Boolean AActualiserDJBulletin) {
  DansTransaction(this, [&] {
    const TCalendrierAbsences Calendrier(BaseXi());
    if (Calendrier.P <= 0) return;
    const auto Ferme = [&](Cardinal APlace) { return EstJourFermeOuFerie(BaseXi(), Calendrier.DateDePlace(APlace)); };
    const Int64 DerniereAnnee = Calendrier.DernierePlaceAnnee();
    for (const Cardinal N : FTable->ListeNumeros()) {
      if (!FTable->ArticleExiste(N)) continue;
      TypeAbsenceEleve A = FTable->Lire(N);
      const Cardinal FinEffective = Calendrier.Requetes.GetPlaceFinEffective(N);
      if (Calendrier.DateDePlace(A.PlaceDebut) == Calendrier.DateDePlace(FinEffective) && Ferme(A.PlaceDebut)) {
        Supprimer(N);
        continue;
      }
      const bool Ouverte = A.PlaceFin == cOuverte;
      const Integer Duree = Calendrier.Requetes.GetDureeAbsenceSurAnnee(N);
      bool Supprimee = false;
      while (Ferme(A.PlaceDebut) && (Ouverte ? Int64{A.PlaceDebut} < DerniereAnnee : A.PlaceDebut <= A.PlaceFin)) {
        const Int64 Suivante = Calendrier.PremierePlaceDeDate(Calendrier.DateDePlace(A.PlaceDebut)) + Calendrier.P;
        if (Suivante > Int64{cOuverte} - 1) break;
        A.PlaceDebut = static_cast<Cardinal>(Suivante);
      }
      if (!Ouverte && A.PlaceDebut > A.PlaceFin) {
        Supprimer(N);
        continue;
      }
      while (!Ouverte && Ferme(A.PlaceFin)) {
        const Int64 Premiere = Calendrier.PremierePlaceDeDate(Calendrier.DateDePlace(A.PlaceFin));
        if (Premiere <= 0) {
          Supprimer(N);
          Supprimee = true;
          break;
        }
        A.PlaceFin = static_cast<Cardinal>(Premiere - 1);
      }
      if (Supprimee) continue;
      if (AActualiserDJBulletin) A.DemiJourneesBulletin = Duree;
      Modifier(N, A);
      RegrouperContinues(A.NumeroEleve);
    }
  });
}

// Each absence of the student in start order is merged into the current one when it continues
// it (the current one's end extended over the half-days that cannot be attended): its qualifying
// follow-ups copied, it deleted, the current one taking its end, recomputed half-days and, but
// for teachers 0 and 1, its teacher. Always nil.
TRef<IResultat> TServiceAbsenceEleve::RegrouperContinues(Cardinal ANumeroEleve) {
  const TCardinalDynArray Absences = FTable->GetListeAbsencesDEleve(ANumeroEleve);
  if (Absences.empty()) return nullptr;
  DansTransaction(this, [&] {
    const TCalendrierAbsences Calendrier(BaseXi());
    Cardinal Courante = Absences.front();
    for (const Cardinal N : Absences) {
      if (N == Courante || !FTable->ArticleExiste(N)) continue;
      TypeAbsenceEleve C = FTable->Lire(Courante);
      if (C.PlaceFin == cOuverte) C.PlaceFin = Calendrier.Requetes.GetPlaceFinEffective(Courante);
      const TypeAbsenceEleve Suivante = FTable->Lire(N);
      EtendreSurDemiJourneesNonTravaillees(Calendrier, C);
      if (!Calendrier.Requetes.SontAbsencesContinues(C, Suivante)) {
        Courante = N;
        continue;
      }
      DupliquerSuivisAbsenceRetardFils(N, Courante);
      Supprimer(N);
      ModifierPlaceFin(Courante, Suivante.PlaceFin);
      ModifierDJBulletin(Courante, Calendrier.Requetes.GetDureeAbsenceSurAnnee(Courante));
      if (Suivante.NumeroProfesseur > 1) ModifierProfesseur(Courante, Suivante.NumeroProfesseur);
    }
  });
  return nullptr;
}

// The old absence's follow-ups with a medium of sending or answer or a template, copied to the
// new one; the others not.
void TServiceAbsenceEleve::DupliquerSuivisAbsenceRetardFils(Cardinal AOldAbsence, Cardinal ANewAbsence) {
  DansTransaction(this, [&] {
    const TXiSuiviAbsenceRetard* Suivis = TableDeBase<TXiSuiviAbsenceRetard>(BaseXi());
    for (const Cardinal S : Suivis->GetListeSuivisDElement(AOldAbsence, GAR_Absence)) {
      TypeSuiviAbsenceRetard R;
      if (!Suivis->LireArticle(S, R)) continue;
      if (R.Envoi.NumeroMedia == 0 && R.Reponse.NumeroMedia == 0 && R.NumeroLettreType == 0 && R.NumeroSMSType == 0)
        continue;
      R.NumeroElement = ANewAbsence;
      Cardinal Copie = 0;
      ServiceRecense<IServiceSuiviAbsenceRetard>(ListeProxies())->Creer(R, Copie);
    }
  });
}

// Only a date from the year's first date up to, not including, its last one: each open absence
// of the student ends at that date's last place.
void TServiceAbsenceEleve::FermerOuvertesDeEleveNumeroALaDate(Cardinal ANumeroEleve, TDateTime ADate) {
  const TCalendrierAbsences Calendrier(BaseXi());
  if (!(Calendrier.Annee.GetPremiereDate() <= ADate && ADate < Calendrier.Annee.GetDerniereDate())) return;
  DansTransaction(this, [&] {
    VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
    const Int64 Fin = Calendrier.PremierePlaceDeDate(ADate) + Calendrier.P - 1;
    for (const Cardinal N : FTable->GetListeAbsencesDEleve(ANumeroEleve))
      DansTransaction(this, [&] {
        if (FTable->Lire(N).PlaceFin == cOuverte && Fin >= 0) Fermer(N, static_cast<Cardinal>(Fin));
      });
  });
}

// The dossier elements and follow-ups that name the absence go first, then the meal-absence
// service withdraws its forecasts, then the absence.
void TServiceAbsenceEleve::Supprimer(Cardinal ANumeroAbsenceEleve) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroAbsenceEleve, false, [&] {
    SupprimerElementsDossierCitant(ListeProxies(), BaseXi(), ANumeroAbsenceEleve, GE_Absence);
    SupprimerSuivisDElement(ListeProxies(), BaseXi(), GAR_Absence, ANumeroAbsenceEleve);
    // The absences' queries alone: a deletion reads none of the calendar's settings.
    TBaseXiDor& Base = BaseDor(BaseXi());
    NotifierAbsenceRepas(this, Base, FTable, *Base.Requetes<TRequetesAbsenceEleve>(), ANumeroAbsenceEleve, false);
  });
}

QV_SERVICE_LOCAL(TServiceAbsenceEleve)

}  // namespace qv
