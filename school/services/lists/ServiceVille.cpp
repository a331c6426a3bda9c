/*
 * Keeps the towns and the links other records have to them. Creation checks the name before
 * writing, while the single-field changes go straight to the table helper. Deletion and counting
 * both start from the lookups by town of the other tables: Supprimer passes the numbers found to
 * the services that own those records, with 0 as the new town, and CompterUtilisationsVille just
 * counts them. Both work on the base given to the constructor, from which FTable is also taken.
 */
#include "school/services/lists/ServiceVille.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceVille, TServicesBaseTransactionnel)


namespace {

// Raises on an empty name, so callers run it before they write. The text is not trimmed: a name
// made of blanks passes.
void VerifierLibelleVille(TXiVille* ATable, const TypeVille& AVille) {
  if (AVille.Libelle.empty()) LeverModificationImpossible(ATable);
}

}  // namespace

TServiceVille::TServiceVille(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiVille>(ABase)) {
  // The conversions are declared together with the registration: a list that already has a proxy
  // under this IID gets neither from this object.
  if (!AListeProxies->ProxyRecense(IServiceVille::IID)) {
    Recenser<IServiceVille>(MasqueServicesBaseScolaire());
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceVille, AListeProxies, ABase);
  }
  RecenserProxy(IServiceIntegriteVille::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

// The name is checked on the caller's record itself, so a refusal comes before any article exists
// and ANumeroCree keeps its former value.
void TServiceVille::CreerSurModele(const TypeVille& AVille, Cardinal& ANumeroCree) {
  VerifierLibelleVille(FTable, AVille);
  ANumeroCree = CreerArticleSurModele(FTable, AVille);
}

// The departement is checked by the table's reference only.
void TServiceVille::Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) {
  TypeVille V;
  // The defaults must be laid down before the two fields are set; done afterwards, they could
  // overwrite the name and the departement.
  FTable->InitialiserContenu(V);
  V.Libelle = ALibelle;
  V.NumeroDepartement = ANumeroDepartement;
  VerifierLibelleVille(FTable, V);
  ANumeroCree = FTable->Creer(V);
}

// Does not go through VerifierLibelleVille, unlike both ways of creating a town.
void TServiceVille::ModifierLibelle(Cardinal ANumeroVille, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroVille, [&](TypeVille& V) { V.Libelle = ALibelle; });
}

void TServiceVille::ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) {
  ModifierArticleExistant(FTable, ANumeroVille, [&](TypeVille& V) { V.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(Cardinal ANumeroVille, const String& ACodeCommuneInsee) {
  ModifierArticleExistant(FTable, ANumeroVille, [&](TypeVille& V) { V.CodeCommuneInsee = ACodeCommuneInsee; });
}

// In this order: the addresses, the in-memory addresses, the students born there, each staged
// student born there (written back whole), the teachers born there.
void TServiceVille::Supprimer(Cardinal ANumeroVille) {
  const Cardinal N = ANumeroVille;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    TBaseXi* B = BaseXi();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    // This lookup fills an array passed to it, where the other tables return theirs. The array is
    // complete before the service starts changing addresses, so the changes do not disturb the
    // search.
    TCardinalDynArray Adresses;
    TableDeBase<TXiCoordonnees>(B)->NumerosCoordonneesDeVille(N, Adresses);
    ServiceRecense<IServiceCoordonnees>(S)->ModifierNumeroVilleTableau(Adresses, 0, A);
    ServiceRecense<IServiceCoordonneesMemoire>(S)->ModifierVilleTableauMemoire(
        TableDeBase<TXiCoordonneesMemoire>(B)->NumerosCoordonneesDeVille(N), 0, A);
    // The birth town is a field of the student, apart from the address: clearing the addresses
    // above leaves it in place, hence this separate step.
    ServiceRecense<IServiceEleve>(S)->ModifierVilleNaissanceTableau(
        TableDeBase<TXiEleve>(B)->NumerosElevesDeVilleNaissance(N), 0, A);
    ModifierCopiesEleveGEP(this, TableDeBase<TXiEleveGEP>(B)->NumerosElevesGEPDeVilleNaissance(N),
                           [](TypeEleveGEP& E) { E.InfoNaissance.NumeroVilleNaissance = 0; });
    ServiceRecense<IServiceProfesseur>(S)->ModifierVilleNaissanceTableau(
        TableDeBase<TXiProfesseur>(B)->NumerosProfesseursDeVilleNaissance(N), 0, A);
  });
}

// The figures count uses, not people: a student who was born in the town and also lives there adds
// 1 to ANbElevesNes and 1 to ANbElevesAdresse. Each output is overwritten, whatever the caller had
// put in it.
Boolean TServiceVille::CompterUtilisationsVille(Cardinal ANumeroVille, Cardinal& ANbElevesNes,
                                                Cardinal& ANbElevesGEPNes, Cardinal& ANbCoordonneesMemoire,
                                                Cardinal& ANbElevesAdresse, Cardinal& ANbResponsablesAdresse,
                                                Cardinal& ANbProfesseursAdresse, Cardinal& ANbPersonnels,
                                                Cardinal& ANbInspecteurs, Cardinal& ANbEtablissements) {
  const Cardinal N = ANumeroVille;
  TBaseXi* B = BaseXi();
  const auto* Eleves = TableDeBase<TXiEleve>(B);
  ANbElevesNes = Cardinal(Eleves->NumerosElevesDeVilleNaissance(N).size());
  ANbElevesGEPNes = Cardinal(TableDeBase<TXiEleveGEP>(B)->NumerosElevesGEPDeVilleNaissance(N).size());
  ANbCoordonneesMemoire = Cardinal(TableDeBase<TXiCoordonneesMemoire>(B)->NumerosCoordonneesDeVille(N).size());
  ANbElevesAdresse = Cardinal(Eleves->NumerosElevesDeVille(N).size());
  ANbResponsablesAdresse = Cardinal(TableDeBase<TXiResponsable>(B)->GetListeNumerosParVille(N).size());
  ANbProfesseursAdresse = TableDeBase<TXiProfesseur>(B)->NombreProfesseursDeVille(N);
  ANbPersonnels = Cardinal(TableDeBase<TXiPersonnel>(B)->NombrePersonnelsDeVille(N));
  ANbInspecteurs = TableDeBase<TXiInspecteurPedagogique>(B)->NombreInspecteursDeVille(N);
  // The establishments whose address record lies in the town.
  TCardinalDynArray Adresses;
  TableDeBase<TXiCoordonnees>(B)->NumerosCoordonneesDeVille(N, Adresses);
  const auto* Etablissements = TableDeBase<TXiEtablissement>(B);
  // The only output built up by addition, so it has to start from 0.
  ANbEtablissements = 0;
  // An establishment holds a single address number, so it is found under one address at most. For
  // example, with addresses 12, 15 and 20 in the town and one establishment on 15, the sum is 0 +
  // 1 + 0 = 1.
  for (const Cardinal C : Adresses)
    ANbEtablissements += Cardinal(
        Etablissements->ListeNumerosDeChamp(Etablissements->FIndexCoordonnees, &TypeEtablissement::NumeroCoordonnees, C).size());
  // The answer is asked of the table and does not depend on the counts: it can be true while they
  // are above 0.
  return FTable->EstSupprimable(N);
}

QV_SERVICE_LOCAL(TServiceVille)

}  // namespace qv
