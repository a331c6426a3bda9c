/*
 * Creates, changes, merges and trims the holidays of a school base, each a record with a first
 * day, a last day and a label. Loops that delete or change records first take a sorted list of
 * their numbers, so the table can be altered under them. Creation with regrouping and date changes
 * end with the same merging pass, run in the same transaction, so that neighbouring holidays come
 * out as one record. Two other operations trim the holidays to the bounds of a school year. Number
 * 0 stands for no holiday.
 */
#include "school/services/timetable/ServiceJourFerie.h"

#include <algorithm>

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_JourFerie.h"

namespace qv {

namespace {

// The holidays in ascending first-day order.
TCardinalDynArray ParDebut(const TXiJourFerie& ATable) {
  // The numbers are copied out before sorting, so callers may delete or modify records while going
  // through the list.
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  ATable.InitialiserParcours(LParcours);
  while (ATable.Suivant(LParcours)) R.push_back(LParcours.FNumero);
  std::sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) {
    return ATable.Lire(A).DateDebut < ATable.Lire(B).DateDebut;
  });
  return R;
}

// The labels of two merged holidays: the group's, joined with " / " to the absorbed one's when
// that is not empty and differs.
String LibelleRegroupe(const String& AGroupe, const String& AAbsorbe) {
  if (AAbsorbe.empty() || AAbsorbe == AGroupe) return AGroupe;
  // An unnamed group takes the absorbed label alone, without a leading separator.
  if (AGroupe.empty()) return AAbsorbe;
  return AGroupe + u" / " + AAbsorbe;
}

}  // namespace

// Merges the holidays that overlap or touch (the next day), each group into its earliest
// holiday, which takes the latest end and the labels of those it absorbs; the holiday followed
// becomes its group's when absorbed.
void RegrouperJoursFeries(TXiJourFerie& ATable, Cardinal& ASuivi) {
  // G is the number of the current group's holiday, 0 before the first one, and E the group's
  // latest last day so far.
  Cardinal G = 0;
  TDateTime E = 0;
  for (const Cardinal h : ParDebut(ATable)) {
    const TypeJourFerie J = ATable.Lire(h);
    // A day counts 1: after a group ending on day 12, a holiday starting on day 13 joins it (12 +
    // 1 < 13 is false) and one starting on day 14 opens a new group. The ascending order makes
    // comparing with the current group enough.
    if (G == 0 || E + 1 < J.DateDebut) {
      G = h;
      E = J.DateFin;
      continue;
    }
    if (h == ASuivi) ASuivi = G;
    // The absorbed record goes before the group is extended, because the table refuses two
    // holidays with the same last day. J is a copy, so its dates and label outlive the record.
    ATable.Supprimer(h);
    TypeJourFerie Groupe = ATable.Lire(G);
    Groupe.Libelle = LibelleRegroupe(Groupe.Libelle, J.Libelle);
    // A holiday contained in the group leaves the end alone: 10 to 20 absorbing 12 to 15 still
    // ends on 20.
    if (J.DateFin > E) {
      E = J.DateFin;
      Groupe.DateFin = E;
    }
    ATable.Modifier(G, Groupe);
  }
}

// With regrouping, a holiday that starts or ends on the day of a holiday it overlaps is merged
// into that one (its number given back), where the table would refuse the second first or last
// day; without, the table's refusal stands.
void TServiceJourFerie::CreerSurModele(const TypeJourFerie& AJourFerie, Boolean AAvecRegroupement,
                                       Cardinal& ANumeroCree) {
  if (!AAvecRegroupement) {
    TypeJourFerie J = AJourFerie;
    ANumeroCree = FTable->Creer(J);
    return;
  }
  DansTransaction(this, [&] {
    TypeParcoursXi LParcours;
    FTable->InitialiserParcours(LParcours);
    Cardinal Meme = 0;
    while (FTable->Suivant(LParcours)) {
      const TypeJourFerie& E = FTable->Lire(LParcours.FNumero);
      if (E.DateDebut == AJourFerie.DateDebut || E.DateFin == AJourFerie.DateFin) {
        Meme = LParcours.FNumero;
        break;
      }
    }
    if (Meme != 0) {
      TypeJourFerie E = FTable->Lire(Meme);
      // Widening the record found, for example 10 to 12 with 10 to 15 giving 10 to 15, avoids
      // inserting a second holiday with the same first or last day.
      E.DateDebut = std::min(E.DateDebut, AJourFerie.DateDebut);
      E.DateFin = std::max(E.DateFin, AJourFerie.DateFin);
      E.Libelle = LibelleRegroupe(E.Libelle, AJourFerie.Libelle);
      FTable->Modifier(Meme, E);
      ANumeroCree = Meme;
    } else {
      TypeJourFerie J = AJourFerie;
      ANumeroCree = FTable->Creer(J);
    }
    // The new span may now reach further holidays; passing ANumeroCree as the holiday followed
    // gives the caller the number of the record that survives.
    RegrouperJoursFeries(*FTable, ANumeroCree);
  });
}

