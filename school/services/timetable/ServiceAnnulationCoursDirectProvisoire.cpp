/*
 * Answers IServiceAnnulationCoursDirect by working straight on the cancellations' table. Each
 * single operation notes its name and the numbers it received through Enregistrer, then creates,
 * changes or deletes one row. The two batch operations hand the matching single operation to
 * OperationTableau, so an item in a batch is noted and treated like a lone call.
 */
#include "school/services/timetable/ServiceAnnulationCoursDirectProvisoire.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAnnulationCoursDirectProvisoire, TServiceEnregistreur)
QV_DEFINIR_GETTER_SERVICE(IServiceAnnulationCoursDirect, GetServiceAnnulationCoursDirect)

TServiceAnnulationCoursDirectProvisoire::TServiceAnnulationCoursDirectProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  // The interface is registered under the mask for the server's own code, at construction, so the
  // getter can find it in the proxy list afterwards.
  Recenser<IServiceAnnulationCoursDirect>(cMasqueServiceServeurSeul);
}

void TServiceAnnulationCoursDirectProvisoire::Creer(Cardinal ANumeroCours,
                                                    TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                    Cardinal ANumeroCauseAnnulation,
                                                    const TypeDomaine& ADomaineAnnulation, Cardinal& ANumeroCree) {
  // Noted before the table is touched, so a creation that then fails has still been noted. The
  // numbers travel as doubles, which hold any 32-bit value exactly; the weeks are not among them.
  Enregistrer(u"Creer", {double(ANumeroCours), double(AGenreCauseAnnulation), double(ANumeroCauseAnnulation)});
  TXiAnnulationCours* Table = TableDeBase<TXiAnnulationCours>(BaseXi());
  TypeAnnulationCours A;
  // The record is given the table's initial content first, so the fields not set below do not stay
  // undefined.
  Table->InitialiserContenu(A);
  A.NumeroCours = ANumeroCours;
  A.GenreCauseAnnulation = AGenreCauseAnnulation;
  A.NumeroCauseAnnulation = ANumeroCauseAnnulation;
  // The product is an intersection: weeks asked for outside DomaineAnneeComplete are dropped
  // before the row is written.
  A.DomaineAnnulation = ADomaineAnnulation * DomaineAnneeComplete;
  ANumeroCree = Table->Creer(A);
}

void TServiceAnnulationCoursDirectProvisoire::ModifierDomaine(Cardinal ANumeroAnnulationCours,
                                                              const TypeDomaine& ADomaineEnleve,
                                                              const TypeDomaine& ADomaineAjoute) {
  Enregistrer(u"ModifierDomaine", {double(ANumeroAnnulationCours)});
  ModifierArticleVerifie(TableDeBase<TXiAnnulationCours>(BaseXi()), ANumeroAnnulationCours,
                         [&](TypeAnnulationCours& A) {
                           // Removal comes before addition, so a week present in both sets ends up
                           // cancelled: from weeks 1, 2, 3, removing 2, 3 and adding 3, 4 gives 1,
                           // 3, 4. The other order would lose week 3.
                           A.DomaineAnnulation = (A.DomaineAnnulation - ADomaineEnleve) + ADomaineAjoute;
                         });
}

TRef<IResultat> TServiceAnnulationCoursDirectProvisoire::ModifierDomaineTableau(
    const TCardinalDynArray& ATableauAnnulations, const TypeDomaine& ADomaineEnleve, const TypeDomaine& ADomaineAjoute,
    TypeOptionOperationTableau AOption) {
  // The same two sets of weeks apply to each number, while each cancellation starts from its own
  // weeks, so the results may differ from one to the next.
  return OperationTableau(this, TableDeBase<TXiAnnulationCours>(BaseXi()), TGenreOperationTableau::Modification,
                          ATableauAnnulations, AOption,
                          [&](Cardinal N) { ModifierDomaine(N, ADomaineEnleve, ADomaineAjoute); });
}

void TServiceAnnulationCoursDirectProvisoire::Supprimer(Cardinal ANumeroAnnulationCours) {
  Enregistrer(u"Supprimer", {double(ANumeroAnnulationCours)});
  SupprimerArticleVerifie(TableDeBase<TXiAnnulationCours>(BaseXi()), ANumeroAnnulationCours);
}

TRef<IResultat> TServiceAnnulationCoursDirectProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauAnnulations,
                                                                          TypeOptionOperationTableau AOption) {
  // Passing by Supprimer rather than the table keeps the verified deletion for each item; AOption
  // goes to OperationTableau unchanged.
  return OperationTableau(this, TableDeBase<TXiAnnulationCours>(BaseXi()), TGenreOperationTableau::Suppression,
                          ATableauAnnulations, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceAnnulationCoursDirectProvisoire)

}  // namespace qv
