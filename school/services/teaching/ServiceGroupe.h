// The groups' service over the school base's groups: two unique names kept in step (the
// timetabling product's and this product's), the level deduced from the name, the contract of a
// private establishment's groups, the notation kind from the classes of the students, the merge
// of two groups and the deletion with everything that names the group.
#pragma once

#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiGroupe;

// The lists the deletion hands to the other services, each of the group's records in one table.
enum class TypeListeGroupe : Byte {
  RelationsFamille, Composantes, ModificationsRessource, Publications, RelationsActualitePublic,
  RelationsEvenementPublic, ServicesSansClasse, Evaluations, RelationsPersonnelRessource, Cours,
  RelationsEleves, Correspondances, RelationsSessionDeStage,
};

class TServiceGroupe : public TServiceTableScolaire<IServiceGroupe, TXiGroupe> {
  QV_CLASSE(TServiceGroupe)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceGroupe(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The record as given; the table's own checks only.
  void CreerSurModele(const TypeGroupe& AGroupe, Cardinal& ANumeroCree) override;
  // Made by the timetabling product: its name as given, this product's name made unique and the
  // level from the name. Made here: this product's name as given, the timetabling name made
  // unique, no level.
  void Creer(const String& ANom, Boolean ACreeParKRT, Boolean AMAJAutoDepuisKRT, Cardinal& ANumeroCree) override;
  void CreerParRepartition(const String& ANom, Cardinal& ANumeroCree) override;
  // This product's name follows when the two names were alike (ignoring case), or when the old
  // timetabling name was itself free as this product's name.
  void ModifierNomKRT(Cardinal ANumeroGroupe, const String& ANomKRT) override;
  // A group made here carries its timetabling name along, made unique.
  void ModifierNomVELTRAC(Cardinal ANumeroGroupe, const String& ANomVELTRAC) override;
  void ModifierEffectif(Cardinal ANumeroGroupe, Cardinal AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauGroupes, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNiveau(Cardinal ANumeroGroupe, Cardinal ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauGroupes, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  // The staging group's name is copied (empty for 0).
  void ModifierGroupeGEP(Cardinal ANumeroGroupe, Cardinal ANumeroGroupeGEP) override;
  void ModifierNomGroupeGEP(Cardinal ANumeroGroupe, const String& ANomGroupeGEP) override;
  void ModifierContrat(Cardinal ANumeroGroupe, Cardinal ANumeroContrat) override;
  TRef<IResultat> ModifierContratTableau(const TCardinalDynArray& ATableauGroupes, Cardinal ANumeroContrat,
                                         TypeOptionOperationTableau AOption) override;
  // Only in a private establishment built from the national staff export: the contract its
  // classes' divisions agree on, when the group's is not right.
  void MettreAJourContratSiNecessaire(Cardinal ANumeroGroupe) override;
  TRef<IResultat> MettreAJourContratTableauSiNecessaire(const TCardinalDynArray& ATableauGroupes,
                                                        TypeOptionOperationTableau AOption) override;
  void ModifierMAJAutoDepuisKRT(Cardinal ANumeroGroupe, Boolean AMAJAutoDepuisKRT) override;
  void ModifierGenreNotation(Cardinal ANumeroGroupe, TypeGenreNotation AGenreNotation) override;
  // The kind the classes of the group's students share over the year.
  void ActualiserGenreNotation(Cardinal ANumeroGroupe) override;
  // Every group's staging name emptied, the empty group aside.
  TRef<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;
  void MettreAJourContratDeClasse(Cardinal ANumeroClasse) override;
  // Group 2 merged into group 1 on the weeks of ADomaine, then deleted. A group with itself or
  // with 0 is refused. Courses to move go to the course API, which cannot change a course's
  // resources in this product: the merge then fails whole.
  void Identifier(Cardinal ANumeroGroupe1, Cardinal ANumeroGroupe2, const TypeDomaine& ADomaine) override;
  // In one transaction, what names the group, through each table's service, then the group.
  void Supprimer(Cardinal ANumeroGroupe) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauGroupes, TypeOptionOperationTableau AOption) override;
  // Every group, the empty one included (refused like any other element).
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  // The group's records of the list AListe.
  virtual TCardinalDynArray Liste(TypeListeGroupe AListe, Cardinal ANumeroGroupe);

 private:
  // The level deduced from a name (0: none).
  Cardinal NiveauDeNom(const String& ANom) const;
  // The main establishment is private and was built from the national staff export.
  bool EstEtablissementPriveSTSWEB() const;
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);
};

}  // namespace qv
