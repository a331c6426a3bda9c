/*
 * Creates, changes and deletes students' sanctions and carries the effects over to what depends on
 * them: expected meal absences, the student's leaving date and the dossiers that cite the
 * sanction. Changes that can move the meals go through ChangerAvecRepas or follow the same path by
 * hand: withdraw the effects of the stored record, write the new one, add its effects. The
 * Repercuter methods read the sanction from the table, not from the caller's copy, so their place
 * before or after the write decides which state they act on. Batch operations apply the single
 * ones number by number.
 */
#include "school/services/life/ServiceSanction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/DossiersDElement.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/tables/life/Type_EtatAbsenceRepas.h"
#include "school/tables/people/Requetes_RegimeEleve.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSanction, TServicesBaseTransactionnel)

namespace {

// The length of a span of dates in days: 1 when the end is less than a day after the start.
Single DureeDesDates(TDateTime ADebut, TDateTime AFin) {
  // Both ends count: day 100 to day 103 gives 4. The separate case keeps a span within one day at
  // a whole day, since 100 to 100.5 would otherwise give 1.5.
  return std::trunc(AFin - ADebut) == 0 ? Single(1) : Single((AFin - ADebut) + 1.0);
}

// A date as day/month/year, for the journal.
String TexteJour(TDateTime AJour) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(AJour, A, M, J);
  return IntToStr(Integer(J)) + u"/" + IntToStr(Integer(M)) + u"/" + IntToStr(Integer(A));
}

// The year's parameters of the base; none without them.
const TParametresAnnee* AnneeDe(TBaseXi* ABase) {
  // The cast gives null for a base of another kind. Callers must therefore test the result; both
  // of them here do so before reading the year's dates.
  auto* Dor = dynamic_cast<TBaseXiDor*>(ABase);
  return Dor ? Dor->Parametres<TParametresAnnee>() : nullptr;
}

}  // namespace

TServiceSanction::TServiceSanction(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceSanction)) {}

// Works on the sanction as it is stored at the time of the call. To withdraw old absences it must
// run before the record is changed or deleted; to add new ones, after the write.
void TServiceSanction::RepercuterRepas(Cardinal ANumeroSanction, TypeGenreActionEtatAbsenceRepas AAction) {
  auto* Dor = dynamic_cast<TBaseXiDor*>(BaseXi());
  const TParametresConfiguration* Configuration = Dor ? Dor->Parametres<TParametresConfiguration>() : nullptr;
  // Nothing to do when neither the midday nor the evening meal is activated in the configuration,
  // or when there is no configuration to read.
  if (!Configuration || !(Configuration->GetActivationParGenreRepas(RepasMidi) ||
                          Configuration->GetActivationParGenreRepas(RepasSoir)))
    return;
  TypeSanction S;
  TypeNatureSanction Nature;
  if (!FTable->LireArticle(ANumeroSanction, S) || !TableDeBase<TXiNatureSanction>(BaseXi())->LireArticle(S.NumeroNatureSanction, Nature) ||
      S.DateDebut <= 0)
    return;
  std::vector<TypeGenreRepasEleve> Repas;
  // The kind of the nature decides which meals are touched. Other kinds, a definitive exclusion
  // among them, end the method here and leave the meals alone.
  switch (Nature.GenreSanction) {
    case GS_ExclusionTemporaire: Repas = {RepasMidi, RepasSoir}; break;
    case GS_ExclusionInternat: Repas = {RepasSoir}; break;
    case GS_ExclusionDP: Repas = {RepasMidi}; break;
    default: return;
  }
  // A one-day sanction concerns its start date alone (a temporary exclusion: each meal the
  // student takes that day); any other, each date from its start to its end.
  const TDateTime Debut = std::floor(S.DateDebut);
  const TDateTime Fin = S.GenreDuree == DS_Jour && S.Duree == Single(1) ? Debut : std::floor(S.DateFin);
  const TRequetesRegimeEleve* Regimes = Dor->Requetes<TRequetesRegimeEleve>();
  const TXiControleDemiPension* Controles = TableDeBase<TXiControleDemiPension>(BaseXi());
  const TDateTime Aujourdhui = Date();
  for (TDateTime Jour = Debut; Jour <= Fin; Jour += 1) {
    // Days before today are skipped when withdrawing as well as when adding, so changing or
    // deleting a sanction leaves the meal absences of past days as they are.
    if (Jour < Aujourdhui) continue;
    for (const TypeGenreRepasEleve R : Repas) {
      // A meal is passed over if the student does not take it that day or if it is locked. Without
      // the regime queries, every meal is passed over.
      if (!Regimes || !Regimes->EleveMangeAuRepas(S.NumeroEleve, R, Jour) || Controles->EstRepasVerrouille(R, Jour))
        continue;
      // The try surrounds a single meal: one that fails is written to the journal with its
      // sanction, meal and date, and the others go on. The failure does not reach the operation
      // that changed the sanction.
      try {
        ServiceRecense<IServiceAbsenceRepas>(ListeProxies())
            ->CreerSupprimerOuModifierPourEleveNumeroALaDate(S.NumeroEleve, Jour, R, EAR_Prevue, AAction, true);
      } catch (const Exception&) {
        JournaliserExceptionIgnoree(u"Sanction " + IntToStr(Integer(S.Ident)) + u" : repas " +
                                    (R == RepasMidi ? String(u"du midi") : String(u"du soir")) + u" du " +
                                    TexteJour(Jour));
      }
    }
  }
}

