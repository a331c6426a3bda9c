/*
 * Passes calls to a recorder and lets only creations and deletions reach the table of tags by
 * week. The remaining operations return normally after recording, so a caller sees neither an
 * error nor a changed tag. Rows are written without the course's unavailable weeks being consulted
 * and without any change notice, unlike in TServiceRelationCoursEtiquette.
 */
#include "school/services/timetable/ServiceRelationCoursEtiquetteProvisoire.h"

#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationCoursEtiquetteProvisoire, TServiceEnregistreur)

TServiceRelationCoursEtiquetteProvisoire::TServiceRelationCoursEtiquetteProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  // Listed under the shared interface, so code asking for the tag links' service needs no
  // knowledge of this class.
  Recenser<IServiceRelationCoursEtiquette>(cMasqueServiceServeurSeul);
}

void TServiceRelationCoursEtiquetteProvisoire::Creer(Cardinal ANumeroCours, Cardinal ANumeroEtiquette,
                                                     Cardinal ASemaine, Cardinal& ANumeroCree) {
  // Recorded before the week is tested: a call for week 53 is recorded and then refused, with no
  // row created.
  Enregistrer(u"Creer", {double(ANumeroCours), double(ANumeroEtiquette), double(ASemaine)});
  // A week of the year only: the week sets hold weeks 1 to 52.
  if (ASemaine < 1 || ASemaine > 52) throw Exception(u"Semaine hors de l'année : " + IntToStr(ASemaine));
  TXiRelationCoursEtiquette* Table = TableDeBase<TXiRelationCoursEtiquette>(BaseXi());
  TypeRelationCoursEtiquette R;
  // Gives every field its default first; after the assignments it would undo them.
  Table->InitialiserContenu(R);
  R.NumeroCours = ANumeroCours;
  R.NumeroEtiquetteCours = ANumeroEtiquette;
  R.Semaine = ASemaine;
  ANumeroCree = Table->Creer(R);
}

// The two week sets are left out of the record, which keeps the course's number alone.
void TServiceRelationCoursEtiquetteProvisoire::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    Cardinal ANumeroCours, const TypeDomaine&, const TypeDomaine&) {
  Enregistrer(u"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine", {double(ANumeroCours)});
}

void TServiceRelationCoursEtiquetteProvisoire::ChangerEtiquetteDuCours(Cardinal ANumeroCours,
                                                                       Cardinal ANumeroEtiquette, Cardinal ASemaine) {
  Enregistrer(u"ChangerEtiquetteDuCours", {double(ANumeroCours), double(ANumeroEtiquette), double(ASemaine)});
}

void TServiceRelationCoursEtiquetteProvisoire::ChangerEtiquetteDesCours(const TCardinalDynArray& ATableauCours,
                                                                        Cardinal ANumeroEtiquette, Cardinal ASemaine) {
  // The first value is how many courses were given, not which ones: courses 4, 9 and 11 are
  // recorded as 3. ChangerEtiquetteDuCours is not called for them, so the array leaves a single
  // record.
  Enregistrer(u"ChangerEtiquetteDesCours",
              {double(ATableauCours.size()), double(ANumeroEtiquette), double(ASemaine)});
}

void TServiceRelationCoursEtiquetteProvisoire::AffecterEtiquettesSemainesSurCours(
    Cardinal ANumeroCours, const TypeDomaine&, const TCardinalDynArray& ANumerosSemaines,
    const TCardinalDynArray&) {
  // Keeps the course and the number of weeks listed; the weeks themselves, their tags and the
  // domain are not recorded. The two arrays are not compared in length here.
  Enregistrer(u"AffecterEtiquettesSemainesSurCours", {double(ANumeroCours), double(ANumerosSemaines.size())});
}

void TServiceRelationCoursEtiquetteProvisoire::SupprimerSiCoursNonAnnule(Cardinal ANumeroCours,
                                                                         const TypeDomaineHebdomadaire&) {
  Enregistrer(u"SupprimerSiCoursNonAnnule", {double(ANumeroCours)});
}

void TServiceRelationCoursEtiquetteProvisoire::Supprimer(Cardinal ANumeroRelationCoursEtiquette) {
  Enregistrer(u"Supprimer", {double(ANumeroRelationCoursEtiquette)});
  // The deletion goes through the checked helper, after the call has been recorded.
  SupprimerArticleVerifie(TableDeBase<TXiRelationCoursEtiquette>(BaseXi()), ANumeroRelationCoursEtiquette);
}

TRef<IResultat> TServiceRelationCoursEtiquetteProvisoire::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsCoursEtiquette, TypeOptionOperationTableau AOption) {
  // Has no record of its own. Each row handled goes through Supprimer, which records it, so an
  // array of three rows handled to the end shows as three "Supprimer" entries.
  return OperationTableau(this, TableDeBase<TXiRelationCoursEtiquette>(BaseXi()), TGenreOperationTableau::Suppression,
                          ATableauRelationsCoursEtiquette, AOption, [&](Cardinal N) { Supprimer(N); });
}

void TServiceRelationCoursEtiquetteProvisoire::EtiqueterCoursPourConseilSiPasDeja(Cardinal ANumeroCours,
                                                                                  const TypeDomaine&) {
  // Only the course is recorded; the weeks asked for are ignored and no council tag is created.
  Enregistrer(u"EtiqueterCoursPourConseilSiPasDeja", {double(ANumeroCours)});
}

QV_SERVICE_LOCAL(TServiceRelationCoursEtiquetteProvisoire)

}  // namespace qv
