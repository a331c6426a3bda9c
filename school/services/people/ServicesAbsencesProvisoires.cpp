/*
 * Creates, changes and deletes absences, follow-ups and lateness in the base's tables, and notes
 * the calls it receives with their numeric arguments. Each operation asks BaseXi() for its table
 * when it runs, so no table pointer is kept between calls. Single and array deletions of absences
 * and lateness meet in SupprimerElement, which takes the dependants along in one transaction
 * level, while follow-ups are deleted directly. Creations from a given record pass through
 * CreerCopie, and whole-record changes check that the article may be modified before they replace
 * it.
 */
#include "school/services/people/ServicesAbsencesProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/people/OperationsTablesProvisoires.h"
#include "school/tables/assessment/Requetes_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.h"
#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"
#include "school/tables/assessment/TableDor_Retard.h"
#include "school/tables/assessment/TableDor_SuiviAbsenceRetard.h"
#include "tables/BaseXi.h"

namespace qv {

// The same list macro drives the declarations in the header, the definitions here and the creation
// in CreerServicesAbsencesProvisoires, so an entry added to the list reaches all three places.
QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_ABSENCES_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServiceAbsenceEleveProvisoire, TIServiceAbsenceEleveProvisoire)
QV_DEFINIR_CLASSE(TServiceSuiviAbsenceRetardProvisoire, TIServiceSuiviAbsenceRetardProvisoire)
QV_DEFINIR_CLASSE(TServiceRetardProvisoire, TIServiceRetardProvisoire)

QV_DEFINIR_GETTER_SERVICE(IServiceAbsenceEleve, GetServiceAbsenceEleve)
QV_DEFINIR_GETTER_SERVICE(IServiceSuiviAbsenceRetard, GetServiceSuiviAbsenceRetard)
QV_DEFINIR_GETTER_SERVICE(IServiceRetard, GetServiceRetard)

namespace {

// The call recorded as the recording stand-ins do: the number, then the value when it is one.
template <class V>
std::vector<double> ArgumentsDe(Cardinal ANumero, const V& AValeur) {
  // With number 12 and a numeric value 7 the result is {12, 7}; a value that is not numeric adds
  // nothing, and the result stays {12}.
  std::vector<double> R{double(ANumero)};
  detail::AjouterArgumentEnregistre(R, AValeur);
  return R;
}

// The element's follow-ups of that kind and the dossier elements that name it go.
void SupprimerDependantsElement(TBaseXi* ABase, Cardinal ANumero, TypeGenreAbsenceRetard AGenreSuivi,
                                TypeGenreElementDossier AGenreDossier) {
  auto* Suivis = TableDeBase<TXiSuiviAbsenceRetard>(ABase);
  // The number alone is not enough to find the follow-ups: absence 5 and lateness 5 are rows of
  // two different tables, and the kind tells whose follow-ups are meant. Each one is deleted
  // through the table's check, so a refusal stops the loop and reaches the transaction opened by
  // SupprimerElement.
  for (const Cardinal S : Suivis->GetListeSuivisDElement(ANumero, AGenreSuivi)) SupprimerArticleVerifie(Suivis, S);
  SupprimerElementsDossierDe(ABase, ANumero, AGenreDossier);
}

// One element of TTable deleted with its dependants, in one transaction level of AService.
template <class TTable>
void SupprimerElement(TServicesBaseTransactionnel* AService, TBaseXi* ABase, Cardinal ANumero,
                      TypeGenreAbsenceRetard AGenreSuivi, TypeGenreElementDossier AGenreDossier) {
  // TTable, AGenreSuivi and AGenreDossier must all designate the same sort of element, as
  // TXiAbsenceEleve goes with GAR_Absence and GE_Absence. The compiler does not tie them together,
  // and a mixed call would delete the dependants of another element that has the same number.
  SupprimerArticleAvecCascade(AService, TableDeBase<TTable>(ABase), ANumero, false,
                              [&] { SupprimerDependantsElement(ABase, ANumero, AGenreSuivi, AGenreDossier); });
}

// The array form, recorded (the numbers, then the option), the partial result by the option.
template <class TTable>
TRef<IResultat> SupprimerElements(TServiceEnregistreur* AService, TBaseXi* ABase, const TCardinalDynArray& ANumeros,
                                  TypeOptionOperationTableau AOption, TypeGenreAbsenceRetard AGenreSuivi,
                                  TypeGenreElementDossier AGenreDossier) {
  // The function given for each number calls SupprimerElement and not the public Supprimer, so an
  // array of three numbers leaves the one record made by the caller and no further record per
  // element. Each element still gets its own transaction level, with its dependants inside it.
  return SupprimerTableauArticles(AService, TableDeBase<TTable>(ABase), ANumeros, AOption, [&](Cardinal N) {
    SupprimerElement<TTable>(AService, ABase, N, AGenreSuivi, AGenreDossier);
  });
}

// The record as given, its ident left to the table.
template <class TTable>
Cardinal CreerCopie(TTable* ATable, typename TTable::TEnregistrement ARecord) {
  // ARecord is passed by value, so clearing the ident touches this copy alone and the caller's
  // record keeps its own. A model read from row 42 therefore gives a new row and does not collide
  // with row 42.
  ARecord.Ident = 0;
  return CreerArticleSurModele(ATable, ARecord);
}

}  // namespace

