/*
 * Carries out the changes of addresses, for the base's address table and for the separate table of
 * memory addresses. Single-field changes in both share ModifierChampAdresse, which checks, reads,
 * alters and writes back one record; the array operations apply a one-address change or deletion
 * to each number. Deleting an ordinary address also means detaching the record that holds it, so
 * Supprimer opens a transaction and calls the holders' services. FaireSurChangement has to run
 * before a holder takes a new address, since it refuses one that is already referenced.
 */
#include "school/services/lists/ServiceCoordonnees.h"

#include "core/base/Collation.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCoordonneesMemoire, TServicesBaseTransactionnel)

namespace {

using TTableAdresses = TXiClientServeur<TypeCoordonnees>;

// The address must exist and be modifiable; AChanger sets the field, and the record is written.
void ModifierChampAdresse(TTableAdresses* ATable, Cardinal ANumero, const std::function<void(TypeCoordonnees&)>& AChanger) {
  // Checked before anything is read, so a refused address is left exactly as it was.
  TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  TypeCoordonnees C;
  // The whole record is read so that the fields AChanger leaves alone are written back with their
  // stored values.
  ATable->LireArticleExistant(ANumero, C);
  AChanger(C);
  ATable->Modifier(ANumero, C);
}

// Shared by both services. The table receives a local copy, so whatever it sets in the record
// while creating it does not reach the caller's model.
Cardinal CreerAdresseSurModele(TTableAdresses* ATable, const TypeCoordonnees& AModele) {
  TypeCoordonnees C = AModele;
  return ATable->Creer(C);
}

}  // namespace

TypeTelephonePortable NormaliserTelephonePortable(const TypeTelephonePortable& ATelephone) {
  TypeTelephonePortable Resultat = ATelephone;
  // The argument is altered in place, which is why it is the copy. A Numero of "06 94 12 34 56"
  // begins with "0694" once its spaces are dropped, so Indicatif becomes "+594" whatever it held.
  NormaliserIndicatifPortable(Resultat);
  return Resultat;
}

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  ANumeroCree = CreerAdresseSurModele(FTable, ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(Cardinal ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) {
  ModifierSurModeleGardantIdent(FTable, ANumeroCoordonnees, ACoordonnees);
}

void TServiceCoordonnees::ModifierTelephonePortable(Cardinal ANumeroCoordonnees,
                                                    const TypeTelephonePortable& ATelephonePortable) {
  // Normalised once, before the record is touched. The stored phone is then replaced as a whole,
  // so an Indicatif given by the caller gives way to the territory's code when the number has an
  // overseas prefix.
  const TypeTelephonePortable Telephone = NormaliserTelephonePortable(ATelephonePortable);
  ModifierChampAdresse(FTable, ANumeroCoordonnees, [&](TypeCoordonnees& C) { C.TelephonePortable = Telephone; });
}

void TServiceCoordonnees::ModifierEmail(Cardinal ANumeroCoordonnees, const String& AEmail,
                                        Boolean ACorrDefautEmailAutorise) {
  // With ACorrDefautEmailAutorise, the permission follows the e-mail as it appears or disappears:
  // from none to an e-mail it becomes true, from an e-mail to none it becomes false. Replacing one
  // e-mail by another keeps the stored choice, and without the flag the permission is not touched.
  ModifierChampAdresse(FTable, ANumeroCoordonnees, [&](TypeCoordonnees& C) {
    // The e-mail stored so far decides the permission.
    if (ACorrDefautEmailAutorise && (C.Email.empty() || AEmail.empty())) C.EmailAutorise = !AEmail.empty();
    // Has to stay after the test: set earlier, C.Email would equal AEmail and a first e-mail would
    // no longer be seen as replacing an empty one.
    C.Email = AEmail;
  });
}

TRef<IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif,
                                                                       const String& ANouvelIndicatif,
                                                                       TypeOptionOperationTableau AOption) {
  // The numbers are gathered in full before the first write, so the walk never runs over a table
  // that is being modified.
  TCardinalDynArray Numeros;
  TypeParcoursXi Parcours;
  FTable->InitialiserParcours(Parcours);
  while (FTable->Suivant(Parcours)) Numeros.push_back(Parcours.FNumero);
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, Numeros, AOption, [&](Cardinal N) {
    // An address with another Indicatif is also checked and written back, with its values
    // unchanged. One that cannot be modified therefore counts as a failure of the operation even
    // if its code did not need changing.
    ModifierChampAdresse(FTable, N, [&](TypeCoordonnees& C) {
      if (ComparerTextes(C.TelephonePortable.Indicatif, AAncienIndicatif, STX_SansCasse) == 0)
        C.TelephonePortable.Indicatif = ANouvelIndicatif;
    });
  });
}

