/*
 * Reads meal absences straight from the current base's table and changes them through guarded
 * calls to the service. The period lists share one index walk and differ by the test they hand to
 * it, and the counts are the sizes of those lists. Questions about one absence's own fields go
 * through a single reader that supplies a default when the record can't be read. The functions for
 * the current student rely on the table's cursor: the existence check moves it, then the addition
 * reads the record under it.
 */
#include "school/services/life/VltAbsenceRepas.h"

#include <cmath>

#include "core/base/ResourceString.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/VltSuiviAbsenceRetard.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/tables/life/Requetes_AbsenceRepas.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

QV_RESOURCESTRING(SAbsenceRepasMidi, u"Midi")
QV_RESOURCESTRING(SAbsenceRepasSoir, u"Soir")
QV_RESOURCESTRING(SAbsenceRepasEt, u"et")

namespace {

TXiAbsenceRepas* AbsencesRepas(Integer ABase = -1) { return TableCourante<TXiAbsenceRepas>(ABase); }

// AFonction of the absence's record; ADefaut when it does not exist.
template <class R, class F>
R SiAbsenceRepas(Cardinal ANumero, R ADefaut, F&& AFonction) {
  // T is tested before the read, so a missing table gives ADefaut just as an unknown number does.
  // The type of ADefaut sets the type of the result: passing false makes the answer a bool.
  const TXiAbsenceRepas* T = AbsencesRepas();
  TypeAbsenceRepas A;
  return T && T->LireArticle(ANumero, A) ? AFonction(A) : ADefaut;
}

// Common walk of the period lists: it follows the student and date index and keeps the numbers of
// the records that AGarder accepts. The result is therefore in date order, and empty without a
// base or a table.
template <class F>
TCardinalDynArray AbsencesRepasGardees(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin, F&& AGarder) {
  TCardinalDynArray R;
  const TXiAbsenceRepas* T = AbsencesRepas();
  TBaseXiDor* B = BaseXiDorHelpers();
  if (!T || !B) return R;
  TypeAbsenceRepas Cle{};
  Cle.NumeroEleve = ANumeroEleve;
  // The walk starts from the school year's first day, not from ADateDebut. Records between the two
  // are read and dropped by the test on ADateDebut below.
  Cle.DateRepas = B->Parametres<TParametresAnnee>()->GetPremiereDate();
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexEleveDate, Cle, 2, P);
  while (T->Suivant(P)) {
    const TypeAbsenceRepas& A = T->ArticleParcours(P)->FContenu;
    // The index groups a student's records in date order, so the first record of another student,
    // or one past ADateFin, ends the walk. Times count in the comparison: with ADateFin at
    // 45000.0, a record at 45000.5 is already past the end and is left out.
    if (A.NumeroEleve != ANumeroEleve || A.DateRepas > ADateFin) break;
    if (A.DateRepas >= ADateDebut && AGarder(A)) R.push_back(P.FNumero);
  }
  return R;
}

// Each meal has its own set of states within one record, so a single absence can cover midday,
// evening or both. Only the validated state makes a meal missed; one that is merely forecast
// doesn't count.
bool Validee(const TypeAbsenceRepas& A, TypeGenreRepasEleve ARepas) {
  return A.GenreAbsenceRepas[ARepas].Contient(EAR_Validee);
}

}  // namespace

Cardinal TAbsenceRepas::GetArticleNumero(Integer A_IBase, Cardinal ANumeroEleve, TDateTime ADateRepas) {
  const TXiAbsenceRepas* T = AbsencesRepas(A_IBase);
  return T ? T->GetNumeroAbsenceRepas(ANumeroEleve, ADateRepas) : 0;
}

TCardinalDynArray TAbsenceRepas::ListeAbsencesRepasDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  return AbsencesRepasGardees(ANumeroEleve, ADateDebut, ADateFin, [](const TypeAbsenceRepas&) { return true; });
}