// The absences.

void TServiceAbsenceEleveProvisoire::Creer(const TypeAbsenceEleve& AAbsenceEleve, Boolean AAffecterStatutMotif,
                                           Cardinal& ANumeroCree) {
  // Recorded before any work, so a creation that then fails still shows among the calls. The flag
  // is stored as 1 or 0.
  Enregistrer(u"Creer", {double(AAffecterStatutMotif)});
  // Cleared first and set again as the last step of the transaction, so the caller reads 0 when a
  // step fails and never the number of a row that was undone.
  ANumeroCree = 0;
  auto* Absences = TableDeBase<TXiAbsenceEleve>(BaseXi());
  DansTransaction(this, [&] {
    const Cardinal N = CreerCopie(Absences, AAbsenceEleve);
    // A negative count asks for a computed one. It can only be computed after the insertion,
    // because the query works from the number of the stored absence. Given -1 and a query
    // answering 3, the row ends with 3; when the base is not a TBaseXiDor or has no such query, it
    // ends with 0. A given 0 is kept as it is. Insertion and correction share the transaction, so
    // no row stays behind with the negative count.
    if (AAbsenceEleve.DemiJourneesBulletin < 0) {
      auto* Dor = dynamic_cast<TBaseXiDor*>(BaseXi());
      const auto* Requetes = Dor ? Dor->Requetes<TRequetesAbsenceEleve>() : nullptr;
      const Integer DJ = Requetes ? Requetes->GetDureeAbsenceSurAnnee(N) : 0;
      ModifierChampVerifie(Absences, N, &TypeAbsenceEleve::DemiJourneesBulletin, DJ);
    }
    ANumeroCree = N;
  });
}

void TServiceAbsenceEleveProvisoire::Modifier(Cardinal ANumeroAbsenceEleve, const TypeAbsenceEleve& AAbsenceEleve) {
  Enregistrer(u"Modifier", {double(ANumeroAbsenceEleve)});
  auto* Absences = TableDeBase<TXiAbsenceEleve>(BaseXi());
  // Checked before the replacement, so a refused article is left as it was.
  TServicesBase::VerifierArticleModifiable(Absences, ANumeroAbsenceEleve);
  ModifierSurModeleGardantIdent(Absences, ANumeroAbsenceEleve, AAbsenceEleve);
}

// Each use defines one method that changes one field. The operation's name is turned into text and
// joined to the empty u"" literal, so ModifierPlaceFin is recorded as u"ModifierPlaceFin" and the
// recorded name cannot drift from the method's. Type must match the parameter declared in the
// header, or the definition matches no declared method.
#define QV_CHAMP_ABSENCE_(Operation, Type, Champ)                                                           \
  void TServiceAbsenceEleveProvisoire::Operation(Cardinal ANumeroAbsenceEleve, Type AValeur) {              \
    ModifierChampEnregistre(u"" #Operation, TableDeBase<TXiAbsenceEleve>(BaseXi()), ANumeroAbsenceEleve,  \
                            &TypeAbsenceEleve::Champ, AValeur);                                             \
  }