void TServiceJourFerie::Creer(TDateTime ADateDebut, TDateTime ADateFin, Boolean AAvecRegroupement,
                              Cardinal& ANumeroCree) {
  TypeJourFerie J;
  FTable->InitialiserContenu(J);
  J.DateDebut = ADateDebut;
  J.DateFin = ADateFin;
  CreerSurModele(J, AAvecRegroupement, ANumeroCree);
}

void TServiceJourFerie::Modifier(Cardinal ANumeroJourFerie, const TypeJourFerie& AJourFerie) {
  ModifierArticleExistant(FTable, ANumeroJourFerie, [&](TypeJourFerie& J) {
    // The stored Ident is put back after the whole content is replaced, so the Ident sent by the
    // caller is ignored. No merging follows here, unlike in ModifierDates.
    const Cardinal Ident = J.Ident;
    J = AJourFerie;
    J.Ident = Ident;
  });
}

void TServiceJourFerie::ModifierDates(Cardinal ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin) {
  DansTransaction(this, [&] {
    ModifierArticleExistant(FTable, ANumeroJourFerie, [&](TypeJourFerie& J) {
      J.DateDebut = ADateDebut;
      J.DateFin = ADateFin;
    });
    // Suivi stays local: when the holiday is absorbed by an earlier one, its record is gone after
    // the call, so a caller must not go on using ANumeroJourFerie without looking it up again.
    Cardinal Suivi = ANumeroJourFerie;
    RegrouperJoursFeries(*FTable, Suivi);
  });
}

void TServiceJourFerie::Regrouper() {
  DansTransaction(this, [&] {
    Cardinal Aucun = 0;
    RegrouperJoursFeries(*FTable, Aucun);
  });
}

void TServiceJourFerie::VerifierPourAnnee() {
  const auto* Annee = dynamic_cast<TBaseXiVlt*>(BaseXi())->Parametres<TParametresAnnee>();
  const TDateTime Premiere = Annee->GetPremiereDate(), Derniere = Annee->GetDerniereDate();
  DansTransaction(this, [&] {
    for (const Cardinal N : ParDebut(*FTable)) {
      const TypeJourFerie J = FTable->Lire(N);
      // Both bounds belong to the year: a holiday ending on its first date or starting on its last
      // one is kept.
      if (J.DateFin < Premiere || J.DateDebut > Derniere)
        Supprimer(N);
      else if (J.DateDebut < Premiere)
        ModifierDateDebut(N, Premiere);
      else if (J.DateFin > Derniere)
        ModifierDateFin(N, Derniere);
    }
  });
}

void TServiceJourFerie::MettreAJourSurModificationAnneeScolaireEnCours(TDateTime ADateDebutAnnee,
                                                                       TDateTime ADateFinAnnee) {
  DansTransaction(this, [&] {
    for (const Cardinal N : ParDebut(*FTable)) {
      TypeJourFerie J = FTable->Lire(N);
      if (J.DateFin < ADateDebutAnnee || J.DateDebut > ADateFinAnnee) {
        FTable->Supprimer(N);
        continue;
      }
      // The two ends are trimmed one after the other, so a holiday longer than the year is cut on
      // both sides: with a year from 100 to 400, 90 to 410 becomes 100 to 410, then 100 to 400.
      if (J.DateDebut < ADateDebutAnnee) {
        J.DateDebut = ADateDebutAnnee;
        FTable->Modifier(N, J);
      }
      if (J.DateFin > ADateFinAnnee) {
        J.DateFin = ADateFinAnnee;
        FTable->Modifier(N, J);
      }
    }
  });
}

void TServiceJourFerie::Supprimer(Cardinal ANumeroJourFerie) {
  TXi_::VerifierArticle(FTable, ANumeroJourFerie, false);
  FTable->Supprimer(ANumeroJourFerie);
}

TRef<IResultat> TServiceJourFerie::SupprimerTableau(const TCardinalDynArray& ATableauJoursFeries,
                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauJoursFeries, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

TRef<IResultat> TServiceJourFerie::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The numbers are gathered before any deletion, which then follows the same path and option as
  // SupprimerTableau.
  TCardinalDynArray Tous;
  TypeParcoursXi LParcours;
  FTable->InitialiserParcours(LParcours);
  while (FTable->Suivant(LParcours)) Tous.push_back(LParcours.FNumero);
  return SupprimerTableau(Tous, AOption);
}

QV_SERVICE_LOCAL(TServiceJourFerie)

}  // namespace qv
