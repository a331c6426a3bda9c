/*
 * Fills and empties the criteria used to extract sanctions. Filling starts by emptying, so values
 * from an earlier base never remain, even when the parameters are missing and it stops there. The
 * dates come from the year's and the grid's parameters, the sets from the tables; a missing table
 * only leaves its own set short.
 */
#include "school/helpers/VltSanction.h"

#include <cmath>

#include "school/helpers/AideServicesVlt.h"
#include "school/tables/assessment/TableDor_NatureSanction.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Personnel.h"

namespace qv {

TypeCriteresExtractionSanction CriteresExtractionSanctions;

void ViderCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres) {
  ACriteres.TabDecideur.Vider();
  ACriteres.TabClasses.Vider();
  ACriteres.TabNature.Vider();
  ACriteres.DatesDemande = {};
}

void InitialiserCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres, TDateTime AAujourdhui) {
  ViderCriteresExtractionSanction(ACriteres);
  TBaseXiDor* Base = BaseXiDorHelpers();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  if (!Annee || !Grille) return;
  const TDateTime Jour = std::trunc(AAujourdhui), Debut = Annee->GetPremiereDateSemaine();
  // Whole weeks since Debut, by integer division: 16 days after it gives 16 / 7 = 2, the third
  // week, and day 364 gives 52. A day outside the range gives 1.
  const Integer Semaine = Debut <= Jour && Jour <= Debut + 364 ? static_cast<Integer>(std::trunc(Jour - Debut)) / 7 : 1;
  ACriteres.DatesDemande.Debut = Debut + 7 * Semaine;
  // The first day is itself counted, hence the minus one: with five open days, four are added.
  ACriteres.DatesDemande.Fin = Grille->AjouterJoursOuvres(ACriteres.DatesDemande.Debut, Grille->NombreJoursOuvres() - 1);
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
