// The class and group changes that an import found for pupils of the base, and their
// application once the operator has chosen the pupils.
//
// The importers do not change memberships themselves: they create the work tables
// (CreerTablesMAJClassePostImport), write each pupil's changes (class rows of their own, group
// rows through AjouterChangementsEleve), call AfficherMAJClassePostImport and free the tables.
// AfficherMAJClassePostImport prepares the rows (the timetabling product's records turned into
// the base's, the rows that change nothing dropped, the pupils left without change dropped) and
// hands them to the displayer that the administration window installs; without one nothing is
// shown nor applied, the answer is Cancel and the fact is journalled.
//
// Applying (AppliquerMAJClassePostImport) makes three passes over the selected rows: the groups
// left, the classes entered, the groups entered, each call through the relations' service in a
// level of its own; a refused call leaves that change undone, the others go on, and every
// refusal comes back with its message for the screen to show at the end.
//
// The timetabling product's tables come through ITablesProduitMAJClasse, which its import
// installs; without one a product record stands for no base record.
//
// Process-wide, main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

// One row: a pupil's title row, or one change of class or group.
#define QV_CHAMPS_TypeMAJClassePostImport(C) \
  C(Cardinal, IdentEleveVLT)                 \
  C(Cardinal, NumeroOldRessource)            \
  C(Cardinal, NumeroNewRessource)            \
  C(Boolean, NewRessourceEstKrT)             \
  C(TDateTime, DateSortie)                   \
  C(TDateTime, DateEntree)                   \
  C(TDateTime, DateMinSortie)                \
  C(TDateTime, DateMinEntree)                \
  C(Boolean, RessourceClasse)                \
  C(Boolean, ASupprimer)                     \
  C(Boolean, EnLigneTitre)                   \
  C(Boolean, APrendreEnCompte)
QV_ENREGISTREMENT(TypeMAJClassePostImport)

class TXiMAJClassePostImport : public TXi<TypeMAJClassePostImport> {
 public:
  TXiMAJClassePostImport();
  // Pupil, title first, class rows before group rows, old, new, product flag (unique): the
  // order of the list.
  TIndexComparaison<TypeMAJClassePostImport>* IndexParEleve;
  TIndexComparaison<TypeMAJClassePostImport>* IndexParRessourceNouvelle;
  // Selected rows first.
  TIndexComparaison<TypeMAJClassePostImport>* IndexParSelection;
  // Every row of a pupil.
  TIndexComparaison<TypeMAJClassePostImport>* IndexParIdentEleve;
};

// The group memberships a national import read, one per pupil and group.
#define QV_CHAMPS_TypeRelationGroupeEleveSconet(C) \
  C(Cardinal, NumeroGroupe)                        \
  C(Cardinal, NumeroEleve)
QV_ENREGISTREMENT(TypeRelationGroupeEleveSconet)

class TXiRelationGroupeEleveSconet : public TXi<TypeRelationGroupeEleveSconet> {
 public:
  TXiRelationGroupeEleveSconet();
  TIndexComparaison<TypeRelationGroupeEleveSconet>* IndexParNumeroEleve;
};

// The two work tables: freed, then made again empty; freed; nil when not made.
void CreerTablesMAJClassePostImport();
void LibererTablesMAJClassePostImport();
TXiMAJClassePostImport* TableMAJClassePostImport();
TXiRelationGroupeEleveSconet* TableRelationGroupeEleveSconet();
Integer NombreLignesMAJClassePostImport();
// At least one change row, all of classes (of groups).
bool QueDesChangementsDeClasse();
bool QueDesChangementsDeGroupe();

// What the import of the timetabling product gives of its class and group tables: the ident of
// the base record a product record stands for (0: none).
struct ITablesProduitMAJClasse {
  virtual ~ITablesProduitMAJClasse() = default;
  virtual Cardinal IdentClasseVLT(Cardinal ANumeroClasseKrT) = 0;
  virtual Cardinal IdentGroupeVLT(Cardinal ANumeroGroupeKrT) = 0;
  // An alert added to the automatic-import settings (value 10: the classes changed).
  virtual void AjouterMessageDAlerteImportAutoKrT(Integer AGenre) = 0;
};
// Installs the product's tables (not owned; nil: none); the former ones.
ITablesProduitMAJClasse* DefinirTablesProduitMAJClasse(ITablesProduitMAJClasse* ATables);
inline constexpr Integer cMessageIA_ChgtClasse = 10;

// The group-change rows of the pupils table's current pupil: the groups he enters (base
// records), enters (product records) and leaves, paired in each set's order; nothing when the
// three sets are empty.
void AjouterChangementsEleve(const TypeEnsembleCardinal& AEntrees, const TypeEnsembleCardinal& AEntreesKrT,
                             const TypeEnsembleCardinal& ASorties);

// The rows made ready for the list (product records replaced, empty changes and pupils left
// without change removed).
void PreparerMAJClassePostImport();

// The state of the screen and its texts.
struct TContexteMAJClassePostImport {
  bool DepuisGEP = false;
  Integer SourceImport = 2;  // 0 SCONET, 1 STSWEB, 2 another source
  bool DepuisFichier = false;
  Integer Origine = 0;       // 3 and 6: the planning product
  bool SeulementClasses = false;
  bool SeulementGroupes = false;

  String Caption() const;
  String Label1() const;
  String Label2() const;
  // The source's name in the heading of the tick column and after "Aucune classe dans ".
  String EnteteSource() const;
  String MotSourceAucuneClasse() const;
  // The question before the changes of ANombre pupils are applied.
  String MessageValidation(Integer ANombre) const;
};

// The screen installed by the administration window: it shows the rows and answers its modal
// result. The former one comes back.
using TAfficheurMAJClassePostImport = std::function<Integer(const TContexteMAJClassePostImport& AContexte)>;
TAfficheurMAJClassePostImport DefinirAfficheurMAJClassePostImport(TAfficheurMAJClassePostImport AAfficheur);

// Prepares and shows the rows; the screen's answer, or 2 (Cancel) with no row left, during the
// automatic product import (an alert added instead) or without a displayer.
Integer AfficherMAJClassePostImport(Integer AOrigine, Integer ASource, bool AFichier);

// The selection of the list, by pupil (title row and all his rows together).
Integer NombreElevesMAJClassePostImport();
Integer NombreElevesSelectionnesMAJClassePostImport();
void InverserSelectionEleveMAJClassePostImport(Cardinal AIdentEleve);
void SelectionnerToutMAJClassePostImport(bool ASelectionner);
// The rows in the list's order.
TCardinalDynArray LignesMAJClassePostImport();

// What an application did.
struct TBilanMAJClassePostImport {
  Integer Appliques = 0;
  std::vector<String> Echecs;  // one message per refused call
  // The text shown after a run with refusals; empty without.
  String Message() const;
};
// The three passes over the selected rows. AAvancer, when given, is called after each call made.
TBilanMAJClassePostImport AppliquerMAJClassePostImport(const std::function<void()>& AAvancer = {});

}  // namespace qv
