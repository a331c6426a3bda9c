/*
 * Holds the configuration's hand-written setters and the automatic closing of past weeks. The
 * setters for one member of a group complete it with the current values before storing the whole.
 * The closing takes the year's dates from FAnnee, computes the weeks already gone from the system
 * clock, and merges them into the locked weeks through SetVerrouillageSemaines.
 */
#include "school/tables/parameters/ParametresDor_Configuration.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/DateHeure.h"
#include "core/objets/Calendrier.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/Type_RepasEleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresConfiguration, TParametresBase)

void TParametresConfiguration::SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre,
                                                                      Integer ARang) {
  VerifierBorneParametre(AGenre, grePersonnalise, greElevesDeNiveau);
  TGroupeModifie G;
  G.SiDifferent(FGenreAffichageRessourceEleve, AGenre, &CreerParametreEnumeration<TypeGenreAffichageRessourceEleve>, u"GA")
      .SiDifferent(FRangRessourceEleve, ARang, &CreerParametreInteger, u"RS");
  ModifierGroupe(cOperationGenreEtRang, G.Parametres(), G.Nombre(), 1, [&] {
    FGenreAffichageRessourceEleve = AGenre;
    FRangRessourceEleve = ARang;
  });
}

void TParametresConfiguration::RejouerGenreAffichageEtRangRessourceEleve(TParametresBase& AObjet,
                                                                         const TDictionnaireParametres& AParametres) {
  auto& C = static_cast<TParametresConfiguration&>(AObjet);
  // Both start from the current values, since the command may carry just one of GA and RS.
  TypeGenreAffichageRessourceEleve Genre = C.GetGenreAffichageRessourceEleve();
  Integer Rang = C.GetRangRessourceEleve();
  Cardinal Valeur;
  if (AParametres.TryGetCardinal(u"GA", Valeur)) Genre = EnumerationVerifiee<TypeGenreAffichageRessourceEleve>(Valeur);
  AParametres.TryGetInteger(u"RS", Rang);
  C.SetGenreAffichageEtRangRessourceEleve(Genre, Rang);
}

Boolean TParametresConfiguration::GetActivationParGenreRepas(Cardinal AGenre) const {
  VerifierBorneParametre(AGenre, RepasMidi, RepasSoir);
  return FActivationParGenreRepas[AGenre];
}

void TParametresConfiguration::SetActivationParGenreRepas(Cardinal AGenre, Boolean AValeur) {
  VerifierBorneParametre(AGenre, RepasMidi, RepasSoir);
  // Changes a copy and passes the whole array to the setter, so the field is not touched directly
  // here.
  TypeActivationParGenreRepas L = FActivationParGenreRepas;
  L[AGenre] = AValeur;
  SetActivationsParGenreRepas(L);
}

TypeDomaine SemainesEcouleesAvantDate(TDateTime ADerniereDate, TDateTime APremiereDate,
                                      TDateTime APremiereDateGrille) {
  TypeDomaine R;
  const TDateTime Aujourdhui = Date();
  if (Aujourdhui < APremiereDate) return R;
  // Capping today at the last date stops the week number from growing once the year is over.
  const Integer Semaine =
      TMethodesCalendrier::NumeroSemaine(std::min(Aujourdhui, ADerniereDate), APremiereDateGrille, false);
  // The current week stays out: week 10 gives 1 to 9, and week 1 gives an empty domain. The upper
  // end never exceeds 52.
  if (Semaine >= 2) R.InclureIntervalle(1, std::min(Semaine - 1, 52));
  return R;
}

void TParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  if (!FVerrouillageSemaines.ClotureAutomatique) return;
  const TypeDomaine Passees =
      SemainesEcouleesAvantDate(FAnnee->GetDerniereDate(), FAnnee->GetPremiereDate(), FAnnee->GetPremiereDateSemaine());
  TypeVerrouillageSemaines L = FVerrouillageSemaines;
  // A union of the two masks, so weeks locked earlier stay locked: 1 to 3 and 20 joined with 1 to
  // 5 give 1 to 5 and 20.
  L.DomaineVerrouillage = TypeDomaine(L.DomaineVerrouillage.ValeurMasquee() | Passees.ValeurMasquee());
  SetVerrouillageSemaines(L);
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresConfiguration)

}  // namespace qv
