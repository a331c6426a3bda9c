// The catalogue of list columns: for each list the product's clients display or print (and the
// students' import list) and each column name, whether the column is allowed, shown, editable
// and removable, its short and long titles, its rank and its ten default widths.
//
// One process-wide table, built once at start-up (ConstruireCatalogueColonnes: 1,114 articles,
// family after family), then refreshed after each load of a school base: titles, the rights'
// attributes, default visibility, ranks and widths. An attribute the refresh does not name
// keeps what an earlier load left; ColEditable and ColSupprimable never change after the build.
// The table lives on the main thread and takes no lock.
#pragma once

#include <array>

#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "tables/Xi.h"

namespace qv {

// FichierCFG: the display lists and the students' import list; FichierIMP: the print lists.
QV_ENUMERATION(TypeGenreFichierKrT, FichierCFG, FichierIMP)

QV_ENUMERATION(TypeEnumereListe, ListeAffichageMatiere, ListeImpressionMatiere, ListeAffichageProf,
               ListeImpressionProf, ListeAffichageGroupe, ListeImpressionGroupe, ListeAffichageClasse,
               ListeImpressionClasse, ListeAffichageEleve, ListeImpressionEleve, ListeImpressionElevesParCours,
               ListeImportationEleve, ListeImpressionGEleve, ListeImpressionCEleve, ListeAffichageResponsable,
               ListeImpressionResponsable, ListeAffichageServiceSelection, ListeAffichageMaitreDeStage,
               ListeImpressionMaitreDeStage, ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve,
               ListeAffichagePersonnel, ListeImpressionPersonnel, ListeAffichageInspecteur, ListeImpressionInspecteur,
               ListeImpressionPunitions, ListeImpressionSanctions, ListeImpressionPunitionsProgramme,
               ListeAffichageEntreprise, ListeImpressionEntreprise, ListeAffichageStagiaire, ListeImpressionStagiaire,
               ListeAffichageDevoir, ListeImpressionDevoir)

QV_ENUMERATION(TypeAttributColonne, ColAutorise, ColVisible, ColEditable, ColSupprimable)
// One byte; the four attributes together are 15.
using TypeAttributsColonne = TEnsemble<TypeAttributColonne>;
using TypeTableauTailleColonne = std::array<Integer, 10>;

struct TypeInfosColonne {
  TypeGenreFichierKrT GenreFichier = FichierCFG;
  TypeEnumereListe Liste = ListeAffichageMatiere;
  String NomColonne;
  TypeAttributsColonne Attributs;
  String LibelleCourt;
  String LibelleLong;
  Cardinal Rang = 0;  // 0: the list's dummy column
  TypeTableauTailleColonne Taille{};
  bool operator==(const TypeInfosColonne&) const = default;
};

class TXiInfosColonne : public TXi<TypeInfosColonne> {
 public:
  TXiInfosColonne();

  // (Liste, NomColonne ignoring case), unique: every lookup goes through it.
  TIndexComparaison<TypeInfosColonne>* FIndexListeNom;
  // (Liste, Rang).
  TIndexComparaison<TypeInfosColonne>* FIndexListeRang;
  // GenreFichier.
  TIndexComparaison<TypeInfosColonne>* FIndexGenreFichier;
};

// The conditions the rights step reads: the current profile is allowed (P1), no identity is
// connected (P2), the ENT management is allowed (P3: P1 and the base's ENT management), and
// flag 1 of the single-user default access (F).
struct TypeConditionsDroitsColonnes {
  bool ProfilAutorise = true;
  bool SansIdentiteConnectee = true;
  bool GestionENTAutorisee = false;
  bool AccesParDefaut = true;
  bool operator==(const TypeConditionsDroitsColonnes&) const = default;
};

class TBaseXiDor;

// The server's conditions over a loaded school base: its own connected-user manager grants the
// current profile and has no connected identity; the ENT management is the base
// configuration's, the default access flag its single-user parameters' (True without them).
TypeConditionsDroitsColonnes ConditionsDroitsColonnesServeur(const TBaseXiDor& ABase);

// The catalogue; none before it is built.
TXiInfosColonne* CatalogueColonnes();
// Frees the catalogue if any, then creates it with every article.
void ConstruireCatalogueColonnes();
void LibererCatalogueColonnes();

// Makes that column current; false when the list has no such column (names ignore case).
bool ChercherColonne(TypeEnumereListe AListe, StringView ANomColonne);
// Adds AMasque to the column's attributes, or removes it; nothing for an unknown column.
void ModifierAttributColonne(TypeEnumereListe AListe, StringView ANomColonne, bool AValeur,
                             const TypeAttributsColonne& AMasque);
// The rank of a company column; the titles' prefix of a company column: "S." / "Siège-" for the
// head office's columns, "L." / "Lieu-" for those of the place of internship, none otherwise.
Byte RangColonneEntreprise(StringView ANomColonne);
String PrefixeColonneEntreprise(bool ACourt, StringView ANomColonne);

// The refresh steps, in the order the load runs them: titles, rights (InterdireColonnesDozeZod
// is their last item), then the default display and print columns.
void CalculerLibellesColonnes();
void AppliquerDroitsColonnes(const TypeConditionsDroitsColonnes& AConditions);
void InterdireColonnesDozeZod();
void ReinitialiserColonnesAffichage();
void ReinitialiserColonnesImpression();
// The four in that order. A catalogue that nothing changed since the last refresh (no write, no
// new build), refreshed under the same conditions and translations, is already as they leave it:
// only the last step runs then (it writes nothing and leaves the current article as they do).
void RafraichirCatalogueColonnes(const TypeConditionsDroitsColonnes& AConditions);

}  // namespace qv
