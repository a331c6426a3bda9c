/*
 * Reads and changes the follow-ups attached to school-life elements, each element being known by a
 * kind and a number. Questions about an element of the current base go through SuivisDElement for
 * the numbers, then read the records from the follow-up table; the counts and the reply test first
 * check that the element exists. The walks of one element take it from the cursor of the table of
 * its kind. Single creations and deletions pass through guarded service calls that answer with a
 * bool, while RemplacerSuivisDElement calls the service directly and lets its failures rise.
 */
#include "school/services/life/VltSuiviAbsenceRetard.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/I_ServiceSuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "store/NetBase.h"

namespace qv {

namespace {

TXiSuiviAbsenceRetard* Suivis() { return TableCourante<TXiSuiviAbsenceRetard>(); }

// Empty without a follow-up table or for number 0, which stands for no element. Callers rely on
// this: they use T inside their loops without testing it, and a null table gives those loops no
// turn.
TCardinalDynArray SuivisDElement(Cardinal ANumero, TypeGenreAbsenceRetard AGenre) {
  const TXiSuiviAbsenceRetard* T = Suivis();
  return T && ANumero != 0 ? T->GetListeSuivisDElement(ANumero, AGenre) : TCardinalDynArray{};
}

// The number of the current article of the element table of that kind.
Cardinal ElementCourant(TypeGenreAbsenceRetard AGenre) {
  switch (AGenre) {
    case GAR_Absence: return NumeroCourant<TXiAbsenceEleve>();
    case GAR_Retard: return NumeroCourant<TXiRetard>();
    case GAR_AbsenceRepas: return NumeroCourant<TXiAbsenceRepas>();
    case GAR_AbsenceInternat: return NumeroCourant<TXiAbsenceInternat>();
  }
  // A kind outside the four gives 0, which SuivisDElement turns into an empty list.
  return 0;
}

bool ParcourirSuivisDElementCourant(TypeGenreAbsenceRetard AGenre, const TRappelSuivi& ARappel, void* AData) {
  TXiSuiviAbsenceRetard* T = Suivis();
  // The numbers are listed in full before the visit starts, so a callback that moves the element's
  // own cursor does not change which follow-ups are walked.
  return T && VisiterArticles(*T, SuivisDElement(ElementCourant(AGenre), AGenre), ARappel, AData);
}

// One trace is enough, so a reply recorded without its date still counts through its medium, staff
// member or contact.
bool AUneReponse(const TypeSuiviAbsenceRetard& S) {
  return S.Reponse.Date > 0 || S.Reponse.NumeroMedia != 0 || S.Reponse.NumeroPersonnel != 0 ||
         !S.Reponse.Interlocuteur.empty();
}

}  // namespace

TCardinalDynArray TSuiviAbsenceRetard::GetListeSuivisDAbsenceInternat(Cardinal ANumeroAbsence) {
  return SuivisDElement(ANumeroAbsence, GAR_AbsenceInternat);
}

TCardinalDynArray TSuiviAbsenceRetard::GetListeSuivisDAbsenceRepas(Cardinal ANumeroAbsence) {
  return SuivisDElement(ANumeroAbsence, GAR_AbsenceRepas);
}

bool ParcourirSuivisAbsenceRetard(const TRappelSuivi& ARappel, void* AData) {
  return ParcourirTableCourante<TXiSuiviAbsenceRetard>(ARappel, AData);
}
bool ParcourirSuivisDeLAbsenceCourante(const TRappelSuivi& ARappel, void* AData) {
  return ParcourirSuivisDElementCourant(GAR_Absence, ARappel, AData);
}
bool ParcourirSuivisDuRetardCourant(const TRappelSuivi& ARappel, void* AData) {
  return ParcourirSuivisDElementCourant(GAR_Retard, ARappel, AData);
}
bool ParcourirSuivisDeLAbsenceRepasCourante(const TRappelSuivi& ARappel, void* AData) {
  return ParcourirSuivisDElementCourant(GAR_AbsenceRepas, ARappel, AData);
}
bool ParcourirSuivisDeLAbsenceInternatCourante(const TRappelSuivi& ARappel, void* AData) {
  return ParcourirSuivisDElementCourant(GAR_AbsenceInternat, ARappel, AData);
}

bool ElementDeSuiviExiste(TypeGenreAbsenceRetard AGenre, Cardinal ANumero) {
  // T is tested first, so a missing table answers false instead of being dereferenced.
  const auto Existe = [&](const auto* T) { return T && ANumero != 0 && T->ArticleExiste(ANumero); };
  switch (AGenre) {
    case GAR_Absence: return Existe(TableCourante<TXiAbsenceEleve>());
    case GAR_Retard: return Existe(TableCourante<TXiRetard>());
    case GAR_AbsenceRepas: return Existe(TableCourante<TXiAbsenceRepas>());
    case GAR_AbsenceInternat: return Existe(TableCourante<TXiAbsenceInternat>());
  }
  return false;
}

Integer NombreLettresEnvoyees(TypeGenreAbsenceRetard AGenre, Cardinal ANumero, bool AUniquementAuxResponsables) {
  // A missing element has no follow-up of its own: those of no element (number 0) are not its.
  if (!ElementDeSuiviExiste(AGenre, ANumero)) return 0;
  const TXiSuiviAbsenceRetard* T = Suivis();
  const TXiLettreType* Lettres = TableCourante<TXiLettreType>();
  Integer N = 0;
  for (const Cardinal S : SuivisDElement(ANumero, AGenre)) {
    const TypeSuiviAbsenceRetard& Suivi = T->Lire(S);
    if (Suivi.NumeroLettreType == 0) continue;
    TypeLettreTypeCP Lettre;
    // The order of the tests matters: Lettre is filled by LireArticle, and its recipient kind
    // means something only once that read has succeeded.
    const bool AuxResponsables = Lettres && Lettres->LireArticle(Suivi.NumeroLettreType, Lettre) &&
                                 TXiLettreType::GetGenreDestinataire(Lettre) != GIM_MaitreDeStage;
    // With three templates, one for the family, one for a tutor and one no longer in the table,
    // the count is 3, or 1 with AUniquementAuxResponsables.
    if (AuxResponsables || !AUniquementAuxResponsables) ++N;
  }
  return N;
}

Integer NombreSMSEnvoyes(TypeGenreAbsenceRetard AGenre, Cardinal ANumero) {
  if (!ElementDeSuiviExiste(AGenre, ANumero)) return 0;
  // The SMS medium's number: none while the base has no media table.
  constexpr Cardinal NumeroMediaSMS = 0;
  const TXiSuiviAbsenceRetard* T = Suivis();
  Integer N = 0;
  for (const Cardinal S : SuivisDElement(ANumero, AGenre)) {
    const TypeSuiviAbsenceRetard& Suivi = T->Lire(S);
    if (Suivi.NumeroSMSType != 0 && NumeroMediaSMS != 0 && Suivi.Envoi.NumeroMedia == NumeroMediaSMS) ++N;
  }
  return N;
}

bool AbsenceAUneReponse(Cardinal ANumero) {
  if (!ElementDeSuiviExiste(GAR_Absence, ANumero)) return false;
  const TXiSuiviAbsenceRetard* T = Suivis();
  for (const Cardinal S : SuivisDElement(ANumero, GAR_Absence)) {
    const TypeSuiviAbsenceRetard& Suivi = T->Lire(S);
    // A reply on a follow-up that carries neither a letter nor an SMS template does not count.
    if ((Suivi.NumeroLettreType != 0 || Suivi.NumeroSMSType != 0) && AUneReponse(Suivi)) return true;
  }
  return false;
}

void ListeSuivisSansEnvoi(Cardinal ANumeroElement, TypeGenreAbsenceRetard AGenre,
                          std::vector<TypeSuiviAbsenceRetard>& AListe) {
  // Emptied before the search, so an element without follow-ups does not leave the caller with the
  // results of an earlier call.
  AListe.clear();
  const TXiSuiviAbsenceRetard* T = Suivis();
  for (const Cardinal S : SuivisDElement(ANumeroElement, AGenre)) {
    const TypeSuiviAbsenceRetard& Suivi = T->Lire(S);
    // All three must be 0: a follow-up that has a template but no medium is left out.
    if (Suivi.Envoi.NumeroMedia == 0 && Suivi.NumeroLettreType == 0 && Suivi.NumeroSMSType == 0) AListe.push_back(Suivi);
  }
}

std::vector<TypeSuiviAbsenceRetard> LireSuivisDElement(TBaseXiDor& ABase, TypeGenreAbsenceRetard AGenre, Cardinal ANumero) {
  std::vector<TypeSuiviAbsenceRetard> Suivis;
  // Reads ABase, not the current base, and copies the records so that they outlive the deletion of
  // their element.
  if (const TXiSuiviAbsenceRetard* T = ABase.ChercherTable<TXiSuiviAbsenceRetard>())
    for (const Cardinal S : T->GetListeSuivisDElement(ANumero, AGenre)) Suivis.push_back(T->Lire(S));
  return Suivis;
}

void RemplacerSuivisDElement(TBaseXiDor& ABase, TypeGenreAbsenceRetard AGenre, Cardinal ANumero,
                             std::vector<TypeSuiviAbsenceRetard> ASuivis) {
  const TRef<IServiceSuiviAbsenceRetard> Service = GetServiceSuiviAbsenceRetard(ABase.Services());
  if (const TXiSuiviAbsenceRetard* T = ABase.ChercherTable<TXiSuiviAbsenceRetard>()) {
    const TCardinalDynArray Donnes = T->GetListeSuivisDElement(ANumero, AGenre);
    // The follow-ups already given to the new element go first, otherwise they would stand beside
    // the restored ones.
    if (!Donnes.empty()) Service->SupprimerTableau(Donnes, OOT_AnnulerSiErreur);
  }
  for (TypeSuiviAbsenceRetard& S : ASuivis) {
    // The records still carry the number of the deleted element. ASuivis was taken by value, so
    // this rewriting stays local.
    S.NumeroElement = ANumero;
    Cardinal N = 0;
    Service->Creer(S, N);
  }
}

bool CreerSuiviAbsenceRetardEtAcceder(const TypeSuiviAbsenceRetard& ASuivi) {
  return AppelGardeCreation<TXiSuiviAbsenceRetard>(
      &GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& S, Cardinal& N) { S.Creer(ASuivi, N); });
}