void TServiceCoordonnees::FaireSurChangement(Cardinal AOldNumeroCoordonnees, Cardinal ANewNumeroCoordonnees,
                                             Boolean AAvecSuppression) {
  // Leaving early matters: the address a record already holds is referenced, so the check below
  // would refuse it.
  if (AOldNumeroCoordonnees == ANewNumeroCoordonnees) return;
  // An address belongs to one record only.
  if (FTable->ArticleExiste(ANewNumeroCoordonnees) && FTable->NombreReferencements(ANewNumeroCoordonnees) > 0)
    LeverModificationImpossible(FTable);
  // Reached only once the new address is accepted, so a refused change leaves the old one in
  // place. A new number without an article, such as when the address is merely removed, passes the
  // check and can still lead to this deletion.
  if (!AAvecSuppression || !FTable->ArticleExiste(AOldNumeroCoordonnees)) return;
  // Through the list, as a client's call would go.
  GetServiceCoordonnees(ListeProxies())->Supprimer(AOldNumeroCoordonnees);
}

void TServiceCoordonnees::Supprimer(Cardinal ANumeroCoordonnees) {
  // Checked before the transaction opens, so a refusal comes before any holder has been detached.
  VerifierArticleSupprimable(FTable, ANumeroCoordonnees);
  const Cardinal N = ANumeroCoordonnees;
  // Detaching the holder and deleting the address belong together: a failure in between must not
  // leave a holder stripped of an address that still exists.
  DansTransaction(this, [&] {
    TBaseXi* Base = BaseXi();
    // A base without this table skips the step, as it does for the other kinds of holder below.
    if (auto* Etablissements = Base->ChercherTable<TXiEtablissement>()) {
      TCardinalDynArray Liste;
      Etablissements->NumerosEtablissementsDeCoordonnees(N, Liste);
      // Only the first number found is treated, here and for the other holders, which rests on the
      // rule that an address belongs to one record.
      if (!Liste.empty()) {
        TypeEtablissement E;
        Etablissements->LireArticleExistant(Liste.front(), E);
        // 0 stands for no address. The establishment is written straight to its table, whereas the
        // holders below are changed through their own services.
        E.NumeroCoordonnees = 0;
        Etablissements->Modifier(Liste.front(), E);
      }
    }
    // Going through the service of the responsables means that whatever it does when an address
    // changes also happens here; the same holds for staff, pupils and teachers.
    if (auto* Responsables = Base->ChercherTable<TXiResponsable>()) {
      const TCardinalDynArray Liste = Responsables->GetListeNumerosParCoordonnees(N);
      if (!Liste.empty())
        ServiceRecense<IServiceResponsable>(ListeProxies())->ModifierCoordonnees(Liste.front(), 0, false);
    }
    if (auto* Personnels = Base->ChercherTable<TXiPersonnel>()) {
      const TCardinalDynArray Liste = Personnels->ListeDeCoordonnees(N);
      if (!Liste.empty())
        ServiceRecense<IServicePersonnel>(ListeProxies())->ModifierReferenceCoordonnees(Liste.front(), 0, false);
    }
    if (auto* Eleves = Base->ChercherTable<TXiEleve>()) {
      const TCardinalDynArray Liste = Eleves->NumerosElevesDeCoordonnees(N);
      if (!Liste.empty()) ServiceRecense<IServiceEleve>(ListeProxies())->ModifierCoordonnees(Liste.front(), 0, false);
    }
    if (auto* Professeurs = Base->ChercherTable<TXiProfesseur>()) {
      const TCardinalDynArray Liste = Professeurs->NumerosProfesseursDeCoordonnees(N);
      if (!Liste.empty())
        ServiceRecense<IServiceProfesseur>(ListeProxies())->ModifierNumeroCoordonnees(Liste.front(), 0, false);
    }
    // Comes last, once the holders found above no longer carry N.
    FTable->Supprimer(N);
  });
}


