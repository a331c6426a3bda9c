/*
 * Reads the boarding absences through an index ordered by pupil then start date, and changes them
 * only through their service. The lookups open an index walk on a partial or full key and check
 * each record themselves, because the walk does not stop at the end of the key. Each change is one
 * guarded call whose failure comes back as false.
 */
#include "school/services/life/VltAbsenceInternat.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/objets/Calendrier.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

namespace {

// Null when the base has no such table: the lookups then answer 0 or an empty list, and the label
// raises. -1 stands for the current base.
TXiAbsenceInternat* AbsencesInternat(Integer ABase = -1) { return TableCourante<TXiAbsenceInternat>(ABase); }

}  // namespace

Cardinal TAbsenceInternat::GetArticleNumero(Integer A_IBase, const TypeAbsenceInternat& AAbsenceInternat) {
  const TXiAbsenceInternat* T = AbsencesInternat(A_IBase);
  if (!T) return 0;
  TypeParcoursXi P;
  // Both key fields, pupil and start date, place the walk.
  T->InitialiserParcoursSurCle(T->FIndexEleveDebut, AAbsenceInternat, 2, P);
  if (!T->Suivant(P)) return 0;
  const TypeAbsenceInternat& A = T->ArticleParcours(P)->FContenu;
  // The walk may land on the next record when the key is absent, so both fields are compared
  // again. The dates must be exactly equal.
  return A.NumeroEleve == AAbsenceInternat.NumeroEleve && A.DateDebut == AAbsenceInternat.DateDebut ? P.FNumero : 0;
}

TCardinalDynArray TAbsenceInternat::ListeAbsencesInternatDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  TCardinalDynArray R;
  const TXiAbsenceInternat* T = AbsencesInternat();
  if (!T) return R;
  TypeAbsenceInternat Cle{};
  Cle.NumeroEleve = ANumeroEleve;
  TypeParcoursXi P;
  // Placed on the pupil alone and not on ADateDebut, since an absence begun earlier may still run
  // into the period.
  T->InitialiserParcoursSurCle(T->FIndexEleveDebut, Cle, 1, P);
  while (T->Suivant(P)) {
    const TypeAbsenceInternat& A = T->ArticleParcours(P)->FContenu;
    // The index order makes this a valid end: later records start later still or belong to another
    // pupil.
    if (A.NumeroEleve != ANumeroEleve || A.DateDebut > ADateFin) break;
    // Both bounds are included. For the period from the 5th to the 15th, absences 3-5 and 10-12
    // are kept, and one starting on the 20th ends the walk.
    if (A.DateFin >= ADateDebut) R.push_back(P.FNumero);
  }
  return R;
}

Integer TAbsenceInternat::NombreAbsencesInternatDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  // Counted from the list, so the two cannot disagree on which absences meet the period.
  return Integer(ListeAbsencesInternatDEleve(ANumeroEleve, ADateDebut, ADateFin).size());
}

String TAbsenceInternat::StrDate(Cardinal ANumero) {
  TXiAbsenceInternat* T = AbsencesInternat();
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  const TypeAbsenceInternat A = T->Lire(ANumero);
  // Two different dates give a range; a single day gets its weekday in front instead.
  if (A.DateDebut != A.DateFin) return u"du " + JourMois(A.DateDebut) + u" au " + JourMois(A.DateFin);
  return TMethodesCalendrier::JourSemaineToStr(TParametresGrille::JourDeSemaine(A.DateDebut), false) + u" " +
         JourMois(A.DateDebut);
}

bool CreerAbsenceInternatCourante(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin, Cardinal ANumeroMotif) {
  // The guard supplies N and the service fills it, so the caller receives only success or failure.
  return AppelGardeCreation<TXiAbsenceInternat>(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S, Cardinal& N) {
    S.Creer(ANumeroEleve, ADateDebut, ADateFin, ANumeroMotif, N);
  });
}

// Writes one guarded setter per line below; Type must match the value the service's operation
// takes and the declaration in the header.
#define QV_ENVELOPPE_INTERNAT_(Enveloppe, Operation, Type)                                                 \
  bool Enveloppe(Cardinal ANumero, Type AValeur) {                                                        \
    return AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) { S.Operation(ANumero, AValeur); }); \
  }
QV_ENVELOPPE_INTERNAT_(ModifierReglementAbsenceInternat, ModifierReglement, bool)
QV_ENVELOPPE_INTERNAT_(ModifierEnvoyerLettreAbsenceInternat, ModifierEnvoyerLettre, bool)
QV_ENVELOPPE_INTERNAT_(ModifierEnvoyerSMSAbsenceInternat, ModifierEnvoyerSMS, bool)
QV_ENVELOPPE_INTERNAT_(ModifierDateEcheanceAbsenceInternat, ModifierDateEcheance, TDateTime)
QV_ENVELOPPE_INTERNAT_(ModifierLettreTypeAbsenceInternat, ModifierLettreType, Cardinal)
QV_ENVELOPPE_INTERNAT_(ModifierSMSTypeAbsenceInternat, ModifierSMSType, Cardinal)
#undef QV_ENVELOPPE_INTERNAT_

bool SupprimerAbsenceInternat(Cardinal ANumero) {
  return AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) { S.Supprimer(ANumero); });
}

bool SupprimerTableauAbsencesInternat(const TCardinalDynArray& ANumeros) {
  // The guard chooses the option O, which is passed on unchanged, and the service's own result is
  // returned to it.
  return AppelGardeTableau(&GetServiceAbsenceInternat, ANumeros,
                           [&](IServiceAbsenceInternat& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableau(A, O);
                           });
}

bool ConvertirAbsencesInternatSuivantJoursOuvresEtFeries() {
  return AppelGarde(&GetServiceAbsenceInternat,
                    [&](IServiceAbsenceInternat& S) { S.ConvertirSuivantJoursOuvresEtFeries(); });
}

}  // namespace qv