QV_CHAMP_ABSENCE_(ModifierPlaceFin, Cardinal, PlaceFin)
QV_CHAMP_ABSENCE_(ModifierPlaceDebut, Cardinal, PlaceDebut)
QV_CHAMP_ABSENCE_(ModifierDJBulletin, Integer, DemiJourneesBulletin)
QV_CHAMP_ABSENCE_(ModifierLettreType, Cardinal, NumeroLettreType)
QV_CHAMP_ABSENCE_(ModifierSMSType, Cardinal, NumeroSMSType)
QV_CHAMP_ABSENCE_(ModifierDateEcheance, TDateTime, DateEcheance)
QV_CHAMP_ABSENCE_(ModifierProfesseur, Cardinal, NumeroProfesseur)
#undef QV_CHAMP_ABSENCE_

void TServiceAbsenceEleveProvisoire::Supprimer(Cardinal ANumeroAbsenceEleve) {
  Enregistrer(u"Supprimer", {double(ANumeroAbsenceEleve)});
  // The dependants go in the same transaction level as the absence, so a failure in either leaves
  // both in place.
  SupprimerElement<TXiAbsenceEleve>(this, BaseXi(), ANumeroAbsenceEleve, GAR_Absence, GE_Absence);
}

TRef<IResultat> TServiceAbsenceEleveProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauAbsences,
                                                                 TypeOptionOperationTableau AOption) {
  // Recorded here once for the whole array, since SupprimerElements records nothing itself.
  EnregistrerTableau(u"SupprimerTableau", ATableauAbsences, AOption);
  return SupprimerElements<TXiAbsenceEleve>(this, BaseXi(), ATableauAbsences, AOption, GAR_Absence, GE_Absence);
}

// The follow-ups.

void TServiceSuiviAbsenceRetardProvisoire::Creer(const TypeSuiviAbsenceRetard& ASuiviAbsenceRetard,
                                                 Cardinal& ANumeroCree) {
  // Of the whole record, the kind (as its enumeration value) and the element's number are kept in
  // the recording.
  Enregistrer(u"Creer", {double(ASuiviAbsenceRetard.GenreAbsenceRetard), double(ASuiviAbsenceRetard.NumeroElement)});
  ANumeroCree = CreerCopie(TableDeBase<TXiSuiviAbsenceRetard>(BaseXi()), ASuiviAbsenceRetard);
}

void TServiceSuiviAbsenceRetardProvisoire::Modifier(Cardinal ANumeroSuiviAbsenceRetard,
                                                    const TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) {
  Enregistrer(u"Modifier", {double(ANumeroSuiviAbsenceRetard)});
  auto* Suivis = TableDeBase<TXiSuiviAbsenceRetard>(BaseXi());
  TServicesBase::VerifierArticleModifiable(Suivis, ANumeroSuiviAbsenceRetard);
  ModifierSurModeleGardantIdent(Suivis, ANumeroSuiviAbsenceRetard, ASuiviAbsenceRetard);
}

void TServiceSuiviAbsenceRetardProvisoire::ModifierPersonnel(Cardinal ANumeroSuiviAbsenceRetard,
                                                             Cardinal ANumeroPersonnel) {
  Enregistrer(u"ModifierPersonnel", ArgumentsDe(ANumeroSuiviAbsenceRetard, ANumeroPersonnel));
  // The field lies inside the nested Envoi part, which a single pointer to member cannot
  // designate. The change is therefore written as a function on the record, and the call is
  // recorded separately above.
  ModifierArticleVerifie(TableDeBase<TXiSuiviAbsenceRetard>(BaseXi()), ANumeroSuiviAbsenceRetard,
                         [&](TypeSuiviAbsenceRetard& S) { S.Envoi.NumeroPersonnel = ANumeroPersonnel; });
}