// The table is looked up once, from the base given here, and the service then registers a local
// proxy under its interface's IID so that it can be found through the list of proxies.
TServiceCoordonneesMemoire::TServiceCoordonneesMemoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCoordonneesMemoire>(ABase)) {
  RecenserProxy(IServiceCoordonneesMemoire::IID, Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

void TServiceCoordonneesMemoire::CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire, Cardinal& ANumeroCree) {
  ANumeroCree = CreerAdresseSurModele(FTable, ACoordonneesMemoire);
}

void TServiceCoordonneesMemoire::ModifierMemoireSurModele(Cardinal ANumeroCoordonneesMemoire,
                                                          const TypeCoordonnees& ACoordonneesMemoire) {
  ModifierSurModeleGardantIdent(FTable, ANumeroCoordonneesMemoire, ACoordonneesMemoire);
}

void TServiceCoordonneesMemoire::ModifierVilleMemoire(Cardinal ANumeroCoordonneesMemoire, Cardinal ANumeroVille) {
  // The checks and the write are those of the ordinary addresses, applied to the memory table.
  ModifierChampAdresse(FTable, ANumeroCoordonneesMemoire, [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

TRef<IResultat> TServiceCoordonneesMemoire::ModifierVilleTableauMemoire(const TCardinalDynArray& ATableauCoordonneesMemoire,
                                                                        Cardinal ANumeroVille,
                                                                        TypeOptionOperationTableau AOption) {
  // Each number goes through ModifierVilleMemoire, so an address in an array meets the same checks
  // as one changed alone.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauCoordonneesMemoire, AOption,
                          [&](Cardinal N) { ModifierVilleMemoire(N, ANumeroVille); });
}

void TServiceCoordonneesMemoire::ModifierPaysMemoire(Cardinal ANumeroCoordonneesMemoire, Cardinal ANumeroPays) {
  // NumeroVille is left as it is: a change of country does not clear the town.
  ModifierChampAdresse(FTable, ANumeroCoordonneesMemoire, [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

TRef<IResultat> TServiceCoordonneesMemoire::ModifierPaysTableauMemoire(const TCardinalDynArray& ATableauCoordonneesMemoire,
                                                                       Cardinal ANumeroPays,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauCoordonneesMemoire, AOption,
                          [&](Cardinal N) { ModifierPaysMemoire(N, ANumeroPays); });
}

void TServiceCoordonneesMemoire::SupprimerMemoire(Cardinal ANumeroCoordonneesMemoire) {
  // Unlike TServiceCoordonnees::Supprimer, this looks for no holder to detach and opens no
  // transaction of its own.
  SupprimerArticleVerifie(FTable, ANumeroCoordonneesMemoire);
}

TRef<IResultat> TServiceCoordonneesMemoire::SupprimerTableauMemoire(const TCardinalDynArray& ATableauCoordonneesMemoire,
                                                                    TypeOptionOperationTableau AOption) {
  // The deletion of one address is passed in as the step to repeat, so a check added to
  // SupprimerMemoire also covers the array.
  return SupprimerTableauArticles(this, FTable, ATableauCoordonneesMemoire, AOption,
                                  [&](Cardinal N) { SupprimerMemoire(N); });
}

QV_SERVICE_LOCAL(TServiceCoordonnees)
QV_SERVICE_LOCAL(TServiceCoordonneesMemoire)

}  // namespace qv