// Runs after the sanction is written, since it reads its start date and nature from the table.
// Sanctions of any other nature are left untouched.
void TServiceSanction::RepercuterExclusionDefinitive(Cardinal ANumeroSanction) {
  const TypeSanction S = FTable->Lire(ANumeroSanction);
  TypeNatureSanction Nature;
  if (!TableDeBase<TXiNatureSanction>(BaseXi())->LireArticle(S.NumeroNatureSanction, Nature) ||
      Nature.GenreSanction != GS_ExclusionDefinitive)
    return;
  const TParametresAnnee* Annee = AnneeDe(BaseXi());
  TDateTime Fin = 0;
  // A start date that has been cleared clears the end date and passes 0 as the leaving date too. A
  // start within the year, first and last dates included, runs to the year's last date. A start
  // outside the year, or no year parameters, changes nothing.
  if (S.DateDebut == 0)
    Fin = 0;
  else if (Annee && S.DateDebut >= Annee->GetPremiereDate() && S.DateDebut <= Annee->GetDerniereDate())
    Fin = Annee->GetDerniereDate();
  else
    return;
  // ModifierDateFin rewrites the stored sanction, so a caller must not write its own older copy
  // after this method. It does not call this method back; making it do so would loop without end.
  ServiceRecense<IServiceSanction>(ListeProxies())->ModifierDateFin(ANumeroSanction, Fin);
  // A sanction whose student was taken off leaves no one to leave.
  if (S.NumeroEleve)
    ServiceRecense<IServiceEleve>(ListeProxies())->ModifierDateSortieEtablissement(S.NumeroEleve, S.DateDebut, true);
}

void TServiceSanction::LibererDossiers(Cardinal ANumeroSanction) {
  LibererDossiersCitant(ListeProxies(), BaseXi(), ANumeroSanction, GE_Sanction);
}

// AChanger receives a copy of the stored record and only edits that copy; reading, writing and the
// meals are handled here.
template <class TChanger>
void TServiceSanction::ChangerAvecRepas(Cardinal ANumeroSanction, TChanger&& AChanger) {
  TypeSanction S;
  FTable->LireArticleExistant(ANumeroSanction, S);
  // The withdrawal needs the old dates, nature and student still in the table. Done after the
  // write, it would look for the absences of the new state and leave the old ones in place.
  RepercuterRepas(ANumeroSanction, tGEAR_Enleve);
  AChanger(S);
  FTable->Modifier(ANumeroSanction, S);
  RepercuterRepas(ANumeroSanction, tGEAR_Ajoute);
}

