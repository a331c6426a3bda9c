/*
 * Gives the import one-call functions to create and change reference records such as kinships,
 * countries, professions or student statuses. Each creation hands AppelGardeCreation the table
 * type, the service's getter and a lambda that makes the service call; each change does the same
 * through AppelGarde, with the number of the record to change. Callers get a bool and no record
 * number. The functions hold no state of their own, but the last one depends on which boarding
 * scheme record is current in its table.
 */
#include "imports/timetable/ReferencesImport.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/lists/TableDor_StatutEleve.h"

namespace qv {

// N comes from the guard and is filled by the service. It stops there: the caller learns whether
// the call succeeded, not the number of the new record. The lambda holds its parameters by
// reference, so it has to run before this function returns.
bool CreerDepartementCourant(const String& ACode, const String& ALibelle) {
  return AppelGardeCreation<TXiDepartement>(&GetServiceDepartement,
                                  [&](IServiceDepartement& S, Cardinal& N) { S.Creer(ACode, ALibelle, N); });
}

bool CreerLienParenteSurModeleCourant(const TypeLienParente& ALienParente) {
  // The table type and the service must belong together. Both are given by hand, so a new function
  // copied from this one needs the two changed at once.
  return AppelGardeCreation<TXiLienParente>(&GetServiceLienParente,
                                  [&](IServiceLienParente& S, Cardinal& N) { S.CreerSurModele(ALienParente, N); });
}

// Takes the long label alone. The short label and the code go through the two functions below,
// which need the record's number from elsewhere, as this one does not give it.
bool CreerLienParenteCourant(const String& ALibelleLong) {
  return AppelGardeCreation<TXiLienParente>(&GetServiceLienParente,
                                  [&](IServiceLienParente& S, Cardinal& N) { S.Creer(ALibelleLong, N); });
}

bool ModifierLibelleCourtLienParente(Cardinal ANumero, const String& ATexte) {
  // A change names its record by number, so no table type is passed and the current record plays
  // no part.
  return AppelGarde(&GetServiceLienParente, [&](IServiceLienParente& S) { S.ModifierLibelleCourt(ANumero, ATexte); });
}

bool ModifierCodeSconetLienParente(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceLienParente, [&](IServiceLienParente& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

// Four strings in a row share one type, so a swapped pair would compile and put a code where a
// label belongs. The order is the same here and in the service call.
bool CreerMEFCourant(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong, bool ACreationManuelle) {
  return AppelGardeCreation<TXiMEF>(&GetServiceMEF,
                                  [&](IServiceMEF& S, Cardinal& N) { S.Creer(ACode, ACode2, ALibelle, ALibelleLong, ACreationManuelle, N); });
}

bool ModifierLibelleLongMEF(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceMEF, [&](IServiceMEF& S) { S.ModifierLibelleLong(ANumero, ATexte); });
}

// Both arguments are record numbers of the same type: first the MEF to change, then the one it is
// to refer to.
bool ModifierMEFGEPMEF(Cardinal ANumero, Cardinal ANumeroMEFGEP) {
  return AppelGarde(&GetServiceMEF, [&](IServiceMEF& S) { S.ModifierMEFGEP(ANumero, ANumeroMEFGEP); });
}

bool ModifierMatriculeMEF(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceMEF, [&](IServiceMEF& S) { S.ModifierMatricule(ANumero, ATexte); });
}

// The model form passes a complete record to the service, whereas the form below gives a long
// label and nothing else.
bool CreerMotifDeSortieSurModeleCourant(const TypeMotifDeSortie& AMotifDeSortie) {
  return AppelGardeCreation<TXiMotifDeSortie>(&GetServiceMotifDeSortie,
                                  [&](IServiceMotifDeSortie& S, Cardinal& N) { S.CreerSurModele(AMotifDeSortie, N); });
}

bool CreerMotifDeSortieCourant(const String& ALibelleLong) {
  return AppelGardeCreation<TXiMotifDeSortie>(&GetServiceMotifDeSortie,
                                  [&](IServiceMotifDeSortie& S, Cardinal& N) { S.Creer(ALibelleLong, N); });
}

bool ModifierLibelleCourtMotifDeSortie(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceMotifDeSortie, [&](IServiceMotifDeSortie& S) { S.ModifierLibelleCourt(ANumero, ATexte); });
}