void TServiceSuiviAbsenceRetardProvisoire::ModifierPersonnelDeReponse(Cardinal ANumeroSuiviAbsenceRetard,
                                                                      Cardinal ANumeroPersonnel) {
  Enregistrer(u"ModifierPersonnelDeReponse", ArgumentsDe(ANumeroSuiviAbsenceRetard, ANumeroPersonnel));
  // Reponse holds its own staff number, so this leaves the one in Envoi unchanged.
  ModifierArticleVerifie(TableDeBase<TXiSuiviAbsenceRetard>(BaseXi()), ANumeroSuiviAbsenceRetard,
                         [&](TypeSuiviAbsenceRetard& S) { S.Reponse.NumeroPersonnel = ANumeroPersonnel; });
}

void TServiceSuiviAbsenceRetardProvisoire::Supprimer(Cardinal ANumeroSuiviAbsenceRetard) {
  Enregistrer(u"Supprimer", {double(ANumeroSuiviAbsenceRetard)});
  SupprimerArticleVerifie(TableDeBase<TXiSuiviAbsenceRetard>(BaseXi()), ANumeroSuiviAbsenceRetard);
}

TRef<IResultat> TServiceSuiviAbsenceRetardProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauSuivis,
                                                                       TypeOptionOperationTableau AOption) {
  // No dependants are removed with a follow-up, so no function per element is passed, unlike in
  // SupprimerElements.
  return SupprimerTableauEnregistre(TableDeBase<TXiSuiviAbsenceRetard>(BaseXi()), ATableauSuivis, AOption);
}

// The lateness.

void TServiceRetardProvisoire::CreerSurModele(const TypeRetard& ARetard, Cardinal& ANumeroCree) {
  Enregistrer(u"CreerSurModele", {double(ARetard.NumeroEleve), double(ARetard.Place)});
  ANumeroCree = CreerCopie(TableDeBase<TXiRetard>(BaseXi()), ARetard);
}

void TServiceRetardProvisoire::Creer(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                                     Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroEleve), double(APlace), double(ANumeroMotif), double(ADuree),
                         double(ANumeroProfesseur)});
  // The function fills five fields of an otherwise empty record. The parameters are all Cardinal,
  // so two swapped arguments would still compile; keep the order the same in the signature, the
  // recording and the calls.
  ANumeroCree = CreerArticleVide(TableDeBase<TXiRetard>(BaseXi()), [&](TypeRetard& R) {
    R.NumeroEleve = ANumeroEleve;
    R.Place = APlace;
    R.NumeroMotif = ANumeroMotif;
    R.Duree = ADuree;
    R.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceRetardProvisoire::Modifier(Cardinal ANumeroRetard, const TypeRetard& ARetard) {
  Enregistrer(u"Modifier", {double(ANumeroRetard)});
  auto* Retards = TableDeBase<TXiRetard>(BaseXi());
  TServicesBase::VerifierArticleModifiable(Retards, ANumeroRetard);
  ModifierSurModeleGardantIdent(Retards, ANumeroRetard, ARetard);
}

void TServiceRetardProvisoire::ModifierPlace(Cardinal ANumeroRetard, Cardinal APlace) {
  // The operation's name is handed to the helper, which does the recording; an Enregistrer call
  // added here would note the change twice.
  ModifierChampEnregistre(u"ModifierPlace", TableDeBase<TXiRetard>(BaseXi()), ANumeroRetard, &TypeRetard::Place,
                          APlace);
}

void TServiceRetardProvisoire::Supprimer(Cardinal ANumeroRetard) {
  Enregistrer(u"Supprimer", {double(ANumeroRetard)});
  // GAR_Retard and GE_Retard keep the deletion to the lateness' own dependants, even when an
  // absence has the same number.
  SupprimerElement<TXiRetard>(this, BaseXi(), ANumeroRetard, GAR_Retard, GE_Retard);
}

TRef<IResultat> TServiceRetardProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauRetards,
                                                           TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauRetards, AOption);
  return SupprimerElements<TXiRetard>(this, BaseXi(), ATableauRetards, AOption, GAR_Retard, GE_Retard);
}

// The parameters are used through the macro's expansion and not by visible code, so renaming one
// means checking the macro too.
void CreerServicesAbsencesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_ABSENCES_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServiceAbsenceEleveProvisoire)
QV_SERVICE_LOCAL(TServiceSuiviAbsenceRetardProvisoire)
QV_SERVICE_LOCAL(TServiceRetardProvisoire)

}  // namespace qv