TCardinalDynArray TAbsenceRepas::ListeAbsencesRepasMidiDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                              TDateTime ADateFin) {
  return AbsencesRepasGardees(ANumeroEleve, ADateDebut, ADateFin,
                              [](const TypeAbsenceRepas& A) { return TGestionAbsenceRepas::EstAbsRepasMidi(A); });
}

TCardinalDynArray TAbsenceRepas::ListeAbsencesRepasSoirDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                              TDateTime ADateFin) {
  return AbsencesRepasGardees(ANumeroEleve, ADateDebut, ADateFin,
                              [](const TypeAbsenceRepas& A) { return TGestionAbsenceRepas::EstAbsRepasSoir(A); });
}

Integer TAbsenceRepas::NombreAbsencesRepasMidiDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  // The count builds the whole list and takes its size, so it costs as much as the list and always
  // agrees with it.
  return Integer(ListeAbsencesRepasMidiDEleve(ANumeroEleve, ADateDebut, ADateFin).size());
}

Integer TAbsenceRepas::NombreAbsencesRepasSoirDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  return Integer(ListeAbsencesRepasSoirDEleve(ANumeroEleve, ADateDebut, ADateFin).size());
}

// Unlike the yes or no questions, which answer false, this raises when the table is missing as
// well as when the number is unknown.
String TAbsenceRepas::StrGenre(Cardinal ANumero) {
  TXiAbsenceRepas* T = AbsencesRepas();
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  const TypeAbsenceRepas A = T->Lire(ANumero);
  String R;
  if (Validee(A, RepasMidi)) R = Texte(SAbsenceRepasMidi);
  // The midday text, if any, is already in R. With both meals validated, "Midi" becomes "Midi et
  // Soir"; with the evening alone, R is still empty and becomes "Soir".
  if (Validee(A, RepasSoir))
    R = R.empty() ? Texte(SAbsenceRepasSoir) : R + u" " + Texte(SAbsenceRepasEt) + u" " + Texte(SAbsenceRepasSoir);
  return R;
}

bool TGestionAbsenceRepas::EstReglee(Cardinal ANumero) {
  return SiAbsenceRepas(ANumero, false, [](const TypeAbsenceRepas& A) { return bool(A.Reglee); });
}
bool TGestionAbsenceRepas::EstAbsRepasMidi(const TypeAbsenceRepas& AAbsence) { return Validee(AAbsence, RepasMidi); }
bool TGestionAbsenceRepas::EstAbsRepasSoir(const TypeAbsenceRepas& AAbsence) { return Validee(AAbsence, RepasSoir); }
bool TGestionAbsenceRepas::EstAbsRepasMidi(Cardinal ANumero) {
  return SiAbsenceRepas(ANumero, false, [](const TypeAbsenceRepas& A) { return EstAbsRepasMidi(A); });
}
bool TGestionAbsenceRepas::EstAbsRepasSoir(Cardinal ANumero) {
  return SiAbsenceRepas(ANumero, false, [](const TypeAbsenceRepas& A) { return EstAbsRepasSoir(A); });
}
// Counts the letters recorded under the meal absence kind for this number; the absence record
// itself isn't read here.
bool TGestionAbsenceRepas::AUneLettreEnvoyee(Cardinal ANumero, bool AUniquementAuxResponsables) {
  return NombreLettresEnvoyees(GAR_AbsenceRepas, ANumero, AUniquementAuxResponsables) > 0;
}
bool TGestionAbsenceRepas::AUnSMSEnvoye(Cardinal ANumero) { return NombreSMSEnvoyes(GAR_AbsenceRepas, ANumero) > 0; }
// Both dates lose their time before they are compared: 45000.25 and 45000.75 both give 45000 and
// so match.
bool TGestionAbsenceRepas::EstDuJour(Cardinal ANumero, TDateTime ADate) {
  return SiAbsenceRepas(ANumero, false,
                        [&](const TypeAbsenceRepas& A) { return std::floor(A.DateRepas) == std::floor(ADate); });
}

