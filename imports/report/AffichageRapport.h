// The display table of one other entity of a detailed import report: one row per entity element
// (created or modified) and one per link text grouping them, kept in sort-key order, with the
// rows shown (the first level) and the rows expanded.
//
// A row of level K above 1 sits under its K - 1 link rows: the importer writes the link texts
// so that every row's key begins with the keys of the rows of lower level above it, and the
// order of the sort keys then places each entity row under its links.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

// A row: ValeurTriChaine the sort key (a link row's text); Niveau 0 or more for an entity row, 1
// to its level - 1 for a link row; NumeroLigne and Occurence the line holding the entity element
// and its rank (from 1) among the elements of that tag and entity there; NombreFils the entity
// rows a link row groups (0 for an entity row); CouleurTri the colour of the row's sort value,
// 0 when none.
#define QV_CHAMPS_TypeAffichageRapport(C) \
  C(String, ValeurTriChaine)              \
  C(Integer, Niveau)                      \
  C(Integer, NumeroLigne)                 \
  C(Integer, Occurence)                   \
  C(Boolean, EstDeployee)                 \
  C(Boolean, Visible)                     \
  C(Boolean, EstCree)                     \
  C(Integer, NombreFils)                  \
  C(Integer, CouleurTri)
QV_ENREGISTREMENT(TypeAffichageRapport)

class TAffichageRapport : public TXi<TypeAffichageRapport> {
 public:
  TAffichageRapport();

  // An entity row; its number. The table becomes expandable once a row above level 1 is added.
  Cardinal Ajouter(const TypeAffichageRapport& AArticle);
  // The first row, in sort order, whose sort value is AValeurTri and whose level is ANiveau; 0
  // when none.
  Cardinal ChercherElement(const String& AValeurTri, Integer ANiveau);
  // A link row: one more entity row under the row of that text and level when it exists, else
  // the row created as given.
  void AjouterOuIncrementer(const TypeAffichageRapport& AArticle);
  // The shown row of that rank (from 1); false (the row empty) beyond them.
  Boolean GetElementVisible(Integer ARang, TypeAffichageRapport& AArticle);
  Integer NombreVisibles();
  Integer NombreEntitesCreees() const { return FNombreEntitesCreees; }
  // The row expanded (or collapsed), and the deeper rows that follow it in sort order shown (or
  // hidden), up to the first row of its level or less.
  void Deployer(Cardinal ANumero, Boolean AValeur);
  // The shown row of that rank, when above level 0, expanded or collapsed the other way.
  void BasculerDeploiement(Integer ARang);
  // Every row, in sort order, expanded (or collapsed).
  void DeployerTout(Boolean AValeur);

  Boolean AvecDeploiement() const { return FAvecDeploiement; }

  TIndexComparaison<TypeAffichageRapport>* FIndexVisibles;
  TIndexComparaison<TypeAffichageRapport>* FIndexTri;

 private:
  Boolean FAvecDeploiement = false;
  Integer FNombreEntitesCreees = 0;
};

}  // namespace qv
