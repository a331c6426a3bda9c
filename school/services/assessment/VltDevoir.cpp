/*
 * Answers questions about tests and marks from the tables of the current base, looked up again at
 * each call, so no state is kept here between calls. A missing table gives false, 0, an empty text
 * or an empty list, not an error. Single questions copy a record into a local variable, while the
 * walks hand a list of numbers to ParcourirNumerosCourants and the callback reads the current
 * articles. AData goes through to the callback untouched.
 */
#include "school/services/assessment/VltDevoir.h"

#include <algorithm>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltEleve.h"
#include "school/tables/assessment/RequetesVisu_Devoir.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

namespace {

// Null when there is no base, so callers test it together with their tables before using it.
const TRequetesServiceNotation* RequetesServiceNotation() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
}

// Number 0 stands for no test and is refused before the read. ADevoir may be used only after a
// true answer.
bool LireDevoir(Cardinal ANumero, TypeDevoir& ADevoir) {
  const TXiDevoir* T = TableCourante<TXiDevoir>();
  return T && ANumero != 0 && T->LireArticle(ANumero, ADevoir);
}

}  // namespace

bool TDevoir::NotationClotureePourLeDevoirNumero(Cardinal ANumero) {
  const TXiRelationDevoirService* L = TableCourante<TXiRelationDevoirService>();
  const TRequetesServiceNotation* R = RequetesServiceNotation();
  if (!L || !R || ANumero == 0) return false;
  const TCardinalDynArray Liens = L->GetListeRelationsDeDevoir(ANumero);
  // The search stops at the first closed link; a test without links counts as not closed.
  return std::any_of(Liens.begin(), Liens.end(), [&](Cardinal N) { return R->EstRelationDevoirServiceCloturee(N); });
}

bool TDevoir::DevoirNumeroModifieDansDastrel(Cardinal ANumero) {
  TypeDevoir D;
  return LireDevoir(ANumero, D) && D.ModificationClient;
}

void TDevoir::ListeDevoirsDeLaPeriodeActive(TCardinalDynArray& AListe) {
  AListe.clear();
  const TXiDevoir* T = TableCourante<TXiDevoir>();
  if (!T) return;
  TypeParcoursXi P;
  T->InitialiserParcours(P);
  TypeDevoir D;
  while (T->SuivantEtLire(P, D))
    if (D.EstExtraitPeriode) AListe.push_back(P.FNumero);
  // The promised number order comes from this sort, so nothing depends on the order in which the
  // walk delivers the tests.
  std::sort(AListe.begin(), AListe.end());
}

bool TDevoir::LieAuUnServiceFilsDuServiceNumero(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  const TXiRelationDevoirService* L = TableCourante<TXiRelationDevoirService>();
  const TXiService* S = TableCourante<TXiService>();
  if (!L || !S || ANumeroDevoir == 0) return false;
  const TCardinalDynArray Services = L->GetListeServicesDeDevoir(ANumeroDevoir);
  // Only the direct parent is compared: a link to a service two levels below ANumeroService does
  // not count.
  return std::any_of(Services.begin(), Services.end(),
                     [&](Cardinal N) { return S->GetNumeroServicePere(N) == ANumeroService; });
}

void TDevoir::StrBareme(Cardinal ANumero, String& ATexte) {
  TypeDevoir D;
  ATexte = LireDevoir(ANumero, D) ? u"/" + ChaineDeValeurNote(D.Bareme, false) : String();
}

void TDevoir::StrDateCreation(Cardinal ANumero, String& ATexte) {
  TypeDevoir D;
  ATexte = LireDevoir(ANumero, D) ? TRequetesVisuDevoir::StrDateCreationDevoir(D) : String();
}

bool ParcourirDevoirs(const TRappelDevoir& ARappel, void* AData) {
  TXiDevoir* T = TableCourante<TXiDevoir>();
  return T && ParcourirNumerosCourants(T, T->ListeNumeros(), [&] { return ARappel(AData); });
}

bool ModificationClientDuDevoirCourant() {
  const TXiDevoir* T = TableCourante<TXiDevoir>();
  // The cursor must stand on a test before its content is read, hence the number check first.
  return T && NumeroCourant<TXiDevoir>() != 0 && T->Courant().Contenu.ModificationClient;
}