bool ModifierCodeSconetMotifDeSortie(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceMotifDeSortie, [&](IServiceMotifDeSortie& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

// Three strings of one type again: name, nationality, then code. The compiler would not notice a
// change of order.
bool CreerPaysCourant(const String& ANom, const String& ANationalite, const String& ACode) {
  return AppelGardeCreation<TXiPays>(&GetServicePays,
                                  [&](IServicePays& S, Cardinal& N) { S.Creer(ANom, ANationalite, ACode, N); });
}

bool ModifierCodePays(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServicePays, [&](IServicePays& S) { S.ModifierCode(ANumero, ATexte); });
}

bool CreerProfessionSurModeleCourant(const TypeProfession& AProfession) {
  return AppelGardeCreation<TXiProfession>(&GetServiceProfession,
                                  [&](IServiceProfession& S, Cardinal& N) { S.CreerSurModele(AProfession, N); });
}

// Unlike the kinship and provenance versions, this creation takes the code together with the
// label, so no second call is needed to set it.
bool CreerProfessionCourant(const String& ALibelleLong, const String& ACodeSconet) {
  return AppelGardeCreation<TXiProfession>(&GetServiceProfession,
                                  [&](IServiceProfession& S, Cardinal& N) { S.Creer(ALibelleLong, ACodeSconet, N); });
}

bool ModifierCodeSconetProfession(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceProfession, [&](IServiceProfession& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

bool CreerProvenanceSurModeleCourant(const TypeProvenance& AProvenance) {
  return AppelGardeCreation<TXiProvenance>(&GetServiceProvenance,
                                  [&](IServiceProvenance& S, Cardinal& N) { S.CreerSurModele(AProvenance, N); });
}

// Just the long label is given; short label and code are set by separate calls, and a failure
// there does not undo the creation.
bool CreerProvenanceCourant(const String& ALibelleLong) {
  return AppelGardeCreation<TXiProvenance>(&GetServiceProvenance,
                                  [&](IServiceProvenance& S, Cardinal& N) { S.Creer(ALibelleLong, N); });
}

bool ModifierLibelleCourtProvenance(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceProvenance, [&](IServiceProvenance& S) { S.ModifierLibelleCourt(ANumero, ATexte); });
}

bool ModifierCodeSconetProvenance(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceProvenance, [&](IServiceProvenance& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

// Meal type and boarding are fixed in the creation call, while the code is set afterwards, by
// number or through the current record.
bool CreerRegimeEleveCourant(const String& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat) {
  return AppelGardeCreation<TXiRegimeEleve>(&GetServiceRegimeEleve,
                                  [&](IServiceRegimeEleve& S, Cardinal& N) { S.Creer(ALibelleLong, AGenreRegime, AInternat, N); });
}

bool ModifierCodeSconetRegimeEleve(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceRegimeEleve, [&](IServiceRegimeEleve& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

bool CreerRelationProfessionSituationCourant(Cardinal ANumeroProfession, Cardinal ANumeroSituation) {
  // The order changes here: this function takes the profession first, the service the situation
  // first. Both are plain numbers, so "tidying" the call to match the signature would link the
  // wrong records without any compile error.
  return AppelGardeCreation<TXiRelationProfessionSituation>(&GetServiceRelationProfessionSituation,
                                  [&](IServiceRelationProfessionSituation& S, Cardinal& N) { S.Creer(ANumeroSituation, ANumeroProfession, N); });
}

bool CreerSituationSurModeleCourant(const TypeSituation& ASituation) {
  return AppelGardeCreation<TXiSituation>(&GetServiceSituation,
                                  [&](IServiceSituation& S, Cardinal& N) { S.CreerSurModele(ASituation, N); });
}

// The long label comes before the short one, in the call as in the signature.
bool CreerSituationCourant(const String& ALibelleLong, const String& ALibelleCourt) {
  return AppelGardeCreation<TXiSituation>(&GetServiceSituation,
                                  [&](IServiceSituation& S, Cardinal& N) { S.Creer(ALibelleLong, ALibelleCourt, N); });
}

bool ModifierCodeSconetSituation(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceSituation, [&](IServiceSituation& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

bool CreerStatutEleveSurModeleCourant(const TypeStatutEleve& AStatutEleve) {
  return AppelGardeCreation<TXiStatutEleve>(&GetServiceStatutEleve,
                                  [&](IServiceStatutEleve& S, Cardinal& N) { S.CreerSurModele(AStatutEleve, N); });
}

bool CreerStatutEleveCourant(const String& ALibelleLong) {
  return AppelGardeCreation<TXiStatutEleve>(&GetServiceStatutEleve,
                                  [&](IServiceStatutEleve& S, Cardinal& N) { S.Creer(ALibelleLong, N); });
}

bool ModifierCodeSconetStatutEleve(Cardinal ANumero, const String& ATexte) {
  return AppelGarde(&GetServiceStatutEleve, [&](IServiceStatutEleve& S) { S.ModifierCodeSconet(ANumero, ATexte); });
}

// Works on the record that is current at the time of the call, so anything that moves the current
// record beforehand changes the target. It suits a call made right after that record became
// current.
bool ModifierCodeSconetRegimeEleveCourant(const String& ATexte) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  // Base, table and current-record manager are tested in turn, since each is reached through the
  // one before. If one is missing, the number passed on is 0 and the service call is still
  // attempted, so the answer comes from the guarded call and not from an early return.
  TXiRegimeEleve* Regimes = Base ? Base->Table<TXiRegimeEleve>() : nullptr;
  const TGestionCourant_* Courant = Regimes ? Regimes->GetGestionCourant() : nullptr;
  return ModifierCodeSconetRegimeEleve(Courant ? Courant->NumeroArticleCourant() : 0, ATexte);
}

}  // namespace qv