bool CreerAbsenceRepas(Cardinal ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                       TypeSetEtatAbsenceRepas ASetEtatRepas, Cardinal& ANumeroCree) {
  // The service writes into a local, and the caller's number is set only once the outcome is
  // known. A call that fails after filling Cree still gives the caller 0, never the number of a
  // rolled back record.
  Cardinal Cree = 0;
  const bool R = AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) {
    S.Creer(ANumeroEleve, ADateRepas, AGenreRepas, ASetEtatRepas, Cree);
  });
  ANumeroCree = R ? Cree : 0;
  return R;
}

bool ModifierGenresRepasAbsence(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas, TypeSetEtatAbsenceRepas ASetEtatRepas) {
  return AppelGarde(&GetServiceAbsenceRepas,
                    [&](IServiceAbsenceRepas& S) { S.ModifierGenresRepas(ANumero, AGenreRepas, ASetEtatRepas); });
}

// Generates the wrappers that pass one value to the service: Enveloppe names the free function,
// Operation the service method it calls, and Type their common parameter. A new setter of that
// shape needs one line below and its declaration in the header.
#define QV_ENVELOPPE_REPAS_(Enveloppe, Operation, Type)                                                \
  bool Enveloppe(Cardinal ANumero, Type AValeur) {                                                    \
    return AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) { S.Operation(ANumero, AValeur); }); \
  }
QV_ENVELOPPE_REPAS_(ModifierReglementAbsenceRepas, ModifierReglement, bool)
QV_ENVELOPPE_REPAS_(ModifierEnvoyerSMSAbsenceRepas, ModifierEnvoyerSMS, bool)
QV_ENVELOPPE_REPAS_(ModifierEnvoyerLettreAbsenceRepas, ModifierEnvoyerLettre, bool)
QV_ENVELOPPE_REPAS_(ModifierLettreTypeAbsenceRepas, ModifierLettreType, Cardinal)
QV_ENVELOPPE_REPAS_(ModifierSMSTypeAbsenceRepas, ModifierSMSType, Cardinal)
#undef QV_ENVELOPPE_REPAS_

bool SupprimerAbsenceRepas(Cardinal ANumero) {
  return AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) { S.Supprimer(ANumero); });
}

bool ExisteAbsenceRepasEleveCourant(TDateTime ADate) {
  TXiAbsenceRepas* T = AbsencesRepas();
  const Cardinal N = T ? T->GetNumeroAbsenceRepas(NumeroCourant<TXiEleve>(), ADate) : 0;
  // Without a table N is 0, so the short circuit keeps T from being dereferenced. Acceder moves
  // the table's cursor to the absence, which AjouterAbsenceRepasEleveCourant then depends on.
  return N != 0 && T->Courant().Acceder(N);
}

bool AjouterAbsenceRepasEleveCourant(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  // This call does more than test: when it answers true, the absence found is the current record
  // that the rest of the function reads and changes.
  if (!ExisteAbsenceRepasEleveCourant(ADate)) {
    Cardinal Cree = 0;
    return CreerAbsenceRepas(NumeroCourant<TXiEleve>(), ADate, AGenreRepas, {EAR_Validee}, Cree);
  }
  // AGenreRepas indexes the array of sets just below, so a value that isn't a meal is refused
  // first.
  if (!EstGenreRepas(AGenreRepas)) return false;
  const TypeAbsenceRepas A = AbsencesRepas()->Courant().Contenu;
  // S starts from the states the meal already has, so the change adds to them and loses none.
  TypeSetEtatAbsenceRepas S = A.GenreAbsenceRepas[AGenreRepas];
  if (S.Contient(EAR_Validee)) return true;
  S.Inclure(EAR_Validee);
  const TRequetesAbsenceRepas* Requetes = RequetesCourantes<TRequetesAbsenceRepas>();
  if (Requetes && Requetes->EstAbsenceRepasModifiable(AGenreRepas, ADate)) S.Inclure(EAR_Prevue);
  return ModifierGenresRepasAbsence(AbsencesRepas()->Courant().NumeroArticleCourant(), AGenreRepas, S);
}

}  // namespace qv