// Sets the end from the start and the duration, both days included: start 100 with 3 days gives
// 102. A duration of one day or less, counted in days, ends on the start date, as half a day would
// otherwise end before it starts. Callers make sure that both dates are set.
void TServiceSanction::FinSelonDuree(TypeSanction& S) const {
  const Single J = TXiSanction::DureeEnJours(S.Duree, S.GenreDuree);
  TDateTime Fin = S.GenreDuree == DS_Jour && J <= Single(1) ? S.DateDebut : S.DateDebut + J - 1;
  if (Fin == S.DateFin) return;
  const TParametresAnnee* Annee = AnneeDe(BaseXi());
  // An end past the year's last date is brought back to it and the duration recomputed to match.
  // With start 100, 3 days and a year ending on 101, the end becomes 101 and the duration 2 days.
  if (Annee && Fin > Annee->GetDerniereDate()) {
    Fin = Annee->GetDerniereDate();
    S.Duree = DureeDesDates(S.DateDebut, Fin);
    S.GenreDuree = DS_Jour;
  }
  S.DateFin = Fin;
}

void TServiceSanction::Creer(const TypeSanction& ASanction, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    FTable->VerifierReferencements(&ASanction);
    TypeSanction S = ASanction;
    if (S.NumeroNatureSanction) {
      TypeNatureSanction Nature;
      TableDeBase<TXiNatureSanction>(BaseXi())->LireArticleExistant(S.NumeroNatureSanction, Nature);
      // The nature's letter and message templates serve only as defaults: a number given by the
      // caller is kept.
      if (S.NumeroLettreType == 0) S.NumeroLettreType = Nature.NumeroLettreType;
      if (S.NumeroSMSType == 0) S.NumeroSMSType = Nature.NumeroSMSType;
    }
    // A missing duration is worked out from the two dates, both included: 100 to 104 gives 5 days.
    // A duration that was given is not compared with the dates.
    if (S.Duree == 0 && S.DateFin != 0 && S.DateDebut != 0) {
      S.GenreDuree = DS_Jour;
      S.Duree = Single(std::trunc(S.DateFin - S.DateDebut) + 1);
    }
    // The number must exist before the two steps below, as both read the new sanction back from
    // the table by that number.
    ANumeroCree = CreerArticleSurModele(FTable, S);
    RepercuterRepas(ANumeroCree, tGEAR_Ajoute);
    RepercuterExclusionDefinitive(ANumeroCree);
  });
}

void TServiceSanction::Modifier(Cardinal ANumeroSanction, const TypeSanction& ASanction) {
  ChangerAvecRepas(ANumeroSanction, [&](TypeSanction& S) {
    // The caller's record replaces every field, so the identifier is put aside and restored;
    // whatever Ident the caller sent is ignored.
    const Cardinal Ident = S.Ident;
    S = ASanction;
    S.Ident = Ident;
  });
}

void TServiceSanction::ModifierLettreType(Cardinal ANumeroSanction, Cardinal ANumeroLettreType) {
  // The reference is checked before the sanction is touched, so a refused letter template leaves
  // the record unchanged.
  VerifierReference<TXiLettreType>(BaseXi(), ANumeroLettreType);
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.NumeroLettreType = ANumeroLettreType; });
}
TRef<IResultat> TServiceSanction::ModifierLettreTypeTableau(const TCardinalDynArray& ATableauSanctions,
                                                            Cardinal ANumeroLettreType,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauSanctions, &TServiceSanction::ModifierLettreType, ANumeroLettreType,
                            AOption);
}
void TServiceSanction::ModifierSMSType(Cardinal ANumeroSanction, Cardinal ANumeroSMSType) {
  VerifierReference<TXiSMSType>(BaseXi(), ANumeroSMSType);
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.NumeroSMSType = ANumeroSMSType; });
}
TRef<IResultat> TServiceSanction::ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSanctions,
                                                         Cardinal ANumeroSMSType, TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauSanctions, &TServiceSanction::ModifierSMSType, ANumeroSMSType,
                            AOption);
}

