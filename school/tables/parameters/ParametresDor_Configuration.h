// The general configuration of a school base (block "PCF"): how student resources are shown,
// display options, the base's comment, locked weeks, the suspension of automatic imports, the
// letter counter, the management options, the defaults of new teaching services and the
// automatic disconnection of idle clients. Declared in ParametresDor_Configuration.parametres.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/base/ResourceString.h"
#include "core/objets/Domaine.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "school/tables/parameters/ParametresDor_Configuration.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresAnnee;

QV_RESOURCESTRING(SCommentaireBaseDefaut, u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.")

QV_ENUMERATION(TypeGenreAffichageRessourceEleve, grePersonnalise, greElevesDeClasse, greElevesDeGroupe,
               greElevesDeNiveau)

// The weeks already gone: 1 to w - 1, w being the week of today (the clock's, brought down to
// ADerniereDate) counted from APremiereDateGrille; none before APremiereDate or when w < 2.
TypeDomaine SemainesEcouleesAvantDate(TDateTime ADerniereDate, TDateTime APremiereDate,
                                      TDateTime APremiereDateGrille);
using TypeActivationParGenreRepas = std::array<Boolean, 2>;  // by TypeGenreRepasEleve

struct TypeVerrouillageSemaines {
  TypeDomaine DomaineVerrouillage;
  Boolean ClotureAutomatique = false;
  bool operator==(const TypeVerrouillageSemaines&) const = default;
};

struct TypeCreneauSuspensionImport {
  Boolean Active = false;
  TDateTime HeureDebut = 0;
  TDateTime HeureFin = 0;
  bool operator==(const TypeCreneauSuspensionImport&) const = default;
};
struct TypeSuspensionImport {
  TDateTime DateFinSuspensionImport = 0;
  std::array<TypeCreneauSuspensionImport, 2> Creneaux{};  // slots 1 and 2
  bool operator==(const TypeSuspensionImport&) const = default;
};

struct TypeParametresServiceParDefaut {
  Boolean AvecSousServices = false;
  Boolean AvecMoyennesSousServices = false;
  Boolean AvecMoyenneMatiere = false;
  Boolean AppreciationParSousService = false;
  Boolean ProfResponsable = false;
  Boolean AfficherProfServiceSansSousServices = false;
  Boolean AfficherProfServiceMonoEnseignant = false;
  Boolean ToutProfSurLigneResponsable = false;
  Boolean ProfSousMatiere = false;
  Boolean MatiereSousService = false;
  Boolean MatiereProfSurMemeLigne = false;
  bool operator==(const TypeParametresServiceParDefaut&) const = default;
};

struct TypeDeconnexionAutomatique {
  Boolean ActivationDeconnexionAutomatique = false;
  Cardinal DelaiDeconnexionAutomatique = 0;
  bool operator==(const TypeDeconnexionAutomatique&) const = default;
};

class TParametresConfiguration : public TParametresBase {
  QV_PARAMETRES(TParametresConfiguration)

  // The year gives the weeks that automatic closing locks; it outlives this object.
  explicit TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee) {}

  // ERangeError outside the kinds of meal.
  Boolean GetActivationParGenreRepas(Cardinal AGenre) const;
  void SetActivationParGenreRepas(Cardinal AGenre, Boolean AValeur);
  // Only the members that differ; a kind outside its values raises ERangeError, storing nothing.
  void SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, Integer ARang);

  // With automatic closing, the weeks of the year before the clock's week (or all the year's
  // weeks once it is over) join the locked weeks.
  void MAJSemainesClotureesSiClotureAutomatique();

 private:
  TParametresAnnee* FAnnee;

  QV_PARAMETRES_DECLARES_TParametresConfiguration
};

}  // namespace qv