void RepartirTriplets(const Cardinal (*ATriplets)[3], Integer ANombre, TCardinalDynArray& AListe1,
                      TCardinalDynArray& AListe2, TCardinalDynArray& AListe3) {
  AListe1.clear();
  AListe2.clear();
  AListe3.clear();
  // Equal positions in the three lists belong to the same triple: {1,2,3} and {4,5,6} give {1,4},
  // {2,5} and {3,6}. A null array or a count of 0 or less leaves the lists empty.
  for (Integer I = 0; ATriplets && I < ANombre; ++I) {
    AListe1.push_back(ATriplets[I][0]);
    AListe2.push_back(ATriplets[I][1]);
    AListe3.push_back(ATriplets[I][2]);
  }
}

bool AccederALaNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  TXiNoteDEleve* T = TableCourante<TXiNoteDEleve>();
  if (!T) return false;
  TypeNoteDEleve Cle{};
  Cle.NumeroDevoir = ANumeroDevoir;
  Cle.NumeroEleve = ANumeroEleve;
  // The search key needs only the test and the student; the other fields stay zeroed. When a mark
  // is found the cursor stays on it, since the caller goes on to read it there, unlike after the
  // walks.
  const Cardinal N = T->NumeroDeCle(T->FIndexDevoir, Cle);
  return N != 0 && T->Courant().Acceder(N);
}

bool ParcourirNotesDeLEleve(Cardinal ANumeroEleve, const TRappelDevoir& ARappel, void* AData) {
  TXiNoteDEleve* T = TableCourante<TXiNoteDEleve>();
  return T && ANumeroEleve != 0 &&
         ParcourirNumerosCourants(T, T->GetListeNotesDEleve(ANumeroEleve), [&] { return ARappel(AData); });
}

bool ParcourirNotesDeLEleveCourant(const TRappelDevoir& ARappel, void* AData) {
  // Without a current student the number is 0, which the called walk refuses with false.
  return ParcourirNotesDeLEleve(EleveCourant(), ARappel, AData);
}

bool ParcourirNotesDuDevoirCourant(const TRappelDevoir& ARappel, void* AData) {
  TXiNoteDEleve* T = TableCourante<TXiNoteDEleve>();
  TXiEleve* E = TableCourante<TXiEleve>();
  const Cardinal Devoir = NumeroCourant<TXiDevoir>();
  if (!T || !E || Devoir == 0) return false;
  // Two cursors move here: this call protects the students' one, and the inner walk looks after
  // the marks' one. The test number was taken beforehand, so the list does not depend on where the
  // callback leaves the tests' cursor.
  return AvecCurseurSauve(*E, [&] {
    return ParcourirNumerosCourants(T, T->GetListeNotesDeDevoir(Devoir), [&] {
      E->Courant().Acceder(T->Courant().Contenu.NumeroEleve);
      return ARappel(AData);
    });
  });
}

TDateTime DateDernierDevoirNoteDeLEleveCourant(TDateTime ADateLimite) {
  const TXiNoteDEleve* T = TableCourante<TXiNoteDEleve>();
  const Cardinal Eleve = EleveCourant();
  return T && Eleve != 0 ? T->GetDateDernierDevoirAvant(Eleve, ADateLimite) : 0;
}

TDateTime DateDernierDevoirNoteDeLEleveDansGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite) {
  const TXiService* S = TableCourante<TXiService>();
  const TXiNoteDEleve* T = TableCourante<TXiNoteDEleve>();
  const TRequetesServiceNotation* R = RequetesServiceNotation();
  const Cardinal Eleve = EleveCourant();
  TDateTime Meilleure = 0;
  if (!S || !T || !R || Eleve == 0) return 0;
  for (const Cardinal Devoir : T->GetListeDevoirsNotesDEleve(Eleve)) {
    TypeService Service;
    TypeDevoir D;
    // A test can be linked to several services, so the group is checked on the one that applies to
    // this student.
    const Cardinal N = R->GetNumeroServiceDeLElevePourLeDevoir(Eleve, Devoir);
    // The order of these conditions matters: Service and D hold usable data only once their own
    // reads have succeeded.
    if (N == 0 || !S->LireArticle(N, Service) || Service.NumeroGroupe != ANumeroGroupe || !LireDevoir(Devoir, D))
      continue;
    // The limit itself is accepted. With limit 100 and dates 90, 110 and 95, the result becomes
    // 90, ignores 110, then ends at 95. As the start value is 0, a test dated 0 is never retained.
    if (D.DateDevoir > Meilleure && D.DateDevoir <= ADateLimite) Meilleure = D.DateDevoir;
  }
  return Meilleure;
}

}  // namespace qv