void TServiceSanction::ModifierObjetDossier(Cardinal ANumeroSanction, Cardinal ANumeroObjetDossier) {
  DansTransaction(this, [&] {
    TypeSanction S;
    FTable->LireArticleExistant(ANumeroSanction, S);
    // The dossiers are looked up under the sanction's present object, so this has to come before
    // the field is changed. They are moved first, with the option that cancels on error, and the
    // sanction follows in the same transaction.
    const TCardinalDynArray Dossiers = TableDeBase<TXiElementDossier>(BaseXi())->GetListeDossiersDElementSurObjet(
        ANumeroSanction, GE_Sanction, S.NumeroObjetDossier);
    if (!Dossiers.empty())
      ServiceRecense<IServiceDossier>(ListeProxies())
          ->ModifierObjetDossierTableau(Dossiers, ANumeroObjetDossier, OOT_AnnulerSiErreur);
    S.NumeroObjetDossier = ANumeroObjetDossier;
    FTable->Modifier(ANumeroSanction, S);
  });
}

void TServiceSanction::ModifierNature(Cardinal ANumeroSanction, Cardinal ANumeroNatureSanction) {
  // The nature selects the meals, hence the detour through them. Going from GS_ExclusionDP to
  // GS_ExclusionInternat withdraws the midday absences and then adds evening ones.
  ChangerAvecRepas(ANumeroSanction, [&](TypeSanction& S) { S.NumeroNatureSanction = ANumeroNatureSanction; });
}
void TServiceSanction::ModifierPersonnel(Cardinal ANumeroSanction, Cardinal ANumeroPersonnel) {
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.NumeroPersonnel = ANumeroPersonnel; });
}
void TServiceSanction::ModifierDate(Cardinal ANumeroSanction, TDateTime ADate) {
  ChangerAvecRepas(ANumeroSanction, [&](TypeSanction& S) { S.DateDemande = ADate; });
}

void TServiceSanction::ModifierDateDebut(Cardinal ANumeroSanction, TDateTime ADate) {
  DansTransaction(this, [&] {
    TypeSanction S;
    FTable->LireArticleExistant(ANumeroSanction, S);
    RepercuterRepas(ANumeroSanction, tGEAR_Enleve);
    S.DateDebut = ADate;
    // Clearing the start clears the end. Otherwise an end that is still on or after the new start
    // is kept, and a missing or earlier one is rebuilt: new start 100 with duration 3 gives 102,
    // and with duration 0 gives 100.
    if (ADate == 0)
      S.DateFin = 0;
    else if (S.DateFin == 0 || S.DateFin < ADate)
      S.DateFin = S.Duree >= Single(1) ? S.DateDebut + S.Duree - 1 : ADate;
    FTable->Modifier(ANumeroSanction, S);
    // Comes after the write and before the meals are added, so that the end date it may set is the
    // one in the table when RepercuterRepas reads it.
    RepercuterExclusionDefinitive(ANumeroSanction);
    RepercuterRepas(ANumeroSanction, tGEAR_Ajoute);
  });
}

void TServiceSanction::ModifierDateFin(Cardinal ANumeroSanction, TDateTime ADate) {
  const bool Temporaire = FTable->EstExclusionTemporaire(ANumeroSanction);
  ChangerAvecRepas(ANumeroSanction, [&](TypeSanction& S) {
    S.DateFin = ADate;
    // A temporary exclusion keeps its stored duration when its end moves. For the others the
    // duration is recomputed in days, whatever unit it was in.
    if (Temporaire) return;
    S.Duree = DureeDesDates(S.DateDebut, S.DateFin);
    S.GenreDuree = DS_Jour;
  });
}