bool SupprimerSuiviAbsenceRetard(Cardinal ANumero) {
  return AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& S) { S.Supprimer(ANumero); });
}

bool SupprimerSuiviAbsenceRetardCourant() { return SupprimerSuiviAbsenceRetard(NumeroCourant<TXiSuiviAbsenceRetard>()); }

bool RecreerSuiviAbsenceRetard(const TypeSuiviAbsenceRetard& ASuivi) {
  // Meal and boarding absences are refused here even when their element exists.
  if (ASuivi.GenreAbsenceRetard != GAR_Absence && ASuivi.GenreAbsenceRetard != GAR_Retard) return false;
  return ElementDeSuiviExiste(ASuivi.GenreAbsenceRetard, ASuivi.NumeroElement) && CreerSuiviAbsenceRetardEtAcceder(ASuivi);
}

Integer PurgerSuivisSansElement(TNetBase& ABase, const TypeVersion& AVersionLue) {
  TXiSuiviAbsenceRetard* T = Suivis();
  if (!T || !ABase.AEtat(EB_Conversion)) return 0;
  // The numbers are gathered first because deleting during the listing would change the table
  // being walked.
  TCardinalDynArray SansElement;
  for (const Cardinal S : T->ListeNumeros())
    if (T->Lire(S).NumeroElement == 0) SansElement.push_back(S);
  const String Table = u"SUIVIABSENCERETARD";
  // The preparation is requested only when there is something to delete; if it fails, the
  // follow-ups all stay.
  if (SansElement.empty() || !PreparerSuppressionsApresChargement(&ABase, AVersionLue, Table)) return 0;
  Integer N = 0;
  for (const Cardinal S : SansElement) {
    // The ident is read while the follow-up still exists, so this comes before the deletion.
    JournaliserSuppressionApresChargement(Table, T->IdentDeNumeroExistant(S), u"suivi sans absence ni retard");
    // A refused deletion is not counted and the loop goes on, so the result can be lower than the
    // number of follow-ups found.
    if (SupprimerSuiviAbsenceRetard(S)) ++N;
  }
  return N;
}

}  // namespace qv
