/*
 * Builds the default filter for extracting sanctions: a period and three sets of numbers, for
 * deciders, classes and natures. InitialiserCriteresExtractionSanction empties the record, asks
 * SemaineParDefautDesCriteres for the week, then fills the sets from the tables of the current
 * base. Without a week the sets stay empty too, whereas a missing table merely leaves its own
 * numbers out.
 */
#include "school/services/life/VltSanction.h"

#include <cmath>

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

TypeCriteresExtractionSanction CriteresExtractionSanctions;

void ViderCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres) {
  ACriteres.TabDecideur.Vider();
  ACriteres.TabClasses.Vider();
  ACriteres.TabNature.Vider();
  ACriteres.DatesDemande = {};
}

bool SemaineParDefautDesCriteres(TDateTime AAujourdhui, bool AJusquALaFinDeLAnnee, Integer ASemaineHors,
                                 TypeDatePeriode& APeriode) {
  APeriode = {};
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  if (!Annee || !Grille) return false;
  const TDateTime Jour = std::trunc(AAujourdhui), Debut = Annee->GetPremiereDateSemaine();
  const TDateTime Dernier = AJusquALaFinDeLAnnee ? Annee->GetDerniereDate() : Debut + 364;
  // Whole days divided by 7 give a week index starting at 0: a Jour 17 days after Debut gives 17 /
  // 7 = 2, so the period starts on Debut + 14.
  const Integer Semaine =
      Debut <= Jour && Jour <= Dernier ? static_cast<Integer>(std::trunc(Jour - Debut)) / 7 : ASemaineHors;
  APeriode.Debut = Debut + 7 * Semaine;
  // The first day already counts as one of the open days, hence the minus 1: with five open days,
  // four are added.
  APeriode.Fin = Grille->AjouterJoursOuvres(APeriode.Debut, Grille->NombreJoursOuvres() - 1);
  return true;
}

void InitialiserCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres, TDateTime AAujourdhui) {
  ViderCriteresExtractionSanction(ACriteres);
  if (!SemaineParDefautDesCriteres(AAujourdhui, false, 1, ACriteres.DatesDemande)) return;
  ACriteres.TabDecideur.Ajouter(0);
  if (const TXiPersonnel* Personnels = TableCourante<TXiPersonnel>())
    for (const Cardinal N : Personnels->ListeNumeros())
      if (Personnels->Lire(N).AutoriseSanction) ACriteres.TabDecideur.Ajouter(N);
  if (const TXiClasse* Classes = TableCourante<TXiClasse>())
    for (const Cardinal N : Classes->NumerosClassesVisibles()) ACriteres.TabClasses.Ajouter(N);
  ACriteres.TabNature.Ajouter(0);
  if (const TXiNatureSanction* Natures = TableCourante<TXiNatureSanction>())
    for (const Cardinal N : Natures->ListeNumeros()) ACriteres.TabNature.Ajouter(N);
}

}  // namespace qv