void TServiceSanction::ModifierCommentaire(Cardinal ANumeroSanction, const String& ACommentaire) {
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.Commentaire = ACommentaire; });
}
void TServiceSanction::ModifierEtatLettreEnvoyee(Cardinal ANumeroSanction, Boolean ALettreEnvoyee) {
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.LettreEnvoyee = ALettreEnvoyee; });
}
TRef<IResultat> TServiceSanction::ModifierEtatLettreEnvoyeeDuTableau(const TCardinalDynArray& ATableauSanctions,
                                                                     Boolean ALettreEnvoyee,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauSanctions, &TServiceSanction::ModifierEtatLettreEnvoyee,
                            ALettreEnvoyee, AOption);
}
void TServiceSanction::ModifierEtatSMSEnvoye(Cardinal ANumeroSanction, Boolean ASMSEnvoye) {
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.SMSEnvoye = ASMSEnvoye; });
}
TRef<IResultat> TServiceSanction::ModifierEtatSMSEnvoyeDuTableau(const TCardinalDynArray& ATableauSanctions,
                                                                 Boolean ASMSEnvoye, TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauSanctions, &TServiceSanction::ModifierEtatSMSEnvoye, ASMSEnvoye,
                            AOption);
}

void TServiceSanction::ModifierDuree(Cardinal ANumeroSanction, Single ADuree, TypeGenreDureeSanction AGenreDuree) {
  ChangerAvecRepas(ANumeroSanction, [&](TypeSanction& S) {
    S.Duree = ADuree;
    S.GenreDuree = AGenreDuree;
    // The end is recomputed only when both dates are already set; a sanction without dates just
    // stores its duration.
    if (S.DateDebut != 0 && S.DateFin != 0) FinSelonDuree(S);
  });
}
void TServiceSanction::ModifierGenreDuree(Cardinal ANumeroSanction, TypeGenreDureeSanction AGenreDuree) {
  ChangerAvecRepas(ANumeroSanction, [&](TypeSanction& S) {
    S.GenreDuree = AGenreDuree;
    if (S.DateDebut != 0 && S.DateFin != 0) FinSelonDuree(S);
  });
}
void TServiceSanction::ModifierDemiJourneeDebut(Cardinal ANumeroSanction, TypeDemiJournee ADemiJourneeDebut) {
  ModifierArticleExistant(FTable, ANumeroSanction, [&](TypeSanction& S) { S.DemiJourneeDebut = ADemiJourneeDebut; });
}

// One transaction covers the whole list and nothing is caught inside the loop, so a failure on one
// sanction stops the rest.
void TServiceSanction::DepersonnaliserTableau(const TCardinalDynArray& ATableauSanctions, TypeOptionOperationTableau) {
  DansTransaction(this, [&] {
    for (const Cardinal N : ATableauSanctions) {
      TypeSanction S;
      FTable->LireArticleExistant(N, S);
      LibererDossiers(N);
      // Only the copy loses its student here. The stored record still names the student when
      // Modifier starts, which lets it withdraw that student's coming meal absences before the
      // name goes.
      S.NumeroEleve = 0;
      Modifier(N, S);
    }
  });
}

void TServiceSanction::Supprimer(Cardinal ANumeroSanction) {
  // Both steps run before the record goes: RepercuterRepas finds nothing to withdraw once the
  // sanction can no longer be read.
  SupprimerArticleAvecCascade(this, FTable, ANumeroSanction, false, [&] {
    LibererDossiers(ANumeroSanction);
    RepercuterRepas(ANumeroSanction, tGEAR_Enleve);
  });
}

TRef<IResultat> TServiceSanction::SupprimerTableau(const TCardinalDynArray& ATableauSanctions,
                                                   TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so a batch frees the dossiers and withdraws the meals just
  // as a single deletion does.
  return SupprimerTableauArticles(this, FTable, ATableauSanctions, AOption, [this](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceSanction::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceSanction)

}  // namespace qv
